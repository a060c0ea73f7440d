// The block form of the companions' text output: a few lines for each row,
// none wider than a terminal of kTextLineWidth columns. Widths are the
// columns a terminal gives the text, as the text table measures them, so a
// title in any script wraps where the terminal would have to.
#ifndef PAWEDGE_TABULAR_TEXT_BLOCK_H_
#define PAWEDGE_TABULAR_TEXT_BLOCK_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t kTextLineWidth = 100;

// The leads of a block's lines: its results, its inputs, and the indent
// of a line that continues another.
inline constexpr std::string_view kResultLead = "  ";
inline constexpr std::string_view kInputLead = "  input  ";
inline constexpr std::size_t kContinuedIndent = 4;

// "name value unit" (the unit left out when empty): one item of a block.
std::string blockItem(std::string_view name, std::string_view value, std::string_view unit);

// Appends `lead` and then `text` (shown text, as shownText gives it) as
// lines of at most `width` columns, each after the first starting with
// `indent` blanks. A line breaks at blanks where it can, and the blanks
// where it breaks are dropped; inside a word only where that word alone is
// wider than a line, and then between grapheme clusters. Nothing else of
// the text is dropped. No line ends in a blank.
void appendWrapped(std::string* out, std::string_view lead, std::string_view text,
                   std::size_t indent, std::size_t width = kTextLineWidth);

// Appends `lead` and then the items two blanks apart, as lines of at most
// `width` columns broken between items, each after the first starting with
// `indent` blanks; an item wider than a line is broken between grapheme
// clusters. Nothing at all when there are no items.
void appendItems(std::string* out, std::string_view lead, const std::vector<std::string>& items,
                 std::size_t indent, std::size_t width = kTextLineWidth);

#endif  // PAWEDGE_TABULAR_TEXT_BLOCK_H_
