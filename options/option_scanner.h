// The companions' command lines, scanned from a table: each option a row
// {name, letter, takes a value, handler}, operands handed on in the order
// they stand among the options. An option counts only spelled in full and
// one to an argument: no abbreviation ("--form"), no letters run together
// ("-ho"). "--NAME VALUE", "--NAME=VALUE", "-L VALUE" and "-LVALUE" give a
// value; whatever follows "--" is an operand, and so is "-" alone.
#ifndef PAWEDGE_OPTIONS_OPTION_SCANNER_H_
#define PAWEDGE_OPTIONS_OPTION_SCANNER_H_

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "status/status.h"

// Receives a value (or an operand); returns false with *status to stop.
using ValueHandler = std::function<bool(std::string_view value, Status* status)>;

struct OptionRow {
  const char* name;   // spelled "--NAME"
  char letter;        // spelled "-L" too; 0 for none
  bool takesValue;
  ValueHandler handle;  // given "" for an option without a value
};

// Scans argv[1..argc) against rows. Returns false with a usage *status for
// an unknown option ("unknown option '--form'"), an option without its
// value ("option -o needs a value") or with one it does not take, or when
// a handler returns false.
bool scanOptions(int argc, const char* const* argv, std::span<const OptionRow> rows,
                 const ValueHandler& onOperand, Status* status);

// A --format value: its name on the command line and what it selects.
template <class Format>
struct FormatName {
  const char* name;
  Format format;
};

// The index of value among names; names.size() with *status "unknown
// format 'X' (a, b or c)" when it is none of them.
std::size_t formatIndex(std::string_view value, std::span<const char* const> names,
                        Status* status);

// The --format row of a tool whose formats are `table`: sets *format.
// table and format must outlive the row.
template <class Format>
OptionRow formatOption(std::span<const FormatName<Format>> table, Format* format) {
  return {"format", 0, true, [table, format](std::string_view value, Status* status) {
            std::vector<const char*> names;
            for (const FormatName<Format>& f : table) names.push_back(f.name);
            const std::size_t i = formatIndex(value, names, status);
            if (i == names.size()) return false;
            *format = table[i].format;
            return true;
          }};
}

// The -o/--output row: sets *output to a name that is not empty.
OptionRow outputOption(std::string* output);

#endif  // PAWEDGE_OPTIONS_OPTION_SCANNER_H_
