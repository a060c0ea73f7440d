#include "solve/wall_parser.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

// The header-only build, without exceptions: a parse error comes back as
// a value. The library's own assertions are off, as in a release build,
// in every build: toml++ 3.3 asserts on some input that its parser then
// reports as an error (a table header "[[ [14, 12]]", found by fuzzing).
#define TOML_HEADER_ONLY 1
#define TOML_EXCEPTIONS 0
#define TOML_ASSERT(expr) static_assert(true)
#include <toml++/toml.h>

#include "solve/ascii_toml.h"
#include "tabular/number_text.h"

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

// The largest size of any number of a wall; its reciprocal is the least
// height and unit weight. The engine multiplies up to a handful of inputs
// together (a moment is gamma H^3, a seismic moment kh gamma H^3, a load's
// moment q H^2): with every factor within [1e-9, 1e9] such products stay
// far inside a double's range (about 1e-308 to 1e308), where nearer the
// ends of that range they overflow to infinity or NaN, or a cube underflows
// to 0, and the result is a silently wrong number.
constexpr double kMagnitudeLimit = 1e9;
constexpr double kLeastScale = 1.0 / kMagnitudeLimit;

// A value as the file may have written it: the shortest text that reads
// back as v (-0.1, not -0.10000000000000001).
std::string shown(double v) { return shortest(v); }

