/*
 * Trims blanks, tabs and carriage returns at both ends of a separator line, after keeping only
 * whole clusters when the line was cut.
 */
#include "text/separator_title.h"

#include "text/grapheme_clusters.h"

namespace {

bool isEdgeSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

}  // namespace

std::string_view separatorTitle(std::string_view separatorLine) {
  std::size_t begin = 0;
  std::size_t end = separatorLine.size();
  while (begin < end && isEdgeSpace(separatorLine[begin])) ++begin;
  while (end > begin && isEdgeSpace(separatorLine[end - 1])) --end;
  return separatorLine.substr(begin, end - begin);
}

std::string separatorTitleOfCut(std::string_view firstBytes) {
  // The view points into a temporary string that lives only until this statement ends, so it is
  // copied here.
  return std::string(separatorTitle(wholeGraphemesOfCut(firstBytes)));
}
