// A TOML document rewritten in ASCII, with the same meaning, before the
// TOML library reads it: toml++ 3.3 reaches undefined behaviour (an
// "unreachable" branch of its Unicode whitespace test) on many characters
// beyond ASCII, even inside strings. So every character beyond ASCII in a
// basic string becomes its \u or \U escape; a literal string becomes the
// basic string of the same value; a comment's characters beyond ASCII
// become blanks. Anywhere else such a character is not TOML, and is an
// error here. The columns the library reports can be mapped back to the
// document's own.
//
// The pass also bounds how deep the document nests. The library builds a
// table for each part of a dotted key or table name, and walks the tree it
// builds (to close each node's source region, and to free it) by recursion,
// a call per level: a name of 20,000 parts overflows a sanitizer build's
// stack, one of 150,000 a plain build's. Its own limit (256) covers arrays
// and inline tables only. Here a dotted key or table name has at most
// kMostKeyParts parts, and arrays and inline tables nest at most
// kMostNesting deep. A value then stands at most about 1,100 levels deep
// (64 for a header each of whose parts is an array of tables, 32 for its
// key, 32 x 32 for the keys of 32 inline tables around it), far from the
// 10,000 levels and more that even a sanitizer build's stack carries.
#ifndef PAWEDGE_WALLFILE_ASCII_TOML_H_
#define PAWEDGE_WALLFILE_ASCII_TOML_H_

#include <string>
#include <string_view>
#include <vector>

class AsciiToml {
 public:
  static constexpr int kMostKeyParts = 32;
  static constexpr int kMostNesting = 32;

  // Rewrites text. Returns false with *line (1-based, in text), *column
  // and *what when it holds a byte sequence that is not UTF-8, a character
  // beyond ASCII outside a string or comment, an escape of one, a dotted
  // key or table name of more than kMostKeyParts parts (the column of its
  // first part), or an array or inline table nested more than kMostNesting
  // deep (the column of its opening bracket).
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

#endif  // PAWEDGE_WALLFILE_ASCII_TOML_H_
