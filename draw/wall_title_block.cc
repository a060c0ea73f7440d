#include "draw/wall_title_block.h"

#include <cmath>
#include <iterator>
#include <string>

#include "draw/label_placer.h"
#include "draw/text_wrap.h"
#include "draw/wall_labels.h"

namespace {

// A value to 2 decimals without the zeros that end them: 10, 27.5.
std::string brief(double v) {
  std::string t = formatValue(v, 2);
  if (t.find('.') != std::string::npos && t.find('e') == std::string::npos) {
    while (t.back() == '0') t.pop_back();
    if (t.back() == '.') t.pop_back();
  }
  return t;
}

std::string pair(double a, double b) { return "(" + brief(a) + ", " + brief(b) + ")"; }

// The pressure in words, in the order of EarthPressure.
constexpr const char* kPressureWords[] = {"active", "passive", "at rest"};

// Why a passive wall has no log-spiral thrust, in the order of SpiralVerdict.
constexpr const char* kNoSpiralWords[] = {
    "",           "n/a: cohesion", "n/a: water",         "n/a: loads",
    "n/a: kh, kv", "n/a: \u03c6 0", "n/a: |\u03b4| > \u03c6", "n/a: slope",
    "n/a: ground", "n/a: \u03b4 < \u03b4R",
};
static_assert(std::size(kNoSpiralWords) ==
              static_cast<std::size_t>(SpiralVerdict::kPlanarGoverns) + 1);

}  // namespace

std::vector<TitleRow> wallInputRows(const WallSheet& sheet, std::size_t listed) {
  const GeneralSection& s = sheet.input.section;
  const UnitNames& u = sheet.units;
  std::vector<TitleRow> rows = {
      {"pressure", kPressureWords[static_cast<int>(s.pressure)], ""},
      {"height H", formatValue(s.height, 3), u.length},
      {"batter \u03c9", formatValue(s.batterDeg, 2), "deg"},
  };
  if (s.ground.empty()) rows.push_back({"ground", "level", ""});
  for (std::size_t i = 0; i < s.ground.size() && i < listed; ++i) {
    rows.push_back({"ground " + std::to_string(i + 1), pair(s.ground[i].x, s.ground[i].y),
                    u.length});
  }
  if (s.ground.size() > listed) {
    rows.push_back({"ground", "+" + std::to_string(s.ground.size() - listed) + " points", ""});
  }
  rows.insert(rows.end(), {
      {"\u03b3", formatValue(s.gamma, 4), u.unitWeight},
      {"\u03c6", formatValue(s.phiDeg, 2), "deg"},
      {"\u03b4", formatValue(s.deltaDeg, 2), "deg"},
  });
  if (s.cohesion != 0 || s.adhesion != 0) {
    rows.push_back({"c", formatValue(s.cohesion, 3), u.pressure});
    rows.push_back({"ca", formatValue(s.adhesion, 3), u.pressure});
  }
  if (s.crack != CrackRule::kNone) {
    rows.push_back({"crack", s.crack == CrackRule::kRankine ? "rankine" : formatValue(s.crackDepth, 3),
                    s.crack == CrackRule::kRankine ? "" : u.length});
  }
  if (s.kh != 0 || s.kv != 0 || sheet.input.seismicGiven) {
    rows.push_back({"kh", formatValue(s.kh, 3), ""});
    rows.push_back({"kv", formatValue(s.kv, 3), ""});
    if (s.loadInertia) rows.push_back({"on loads", "kh, kv", ""});
  }
  if (s.surcharge != 0) rows.push_back({"surcharge", formatValue(s.surcharge, 3), u.pressure});
  // Each kind's loads: a distributed one's intensity and its span, a point
  // load's size and place.
  for (std::size_t k = 0; k < kLoadKindCount; ++k) {
    const LoadKindId id = static_cast<LoadKindId>(k);
    const LoadKindInfo& kind = kLoadKindInfo[k];
    for (std::size_t i = 0; i < s.loads[k].size() && i < listed; ++i) {
      const LoadValues& l = s.loads[k][i];
      const std::string name = std::string(kind.name) + " " + std::to_string(i + 1);
      if (kind.shape == LoadShape::kPoint) {
        rows.push_back({name, loadIntensityText(id, l), loadUnit(id, u)});
        rows.push_back({"  at x", brief(l[kind.from]), u.length});
      } else {
        // A varying intensity briefly, to fit the column.
        const std::string q = kind.qFrom == kind.qTo
                                  ? loadIntensityText(id, l)
                                  : brief(l[kind.qFrom]) + " to " + brief(l[kind.qTo]);
        rows.push_back({name, q, loadUnit(id, u)});
        rows.push_back({"  from, to", pair(l[kind.from], l[kind.to]), u.length});
      }
    }
    if (s.loads[k].size() > listed) {
      const std::size_t more = s.loads[k].size() - listed;
      rows.push_back({kind.name, "+" + std::to_string(more) + (listed > 0 ? " more" : ""), ""});
    }
  }
  if (s.pressure == EarthPressure::kAtRest) rows.push_back({"OCR", brief(s.ocr), ""});
  if (s.hasWater) {
    rows.push_back({"water", formatValue(s.water.level, 3), u.length});
    rows.push_back({"\u03b3sat", formatValue(s.water.gammaSat, 3), u.unitWeight});
    rows.push_back({"\u03b3w", formatValue(s.water.gammaW, 3), u.unitWeight});
    if (s.water.crackFilled) rows.push_back({"in crack", "filled", ""});
  }
  return rows;
}

