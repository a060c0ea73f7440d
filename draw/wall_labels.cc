/*
 * Turns a solved wall's sheet into labels on the page. wallSectionLines maps every drawn stroke
 * through the section's mapping, and layoutWallLabels gives those strokes and the axes box to a
 * LabelPlacer. It then places labels in a fixed order: point names, the thrust's figures, the
 * pressure diagram and YBAR, the plane or spiral, the crack, the inertia force, the loads, the
 * water and the closing notes. Each label must keep clear of the labels placed before it, so
 * earlier calls get first pick of the room. The free functions build the words for loads and for
 * the plane's site.
 */
#include "draw/wall_labels.h"

#include <cmath>
#include <numbers>

#include "draw/label_placer.h"
#include "draw/title_block.h"

namespace {

// Past this many loads the section names no more of them: the title block
// does, and the arrows keep their place.
constexpr int kMostLoadLabels = 20;

// Maps a section point to the page, but passes a non-finite point on as NaN rather than through
// the mapping, so a missing position stays missing.
struct ToPage {
  const Mapping& m;
  Point operator()(Point p) const { return isFinite(p) ? m.toPage(p) : Point{NAN, NAN}; }
};

// An arrow with a non-finite end adds no segment, so an arrow the section never set cannot block
// any label.
void addArrow(std::vector<Segment>* lines, const ToPage& page, const LoadArrow& a) {
  if (isFinite(a.tail) && isFinite(a.head)) lines->push_back({page(a.tail), page(a.head)});
}

// The value by formatValue, a space, then the unit: withUnit(12.5, 3, "kPa") gives "12.500 kPa".
std::string withUnit(double v, int decimals, const char* unit) {
  return formatValue(v, decimals) + " " + unit;
}

}  // namespace

// A kind whose qFrom and qTo name the same field has one intensity. Otherwise both ends are shown,
// each to 3 decimals, so ends of 0 and 12.5 give "0.000 to 12.500".
std::string loadIntensityText(LoadKindId kindId, const LoadValues& l) {
  const LoadKindInfo& kind = kLoadKindInfo[kindId];
  if (kind.qFrom == kind.qTo) return formatValue(l[kind.qFrom], 3);
  return formatValue(l[kind.qFrom], 3) + " to " + formatValue(l[kind.qTo], 3);
}

// A point load takes the line-load unit and every other shape the pressure unit, whatever the
// values are.
const char* loadUnit(LoadKindId kindId, const UnitNames& u) {
  return kLoadKindInfo[kindId].shape == LoadShape::kPoint ? u.lineLoad : u.pressure;
}

// Joins the kind's name, the 1-based index, "Q" for a point load or "q" otherwise, the intensity
// and the unit. A strip with index 2 and intensity 12.5 in m-kN gives "strip 2 q = 12.500 kPa".
std::string loadLabelText(LoadKindId kindId, int index, const LoadValues& l, const UnitNames& u) {
  const LoadKindInfo& kind = kLoadKindInfo[kindId];
  return std::string(kind.name) + " " + std::to_string(index) +
         (kind.shape == LoadShape::kPoint ? " Q = " : " q = ") + loadIntensityText(kindId, l) +
         " " + loadUnit(kindId, u);
}

// A ground site with index 0 is the top of the back, and any other ground index is named by its
// number. A load site uses the kind's kinkText and adds a note when the load lies just off the
// wedge. The final return is reached only for a site outside the three cases.
std::string planeSiteText(const PlaneAt& at) {
  const std::string n = std::to_string(at.index);
  switch (at.site) {
    case PlaneSite::kInterior:
      return "interior";
    case PlaneSite::kGround:
      return at.index == 0 ? "through the top of the back" : "through ground point " + n;
    case PlaneSite::kLoad:
      return kLoadKindInfo[at.kind].kinkText + (" " + n) +
             (at.outside ? ", the load just off the wedge" : "");
  }
  return "";
}

// The corner at (x0, y1) of the section's extent becomes the box's origin on the page, and the
// corner at (x1, y0) sets its width and height by difference.
Rect wallAxesBox(const WallSheet& sheet) {
  const WallSheetLayout& l = sheet.layout;
  const Point a = l.section.toPage({l.sectionExtent.x0, l.sectionExtent.y1});
  const Point b = l.section.toPage({l.sectionExtent.x1, l.sectionExtent.y0});
  return {a.x, a.y, b.x - a.x, b.y - a.y};
}

