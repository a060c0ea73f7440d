// Placing labels one after another: each label goes to the first of its
// candidate places that is free (pickLabelPlace), and every label placed is
// in the way of the later ones. Pure: text widths come from the caller.
#ifndef PAWEDGE_DRAW_LABEL_PLACER_H_
#define PAWEDGE_DRAW_LABEL_PLACER_H_

#include <string>
#include <utility>
#include <vector>

#include "draw/label_placement.h"
#include "draw/placed_label.h"

// Text sizes in points, and how far a text reaches above and below its
// baseline per point of its size.
inline constexpr double kLabelTextSize = 9.0;  // labels along lines, the thrust's figures
inline constexpr double kNameTextSize = 10.0;  // names of points, in bold
inline constexpr double kAscent = 0.78, kDescent = 0.24;

// A line of text set on the page: the baseline's left end, middle or right
// end at `at`.
enum class TextAnchor { kLeft, kCentre, kRight };
PlacedLabel setText(LabelRole role, const std::string& text, double size, bool bold, Point at,
                    TextAnchor anchor, const TextMeasure& measure);

// Where the name of a point may stand around it: the offset of the
// baseline's reference and whether the text ends (right) or starts there.
struct NameSpot {
  double dx, dy;
  bool rightAligned;
  bool centred = false;  // the text's middle at the offset, either way
};
inline constexpr NameSpot kUpLeft{-6, -5, true}, kUpRight{6, -5, false},
    kDownLeft{-6, 13, true}, kDownRight{6, 13, false}, kLeft{-7, 4, true}, kRight{7, 4, false};

// Farther spots all around, nearer first: for a point that lines and
// arrows crowd, such as B under the surcharge.
std::vector<NameSpot> ringSpots();

class LabelPlacer {
 public:
  // Labels keep clear of `lines`; labels along lines stay inside `within`,
  // names of points inside `namesWithin`. measure outlives the placer.
  LabelPlacer(const TextMeasure& measure, std::vector<Segment> lines, const Rect& within,
              const Rect& namesWithin)
      : measure_(measure), lines_(std::move(lines)), within_(within), namesWithin_(namesWithin) {}

  LabelBox box(const std::string& text, double size, bool bold, Point at, double angle = 0) const {
    return {at, angle, measure_(text, size, bold), kAscent * size, kDescent * size};
  }

  // The name of a point at the first free spot of `spots` (bold at
  // kNameTextSize unless told otherwise); nothing for a point that is not
  // finite.
  void placeName(LabelRole role, Point p, const std::string& text,
                 const std::vector<NameSpot>& spots, double size = kNameTextSize,
                 bool bold = true);

  // The first of `texts` that has a free spot of `spots` around p, at the
  // first such spot; false, and nothing placed, when none has.
  bool placeNearIfFree(LabelRole role, Point p, const std::vector<std::string>& texts,
                       const std::vector<NameSpot>& spots, double size, bool bold);

  // A label along the page segment a-b: centred at a fraction of the way,
  // its baseline a distance below the line as the text reads (negative:
  // above). The first text variant that has a free spot wins.
  void placeAlong(LabelRole role, Point a, Point b, const std::vector<std::string>& texts,
                  const std::vector<double>& fractions);

  // A label of one or more lines (the first bold when titleBold) near the
  // page point `anchor`: the block's middle on rings around it, nearer
  // first, then the corners of `within`. Returns the block's frame. With
  // onlyIfFree, a block that has no free place near the anchor (no
  // corners) is left out, and its frame has no width.
  Rect placeBlock(const std::vector<LabelRole>& roles, const std::vector<std::string>& lines,
                  Point anchor, bool titleBold, bool onlyIfFree = false);

  // A label placed: later labels keep clear of it.
  void keep(const PlacedLabel& label) {
    placed_.push_back(label.box);
    labels_.labels.push_back(label);
  }

  const std::vector<Segment>& lines() const { return lines_; }
  const std::vector<LabelBox>& placed() const { return placed_; }
  const Rect& within() const { return within_; }
  SectionLabels& labels() { return labels_; }
  double measure(const std::string& t, double size, bool bold) const {
    return measure_(t, size, bold);
  }

 private:
  std::vector<LabelBox> nameCandidates(Point p, const std::string& text,
                                       const std::vector<NameSpot>& spots, double size,
                                       bool bold) const;
  // Inside `within`, clear of every line and every label placed.
  bool isFree(const LabelBox& b, const Rect& within) const;

  const TextMeasure& measure_;
  std::vector<Segment> lines_;
  std::vector<LabelBox> placed_;
  Rect within_;
  Rect namesWithin_;
  SectionLabels labels_;
  int blocks_ = 0;
};

#endif  // PAWEDGE_DRAW_LABEL_PLACER_H_
