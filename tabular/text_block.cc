#include "tabular/text_block.h"

#include "text/grapheme_clusters.h"

namespace {

// A word and the blanks before it, kept only where the word stays on the
// same line as what precedes it.
struct Piece {
  std::string_view gap;
  std::string_view word;
};

class LineFiller {
 public:
  LineFiller(std::string* out, std::string_view lead, std::size_t indent, std::size_t width)
      : out_(out), line_(lead), column_(displayWidth(lead)), indent_(indent), width_(width) {}

  void add(const Piece& p) {
    // The blanks before a word that starts a continued line are a break's.
    const std::string_view gap = bare_ && !first_ ? std::string_view() : p.gap;
    const std::size_t wordWidth = displayWidth(p.word);
    if (column_ + displayWidth(gap) + wordWidth <= width_) {
      place(gap, displayWidth(gap));
      place(p.word, wordWidth);
      return;
    }
    if (!bare_) {
      breakLine();
      if (column_ + wordWidth <= width_) {
        place(p.word, wordWidth);
        return;
      }
    } else if (column_ + displayWidth(gap) < width_) {
      place(gap, displayWidth(gap));
    }
    // A word wider than a line: as many whole clusters on each as fit, at
    // least one.
    for (std::string_view rest = p.word; !rest.empty();) {
      const std::string_view cluster = rest.substr(0, graphemeLength(rest));
      const std::size_t w = graphemeWidth(cluster);
      if (column_ + w > width_ && !bare_) breakLine();
      place(cluster, w);
      rest.remove_prefix(cluster.size());
    }
  }

  void finish() {
    line_.erase(line_.find_last_not_of(' ') + 1);
    *out_ += line_;
    *out_ += '\n';
  }

 private:
  void place(std::string_view text, std::size_t columns) {
    line_ += text;
    column_ += columns;
    if (!text.empty()) bare_ = false;
  }

  void breakLine() {
    finish();
    line_.assign(indent_, ' ');
    column_ = indent_;
    bare_ = true;
    first_ = false;
  }

  std::string* out_;
  std::string line_;
  std::size_t column_;
  std::size_t indent_, width_;
  bool bare_ = true;   // nothing of the text on this line yet
  bool first_ = true;  // the line that starts with the lead
};

}  // namespace

void appendWrapped(std::string* out, std::string_view lead, std::string_view text,
                   std::size_t indent, std::size_t width) {
  LineFiller filler(out, lead, indent, width);
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t gapStart = i;
    while (i < text.size() && text[i] == ' ') ++i;
    const std::size_t wordStart = i;
    while (i < text.size() && text[i] != ' ') ++i;
    if (i == wordStart) break;  // blanks at the end
    filler.add({text.substr(gapStart, wordStart - gapStart), text.substr(wordStart, i - wordStart)});
  }
  filler.finish();
}

void appendItems(std::string* out, std::string_view lead, const std::vector<std::string>& items,
                 std::size_t indent, std::size_t width) {
  if (items.empty()) return;
  LineFiller filler(out, lead, indent, width);
  for (std::size_t i = 0; i < items.size(); ++i) filler.add({i == 0 ? "" : "  ", items[i]});
  filler.finish();
}

std::string blockItem(std::string_view name, std::string_view value, std::string_view unit) {
  std::string s(name);
  s += ' ';
  s += value;
  if (!unit.empty()) {
    s += ' ';
    s += unit;
  }
  return s;
}
