#include "diag/frame_description.h"

#include <dlfcn.h>
#include <dwarf.h>
#include <elfutils/libdw.h>
#include <elfutils/libdwfl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "diag/routine_name.h"

namespace {

// The separate debug files of the system libraries are not searched: the
// program's own image carries its debug information, and a search could go
// out to the network.
int findNoSeparateDebugInfo(Dwfl_Module*, void**, const char*, Dwarf_Addr, const char*,
                            const char*, GElf_Word, char**) {
  return -1;
}

const Dwfl_Callbacks kCallbacks = {
    dwfl_linux_proc_find_elf, findNoSeparateDebugInfo, nullptr, nullptr};

std::string baseName(const char* path) {
  if (path == nullptr) return std::string();
  std::string_view text(path);
  const std::size_t slash = text.rfind('/');
  return std::string(slash == std::string_view::npos ? text : text.substr(slash + 1));
}

std::string dieName(Dwarf_Die* die) {
  Dwarf_Attribute attribute;
  const char* name = dwarf_formstring(dwarf_attr_integrate(die, DW_AT_name, &attribute));
  return name != nullptr ? std::string(name) : std::string();
}

int dieUnsigned(Dwarf_Die* die, unsigned name) {
  Dwarf_Attribute attribute;
  Dwarf_Word value = 0;
  if (dwarf_formudata(dwarf_attr(die, name, &attribute), &value) != 0) return 0;
  return static_cast<int>(value);
}

// The symbol table name of the routine that holds `address`, and its
// start; nullptr when no symbol holds it. A symbol that ends before the
// address does not hold it: a stripped library would otherwise lend its
// nearest exported name to code that is not part of it.
const char* moduleSymbolAt(Dwfl_Module* module, std::uint64_t address, std::uint64_t* start) {
  GElf_Off offset = 0;
  GElf_Sym symbol;
  const char* name =
      dwfl_module_addrinfo(module, address, &offset, &symbol, nullptr, nullptr, nullptr);
  if (name == nullptr || (symbol.st_size != 0 && offset >= symbol.st_size)) return nullptr;
  *start = address - offset;
  return name;
}

std::string symbolRoutine(Dwfl_Module* module, std::uint64_t address) {
  std::uint64_t start = 0;
  return routineNameFromSymbol(moduleSymbolAt(module, address, &start));
}

bool isRoutineScope(Dwarf_Die* die) {
  const int tag = dwarf_tag(die);
  return tag == DW_TAG_subprogram || tag == DW_TAG_inlined_subroutine;
}

// The source file of an inlined call, from the unit's file table.
std::string callSource(Dwarf_Die* unit, Dwarf_Die* inlined) {
  Dwarf_Files* files = nullptr;
  std::size_t fileCount = 0;
  if (dwarf_getsrcfiles(unit, &files, &fileCount) != 0) return std::string();
  const auto index = static_cast<std::size_t>(dieUnsigned(inlined, DW_AT_call_file));
  if (index >= fileCount) return std::string();
  return baseName(dwarf_filesrc(files, index, nullptr, nullptr));
}

// Appends the routines at `address` from the debug information: those
// inlined there, innermost first, and the routine that holds the code,
// each with its own source place. `frame` carries the image and addresses.
// Returns false when the debug information does not cover the address.
bool describeFromDebugInfo(Dwfl_Module* module, std::uint64_t address, TraceFrame frame,
                           std::vector<TraceFrame>& out) {
  Dwarf_Addr bias = 0;
  Dwarf_Die* unit = dwfl_module_addrdie(module, address, &bias);
  if (unit == nullptr || dwarf_haspc(unit, address - bias) != 1) return false;
  Dwarf_Die* scopes = nullptr;
  const int scopeCount = dwarf_getscopes(unit, address - bias, &scopes);
  // dwarf_getscopes continues past an inlined routine with the scopes of
  // its abstract definition; the callers are found by walking out from the
  // innermost scope through the concrete tree instead.
  Dwarf_Die* chain = nullptr;
  const int chainCount = scopeCount > 0 ? dwarf_getscopes_die(&scopes[0], &chain) : 0;
  std::free(scopes);

  frame.line = 0;
  frame.source.clear();
  if (Dwfl_Line* line = dwfl_module_getsrc(module, address)) {
    frame.source = baseName(dwfl_lineinfo(line, nullptr, &frame.line, nullptr, nullptr, nullptr));
  }
  bool described = false;
  for (int i = 0; i < chainCount; ++i) {
    if (!isRoutineScope(&chain[i])) continue;
    frame.routine = dieName(&chain[i]);
    if (frame.routine.empty()) frame.routine = symbolRoutine(module, address);
    frame.inlined = dwarf_tag(&chain[i]) == DW_TAG_inlined_subroutine;
    out.push_back(frame);
    described = true;
    if (!frame.inlined) break;
    // The routine it was inlined into is shown at the place of the call.
    frame.line = dieUnsigned(&chain[i], DW_AT_call_line);
    frame.source = callSource(unit, &chain[i]);
  }
  std::free(chain);
  return described;
}

// The image of an address from the dynamic loader alone: what is left when
// the image files cannot be read (no file descriptor left, say).
TraceFrame loaderFrame(std::uint64_t address, std::uint64_t frameAddress) {
  TraceFrame frame;
  frame.address = address;
  frame.frameAddress = frameAddress;
  frame.pc = address;
  Dl_info info;
  if (dladdr(reinterpret_cast<void*>(address), &info) != 0) {
    frame.image = baseName(info.dli_fname);
    frame.moduleBase = reinterpret_cast<std::uintptr_t>(info.dli_fbase);
    frame.pc = address - frame.moduleBase;
    if (info.dli_saddr != nullptr) frame.routine = routineNameFromSymbol(info.dli_sname);
  }
  return frame;
}

}  // namespace

void describeCallAt(Dwfl* images, std::uint64_t address, std::uint64_t frameAddress,
                    std::vector<TraceFrame>& out) {
  Dwfl_Module* module = images != nullptr ? dwfl_addrmodule(images, address) : nullptr;
  if (module == nullptr) {
    out.push_back(loaderFrame(address, frameAddress));
    return;
  }
  TraceFrame frame;
  frame.address = address;
  frame.frameAddress = frameAddress;
  Dwarf_Addr low = 0;
  const char* moduleName =
      dwfl_module_info(module, nullptr, &low, nullptr, nullptr, nullptr, nullptr, nullptr);
  frame.image = baseName(moduleName);
  frame.moduleBase = low;
  // The address as the image's own file numbers it, so that it can be
  // looked up in the file.
  GElf_Addr bias = low;
  if (dwfl_module_getelf(module, &bias) == nullptr) bias = low;
  frame.pc = address - bias;

  if (describeFromDebugInfo(module, address, frame, out)) return;
  frame.routine = symbolRoutine(module, address);
  out.push_back(frame);
}

Dwfl* reportProcessImages() {
  Dwfl* images = dwfl_begin(&kCallbacks);
  if (images == nullptr) return nullptr;
  dwfl_report_begin(images);
  if (dwfl_linux_proc_report(images, getpid()) != 0 ||
      dwfl_report_end(images, nullptr, nullptr) != 0) {
    dwfl_end(images);
    return nullptr;
  }
  return images;
}

void releaseProcessImages(Dwfl* images) {
  if (images != nullptr) dwfl_end(images);
}

const char* routineSymbolAt(Dwfl* images, std::uint64_t address, std::uint64_t* start) {
  Dwfl_Module* module = dwfl_addrmodule(images, address);
  return module != nullptr ? moduleSymbolAt(module, address, start) : nullptr;
}