namespace {

// A wall at rest has no wedge, no crack and no seismic terms (they are
// refused): its thrust, where it acts and K0.
std::vector<TitleRow> atRestResultRows(const WallSolution& w, const UnitNames& u) {
  std::vector<TitleRow> rows = {
      {"P", formatValue(w.P, 4), u.force},
      {"PAH", formatValue(w.PAH, 4), u.force},
      {"PAV", formatValue(w.PAV, 4), u.force},
      {"U wall", formatValue(w.Uwall, 4), u.force},
      {"\u0233", w.noLineOfAction ? "none" : formatValue(w.ybar, 3),
       w.noLineOfAction ? "" : u.length},
      {"MOT", w.noLineOfAction ? "none" : formatValue(w.MOT, 4), w.noLineOfAction ? "" : u.moment},
      {"K0", formatValue(w.K, 4), ""},
  };
  if (w.Uwall != 0.0) rows.insert(rows.begin() + 3, {"", "PAH includes U wall", ""});
  return rows;
}

// A passive wall's least plane and log spiral, and which gives P.
void addPassiveRows(const WallSolution& w, const UnitNames& u, std::vector<TitleRow>* rows) {
  rows->push_back({"P planar", formatValue(w.Pplanar, 4), u.force});
  if (std::isfinite(w.PlogSpiral)) {
    rows->push_back({"P log spiral", formatValue(w.PlogSpiral, 4), u.force});
  } else {
    rows->push_back({"P log spiral", kNoSpiralWords[static_cast<int>(w.spiral)], ""});
  }
  rows->push_back({"governs", w.logSpiralGoverns ? "log spiral" : "plane", ""});
}

}  // namespace

