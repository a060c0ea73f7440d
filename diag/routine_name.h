// Routine names as the traceback shows them: demangled, without the
// namespaces and classes that qualify them, without parameters.
#ifndef PAWEDGE_DIAG_ROUTINE_NAME_H_
#define PAWEDGE_DIAG_ROUTINE_NAME_H_

#include <string>
#include <string_view>

// "void ns::Reader<int>::readLine(char*, unsigned long) const" gives
// "readLine"; "(anonymous namespace)::skip(int)" gives "skip"; a C name is
// returned unchanged.
std::string unqualifiedRoutineName(std::string_view demangled);

// A symbol table name (mangled or not) in the form above.
std::string routineNameFromSymbol(const char* symbol);

#endif  // PAWEDGE_DIAG_ROUTINE_NAME_H_
