#include "diag/string_printf.h"

#include <cstdarg>
#include <cstdio>

std::string stringPrintf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  // The first pass only measures; the second needs its own copy of the list.
  va_list again;
  va_copy(again, args);
  const int size = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  std::string text(static_cast<std::size_t>(size) + 1, '\0');
  std::vsnprintf(text.data(), text.size(), format, again);
  va_end(again);
  text.pop_back();
  return text;
}
