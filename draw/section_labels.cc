#include "draw/section_labels.h"

#include <cmath>

#include "draw/title_block.h"

namespace {

constexpr double kLabel = 9.0;  // labels along lines and the thrust's figures
constexpr double kName = 10.0;  // names of points
constexpr double kAscent = 0.78, kDescent = 0.24;  // of a text, per point of size

// Where point names may stand around their point: the offset of the
// baseline's reference and whether the text ends (right) or starts there.
struct NameSpot {
  double dx, dy;
  bool rightAligned;
  bool centred = false;  // the text's middle at the offset, either way
};

// Farther spots all around, nearer first: for a point that lines and
// arrows crowd, such as B under the surcharge.
std::vector<NameSpot> ringSpots() {
  std::vector<NameSpot> spots;
  for (double r : {11.0, 16.0, 22.0}) {
    for (int k = 0; k < 8; ++k) {
      const double a = k * M_PI / 4;
      spots.push_back({r * std::cos(a), -r * std::sin(a), false, true});
    }
  }
  return spots;
}
constexpr NameSpot kUpLeft{-6, -5, true}, kUpRight{6, -5, false}, kDownLeft{-6, 13, true},
    kDownRight{6, 13, false}, kLeft{-7, 4, true}, kRight{7, 4, false};

struct ToPage {
  const Mapping& m;
  Point operator()(Point p) const { return isFinite(p) ? m.toPage(p) : Point{NAN, NAN}; }
};

// The frame of the section's axes, on the page: labels stay inside it.
Rect axesBox(const SheetLayout& l) {
  const Point a = l.section.toPage({l.sectionExtent.x0, l.sectionExtent.y1});
  const Point b = l.section.toPage({l.sectionExtent.x1, l.sectionExtent.y0});
  return {a.x, a.y, b.x - a.x, b.y - a.y};
}

// Names of points may also stand in the margin left of the axes, as C's
// does beside the wall, but not over the warnings.
Rect namesBox(const SheetLayout& l) {
  const Rect& p = l.sectionPanel;
  const double top = l.warningBox.y + l.warningBox.h + 4;
  return {p.x + 4, top, p.w - 8, p.y + p.h - 4 - top};
}

class Placer {
 public:
  Placer(const Sheet& sheet, const TextMeasure& measure)
      : measure_(measure),
        lines_(sectionLines(sheet)),
        within_(axesBox(sheet.layout)),
        namesWithin_(namesBox(sheet.layout)) {}

  LabelBox box(const std::string& text, double size, bool bold, Point at, double angle = 0) const {
    return {at, angle, measure_(text, size, bold), kAscent * size, kDescent * size};
  }

  // The name of a point at the first free spot of `spots`.
  void placeName(LabelRole role, Point p, const std::string& text,
                 const std::vector<NameSpot>& spots) {
    if (!isFinite(p)) return;
    const double w = measure_(text, kName, true);
    std::vector<LabelBox> candidates;
    for (const NameSpot& s : spots) {
      if (s.centred) {
        // The middle of the text's box at the offset.
        const double up = 0.5 * (kAscent - kDescent) * kName;
        candidates.push_back(box(text, kName, true, {p.x + s.dx - 0.5 * w, p.y + s.dy + up}));
      } else {
        candidates.push_back(
            box(text, kName, true, {p.x + s.dx - (s.rightAligned ? w : 0), p.y + s.dy}));
      }
    }
    const std::size_t i = pickLabelPlace(candidates, lines_, placed_, namesWithin_);
    keep({role, text, kName, true, candidates[i]});
  }