// A limit as people write it: 1e+09, not 1000000000.
std::string shownLimit(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// Empty when the engine can carry v, else what it must be. Infinity is
// left to the callers that accept it or refuse it with their own words.
std::string outOfMagnitude(double v) {
  if (std::isinf(v) || std::fabs(v) <= kMagnitudeLimit) return "";
  return "must be at most " + shownLimit(kMagnitudeLimit) + " in size (it is " + shown(v) + ")";
}

// Where in the file, and the error text.
class Errors {
 public:
  Errors(const std::string& file, int lineOffset, const AsciiToml* ascii, Status* status)
      : file_(file), offset_(lineOffset), ascii_(ascii), status_(status) {}

  // line and column of the rewritten part.
  bool atPlace(int line, int column, std::string_view key, const std::string& what) {
    *status_ = Status::Fault(file_, line + offset_, column, std::string(key) + ": " + what);
    return false;
  }

  bool at(const toml::source_region& where, std::string_view key, const std::string& what) {
    const int line = static_cast<int>(where.begin.line);
    return atPlace(line, ascii_->originalColumn(line, static_cast<int>(where.begin.column)), key,
                   what);
  }

 private:
  const std::string& file_;
  int offset_;
  const AsciiToml* ascii_;
  Status* status_;
};

// The part rewritten in ASCII and parsed; false with the error.
bool parsePart(std::string_view text, const std::string& file, AsciiToml* ascii, Errors* errors,
               toml::parse_result* parsed) {
  std::string doc, what;
  int line, column;
  if (!ascii->rewrite(text, &doc, &line, &column, &what)) {
    return errors->atPlace(line, column, "syntax", what);
  }
  *parsed = toml::parse(doc, file);
  if (!*parsed) {
    return errors->at(parsed->error().source(), "syntax", std::string(parsed->error().description()));
  }
  return true;
}

// A range check: empty when v is acceptable, else what it must be.
using Range = std::function<std::string(double)>;

Range atLeast(double lo) {
  return [lo](double v) { return v >= lo ? "" : "must be at least " + shown(lo); };
}
// A length or unit weight that scales every result: > 0, and not so small
// that its cube underflows.
Range aScale() {
  return [](double v) {
    if (!(v > 0)) return std::string("must be greater than 0");
    return v >= kLeastScale ? std::string() : "must be at least " + shownLimit(kLeastScale);
  };
}
Range anyValue() {
  return [](double) { return std::string(); };
}

// The keys of one table, each read at most once; keys not listed are errors.
class TableKeys {
 public:
  TableKeys(const toml::table& table, std::string prefix, Errors* errors)
      : table_(table), prefix_(std::move(prefix)), errors_(errors) {}

  const toml::table& table() const { return table_; }
  std::string name(std::string_view key) const { return prefix_ + std::string(key); }

  // Every key is one of `allowed`; the first other one, in file order, is
  // the error.
  bool only(std::initializer_list<std::string_view> allowed) {
    const toml::key* first = nullptr;
    for (auto&& [key, node] : table_) {
      bool known = false;
      for (const std::string_view a : allowed) known = known || key.str() == a;
      if (known) continue;
      if (first == nullptr || before(key.source(), first->source())) first = &key;
    }
    if (first == nullptr) return true;
    return errors_->at(first->source(), name(first->str()), "unknown key");
  }

  // A number (integer or float), finite unless infinityAllowed.
  bool number(std::string_view key, bool required, const Range& range, double* out,
              bool infinityAllowed = false) {
    const toml::node* node = table_.get(key);
    if (node == nullptr) return !required || missing(key);
    double v;
    if (const auto* i = node->as_integer()) {
      v = static_cast<double>(i->get());
    } else if (const auto* f = node->as_floating_point()) {
      v = f->get();
    } else {
      return errors_->at(node->source(), name(key), "must be a number");
    }
    if (std::isnan(v) || (std::isinf(v) && !infinityAllowed)) {
      return errors_->at(node->source(), name(key), "must be a finite number");
    }
    if (const std::string bad = range(v); !bad.empty()) {
      return errors_->at(node->source(), name(key), bad + " (it is " + shown(v) + ")");
    }
    if (const std::string bad = outOfMagnitude(v); !bad.empty()) {
      return errors_->at(node->source(), name(key), bad);
    }
    *out = v;
    return true;
  }

  bool boolean(std::string_view key, bool* out) {
    const toml::node* node = table_.get(key);
    if (node == nullptr) return true;
    const auto* b = node->as_boolean();
    if (b == nullptr) return errors_->at(node->source(), name(key), "must be true or false");
    *out = b->get();
    return true;
  }

  bool string(std::string_view key, std::string* out) {
    const toml::node* node = table_.get(key);
    if (node == nullptr) return true;
    const auto* s = node->as_string();
    if (s == nullptr) return errors_->at(node->source(), name(key), "must be a string");
    *out = s->get();
    return true;
  }

  bool missing(std::string_view key) {
    return errors_->at(table_.source(), name(key), "required key missing");
  }

  bool error(std::string_view key, const std::string& what) {
    const toml::node* node = table_.get(key);
    return errors_->at(node != nullptr ? node->source() : table_.source(), name(key), what);
  }

  Errors* errors() { return errors_; }

 private:
  static bool before(const toml::source_region& a, const toml::source_region& b) {
    return a.begin.line != b.begin.line ? a.begin.line < b.begin.line
                                        : a.begin.column < b.begin.column;
  }

  const toml::table& table_;
  std::string prefix_;
  Errors* errors_;
};

// The tables of an array of tables under key (none when absent).
bool tablesOf(TableKeys& keys, std::string_view key, std::vector<const toml::table*>* tables) {
  const toml::node* node = keys.table().get(key);
  if (node == nullptr) return true;
  const toml::array* array = node->as_array();
  if (array == nullptr || !array->is_array_of_tables()) {
    return keys.error(key, "must be written as [[wall." + std::string(key) + "]] tables");
  }
  for (const toml::node& t : *array) tables->push_back(t.as_table());
  return true;
}

bool readGround(TableKeys& keys, WallInput* wall) {
  const toml::node* node = keys.table().get("ground");
  if (node == nullptr) return true;
  const toml::array* points = node->as_array();
  if (points == nullptr) return keys.error("ground", "must be an array of [x, y] points");
  const GeneralSection& s = wall->section;
  double previousX = -(s.height * std::tan(s.batterDeg * kRadiansPerDegree));  // T
  for (std::size_t i = 0; i < points->size(); ++i) {
    const toml::node& p = (*points)[i];
    const std::string name = keys.name("ground") + "[" + std::to_string(i + 1) + "]";
    const toml::array* xy = p.as_array();
    double v[2];
    if (xy == nullptr || xy->size() != 2) {
      return keys.errors()->at(p.source(), name, "must be a point [x, y]");
    }
    for (int k = 0; k < 2; ++k) {
      const toml::node& c = (*xy)[k];
      if (const auto* n = c.as_integer()) {
        v[k] = static_cast<double>(n->get());
      } else if (const auto* f = c.as_floating_point()) {
        v[k] = f->get();
      } else {
        return keys.errors()->at(c.source(), name, "must be a point of two numbers");
      }
      if (!std::isfinite(v[k])) return keys.errors()->at(c.source(), name, "must be finite");
      if (const std::string bad = outOfMagnitude(v[k]); !bad.empty()) {
        return keys.errors()->at(c.source(), name, bad);
      }
    }
    if (!(v[0] > previousX)) {
      return keys.errors()->at(p.source(), name,
                               i == 0 ? "must lie to the right of the top of the back, x > " +
                                            shown(previousX)
                                      : "x must be greater than the previous point's " +
                                            shown(previousX));
    }
    if (!(v[1] > 0.0)) {
      return keys.errors()->at(p.source(), name, "must lie above the heel, y > 0");
    }
    previousX = v[0];
    wall->section.ground.push_back({v[0], v[1]});
  }
  return true;
}

bool readStrips(TableKeys& keys, GeneralSection* s) {
  std::vector<const toml::table*> tables;
  if (!tablesOf(keys, "strip", &tables)) return false;
  for (std::size_t i = 0; i < tables.size(); ++i) {
    TableKeys strip(*tables[i], keys.name("strip") + "[" + std::to_string(i + 1) + "].",
                    keys.errors());
    StripLoad l{};
    if (!strip.only({"from", "to", "q"}) || !strip.number("from", true, anyValue(), &l.from) ||
        !strip.number("to", true, anyValue(), &l.to, true) ||
        !strip.number("q", true, atLeast(0), &l.q)) {
      return false;
    }
    if (l.to == -INFINITY) return strip.error("to", "must not be -inf");
    if (l.from > l.to) return strip.error("to", "must not lie before from (" + shown(l.from) + ")");
    s->strips.push_back(l);
  }
  return true;
}

bool readLines(TableKeys& keys, GeneralSection* s) {
  std::vector<const toml::table*> tables;
  if (!tablesOf(keys, "line", &tables)) return false;
  for (std::size_t i = 0; i < tables.size(); ++i) {
    TableKeys line(*tables[i], keys.name("line") + "[" + std::to_string(i + 1) + "].",
                   keys.errors());
    LineLoad l{};
    if (!line.only({"x", "q"}) || !line.number("x", true, anyValue(), &l.x) ||
        !line.number("q", true, atLeast(0), &l.q)) {
      return false;
    }
    s->lines.push_back(l);
  }
  return true;
}

bool readWater(TableKeys& keys, GeneralSection* s) {
  const toml::node* node = keys.table().get("water");
  if (node == nullptr) return true;
  const toml::table* table = node->as_table();
  if (table == nullptr) return keys.error("water", "must be a table [wall.water]");
  TableKeys water(*table, keys.name("water."), keys.errors());
  WaterTable w;
  // gamma_sat >= gamma_w keeps gamma_sat within the scale of gamma_w too.
  if (!water.only({"level", "gamma_sat", "gamma_w", "crack_filled"}) ||
      !water.number("level", true, atLeast(0), &w.level) ||
      !water.number("gamma_w", true, aScale(), &w.gammaW) ||
      !water.number("gamma_sat", true, atLeast(w.gammaW), &w.gammaSat) ||
      !water.boolean("crack_filled", &w.crackFilled)) {
    return false;
  }
  // A table above the ground would stand as free water, which the wedge
  // does not carry.
  double lowest = s->height;
  for (const GroundPoint& p : s->ground) lowest = std::min(lowest, p.y);
  if (w.level > lowest) {
    return water.error("level", "must not lie above the ground (lowest at " + shown(lowest) + ")");
  }
  s->hasWater = true;
  s->water = w;
  return true;
}

bool readCrack(TableKeys& keys, GeneralSection* s) {
  const toml::node* node = keys.table().get("crack");
  s->crack = s->cohesion > 0.0 ? CrackRule::kRankine : CrackRule::kNone;
  if (node == nullptr) return true;
  if (const auto* text = node->as_string()) {
    if (text->get() == "rankine") {
      s->crack = CrackRule::kRankine;
    } else if (text->get() == "none") {
      s->crack = CrackRule::kNone;
    } else {
      return keys.error("crack", "must be \"rankine\", \"none\" or a depth");
    }
    return true;
  }
  s->crack = CrackRule::kDepth;
  return keys.number("crack", true, atLeast(0), &s->crackDepth);
}

}  // namespace

