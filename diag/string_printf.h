// printf into a std::string, for the texts of diagnostics and tracebacks.
#ifndef PAWEDGE_DIAG_STRING_PRINTF_H_
#define PAWEDGE_DIAG_STRING_PRINTF_H_

#include <string>

// The text that printf would write for `format` and its arguments, of any
// length, without a terminating NUL.
__attribute__((format(printf, 1, 2))) std::string stringPrintf(const char* format, ...);

#endif  // PAWEDGE_DIAG_STRING_PRINTF_H_