std::vector<TitleRow> wallResultRows(const WallSheet& sheet) {
  const WallSolution& w = sheet.solution;
  const UnitNames& u = sheet.units;
  if (w.atRest) return atRestResultRows(w, u);
  const bool passive = sheet.input.section.pressure == EarthPressure::kPassive;
  std::vector<TitleRow> rows;
  // PAH and PAV are the soil's thrust and the water on the back together.
  const bool water = w.Uwall != 0.0;
  if (w.logSpiralGoverns) {
    // No plane and no wedge: the spiral's thrust and where it acts.
    rows = {
        {"P", formatValue(w.P, 4), u.force},
        {"PAH", formatValue(w.PAH, 4), u.force},
        {"PAV, up", formatValue(w.PAV, 4), u.force},
        {"surface", "log spiral", ""},
        {"\u0233", w.noLineOfAction ? "none" : formatValue(w.ybar, 3),
         w.noLineOfAction ? "" : u.length},
        {"MOT", w.noLineOfAction ? "none" : formatValue(w.MOT, 4),
         w.noLineOfAction ? "" : u.moment},
        {"KP", formatValue(w.K, 4), ""},
    };
    addPassiveRows(w, u, &rows);
  } else if (!w.unbounded) {
    rows = {
        {"P", formatValue(w.P, 4), u.force},
        {"PAH", formatValue(w.PAH, 4), u.force},
        {passive ? "PAV, up" : "PAV", formatValue(w.PAV, 4), u.force},
        {"plane", w.noWedge ? "no wedge" : formatValue(w.planeDeg, 3), w.noWedge ? "" : "deg"},
        {"plane at", w.noWedge ? "" : planeSiteText(w.planeAt), ""},
        {"W", formatValue(w.W, 4), u.force},
        {"Q", formatValue(w.Q, 4), u.force},
        {"U", formatValue(w.U, 4), u.force},
        {"U wall", formatValue(w.Uwall, 4), u.force},
        {"crack zc", formatValue(w.crackDepth, 3), u.length},
        {"\u0233", w.noLineOfAction ? "none" : formatValue(w.ybar, 3),
         w.noLineOfAction ? "" : u.length},
        {"MOT", w.noLineOfAction ? "none" : formatValue(w.MOT, 4),
         w.noLineOfAction ? "" : u.moment},
        {passive ? "KP" : "K", formatValue(w.K, 4), ""},
    };
    if (passive) addPassiveRows(w, u, &rows);
    if (water) rows.insert(rows.begin() + 3, {"", "PAH and PAV include U wall", ""});
  } else {
    rows = {{"P", "unbounded", ""},
            {"U wall", formatValue(w.Uwall, 4), u.force},
            {"crack zc", formatValue(w.crackDepth, 3), u.length}};
  }
  rows.push_back({"\u03c8", formatValue(w.psiDeg, 3), "deg"});
  rows.push_back({passive ? "KPE (M-O)" : "KAE (M-O)",
                  !w.moApplies ? "n/a" : std::isnan(w.KAE_MO) ? "no root" : formatValue(w.KAE_MO, 4),
                  ""});
  rows.push_back({"P static", formatValue(w.Pstatic, 4), u.force});
  if (!w.unbounded) rows.push_back({"\u0394P seismic", formatValue(w.dPseismic, 4), u.force});
  return rows;
}

namespace {

constexpr double kInset = 10.0;  // the text from the box's sides
constexpr double kHeaderSize = 11.0, kTitleSize = 9.5, kSourceSize = 8.5;
constexpr double kSmallestRowSize = 7.0;
constexpr double kRowPitch = 1.22;  // line spacing per point of size

// Lines of text one below the other from baseline *y, each fitted to width.
void addWrapped(std::vector<PlacedLabel>* labels, LabelRole role, const std::string& text,
                double size, bool bold, double x, double width, double* y,
                const TextMeasure& measure) {
  for (const std::string& line : wrapText(text, size, bold, width, measure)) {
    labels->push_back(setText(role, line, size, bold, {x, *y}, TextAnchor::kLeft, measure));
    *y += kRowPitch * size;
  }
}

// A column of label | value | unit rows from baseline y: the labels' and
// the units' widths as the widest of them, the values between. A value
// wider than its room runs on with its unit over the room after the
// label, wrapped at its blanks. Returns the baseline after the last row.
// The width a column needs with every value that cannot break (a number,
// a word) on its row's line.
double naturalWidth(const std::vector<TitleRow>& rows, double size, const TextMeasure& measure) {
  double label = 0, value = 0, unit = 0;
  for (const TitleRow& r : rows) {
    label = std::fmax(label, measure(r.label, size, false));
    if (r.value.find(' ') == std::string::npos) value = std::fmax(value, measure(r.value, size, false));
    unit = std::fmax(unit, measure(r.unit, size, false));
  }
  return label + value + unit + 2 * 0.6 * size;
}

double setColumn(const std::vector<TitleRow>& rows, double x, double width, double y, double size,
                 const TextMeasure& measure, std::vector<PlacedLabel>* labels) {
  const double gap = 0.6 * size;
  double labelWidth = 0, unitWidth = 0;
  for (const TitleRow& r : rows) {
    labelWidth = std::fmax(labelWidth, measure(r.label, size, false));
    unitWidth = std::fmax(unitWidth, measure(r.unit, size, false));
  }
  const double valueX = x + labelWidth + gap;
  const double valueRoom = width - labelWidth - unitWidth - 2 * gap;
  const double unitX = x + width - unitWidth;
  for (const TitleRow& r : rows) {
    if (!r.label.empty()) {
      labels->push_back(setText(LabelRole::kText, r.label, size, false, {x, y}, TextAnchor::kLeft,
                                measure));
    }
    if (measure(r.value, size, false) <= valueRoom) {
      if (!r.value.empty()) {
        labels->push_back(setText(LabelRole::kText, r.value, size, false, {valueX, y},
                                  TextAnchor::kLeft, measure));
      }
      if (!r.unit.empty()) {
        labels->push_back(setText(LabelRole::kMuted, r.unit, size, false, {unitX, y},
                                  TextAnchor::kLeft, measure));
      }
      y += kRowPitch * size;
    } else {
      const std::string text = r.unit.empty() ? r.value : r.value + " " + r.unit;
      addWrapped(labels, LabelRole::kText, text, size, false, valueX, x + width - valueX, &y,
                 measure);
    }
  }
  return y;
}

}  // namespace