bool parsePreamble(std::string_view text, const std::string& file, std::string* units,
                   Status* status) {
  AsciiToml ascii;
  Errors errors(file, 0, &ascii, status);
  toml::parse_result parsed;
  if (!parsePart(text, file, &ascii, &errors, &parsed)) return false;
  const toml::table& root = parsed.table();
  TableKeys keys(root, "", &errors);
  if (root.contains("wall")) return keys.error("wall", "write each wall as a [[wall]] table");
  if (!keys.only({"units"})) return false;
  *units = kUnitNames[0];
  if (!keys.string("units", units)) return false;
  for (const char* name : kUnitNames) {
    if (*units == name) return true;
  }
  return keys.error("units", "must be \"ft-kip\" or \"m-kN\"");
}

bool parseWall(std::string_view text, int firstLine, const std::string& file, WallInput* wall,
               Status* status) {
  AsciiToml ascii;
  Errors errors(file, firstLine - 1, &ascii, status);
  toml::parse_result parsed;
  if (!parsePart(text, file, &ascii, &errors, &parsed)) return false;
  const toml::table& root = parsed.table();
  TableKeys top(root, "", &errors);
  // Only the wall itself: a key after a header belongs to that header's table.
  if (!top.only({"wall"})) return false;
  const toml::array* walls = root.get("wall")->as_array();
  const toml::table* table = walls != nullptr && walls->size() == 1 ? (*walls)[0].as_table() : nullptr;
  if (table == nullptr) return top.error("wall", "must be a [[wall]] table");

  *wall = WallInput();
  wall->line = firstLine;
  GeneralSection& s = wall->section;
  TableKeys keys(*table, "", &errors);
  s.kv = 0.0;
  if (!keys.only({"title", "height", "batter", "ground", "gamma", "phi", "cohesion", "adhesion",
                  "crack", "delta", "kh", "kv", "load_inertia", "surcharge", "strip", "line",
                  "water"}) ||
      !keys.string("title", &wall->title) || !keys.number("height", true, aScale(), &s.height) ||
      !keys.number("batter", false,
                   [](double v) { return std::fabs(v) < 45 ? "" : "must lie between -45 and 45"; },
                   &s.batterDeg) ||
      !readGround(keys, wall) || !keys.number("gamma", true, aScale(), &s.gamma) ||
      !keys.number("phi", true,
                   [](double v) { return v >= 0 && v < 90 ? "" : "must be at least 0 and below 90"; },
                   &s.phiDeg) ||
      !keys.number("cohesion", false, atLeast(0), &s.cohesion) ||
      !keys.number("adhesion", false, atLeast(0), &s.adhesion) ||
      !keys.number("surcharge", false, atLeast(0), &s.surcharge) || !readCrack(keys, &s) ||
      !keys.number("delta", true,
                   [](double v) { return std::fabs(v) < 90 ? "" : "must lie between -90 and 90"; },
                   &s.deltaDeg) ||
      !keys.number("kh", false, atLeast(0), &s.kh) ||
      !keys.number("kv", false, [](double v) { return v < 1 ? "" : "must be below 1"; }, &s.kv) ||
      !keys.boolean("load_inertia", &s.loadInertia) || !readStrips(keys, &s) ||
      !readLines(keys, &s) || !readWater(keys, &s)) {
    return false;
  }
  wall->seismicGiven = table->contains("kh") || table->contains("kv");
  // The thrust must meet some plane with cos(RHO - PHI - OMEGA - DELTA) > 0.
  if (!(s.phiDeg + s.batterDeg + s.deltaDeg > -90.0)) {
    return keys.error("delta", "turns the thrust so that no plane can carry it (phi + batter + "
                               "delta must exceed -90)");
  }
  return true;
}
