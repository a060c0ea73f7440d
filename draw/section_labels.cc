#include "draw/section_labels.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "draw/label_placer.h"
#include "draw/section_label_texts.h"
#include "draw/title_block.h"

namespace {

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

}  // namespace

std::vector<Segment> sectionLines(const Sheet& sheet) {
  const SectionGeometry& s = sheet.section;
  const ToPage page{sheet.layout.section};
  const Point o = page(s.origin);
  std::vector<Segment> lines = {{o, page(s.C)}, {o, page(s.phiEnd)}};
  for (std::size_t i = 1; i < s.groundLine.size(); ++i) {
    lines.push_back({page(s.groundLine[i - 1]), page(s.groundLine[i])});
  }
  for (Point mark : {s.thirdMark, s.ybarMark}) {
    if (isFinite(mark)) lines.push_back({{page(mark).x - 12, page(mark).y}, page(mark)});
  }
  if (s.offSlope) lines.push_back({page(s.C), page(s.slopeEnd)});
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
  LabelPlacer placer(measure, sectionLines(sheet), axesBox(sheet.layout), namesBox(sheet.layout));

  // The surcharge's value stays centred over its arrows; the rest keep
  // clear of it. Beyond a break it goes into the break's note.
  if (!s.broken) {
    const std::string text = surchargeLabel(in.WSC);
    const Point top = page({0.5 * (s.G.x + s.levelEnd.x), in.YG + s.arrowLength});
    const double w = measure(text, kLabelTextSize, false);
    placer.keep({LabelRole::kSurcharge, text, kLabelTextSize, false,
                 placer.box(text, kLabelTextSize, false, {top.x - 0.5 * w, top.y - 5})});
  }

  placer.placeName(LabelRole::kPoint, page(s.origin), "O",
                   {kDownLeft, kLeft, kDownRight, kUpLeft});
  const Point c = page(s.C), g = page(s.G);
  // Points closer than a dot's width share one name.
  const bool together = isFinite(c) && isFinite(g) && std::hypot(c.x - g.x, c.y - g.y) < 3;
  placer.placeName(LabelRole::kPoint, c, together ? "C = G" : "C",
                   {kUpLeft, kLeft, kUpRight, kDownLeft});
  if (!together && !s.broken) {
    placer.placeName(LabelRole::kPoint, g, "G", {kUpLeft, kUpRight, kLeft, kRight, kDownRight});
  }
  // The heights marked on the wall, left of it.
  std::vector<NameSpot> markSpots = {{-14, 4, true}, {-14, 13, true}, {-14, -5, true}};
  for (const NameSpot& spot : ringSpots()) markSpots.push_back(spot);
  placer.placeName(LabelRole::kThrust, page(s.thirdMark), "YC/3", markSpots);
  placer.placeName(LabelRole::kMaxPlane, page(s.ybarMark), "\u0233", markSpots);
  if (s.broken) {
    placer.placeBlock({LabelRole::kBreak},
                      {"slope broken off here:",
                       "G at (" + formatValue(in.XG, 2) + ", " + formatValue(in.YG, 2) + ") ft,",
                       surchargeLabel(in.WSC) + " beyond G"},
                      page(s.breakAt), false);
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
    const std::vector<std::string> lines = thrustFigureLines(
        r, in.YC, s.hasMaxPlane ? sheet.analysis.maxThrust : std::optional<MaxThrust>(),
        sheet.analysis.maxThrust ? sheet.analysis.maxThrust->ybar : NAN);
    const int count = static_cast<int>(lines.size());
    double widest = 0;
    for (int i = 0; i < count; ++i) {
      widest = std::fmax(widest, measure(lines[i], kLabelTextSize, i == 0));
    }
    const double step = kLabelTextSize + 2, height = (count - 1) * step;  // first baseline to last
    const Point tail = page(s.thrustTail);
    const Rect& a = placer.within();
    // Each candidate is the first line's baseline start.
    const Point spots[] = {
        {tail.x + 6, tail.y - 2},                                // right of the tail
        {tail.x + 6, tail.y - height - 8},                       // above it
        {tail.x + 6, tail.y + 14},                               // below it
        {tail.x - widest - 6, tail.y - height - 8},              // above it to the left
        {a.x + 8, a.y + 8 + kLabelTextSize},                     // the corners
        {a.x + a.w - widest - 8, a.y + 8 + kLabelTextSize},
        {a.x + a.w - widest - 8, a.y + a.h - 8 - height - 3},
        {a.x + 8, a.y + a.h - 8 - height - 3},
    };
    std::vector<LabelBox> candidates;
    for (Point p : spots) {
      // One box for the four lines: from the first ascent to the last descent.
      candidates.push_back(
          {p, 0, widest, kAscent * kLabelTextSize, height + kDescent * kLabelTextSize});
    }
    const std::size_t i = pickLabelPlace(candidates, placer.lines(), placer.placed(), a);
    const LabelBox& chosen = candidates[i];
    placer.labels().thrustGround = {chosen.at.x - 2, chosen.at.y - kLabelTextSize - 1, widest + 4,
                                    count * step + 2};
    for (int k = 0; k < count; ++k) {
      const Point at{chosen.at.x, chosen.at.y + k * step};
      const bool bold = k == 0;
      const LabelBox line = placer.box(lines[k], kLabelTextSize, bold, at);
      const LabelRole role = k == 0 ? LabelRole::kThrustTitle
                             : k < 4 ? LabelRole::kThrust
                                     : LabelRole::kMaxPlane;
      placer.keep({role, lines[k], kLabelTextSize, bold, line, 1});
    }

    placer.placeAlong(LabelRole::kPlane, page(s.origin), page(s.B), planeLabels(in.PHI, r.THETA),
                      {0.62, 0.5, 0.75, 0.4, 0.85});
  }

  placer.placeAlong(LabelRole::kPhi, page(s.origin), page(s.phiEnd), phiLineLabels(in.PHI),
                    {0.65, 0.5, 0.8, 0.35});
  if (s.offSlope) {
    placer.placeAlong(LabelRole::kSlope, page(s.C), page(s.slopeEnd), {kSlopeLabel},
                      {0.5, 0.7, 0.3});
  }
  return placer.labels();
}
