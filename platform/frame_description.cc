#include "platform/frame_description.h"

#include <dlfcn.h>
#include <dwarf.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include "platform/libdw_library.h"

namespace {

// The separate debug files of the system libraries are not searched: the
// program's own image carries its debug information, and a search could go
// out to the network.
int findNoSeparateDebugInfo(Dwfl_Module*, void**, const char*, Dwarf_Addr, const char*,
                            const char*, GElf_Word, char**) {
  return -1;
}

std::string baseName(const char* path) {
  if (path == nullptr) return std::string();
  std::string_view text(path);
  const std::size_t slash = text.rfind('/');
  return std::string(slash == std::string_view::npos ? text : text.substr(slash + 1));
}

std::string textOrEmpty(const char* text) { return text != nullptr ? text : std::string(); }

std::string dieName(const LibdwFunctions& dw, Dwarf_Die* die) {
  Dwarf_Attribute attribute;
  return textOrEmpty(dw.dwarf_formstring(dw.dwarf_attr_integrate(die, DW_AT_name, &attribute)));
}

int dieUnsigned(const LibdwFunctions& dw, Dwarf_Die* die, unsigned name) {
  Dwarf_Attribute attribute;
  Dwarf_Word value = 0;
  if (dw.dwarf_formudata(dw.dwarf_attr(die, name, &attribute), &value) != 0) return 0;
  return static_cast<int>(value);
}

// The symbol table name of the routine that holds `address`, and its
// start; nullptr when no symbol holds it. A symbol that ends before the
// address does not hold it: a stripped library would otherwise lend its
// nearest exported name to code that is not part of it.
const char* moduleSymbolAt(const LibdwFunctions& dw, Dwfl_Module* module, std::uint64_t address,
                           std::uint64_t* start) {
  GElf_Off offset = 0;
  GElf_Sym symbol;
  const char* name =
      dw.dwfl_module_addrinfo(module, address, &offset, &symbol, nullptr, nullptr, nullptr);
  if (name == nullptr || (symbol.st_size != 0 && offset >= symbol.st_size)) return nullptr;
  *start = address - offset;
  return name;
}

std::string moduleSymbol(const LibdwFunctions& dw, Dwfl_Module* module, std::uint64_t address) {
  std::uint64_t start = 0;
  return textOrEmpty(moduleSymbolAt(dw, module, address, &start));
}

bool isRoutineScope(const LibdwFunctions& dw, Dwarf_Die* die) {
  const int tag = dw.dwarf_tag(die);
  return tag == DW_TAG_subprogram || tag == DW_TAG_inlined_subroutine;
}

// The source file of an inlined call, from the unit's file table.
std::string callSource(const LibdwFunctions& dw, Dwarf_Die* unit, Dwarf_Die* inlined) {
  Dwarf_Files* files = nullptr;
  std::size_t fileCount = 0;
  if (dw.dwarf_getsrcfiles(unit, &files, &fileCount) != 0) return std::string();
  const auto index = static_cast<std::size_t>(dieUnsigned(dw, inlined, DW_AT_call_file));
  if (index >= fileCount) return std::string();
  return baseName(dw.dwarf_filesrc(files, index, nullptr, nullptr));
}

// Appends the routines at `address` from the debug information: those
// inlined there, innermost first, and the routine that holds the code,
// each with its own source place. `frame` carries the image and addresses.
// Returns false when the debug information does not cover the address.
bool describeFromDebugInfo(const LibdwFunctions& dw, Dwfl_Module* module, std::uint64_t address,
                           CodeFrame frame, std::vector<CodeFrame>& out) {
  Dwarf_Addr bias = 0;
  Dwarf_Die* unit = dw.dwfl_module_addrdie(module, address, &bias);
  if (unit == nullptr || dw.dwarf_haspc(unit, address - bias) != 1) return false;
  Dwarf_Die* scopes = nullptr;
  const int scopeCount = dw.dwarf_getscopes(unit, address - bias, &scopes);
  // dwarf_getscopes continues past an inlined routine with the scopes of
  // its abstract definition; the callers are found by walking out from the
  // innermost scope through the concrete tree instead.
  Dwarf_Die* chain = nullptr;
  const int chainCount = scopeCount > 0 ? dw.dwarf_getscopes_die(&scopes[0], &chain) : 0;
  std::free(scopes);

  frame.line = 0;
  frame.source.clear();
  if (Dwfl_Line* line = dw.dwfl_module_getsrc(module, address)) {
    frame.source =
        baseName(dw.dwfl_lineinfo(line, nullptr, &frame.line, nullptr, nullptr, nullptr));
  }
  bool described = false;
  for (int i = 0; i < chainCount; ++i) {
    if (!isRoutineScope(dw, &chain[i])) continue;
    frame.debugName = dieName(dw, &chain[i]);
    frame.symbol = frame.debugName.empty() ? moduleSymbol(dw, module, address) : std::string();
    frame.inlined = dw.dwarf_tag(&chain[i]) == DW_TAG_inlined_subroutine;
    out.push_back(frame);
    described = true;
    if (!frame.inlined) break;
    // The routine it was inlined into is shown at the place of the call.
    frame.line = dieUnsigned(dw, &chain[i], DW_AT_call_line);
    frame.source = callSource(dw, unit, &chain[i]);
  }
  std::free(chain);
  return described;
}

// The image of an address from the dynamic loader alone: what is left when
// the image files cannot be read.
CodeFrame loaderFrame(std::uint64_t address, std::uint64_t frameAddress) {
  CodeFrame frame;
  frame.address = address;
  frame.frameAddress = frameAddress;
  frame.pc = address;
  Dl_info info;
  if (dladdr(reinterpret_cast<void*>(address), &info) != 0) {
    frame.image = baseName(info.dli_fname);
    frame.moduleBase = reinterpret_cast<std::uintptr_t>(info.dli_fbase);
    frame.pc = address - frame.moduleBase;
    if (info.dli_saddr != nullptr) frame.symbol = textOrEmpty(info.dli_sname);
  }
  return frame;
}

}  // namespace

