// A TOML document rewritten in ASCII, with the same meaning, before the
// TOML library reads it: toml++ 3.3 reaches undefined behaviour (an
// "unreachable" branch of its Unicode whitespace test) on many characters
// beyond ASCII, even inside strings. So every character beyond ASCII in a
// basic string becomes its \u or \U escape; a literal string becomes the
// basic string of the same value; a comment's characters beyond ASCII
// become blanks. Anywhere else such a character is not TOML, and is an
// error here. The columns the library reports can be mapped back to the
// document's own.
#ifndef PAWEDGE_SOLVE_ASCII_TOML_H_
#define PAWEDGE_SOLVE_ASCII_TOML_H_

#include <string>
#include <string_view>
#include <vector>

class AsciiToml {
 public:
  // Rewrites text. Returns false with *line (1-based, in text), *column
  // and *what when it holds a byte sequence that is not UTF-8, a character
  // beyond ASCII outside a string or comment, or an escape of one.
  bool rewrite(std::string_view text, std::string* out, int* line, int* column,
               std::string* what);

  // The column in text of a column of the rewritten line (both 1-based,
  // counting characters).
  int originalColumn(int line, int column) const;

 private:
  struct Widening {
    int column;  // in the rewritten line, where the longer text starts
    int extra;   // how many characters it adds
  };
  std::vector<std::vector<Widening>> widenings_;  // by line, from 0
};

#endif  // PAWEDGE_SOLVE_ASCII_TOML_H_
