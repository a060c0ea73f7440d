// Text as a terminal lays it out: in grapheme clusters (what a reader takes
// for one character: a letter with its accents, an emoji sequence, a flag,
// as Unicode's text segmentation defines the extended clusters), each a
// number of columns wide. A table that pads and cuts by clusters and
// columns keeps its columns aligned under wide East Asian characters,
// emoji and combining marks, and never parts an accent from its letter.
// The Unicode data come from utf8proc, a maintained Debian library.
#ifndef PAWEDGE_TEXT_GRAPHEME_CLUSTERS_H_
#define PAWEDGE_TEXT_GRAPHEME_CLUSTERS_H_

#include <cstddef>
#include <string>
#include <string_view>

// The byte length of the grapheme cluster that starts valid UTF-8 text; 0
// when the text is empty.
std::size_t graphemeLength(std::string_view utf8);

// The columns a terminal gives one grapheme cluster: 2 for an East Asian
// wide or fullwidth character, an emoji, a flag (two regional indicators)
// or a character asked for in emoji presentation (U+FE0F after it); 0 for
// a cluster of combining or other zero-width characters only; 1 for any
// other. Unassigned code points and noncharacters count 1.
std::size_t graphemeWidth(std::string_view cluster);

// The columns of valid UTF-8 text: the sum of its clusters' widths.
std::size_t displayWidth(std::string_view utf8);

// The first bytes of a longer text (a line cut at a byte limit), as valid
// UTF-8 that ends between two whole clusters: repaired as repairUtf8 does,
// except that a sequence the cut left short at the end is dropped, and
// without its last cluster, from which the cut may have parted accents or
// the rest of an emoji sequence.
std::string wholeGraphemesOfCut(std::string_view bytes);

#endif  // PAWEDGE_TEXT_GRAPHEME_CLUSTERS_H_