// libdw's handle on the images, and the callbacks it keeps a pointer to.
struct ProcessImages::Reader {
  const LibdwFunctions& dw;
  Dwfl_Callbacks callbacks;
  Dwfl* images = nullptr;

  Reader(const LibdwFunctions& libdw)
      : dw(libdw),
        callbacks{libdw.dwfl_linux_proc_find_elf, findNoSeparateDebugInfo, nullptr, nullptr} {}
  ~Reader() {
    if (images != nullptr) dw.dwfl_end(images);
  }
};

ProcessImages::ProcessImages() : ProcessImages(processLibdw()) {}

ProcessImages::ProcessImages(const LibdwFunctions* libdw) {
  if (libdw == nullptr) return;
  auto reader = std::make_unique<Reader>(*libdw);
  reader->images = libdw->dwfl_begin(&reader->callbacks);
  if (reader->images == nullptr) return;
  libdw->dwfl_report_begin(reader->images);
  if (libdw->dwfl_linux_proc_report(reader->images, getpid()) != 0 ||
      libdw->dwfl_report_end(reader->images, nullptr, nullptr) != 0) {
    return;
  }
  reader_ = std::move(reader);
}

ProcessImages::~ProcessImages() = default;

const char* ProcessImages::routineSymbolAt(std::uint64_t address, std::uint64_t* start) const {
  if (reader_ == nullptr) return nullptr;
  Dwfl_Module* module = reader_->dw.dwfl_addrmodule(reader_->images, address);
  return module != nullptr ? moduleSymbolAt(reader_->dw, module, address, start) : nullptr;
}

void ProcessImages::describeCallAt(std::uint64_t address, std::uint64_t frameAddress,
                                   std::vector<CodeFrame>& out) const {
  Dwfl_Module* module =
      reader_ != nullptr ? reader_->dw.dwfl_addrmodule(reader_->images, address) : nullptr;
  if (module == nullptr) {
    out.push_back(loaderFrame(address, frameAddress));
    return;
  }
  const LibdwFunctions& dw = reader_->dw;
  CodeFrame frame;
  frame.address = address;
  frame.frameAddress = frameAddress;
  Dwarf_Addr low = 0;
  const char* moduleName =
      dw.dwfl_module_info(module, nullptr, &low, nullptr, nullptr, nullptr, nullptr, nullptr);
  frame.image = baseName(moduleName);
  frame.moduleBase = low;
  // The address as the image's own file numbers it, so that it can be
  // looked up in the file.
  GElf_Addr bias = low;
  if (dw.dwfl_module_getelf(module, &bias) == nullptr) bias = low;
  frame.pc = address - bias;

  if (describeFromDebugInfo(dw, module, address, frame, out)) return;
  frame.symbol = moduleSymbol(dw, module, address);
  out.push_back(frame);
}
