#include "draw/wall_title_block.h"

#include <cmath>
#include <string>

#include "draw/wall_labels.h"

namespace {

// At most this many ground points, and loads of each kind, get a row each.
constexpr std::size_t kListed = 4;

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

}  // namespace

std::vector<TitleRow> wallInputRows(const WallSheet& sheet) {
  const GeneralSection& s = sheet.input.section;
  const UnitNames& u = sheet.units;
  std::vector<TitleRow> rows = {
      {"height H", formatValue(s.height, 3), u.length},
      {"batter \u03c9", formatValue(s.batterDeg, 2), "deg"},
  };
  if (s.ground.empty()) rows.push_back({"ground", "level", ""});
  for (std::size_t i = 0; i < s.ground.size() && i < kListed; ++i) {
    rows.push_back({"ground " + std::to_string(i + 1), pair(s.ground[i].x, s.ground[i].y),
                    u.length});
  }
  if (s.ground.size() > kListed) {
    rows.push_back({"", "+" + std::to_string(s.ground.size() - kListed) + " points", ""});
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
  bool more = false;
  for (std::size_t k = 0; k < kLoadKindCount; ++k) {
    const LoadKindId id = static_cast<LoadKindId>(k);
    const LoadKindInfo& kind = kLoadKindInfo[k];
    for (std::size_t i = 0; i < s.loads[k].size() && i < kListed; ++i) {
      const LoadValues& l = s.loads[k][i];
      const std::string name = std::string(kind.name) + " " + std::to_string(i + 1);
      if (kind.shape == LoadShape::kPoint) {
        rows.push_back({name, loadIntensityText(id, l) + " at " + brief(l[kind.from]),
                        loadUnit(id, u)});
      } else {
        // A varying intensity briefly, to fit the column.
        const std::string q = kind.qFrom == kind.qTo
                                  ? loadIntensityText(id, l)
                                  : brief(l[kind.qFrom]) + " to " + brief(l[kind.qTo]);
        rows.push_back({name, q, loadUnit(id, u)});
        rows.push_back({"  from, to", pair(l[kind.from], l[kind.to]), u.length});
      }
    }
    more = more || s.loads[k].size() > kListed;
  }
  if (more) rows.push_back({"", "more loads", ""});
  if (s.hasWater) {
    rows.push_back({"water", formatValue(s.water.level, 3), u.length});
    rows.push_back({"\u03b3sat, \u03b3w", formatValue(s.water.gammaSat, 3) + ", " +
                                              formatValue(s.water.gammaW, 3),
                    u.unitWeight});
    if (s.water.crackFilled) rows.push_back({"in crack", "filled", ""});
  }
  return rows;
}

std::vector<TitleRow> wallResultRows(const WallSheet& sheet) {
  const WallSolution& w = sheet.solution;
  const UnitNames& u = sheet.units;
  std::vector<TitleRow> rows;
  if (!w.unbounded) {
    rows = {
        {"P", formatValue(w.P, 4), u.force},
        {"PAH", formatValue(w.PAH, 4), u.force},
        {"PAV", formatValue(w.PAV, 4), u.force},
        {"plane", w.noWedge ? "no wedge" : formatValue(w.planeDeg, 3), w.noWedge ? "" : "deg"},
        {"at", w.noWedge ? "" : planeSiteText(w.planeAt), ""},
        {"W", formatValue(w.W, 4), u.force},
        {"Q", formatValue(w.Q, 4), u.force},
        {"U", formatValue(w.U, 4), u.force},
        {"U wall", formatValue(w.Uwall, 4), u.force},
        {"crack zc", formatValue(w.crackDepth, 3), u.length},
        {"\u0233", w.noLineOfAction ? "none" : formatValue(w.ybar, 3),
         w.noLineOfAction ? "" : u.length},
        {"MOT", w.noLineOfAction ? "none" : formatValue(w.MOT, 4),
         w.noLineOfAction ? "" : u.moment},
        {"K", formatValue(w.K, 4), ""},
    };
  } else {
    rows = {{"P", "unbounded", ""},
            {"U wall", formatValue(w.Uwall, 4), u.force},
            {"crack zc", formatValue(w.crackDepth, 3), u.length}};
  }
  rows.push_back({"\u03c8", formatValue(w.psiDeg, 3), "deg"});
  rows.push_back({"KAE (M-O)",
                  !w.moApplies ? "n/a" : std::isnan(w.KAE_MO) ? "no root" : formatValue(w.KAE_MO, 4),
                  ""});
  rows.push_back({"P static", formatValue(w.Pstatic, 4), u.force});
  if (!w.unbounded) rows.push_back({"\u0394P seismic", formatValue(w.dPseismic, 4), u.force});
  return rows;
}
