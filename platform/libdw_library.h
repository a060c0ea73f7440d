// libdw, the reader of the images' symbol tables and debug information,
// loaded at run time on its first use: only a traceback needs it, and a
// run that writes none does not pay for loading it and the libraries it
// pulls in.
#ifndef PAWEDGE_PLATFORM_LIBDW_LIBRARY_H_
#define PAWEDGE_PLATFORM_LIBDW_LIBRARY_H_

#include <elfutils/libdw.h>
#include <elfutils/libdwfl.h>

#include <memory>

// LIBDW_FUNCTION(name) for every libdw function the program calls.
#define LIBDW_FUNCTIONS(LIBDW_FUNCTION) \
  LIBDW_FUNCTION(dwarf_attr)            \
  LIBDW_FUNCTION(dwarf_attr_integrate)  \
  LIBDW_FUNCTION(dwarf_filesrc)         \
  LIBDW_FUNCTION(dwarf_formstring)      \
  LIBDW_FUNCTION(dwarf_formudata)       \
  LIBDW_FUNCTION(dwarf_getscopes)       \
  LIBDW_FUNCTION(dwarf_getscopes_die)   \
  LIBDW_FUNCTION(dwarf_getsrcfiles)     \
  LIBDW_FUNCTION(dwarf_haspc)           \
  LIBDW_FUNCTION(dwarf_tag)             \
  LIBDW_FUNCTION(dwfl_addrmodule)       \
  LIBDW_FUNCTION(dwfl_begin)            \
  LIBDW_FUNCTION(dwfl_end)              \
  LIBDW_FUNCTION(dwfl_lineinfo)         \
  LIBDW_FUNCTION(dwfl_linux_proc_find_elf) \
  LIBDW_FUNCTION(dwfl_linux_proc_report)   \
  LIBDW_FUNCTION(dwfl_module_addrdie)   \
  LIBDW_FUNCTION(dwfl_module_addrinfo)  \
  LIBDW_FUNCTION(dwfl_module_getelf)    \
  LIBDW_FUNCTION(dwfl_module_getsrc)    \
  LIBDW_FUNCTION(dwfl_module_info)      \
  LIBDW_FUNCTION(dwfl_report_begin)     \
  LIBDW_FUNCTION(dwfl_report_end)

// The functions, each under its own name, found in the loaded library.
struct LibdwFunctions {
#define LIBDW_POINTER(name) decltype(&::name) name = nullptr;
  LIBDW_FUNCTIONS(LIBDW_POINTER)
#undef LIBDW_POINTER
};

// The library the program loads.
inline constexpr char kLibdwFileName[] = "libdw.so.1";

// Loads the shared library `fileName` and looks up every function above;
// nullptr when the library cannot be loaded or lacks one of them (and then
// it is unloaded again). A library that was loaded stays loaded for the
// rest of the process, so the functions outlive the table.
std::unique_ptr<LibdwFunctions> loadLibdw(const char* fileName);

// kLibdwFileName loaded by the first call, which every later call
// returns; nullptr when it could not be loaded. Thread-safe.
const LibdwFunctions* processLibdw();

#endif  // PAWEDGE_PLATFORM_LIBDW_LIBRARY_H_