  // A label along the page segment a-b: centred at a fraction of the way,
  // its baseline a distance below the line as the text reads (negative:
  // above). The first text variant that has a free spot wins.
  void placeAlong(LabelRole role, Point a, Point b, const std::vector<std::string>& texts,
                  const std::vector<double>& fractions) {
    if (!isFinite(a) || !isFinite(b)) return;
    double angle = std::atan2(b.y - a.y, b.x - a.x);
    // Keep the text upright.
    if (angle > M_PI / 2) angle -= M_PI;
    if (angle < -M_PI / 2) angle += M_PI;
    const double c = std::cos(angle), s = std::sin(angle);
    std::vector<LabelBox> candidates;
    std::vector<const std::string*> candidateTexts;
    for (const std::string& text : texts) {
      const double w = measure_(text, kLabel, false);
      for (double f : fractions) {
        for (double below : {11.0, -4.0}) {
          const Point mid{a.x + f * (b.x - a.x), a.y + f * (b.y - a.y)};
          const Point base{mid.x - below * s - 0.5 * w * c, mid.y + below * c - 0.5 * w * s};
          candidates.push_back(box(text, kLabel, false, base, angle));
          candidateTexts.push_back(&text);
        }
      }
    }
    const std::size_t i = pickLabelPlace(candidates, lines_, placed_, within_);
    keep({role, *candidateTexts[i], kLabel, false, candidates[i]});
  }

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
  const TextMeasure& measure_;
  std::vector<Segment> lines_;
  std::vector<LabelBox> placed_;
  Rect within_;
  Rect namesWithin_;
  SectionLabels labels_;
};

}  // namespace

std::string planeLabel(double PHI, double THETA) {
  return "plane at PHI + THETA = " + formatValue(PHI + THETA, 2) + "\u00b0 above horizontal";
}

std::string maxPlaneLabel(double planeDeg, double PAH) {
  return "max-thrust wedge (dashed, " + formatValue(planeDeg, 2) + "\u00b0): PAH = " +
         formatValue(PAH, 3) + " k/ft";
}

std::vector<Segment> sectionLines(const Sheet& sheet) {
  const SectionGeometry& s = sheet.section;
  const ToPage page{sheet.layout.section};
  const Point o = page(s.origin), c = page(s.C), g = page(s.G);
  std::vector<Segment> lines = {{o, c}, {c, g}, {g, page(s.levelEnd)}, {o, page(s.phiEnd)}};
  if (s.offSlope) lines.push_back({c, page(s.slopeEnd)});
  if (s.hasWedge) {
    lines.push_back({o, page(s.B)});
    lines.push_back({page(s.B), page(s.D)});
  }
  if (s.hasMaxPlane) lines.push_back({o, page(s.maxPlaneExit)});
  lines.push_back({page(s.thrustTail), page(s.thrustHead)});
  for (Point head : s.surchargeHeads) {
    lines.push_back({page({head.x, head.y + s.arrowLength}), page(head)});
  }
  return lines;
}

