#include "diag/routine_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <cstring>

namespace {

constexpr std::string_view kAnonymousNamespace = "(anonymous namespace)";
constexpr std::string_view kOperator = "operator";

bool isIdentifierChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         c == '_';
}

// At text[i] stands the word "operator" (not part of a longer identifier):
// returns the index after the operator's symbol, so that the brackets of
// operator(), operator< or operator[] are not taken for nesting.
std::size_t skipOperatorName(std::string_view text, std::size_t i) {
  i += kOperator.size();
  if (text.substr(i, 2) == "()") return i + 2;
  if (text.substr(i, 2) == "[]") return i + 2;
  while (i < text.size() && std::strchr("<>=!+-*/%&|^~,", text[i]) != nullptr) ++i;
  return i;
}

bool startsOperatorWord(std::string_view text, std::size_t i) {
  if (text.substr(i, kOperator.size()) != kOperator) return false;
  if (i > 0 && isIdentifierChar(text[i - 1])) return false;
  const std::size_t after = i + kOperator.size();
  return after >= text.size() || !isIdentifierChar(text[after]);
}

}  // namespace

std::string unqualifiedRoutineName(std::string_view text) {
  // Walk the top level of the name, where nesting depth is zero, and note
  // where the last qualifier or return type ends and where the parameter
  // list begins.
  std::size_t nameStart = 0;
  std::size_t nameEnd = text.size();
  int depth = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    if (depth == 0 && text.substr(i, kAnonymousNamespace.size()) == kAnonymousNamespace) {
      i += kAnonymousNamespace.size();
      continue;
    }
    if (depth == 0 && startsOperatorWord(text, i)) {
      i = skipOperatorName(text, i);
      continue;
    }
    const char c = text[i];
    if (c == '<' || c == '{' || c == '[') {
      ++depth;
    } else if (c == '>' || c == '}' || c == ']') {
      if (depth > 0) --depth;
    } else if (c == '(') {
      if (depth == 0) {
        nameEnd = i;
        break;
      }
      ++depth;
    } else if (c == ')') {
      if (depth > 0) --depth;
    } else if (depth == 0 && c == ':' && i + 1 < text.size() && text[i + 1] == ':') {
      nameStart = i + 2;
      ++i;
    } else if (depth == 0 && c == ' ') {
      nameStart = i + 1;
    }
    ++i;
  }
  if (nameStart > nameEnd) nameStart = nameEnd;
  return std::string(text.substr(nameStart, nameEnd - nameStart));
}

std::string routineNameFromSymbol(const char* symbol) {
  if (symbol == nullptr || symbol[0] == '\0') return std::string();
  int status = 0;
  char* demangled = abi::__cxa_demangle(symbol, nullptr, nullptr, &status);
  if (status != 0 || demangled == nullptr) return unqualifiedRoutineName(symbol);
  std::string name = unqualifiedRoutineName(demangled);
  std::free(demangled);
  return name;
}
