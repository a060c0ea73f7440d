/*
 * Escapes a name in one pass, copying every byte that is not a control byte unchanged.
 */
#include "text/escape_control_bytes.h"

std::string escapeControlBytes(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (const char c : name) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F) {
      out += c;
      continue;
    }
    // The top two bits, then two groups of three: 0x1B gives "\033", 0x7F gives "\177".
    const char octal[] = {'\\', static_cast<char>('0' + (byte >> 6)),
                          static_cast<char>('0' + ((byte >> 3) & 7)),
                          static_cast<char>('0' + (byte & 7))};
    out.append(octal, sizeof octal);
  }
  return out;
}