SectionLabels layoutSectionLabels(const Sheet& sheet, const TextMeasure& measure) {
  const SectionGeometry& s = sheet.section;
  const ProblemInput& in = sheet.analysis.input;
  const ToPage page{sheet.layout.section};
  Placer placer(sheet, measure);

  // The surcharge's value stays centred over its arrows; the rest keep
  // clear of it.
  {
    const std::string text = "WSC = " + formatValue(in.WSC, 3) + " ksf";
    const Point top = page({0.5 * (s.G.x + s.levelEnd.x), in.YG + s.arrowLength});
    const double w = measure(text, kLabel, false);
    placer.keep({LabelRole::kSurcharge, text, kLabel, false,
                 placer.box(text, kLabel, false, {top.x - 0.5 * w, top.y - 5})});
  }

  placer.placeName(LabelRole::kPoint, page(s.origin), "O",
                   {kDownLeft, kLeft, kDownRight, kUpLeft});
  const Point c = page(s.C), g = page(s.G);
  // Points closer than a dot's width share one name.
  const bool together = isFinite(c) && isFinite(g) && std::hypot(c.x - g.x, c.y - g.y) < 3;
  placer.placeName(LabelRole::kPoint, c, together ? "C = G" : "C",
                   {kUpLeft, kLeft, kUpRight, kDownLeft});
  if (!together) {
    placer.placeName(LabelRole::kPoint, g, "G", {kUpLeft, kUpRight, kLeft, kRight, kDownRight});
  }

  if (s.hasWedge) {
    // B's name away from G first, which is near it when B is close to the
    // break; above the surface first, between the arrows if they allow.
    const bool leftOfG = s.B.x < s.G.x;
    const NameSpot farSide = leftOfG ? kUpLeft : kUpRight, nearSide = leftOfG ? kUpRight : kUpLeft;
    std::vector<NameSpot> bSpots = {farSide, nearSide, kLeft, kRight, kDownLeft, kDownRight};
    std::vector<NameSpot> dSpots = {{6, 4, false}, kDownRight, kUpRight, kDownLeft, kUpLeft};
    for (const NameSpot& spot : ringSpots()) {
      bSpots.push_back(spot);
      dSpots.push_back(spot);
    }
    placer.placeName(LabelRole::kB, page(s.B), "B", bSpots);
    placer.placeName(LabelRole::kD, page(s.D), "D", dSpots);

    // The thrust's figures: beside its tail where they cross nothing, else
    // in a corner of the section.
    // The maximum-thrust wedge's figures follow, beside its dashed plane's
    // colour: along the plane they would cover the trial plane's label
    // whenever the two planes lie close.
    const WedgeResult& r = *sheet.analysis.outcome.result;
    std::vector<std::string> lines = {
        "PA at ANGPA = " + formatValue(r.ANGPA, 2) + "\u00b0",
        "PAH = " + formatValue(r.PAH, 3) + " k/ft", "PAV = " + formatValue(r.PAV, 3) + " k/ft",
        "MOT = " + formatValue(r.MOT, 2) + " k-ft/ft"};
    if (s.hasMaxPlane) {
      const MaxThrust& m = *sheet.analysis.maxThrust;
      lines.push_back(maxPlaneLabel(m.planeDeg, m.PAH));
    }
    const int count = static_cast<int>(lines.size());
    double widest = 0;
    for (int i = 0; i < count; ++i) widest = std::fmax(widest, measure(lines[i], kLabel, i == 0));
    const double step = kLabel + 2, height = (count - 1) * step;  // first baseline to last
    const Point tail = page(s.thrustTail);
    const Rect& a = placer.within();
    // Each candidate is the first line's baseline start.
    const Point spots[] = {
        {tail.x + 6, tail.y - 2},                                // right of the tail
        {tail.x + 6, tail.y - height - 8},                       // above it
        {tail.x + 6, tail.y + 14},                               // below it
        {tail.x - widest - 6, tail.y - height - 8},              // above it to the left
        {a.x + 8, a.y + 8 + kLabel},                             // the corners
        {a.x + a.w - widest - 8, a.y + 8 + kLabel},
        {a.x + a.w - widest - 8, a.y + a.h - 8 - height - 3},
        {a.x + 8, a.y + a.h - 8 - height - 3},
    };
    std::vector<LabelBox> candidates;
    for (Point p : spots) {
      // One box for the four lines: from the first ascent to the last descent.
      candidates.push_back({p, 0, widest, kAscent * kLabel, height + kDescent * kLabel});
    }
    const std::size_t i = pickLabelPlace(candidates, placer.lines(), placer.placed(), a);
    const LabelBox& chosen = candidates[i];
    placer.labels().thrustGround = {chosen.at.x - 2, chosen.at.y - kLabel - 1, widest + 4,
                                    count * step + 2};
    for (int k = 0; k < count; ++k) {
      const Point at{chosen.at.x, chosen.at.y + k * step};
      const bool bold = k == 0;
      const LabelBox line = placer.box(lines[k], kLabel, bold, at);
      const LabelRole role = k == 0 ? LabelRole::kThrustTitle
                             : k < 4 ? LabelRole::kThrust
                                     : LabelRole::kMaxPlane;
      placer.keep({role, lines[k], kLabel, bold, line});
    }

    placer.placeAlong(LabelRole::kPlane, page(s.origin), page(s.B),
                      {planeLabel(in.PHI, r.THETA),
                       "PHI + THETA = " + formatValue(in.PHI + r.THETA, 2) + "\u00b0"},
                      {0.62, 0.5, 0.75, 0.4, 0.85});
  }

  placer.placeAlong(LabelRole::kPhi, page(s.origin), page(s.phiEnd),
                    {"\u03c6-line, PHI = " + formatValue(in.PHI, 2) + "\u00b0",
                     "\u03c6-line"},
                    {0.65, 0.5, 0.8, 0.35});
  if (s.offSlope) {
    placer.placeAlong(LabelRole::kSlope, page(s.C), page(s.slopeEnd),
                      {"slope at BETA through C"}, {0.5, 0.7, 0.3});
  }
  return placer.labels();
}