// Runs at YBAR's height from the diagram's leftmost point to 2% of the extent's width past the
// mark. With an extent 50 wide, it ends 1 unit past the mark.
Segment ybarLine(const WallSheet& sheet) {
  const WallSection& s = sheet.section;
  const ToPage page{sheet.layout.section};
  const double past = 0.02 * (sheet.layout.sectionExtent.x1 - sheet.layout.sectionExtent.x0);
  return {page({s.pressureLeft, s.ybarMark.y}), page({s.ybarMark.x + past, s.ybarMark.y})};
}

// Every stroke a label must avoid is added here. In a row with two or more arrows, the tails are
// joined into the row's top line. The pressure outline is closed from its last point back to its
// first, and only then is the YBAR line added.
std::vector<Segment> wallSectionLines(const WallSheet& sheet) {
  const WallSection& s = sheet.section;
  const ToPage page{sheet.layout.section};
  std::vector<Segment> lines;
  lines.push_back({page(s.heel), page(s.top)});
  for (const LoadArrow& a : s.backHatch) addArrow(&lines, page, a);
  for (std::size_t i = 1; i < s.ground.size(); ++i) {
    lines.push_back({page(s.ground[i - 1]), page(s.ground[i])});
  }
  if (s.hasWater) lines.push_back({page(s.waterFrom), page(s.waterTo)});
  addArrow(&lines, page, s.waterForce);
  if (s.hasCrack) lines.push_back({page(s.crackFoot), page(s.crackTop)});
  if (s.hasWedge) lines.push_back({page(s.heel), page(s.planeEnd)});
  for (std::size_t i = 1; i < s.spiral.size(); ++i) {
    lines.push_back({page(s.spiral[i - 1]), page(s.spiral[i])});
  }
  for (const LoadRow& r : s.rows) {
    for (const LoadArrow& a : r.arrows) addArrow(&lines, page, a);
    if (r.arrows.size() >= 2) {
      for (std::size_t i = 1; i < r.arrows.size(); ++i) {
        lines.push_back({page(r.arrows[i - 1].tail), page(r.arrows[i].tail)});
      }
    }
  }
  for (const PointLoadArrow& a : s.points) addArrow(&lines, page, a.arrow);
  addArrow(&lines, page, s.thrust);
  addArrow(&lines, page, s.inertia);
  const std::vector<Point>& p = s.pressureOutline;
  for (std::size_t i = 1; i < p.size(); ++i) lines.push_back({page(p[i - 1]), page(p[i])});
  if (!p.empty()) {
    lines.push_back({page(p.front()), page(p.back())});
    lines.push_back(ybarLine(sheet));
  }
  return lines;
}

