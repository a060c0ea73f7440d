/*
 * Scans argv left to right against a table of option rows, handing each operand and each option
 * value to a handler in the order they stand. It stops at the first failure with a usage status.
 * Rows are found by a linear search over the table, whole name or single letter, and the first
 * match wins. The file also builds the --format error that lists every choice, and the -o/--output
 * row.
 */
#include "options/option_scanner.h"

namespace {

const OptionRow* rowNamed(std::span<const OptionRow> rows, std::string_view name) {
  for (const OptionRow& row : rows) {
    if (name == row.name) return &row;
  }
  return nullptr;
}

const OptionRow* rowWithLetter(std::span<const OptionRow> rows, char letter) {
  for (const OptionRow& row : rows) {
    if (row.letter != 0 && row.letter == letter) return &row;
  }
  return nullptr;
}

bool unknown(std::string_view arg, Status* status) {
  *status = Status::Usage("unknown option '" + std::string(arg) + "'");
  return false;
}

}  // namespace

bool scanOptions(int argc, const char* const* argv, std::span<const OptionRow> rows,
                 const ValueHandler& onOperand, Status* status) {
  bool operandsOnly = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // An argument not starting with '-', "-" alone, and anything after "--" are all operands.
    if (operandsOnly || arg.size() < 2 || arg[0] != '-') {
      if (!onOperand(arg, status)) return false;
      continue;
    }
    if (arg == "--") {
      operandsOnly = true;
      continue;
    }
    // The row, and the value when the argument itself holds one.
    const OptionRow* row;
    std::string_view attached;
    bool hasAttached = false;
    if (arg.starts_with("--")) {
      const std::size_t equals = arg.find('=');
      // The name runs from after "--" up to the first '=': "--tolerance=3.5" looks up "tolerance"
      // with the value "3.5". The comparison is whole-string, so "--tol" finds no row.
      row = rowNamed(rows, arg.substr(2, equals == std::string_view::npos ? arg.npos : equals - 2));
      hasAttached = equals != std::string_view::npos;
      if (hasAttached) attached = arg.substr(equals + 1);
    } else {
      row = rowWithLetter(rows, arg[1]);
      // Anything after the letter is an attached value: "-oout" gives "out", while "-qh" attaches
      // "h" to a flag and is then rejected as unknown.
      hasAttached = arg.size() > 2;
      attached = arg.substr(2);
    }
    // A missing row and a value given to a flag produce the same "unknown option" message, quoting
    // the whole argument.
    if (row == nullptr || (hasAttached && !row->takesValue)) return unknown(arg, status);
    std::string_view value = attached;
    if (row->takesValue && !hasAttached) {
      if (i + 1 == argc) {
        *status = Status::Usage("option " + std::string(arg) + " needs a value");
        return false;
      }
      // The next argument is taken as the value even if it begins with '-': "--output --tolerance"
      // sets the output to "--tolerance".
      value = argv[++i];
    }
    // A flag's handler receives an empty value.
    if (!row->handle(value, status)) return false;
  }
  return true;
}

std::size_t formatIndex(std::string_view value, std::span<const char* const> names,
                        Status* status) {
  std::string list;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (value == names[i]) return i;
    // Builds the list's separators: for text, csv and json it gives "text", then ", csv", then "
    // or json".
    list += i == 0 ? "" : i + 1 == names.size() ? " or " : ", ";
    list += names[i];
  }
  *status = Status::Usage("unknown format '" + std::string(value) + "' (" + list + ")");
  // names.size() is the failure sentinel, since it is never a valid index.
  return names.size();
}

OptionRow outputOption(std::string* output) {
  return {"output", 'o', true, [output](std::string_view value, Status* status) {
            if (value.empty()) {
              *status = Status::Usage("the output name is empty");
              return false;
            }
            *output = value;
            return true;
          }};
}