WallTitleBlockText layoutWallTitleBlock(const WallSheet& sheet, const TextMeasure& measure) {
  const Rect& box = sheet.layout.frame.titleBlock;
  const double x = box.x + kInset, width = box.w - 2 * kInset;
  WallTitleBlockText t;
  double y = box.y + 17;
  // A wall at rest has no wedge: its thrust is K0's.
  addWrapped(&t.labels, LabelRole::kText,
             sheet.solution.atRest ? "At-rest pressure (pawedge-solve)"
                                   : "General trial wedge (pawedge-solve)",
             kHeaderSize, true, x, width, &y, measure);
  if (!sheet.title.empty()) {
    addWrapped(&t.labels, LabelRole::kText, sheet.title, kTitleSize, true, x, width, &y, measure);
  }
  addWrapped(&t.labels, LabelRole::kText,
             sheet.source + ", wall " + std::to_string(sheet.number) + ", line " +
                 std::to_string(sheet.input.line),
             kSourceSize, false, x, width, &y, measure);
  t.ruleY = y - kRowPitch * kSourceSize + 6;
  const double head = t.ruleY + 12;
  const double bottom = box.y + box.h - 4;

  constexpr double kColumnGap = 10.0;
  const std::vector<TitleRow> results = wallResultRows(sheet);
  // Both columns at a size; the lowest baseline's descent in *end, and in
  // *wide whether each value stands on its row's line.
  const auto set = [&](std::size_t listed, double size, double* end, bool* wide) {
    const std::vector<TitleRow> inputs = wallInputRows(sheet, listed);
    // Each column as wide as it needs, the room over shared in proportion;
    // short of room, in proportion to need, and the values wrap.
    const double needInputs = naturalWidth(inputs, size, measure);
    const double needResults = naturalWidth(results, size, measure);
    const double room = width - kColumnGap;
    *wide = needInputs + needResults <= room;
    const double inputWidth = room * needInputs / (needInputs + needResults);
    const double resultX = x + inputWidth + kColumnGap, resultWidth = room - inputWidth;
    std::vector<PlacedLabel> labels = t.labels;
    labels.push_back(setText(LabelRole::kText, "Input", kSourceSize, true, {x, head},
                             TextAnchor::kLeft, measure));
    labels.push_back(setText(LabelRole::kText, "Result", kSourceSize, true, {resultX, head},
                             TextAnchor::kLeft, measure));
    const double first = head + kRowPitch * kSourceSize + 1;
    const double inputEnd = setColumn(inputs, x, inputWidth, first, size, measure, &labels);
    const double resultEnd =
        setColumn(results, resultX, resultWidth, first, size, measure, &labels);
    *end = std::fmax(inputEnd, resultEnd) - kRowPitch * size + kDescent * size;
    return labels;
  };
  // The largest size at which both columns fit with four loads of each
  // kind listed; then fewer loads at the smallest of those sizes.
  static const struct {
    std::size_t listed;
    double size;
  } kTries[] = {{4, 8.5}, {4, 8.0}, {4, 7.5}, {3, 7.5}, {2, 7.5}, {1, 7.5}, {0, 7.5}};
  for (const auto& tryIt : kTries) {
    double end = 0;
    bool wide = false;
    std::vector<PlacedLabel> labels = set(tryIt.listed, tryIt.size, &end, &wide);
    if (end <= bottom && wide) {
      t.labels = std::move(labels);
      t.listedLoads = static_cast<int>(tryIt.listed);
      return t;
    }
  }
  double end = 0;
  bool wide = false;
  t.labels = set(0, kSmallestRowSize, &end, &wide);
  return t;
}