// The axes box is given to the placer twice, as both of its bounding boxes. Each place call
// records its label in placer.labels(), and the whole set is returned at the end.
SectionLabels layoutWallLabels(const WallSheet& sheet, const TextMeasure& measure) {
  const WallSection& s = sheet.section;
  const WallSolution& w = sheet.solution;
  const GeneralSection& g = sheet.input.section;
  const UnitNames& u = sheet.units;
  const ToPage page{sheet.layout.section};
  const Rect axes = wallAxesBox(sheet);
  LabelPlacer placer(measure, wallSectionLines(sheet), axes, axes);

  // The names of points first: they have the least room to move.
  placer.placeName(LabelRole::kPoint, page(s.heel), "heel", {kDownRight, kRight, kDownLeft});
  placer.placeName(LabelRole::kPoint, page(s.top), "T", {kUpLeft, kUpRight, kLeft});
  // Only the interior ground points are named. The first entry of s.ground is the top of the back,
  // already named T, and the last is where the drawing ends. Four preferred spots are tried before
  // the general ring.
  for (std::size_t i = 1; i + 1 < s.ground.size(); ++i) {
    std::vector<NameSpot> spots = {kUpLeft, kUpRight, kDownRight, kRight};
    for (const NameSpot& spot : ringSpots()) spots.push_back(spot);
    placer.placeName(LabelRole::kPoint, page(s.ground[i]), std::to_string(i), spots);
  }

  // The thrust's figures: they matter most and need the most room. With
  // water on the back the arrow at YBAR is the resultant of P and Uw.
  // A passive thrust acts upward on the wall, and its PAV is counted upward.
  if (s.hasWedge || s.hasThrust) {
    const bool passive = g.pressure == EarthPressure::kPassive;
    // An active thrust tilts by batter plus delta, a passive one by delta minus batter. The
    // passive tilt is printed as a size with its direction in words: delta 10 and batter 15 give a
    // tilt of -5, shown as "5.00° downward".
    const double tilt = passive ? g.deltaDeg - g.batterDeg : g.batterDeg + g.deltaDeg;
    const std::string P =
        "P = " + withUnit(w.P, 3, u.force) + " at " +
        formatValue(passive ? std::fabs(tilt) : tilt, 2) + "\u00b0" +
        (!passive ? "" : tilt < 0 ? " downward" : " upward");
    const std::string PAV = "PAV = " + withUnit(w.PAV, 3, u.force) + (passive ? " upward" : "");
    std::vector<std::string> lines;
    // With water on the back, the arrow is the combined force, so the block opens by saying so and
    // marks PAH and PAV as including Uw.
    if (s.thrustIsResultant) {
      lines = {"resultant of P and Uw at \u0233", P,
               "PAH = " + withUnit(w.PAH, 3, u.force) + " with Uw", PAV + " with Uw"};
    } else {
      lines = {P, "PAH = " + withUnit(w.PAH, 3, u.force), PAV};
    }
    lines.push_back("\u0233 = " + withUnit(w.ybar, 3, u.length));
    lines.push_back("MOT = " + withUnit(w.MOT, 3, u.moment));
    // The thrust block is anchored at the arrow's tail, and the placer's result is kept in the
    // labels as thrustGround.
    placer.labels().thrustGround = placer.placeBlock(
        {LabelRole::kThrustTitle, LabelRole::kThrust}, lines, page(s.thrust.tail), true);
  }

  // The pressure diagram: its area and where its centroid lies, named
  // beside its mark.
  if (!s.pressureOutline.empty()) {
    // The block's anchor is half the largest pressure's drawn width left of the diagram's base, at
    // the wall's height, then 16 page units higher on the page.
    const Point topLeft = page({s.pressureBase - 0.5 * s.pressure.pMax * s.pressureScale,
                                g.height});
    std::vector<std::string> lines = {
        "p(s) = dPAH/ds, max " + withUnit(s.pressure.pMax, 3, u.pressure),
        "area = PAH = " + withUnit(w.PAH, 3, u.force)};
    // A nonzero Uwall means the diagram holds the water's pressure as well as the soil's.
    if (w.Uwall != 0.0) lines.push_back("soil and water on the back");
    placer.placeBlock({LabelRole::kPressure}, lines, {topLeft.x, topLeft.y - 16}, false);
    // Beside the mark, left of it along its dashed line first, inside the
    // diagram, then a line lower or higher where the diagram is narrow;
    // else along the dashed line.
    const std::vector<NameSpot> spots = {kUpLeft,         kDownLeft,       {-6, 22, true},
                                         {-6, -14, true}, {-6, 31, true},  {-6, -23, true},
                                         kUpRight,        kDownRight};
    const std::string ybar = "\u0233 = " + withUnit(w.ybar, 3, u.length);
    // The longer wording is listed first and the bare value after it as a shorter fallback.
    const std::vector<std::string> texts = {"centroid " + ybar, ybar};
    // A diagram that is narrow about YBAR (at rest, the pressure at the top
    // is not zero, so the diagram widens slowly): inside it, closer to its
    // base, a little lower, where it is wider.
    if (!placer.placeNearIfFree(LabelRole::kYbar, page(s.ybarMark), texts, spots, kLabelTextSize,
                                false) &&
        !placer.placeNearIfFree(LabelRole::kYbar, page(s.ybarMark), texts,
                                {{-3, 22, true}, {-3, 31, true}, {-3, 37, true}}, kLabelTextSize,
                                false)) {
      // If neither list of spots has room, the label goes along the dashed YBAR line, first at its
      // middle and then farther out toward its ends.
      const Segment mark = ybarLine(sheet);
      placer.placeAlong(LabelRole::kYbar, mark.a, mark.b, texts,
                        {0.5, 0.3, 0.7, 0.15, 0.85, 0.05, 0.95});
    }
  }

  if (s.hasWedge) {
    // Three texts of falling length are tried at fractions of the plane from the heel, starting
    // just past its middle.
    placer.placeAlong(LabelRole::kPlane, page(s.heel), page(s.planeEnd),
                      {"plane " + formatValue(w.planeDeg, 2) + "\u00b0, " + planeSiteText(w.planeAt),
                       formatValue(w.planeDeg, 2) + "\u00b0, " + planeSiteText(w.planeAt),
                       formatValue(w.planeDeg, 2) + "\u00b0"},
                      {0.55, 0.4, 0.7, 0.3, 0.8});
  }
  if (s.hasSpiral) {
    // Along the straight part of the surface, up to the ground.
    const std::string K = "KP = " + formatValue(w.K, 3);
    // The last two spiral points form its straight part. The section sets hasSpiral only when the
    // spiral has at least two points, so n - 2 is a valid index.
    const std::size_t n = s.spiral.size();
    placer.placeAlong(LabelRole::kPlane, page(s.spiral[n - 2]), page(s.spiral[n - 1]),
                      {"log spiral, " + K, "log spiral"}, {0.5, 0.3, 0.7, 0.15, 0.85});
    if (s.poleShown) {
      placer.placeName(LabelRole::kPoint, page(s.spiralPole), "pole", ringSpots());
    } else {
      // A finite pole that is not shown is given by its coordinates. A non-finite pole means the
      // surface is a plane.
      const std::string where =
          isFinite(s.spiralPole)
              ? "(" + formatValue(s.spiralPole.x, 2) + ", " + formatValue(s.spiralPole.y, 2) +
                    ") " + u.length + ", off the drawing"
              : "at infinity: the surface is a plane";
      placer.placeBlock({LabelRole::kPlane}, {"spiral's pole " + where}, page(s.spiral[n - 2]),
                        false);
    }
  }
  if (s.hasCrack) {
    // Anchored at the crack's top x, halfway between its top and its foot.
    placer.placeBlock({LabelRole::kPoint}, {"crack " + withUnit(w.crackDepth, 2, u.length)},
                      page({s.crackTop.x, 0.5 * (s.crackTop.y + s.crackFoot.y)}), false);
  }
  if (s.hasInertia) {
    // The inertia force's value is kh times the wedge's weight W.
    placer.placeBlock({LabelRole::kInertia},
                      {"kh\u00b7W = " + withUnit(g.kh * w.W, 3, u.force)}, page(s.inertia.head),
                      false);
  }
  // The loads' values, each beside its arrows where there is room; the
  // title block lists them all the same.
  int unlabelled = 0, tried = 0;
  // The limit counts attempts, not successes, so every load after the first kMostLoadLabels is
  // counted as unlabelled even if earlier ones failed. A load the placer could not fit, returned
  // with zero width, is counted as well.
  const auto labelLoad = [&](const std::string& text, Point at) {
    if (tried++ >= kMostLoadLabels ||
        placer.placeBlock({LabelRole::kLoad}, {text}, page(at), false, true).w == 0) {
      ++unlabelled;
    }
  };
  for (const LoadRow& r : s.rows) {
    // Each row is labelled at its middle arrow's tail; the section builds every row with at least
    // two arrows. Indexes are 1-based, hence index - 1 into g.loads.
    const LoadArrow& mid = r.arrows[r.arrows.size() / 2];
    labelLoad(r.isSurcharge ? "surcharge q = " + withUnit(g.surcharge, 3, u.pressure)
                            : loadLabelText(r.kind, r.index, g.loads[r.kind][r.index - 1], u),
              mid.tail);
  }
  for (const PointLoadArrow& a : s.points) {
    labelLoad(loadLabelText(a.kind, a.index, g.loads[a.kind][a.index - 1], u), a.arrow.tail);
  }
  // The table named at its mark, Uw at its arrow.
  if (s.hasWater) {
    placer.placeBlock({LabelRole::kWater}, {"water table " + withUnit(g.water.level, 2, u.length)},
                      page(s.waterTo), false);
    if (w.Uwall > 0) {
      // If the water force has no finite tail, the label falls back to the table's right end.
      const Point at = isFinite(s.waterForce.tail) ? s.waterForce.tail : s.waterTo;
      placer.placeBlock({LabelRole::kWater}, {"Uw = " + withUnit(w.Uwall, 3, u.force)}, page(at),
                        false);
    }
  }
  // One note at the ground's last drawn point counts the unlabelled loads: 3 gives "3 loads
  // without a label here: see the title block".
  if (unlabelled > 0) {
    placer.placeBlock({LabelRole::kLoad},
                      {std::to_string(unlabelled) + (unlabelled == 1 ? " load" : " loads") +
                       " without a label here: see the title block"},
                      page({s.ground.back().x, s.ground.back().y}), false);
  }
  // Broken ground gets a note at the end of the drawn ground. It gives how many ground points lie
  // past the drawing's right edge and where the last of them is.
  if (s.broken) {
    const Point end = s.ground.back();
    placer.placeBlock(
        {LabelRole::kBreak},
        {"ground broken off: " + std::to_string(s.pointsBeyond) +
             (s.pointsBeyond == 1 ? " point" : " points") + " beyond,",
         "the last at (" + formatValue(s.farPoint.x, 2) + ", " + formatValue(s.farPoint.y, 2) +
             ") " + u.length},
        page(end), false);
  }
  return placer.labels();
}
