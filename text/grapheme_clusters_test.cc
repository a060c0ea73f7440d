/*
 * Checks cluster splitting and column counts against tables of cases, and checks that a cut text
 * keeps only whole clusters. clustersOf rebuilds the split by taking graphemeLength bytes at a
 * time, so each table lists the exact clusters expected, while displayWidth is compared with a
 * column total.
 */
#include "text/grapheme_clusters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The clusters of the text, in order.
std::vector<std::string> clustersOf(std::string_view text) {
  // Relies on graphemeLength giving a nonzero length for nonempty text; a 0 would never shorten
  // the view, and the loop would not end.
  std::vector<std::string> clusters;
  while (!text.empty()) {
    const std::size_t length = graphemeLength(text);
    clusters.emplace_back(text.substr(0, length));
    text.remove_prefix(length);
  }
  return clusters;
}

// Each case is checked twice: its split against the cluster list, and displayWidth against the
// column total.
TEST(GraphemeClusters, ClustersAndTheirColumns) {
  static const struct {
    const char* name;
    std::string text;
    std::vector<std::string> clusters;
    std::size_t columns;
  } cases[] = {
      {"ASCII", "WALL 1", {"W", "A", "L", "L", " ", "1"}, 6},
      {"empty", "", {}, 0},
      {"e and a combining acute accent: one cluster, one column", "e\u0301x",
       {"e\u0301", "x"}, 2},
      {"two accents on one letter", "a\u0323\u0302", {"a\u0323\u0302"}, 1},
      {"a combining mark alone", "\u0301", {"\u0301"}, 0},
      {"CJK ideographs are two columns each", "\u64c1\u58c1", {"\u64c1", "\u58c1"}, 4},
      {"fullwidth Latin", "\uff37\uff21", {"\uff37", "\uff21"}, 4},
      {"Hangul syllable from jamo", "\u1100\u1161\u11a8", {"\u1100\u1161\u11a8"}, 2},
      {"emoji", "\U0001F9F1", {"\U0001F9F1"}, 2},
      {"emoji with a skin tone", "\U0001F44D\U0001F3FD", {"\U0001F44D\U0001F3FD"}, 2},
      {"family: emoji joined by ZWJ", "\U0001F468\u200D\U0001F469\u200D\U0001F467",
       {"\U0001F468\u200D\U0001F469\u200D\U0001F467"}, 2},
      {"a flag, then the first half of another", "\U0001F1EB\U0001F1F7\U0001F1E9",
       {"\U0001F1EB\U0001F1F7", "\U0001F1E9"}, 3},
      {"text symbol in emoji presentation", "\u263A\uFE0F", {"\u263A\uFE0F"}, 2},
      {"zero-width space", "a\u200Bb", {"a", "\u200B", "b"}, 2},
      {"CR LF is one cluster", "\r\n", {"\r\n"}, 0},
      {"noncharacter", "\uFFFE", {"\uFFFE"}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(clustersOf(c.text), c.clusters);
    EXPECT_EQ(displayWidth(c.text), c.columns);
  }
}

// A combining mark never joins a control or bidirectional formatting
// character, which the tables escape: the escape stands alone.
TEST(GraphemeClusters, ControlAndFormattingCharactersStandAlone) {
  // Each character is placed between a letter and a combining acute. The expected split keeps all
  // three apart, so the accent becomes a cluster of its own rather than joining the control.
  for (const std::string control : {"\x1b", "\x7f", "\u009b", "\u202e", "\u2066"}) {
    SCOPED_TRACE(control);
    EXPECT_EQ(clustersOf("e" + control + "\u0301"),
              (std::vector<std::string>{"e", control, "\u0301"}));
  }
}

// wholeGraphemesOfCut always drops the last cluster, whole or not. With "AB\x80", the stray byte
// is repaired to U+FFFD, which is then the last cluster and goes, leaving "AB"; "AB\xE6\x93" loses
// the cut sequence and then B, leaving "A".
TEST(GraphemeClusters, ACutTextKeepsOnlyWholeClusters) {
  static const struct {
    const char* name;
    std::string bytes;
    std::string kept;
  } cases[] = {
      {"the last cluster may have lost its accent", "WALL e", "WALL "},
      {"an accent the cut kept goes with its letter", "WALL e\u0301", "WALL "},
      {"a sequence cut short", "AB\xE6\x93", "A"},
      {"a four-byte sequence cut after its lead", "AB\xF0", "A"},
      {"an emoji sequence cut after its joiner", "A\U0001F468\u200D", "A"},
      {"bad bytes before the end are replaced", "\xFF" "AB", "\uFFFDA"},
      {"a stray continuation byte at the end is a bad byte", "AB\x80", "AB"},
      {"nothing", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(wholeGraphemesOfCut(c.bytes), c.kept);
  }
}

}  // namespace
