#include "wallfile/wall_parser.h"

#include <cmath>
#include <functional>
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

#include "engine/at_rest.h"
#include "engine/section_check.h"
#include "wallfile/ascii_toml.h"

namespace {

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

// The keys of one table, each read at most once; keys not listed are errors.
class TableKeys {
 public:
  TableKeys(const toml::table& table, std::string prefix, Errors* errors)
      : table_(table), prefix_(std::move(prefix)), errors_(errors) {}

  const toml::table& table() const { return table_; }
  std::string name(std::string_view key) const { return prefix_ + std::string(key); }

  // Every key is one of `allowed`; the first other one, in file order, is
  // the error.
  bool only(const std::vector<std::string_view>& allowed) {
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

  // A number (integer or float), finite unless infinityAllowed. Its range
  // is the section's to check (checkSection).
  bool number(std::string_view key, bool required, double* out, bool infinityAllowed = false) {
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
    }
    wall->section.ground.push_back({v[0], v[1]});
  }
  return true;
}

// A load's model: "wedge" (on the trial wedge, the default where its
// kind has one) or "elastic" (its own pressure on the back,
// engine/elastic_loads.h); and an elastic strip's factor.
bool readModel(TableKeys& load, bool wedgeAllowed, ElasticKind kind, bool* elastic,
               StripFactor* factor) {
  std::string model = wedgeAllowed ? "wedge" : "elastic";
  if (!load.string("model", &model)) return false;
  if (model != "wedge" && model != "elastic") {
    return load.error("model", "must be \"wedge\" or \"elastic\"");
  }
  if (model == "wedge" && !wedgeAllowed) {
    return load.error("model", "must be \"elastic\": a point load has no line of its own in a "
                               "plane-strain wedge");
  }
  *elastic = model == "elastic";
  if (kind != ElasticKind::kStrip || !load.table().contains("factor")) return true;
  if (!*elastic) return load.error("factor", "applies only to an elastic strip (model = \"elastic\")");
  std::string text;
  if (!load.string("factor", &text)) return false;
  for (std::size_t i = 0; i < std::size(kStripFactorNames); ++i) {
    if (text == kStripFactorNames[i]) {
      *factor = static_cast<StripFactor>(i);
      return true;
    }
  }
  return load.error("factor", "must be \"rigid\" or \"half-space\"");
}

// The loads of one table, [[wall.NAME]] tables of its kind's keys
// (LoadKindInfo), and model where the kind has an elastic form: a wedge
// load to the section's loads of kind wedgeKind (none for a point load),
// its number in the file to wall->loadNumbers; an elastic one to its
// elastic loads only.
bool readLoads(TableKeys& keys, const LoadKindInfo& kind, std::optional<LoadKindId> wedgeKind,
               std::optional<ElasticKind> elasticKind, WallInput* wall) {
  GeneralSection* s = &wall->section;
  std::vector<const toml::table*> tables;
  if (!tablesOf(keys, kind.name, &tables)) return false;
  std::vector<std::string_view> allowed;
  for (std::size_t f = 0; f < kind.fieldCount; ++f) allowed.push_back(kind.fields[f].key);
  if (elasticKind) allowed.push_back("model");
  if (elasticKind == ElasticKind::kStrip) allowed.push_back("factor");
  for (std::size_t i = 0; i < tables.size(); ++i) {
    TableKeys load(*tables[i], keys.name(kind.name) + "[" + std::to_string(i + 1) + "].",
                   keys.errors());
    LoadValues l{};
    if (!load.only(allowed)) return false;
    for (std::size_t f = 0; f < kind.fieldCount; ++f) {
      const LoadField& field = kind.fields[f];
      // A point load's offset from the section is 0 unless given.
      const bool required = !(elasticKind == ElasticKind::kPoint && f == PointKind::kOffset);
      if (!load.number(field.key, required, &l[f], field.infinity == FieldInfinity::kUpward)) {
        return false;
      }
    }
    bool elastic = false;
    StripFactor factor = StripFactor::kRigid;
    if (elasticKind && !readModel(load, wedgeKind.has_value(), *elasticKind, &elastic, &factor)) {
      return false;
    }
    if (elastic) {
      s->elasticLoads.push_back({*elasticKind, l, factor, static_cast<int>(i) + 1});
    } else {
      s->loads[*wedgeKind].push_back(l);
      wall->loadNumbers[*wedgeKind].push_back(static_cast<int>(i) + 1);
    }
  }
  return true;
}

bool readAllLoads(TableKeys& keys, WallInput* wall) {
  for (std::size_t k = 0; k < kLoadKindCount; ++k) {
    const auto kind = static_cast<LoadKindId>(k);
    if (!readLoads(keys, kLoadKindInfo[k], kind, elasticFormOf(kind), wall)) return false;
  }
  return readLoads(keys, PointKind::kInfo, std::nullopt, ElasticKind::kPoint, wall);
}

// A section's fault names a wedge load by its place among the section's
// loads of its kind ("strip[1].to"); the file's number may be another
// where elastic loads of that table stand before it.
std::string fileField(const std::string& field, const WallInput& wall) {
  const std::size_t open = field.find('['), close = field.find(']');
  if (open == std::string::npos || close == std::string::npos) return field;
  for (std::size_t k = 0; k < kLoadKindCount; ++k) {
    if (field.compare(0, open, kLoadKindInfo[k].name) != 0 ||
        open != std::string_view(kLoadKindInfo[k].name).size()) {
      continue;
    }
    const std::size_t i = std::stoul(field.substr(open + 1, close - open - 1));
    if (i < 1 || i > wall.loadNumbers[k].size()) return field;
    return field.substr(0, open + 1) + std::to_string(wall.loadNumbers[k][i - 1]) +
           field.substr(close);
  }
  return field;
}

bool readWater(TableKeys& keys, GeneralSection* s) {
  const toml::node* node = keys.table().get("water");
  if (node == nullptr) return true;
  const toml::table* table = node->as_table();
  if (table == nullptr) return keys.error("water", "must be a table [wall.water]");
  TableKeys water(*table, keys.name("water."), keys.errors());
  WaterTable w;
  if (!water.only({"level", "gamma_sat", "gamma_w", "crack_filled"}) ||
      !water.number("level", true, &w.level) || !water.number("gamma_w", true, &w.gammaW) ||
      !water.number("gamma_sat", true, &w.gammaSat) ||
      !water.boolean("crack_filled", &w.crackFilled)) {
    return false;
  }
  s->hasWater = true;
  s->water = w;
  return true;
}

// The soil's layers, [[wall.layer]] tables from the top down; each key not
// given is the wall's own (gamma_sat the water table's, else gamma). The
// last layer reaches the heel: its bottom is 0 unless written. A layer
// with cohesion makes the Rankine crack the default, as the wall's own
// cohesion does.
bool readLayers(TableKeys& keys, GeneralSection* s) {
  std::vector<const toml::table*> tables;
  if (!tablesOf(keys, "layer", &tables)) return false;
  for (std::size_t i = 0; i < tables.size(); ++i) {
    TableKeys layer(*tables[i], keys.name("layer") + "[" + std::to_string(i + 1) + "].",
                    keys.errors());
    SoilLayer l{0.0,         s->gamma,    NAN,        s->phiDeg,
                s->cohesion, s->adhesion, s->deltaDeg};
    if (!layer.only({"bottom", "gamma", "gamma_sat", "phi", "cohesion", "adhesion", "delta"}) ||
        !layer.number("bottom", i + 1 < tables.size(), &l.bottom) ||
        !layer.number("gamma", false, &l.gamma) ||
        !layer.number("gamma_sat", false, &l.gammaSat) || !layer.number("phi", false, &l.phiDeg) ||
        !layer.number("cohesion", false, &l.cohesion) ||
        !layer.number("adhesion", false, &l.adhesion) ||
        !layer.number("delta", false, &l.deltaDeg)) {
      return false;
    }
    if (std::isnan(l.gammaSat)) l.gammaSat = s->hasWater ? s->water.gammaSat : l.gamma;
    s->layers.push_back(l);
  }
  if (!keys.table().contains("crack")) {
    for (const SoilLayer& l : s->layers) {
      if (l.cohesion > 0.0) s->crack = CrackRule::kRankine;
    }
  }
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
  return keys.number("crack", true, &s->crackDepth);
}

// What the wall does to the soil: "active" (the default), "passive" or
// "at-rest". A passive wedge has no crack: a crack other than "none" is
// refused rather than silently dropped.
bool readPressure(TableKeys& keys, GeneralSection* s) {
  std::string text = "active";
  if (!keys.string("pressure", &text)) return false;
  for (std::size_t i = 0; i < std::size(kEarthPressureNames); ++i) {
    if (text == kEarthPressureNames[i]) {
      s->pressure = static_cast<EarthPressure>(i);
      if (s->pressure == EarthPressure::kPassive && s->crack != CrackRule::kNone &&
          keys.table().contains("crack")) {
        return keys.error("crack", "a passive wedge has no tension crack (the soil pushed up is "
                                   "in compression to the ground): write \"none\" or leave it out");
      }
      if (s->pressure == EarthPressure::kPassive) s->crack = CrackRule::kNone;
      return true;
    }
  }
  return keys.error("pressure", "must be \"active\", \"passive\" or \"at-rest\"");
}

// Where the seismic increment acts: "wedge" (where the wedge's own
// distribution puts it, the default) or a fraction of the height in (0, 1].
bool readSeismicHeight(TableKeys& keys, GeneralSection* s) {
  s->seismicHeight = NAN;
  const toml::node* node = keys.table().get("seismic_height");
  if (node == nullptr) return true;
  if (const auto* text = node->as_string()) {
    if (text->get() == "wedge") return true;
  } else if (node->is_number()) {
    double v;
    if (!keys.number("seismic_height", true, &v)) return false;
    if (v > 0.0 && v <= 1.0) {
      s->seismicHeight = v;
      return true;
    }
  }
  return keys.error("seismic_height",
                    "must be \"wedge\" or a fraction of the height above 0 and at most 1");
}

// The node a section's field names ("ground[2]", "strip[1].to",
// "water.level"; see checkSection), or the nearest table above it that the
// file holds.
const toml::node* nodeOf(const toml::table& wall, std::string_view field) {
  const toml::node* node = &wall;
  while (!field.empty()) {
    const std::size_t dot = field.find('.');
    std::string_view part = field.substr(0, dot);
    field = dot == std::string_view::npos ? std::string_view() : field.substr(dot + 1);
    std::size_t index = 0;
    if (const std::size_t open = part.find('['); open != std::string_view::npos) {
      index = std::stoul(std::string(part.substr(open + 1)));
      part = part.substr(0, open);
    }
    const toml::table* table = node->as_table();
    const toml::node* next = table != nullptr ? table->get(part) : nullptr;
    if (next != nullptr && index > 0) {
      const toml::array* array = next->as_array();
      next = array != nullptr && index <= array->size() ? array->get(index - 1) : nullptr;
    }
    if (next == nullptr) return node;
    node = next;
  }
  return node;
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
  // Conventional practice treats a surcharge as soil: with its inertia.
  s.loadInertia = true;
  std::vector<std::string_view> allowed = {"title", "pressure", "height", "batter", "ground", "gamma",
                                           "phi", "cohesion", "adhesion", "crack", "delta",
                                           "kh", "kv", "load_inertia", "seismic_height",
                                           "surcharge", "water", "ocr", "layer"};
  for (const LoadKindInfo& kind : kLoadKindInfo) allowed.push_back(kind.name);
  allowed.push_back(PointKind::kInfo.name);
  if (!keys.only(allowed) ||
      !keys.string("title", &wall->title) || !keys.number("height", true, &s.height) ||
      !keys.number("batter", false, &s.batterDeg) || !readGround(keys, wall) ||
      !keys.number("gamma", true, &s.gamma) || !keys.number("phi", true, &s.phiDeg) ||
      !keys.number("cohesion", false, &s.cohesion) ||
      !keys.number("adhesion", false, &s.adhesion) ||
      !keys.number("surcharge", false, &s.surcharge) || !readCrack(keys, &s) ||
      !keys.number("delta", true, &s.deltaDeg) || !keys.number("kh", false, &s.kh) ||
      !keys.number("kv", false, &s.kv) || !keys.boolean("load_inertia", &s.loadInertia) ||
      !readAllLoads(keys, wall) || !readWater(keys, &s) || !readLayers(keys, &s) ||
      !readPressure(keys, &s) ||
      !readSeismicHeight(keys, &s) || !keys.number("ocr", false, &s.ocr)) {
    return false;
  }
  if (table->contains("ocr") && s.pressure != EarthPressure::kAtRest) {
    return keys.error("ocr", "applies only to an at-rest wall (pressure = \"at-rest\")");
  }
  if (!s.layers.empty() && s.pressure == EarthPressure::kAtRest) {
    return keys.error("layer", "an at-rest wall takes one soil: layers are not yet computed at rest");
  }
  wall->seismicGiven = table->contains("kh") || table->contains("kv");
  // The section's own rules, told at the key they name.
  Status fault = s.pressure == EarthPressure::kAtRest ? checkAtRest(s, s.ocr) : checkSection(s);
  std::string field = fileField(fault.what(), *wall);
  if (fault.ok()) {
    fault = checkElasticLoads(s);  // which names the file's numbers itself
    field = fault.what();
  }
  if (!fault.ok()) return errors.at(nodeOf(*table, field)->source(), field, fault.message());
  return true;
}
