// Problem-line fields that pawedge reads without complaint but that
// likely do not say what their writer meant.
#ifndef PAWEDGE_INPUT_LINE_HAZARDS_H_
#define PAWEDGE_INPUT_LINE_HAZARDS_H_

#include <string_view>
#include <vector>

enum class LineHazardKind {
  // Digits without a decimal point: the file layout's implied decimals
  // apply, so "     20" in a coordinate reads 0.02 ft, not 20 ft as typed
  // at the console. A zero reads the same either way and is not flagged.
  kImpliedDecimals,
  // The field before it filled its whole width and a comma follows
  // directly: the comma ends this field before it starts, so it reads
  // empty and every later value shifts one field.
  kCommaShift,
};

struct LineHazard {
  LineHazardKind kind;
  int field;  // index into kProblemFields, 0 to 8
};

// The hazards of a problem line of an input file (the file layout), in
// field order, a field's implied decimals before its comma shift.
// Precondition: the line converts (parseProblemLine succeeds).
std::vector<LineHazard> problemLineHazards(std::string_view line);

#endif  // PAWEDGE_INPUT_LINE_HAZARDS_H_
