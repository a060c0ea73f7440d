#include "platform/libdw_library.h"

#include <dlfcn.h>

std::unique_ptr<LibdwFunctions> loadLibdw(const char* fileName) {
  // Local: the library's names do not take the place of any others.
  void* library = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return nullptr;
  auto functions = std::make_unique<LibdwFunctions>();
  bool complete = true;
#define LIBDW_LOOK_UP(name)                                                        \
  functions->name = reinterpret_cast<decltype(functions->name)>(dlsym(library, #name)); \
  complete = complete && functions->name != nullptr;
  LIBDW_FUNCTIONS(LIBDW_LOOK_UP)
#undef LIBDW_LOOK_UP
  if (!complete) {
    dlclose(library);
    return nullptr;
  }
  return functions;
}

const LibdwFunctions* processLibdw() {
  // Never freed: a traceback may be written while the process ends.
  static const LibdwFunctions* const functions = loadLibdw(kLibdwFileName).release();
  return functions;
}
