// Descriptors 0, 1 and 2 belong to standard input, output and error. A
// program started with one of them closed would otherwise hand that number
// to the first file it opens, and console lines or diagnostics would land in
// the input or report file.
#ifndef PAWEDGE_PLATFORM_STANDARD_DESCRIPTORS_H_
#define PAWEDGE_PLATFORM_STANDARD_DESCRIPTORS_H_

inline constexpr int kStandardInput = 0;
inline constexpr int kStandardOutput = 1;
inline constexpr int kStandardError = 2;

// Puts /dev/null on every closed standard descriptor, opened in the
// direction the stream is never used in (write-only for standard input,
// read-only for output and error), so that using the stream still fails as
// it would on a closed descriptor. Call before any file is opened.
void reserveStandardDescriptors();

#endif  // PAWEDGE_PLATFORM_STANDARD_DESCRIPTORS_H_
