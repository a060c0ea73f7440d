// The kinds of load on the ground surface besides the uniform surcharge,
// each in one place: what it is in a wall file (its table, its keys and
// the rules its numbers meet), how a drawing and a report name it, and
// its maths: what it puts on a wedge whose ground runs from the top of the
// back to the exit (its size and its moment, with the derivative when the
// exit is a Dual), what it adds per unit length far out, and what a frame
// keeps of it so that a trial looks its loads up in O(log k).
//
// The reader, the section's rules, the search's kinks, the report and the
// drawing walk kLoadKindInfo; the maths is reached through LoadKinds. A new
// kind is a struct below, its id in LoadKindId and its name in LoadKinds.
#ifndef PAWEDGE_ENGINE_LOAD_KINDS_H_
#define PAWEDGE_ENGINE_LOAD_KINDS_H_

#include <array>
#include <cmath>
#include <cstddef>
#include <tuple>
#include <vector>

#include "engine/dual.h"
#include "engine/prefix_sums.h"

inline constexpr std::size_t kMaxLoadFields = 4;

// One load's numbers, in the order of its kind's fields.
struct LoadValues {
  double v[kMaxLoadFields] = {};
  double operator[](std::size_t i) const { return v[i]; }
  double& operator[](std::size_t i) { return v[i]; }
};

// The kinds, in the order of LoadKinds: the order in which a wall file's
// tables are read, a section's rules checked and the loads summed.
enum LoadKindId : std::size_t { kStripLoad, kLineLoad, kTrapezoidLoad, kLoadKindCount };

// A section's loads, a list per kind.
using LoadLists = std::array<std::vector<LoadValues>, kLoadKindCount>;

enum class FieldInfinity {
  kNever,   // finite
  kUpward,  // +inf too: the load runs on beyond every wedge
};

// A key of a load's table and the rules its number meets, checked in the
// order of the kind's fields: the number's own range (and finiteness),
// then for every field that may be +inf that it is not -inf, then every
// field's place after the one it must not lie before.
struct LoadField {
  const char* key;
  bool position = false;  // an x on the ground: it moves with the heel's frame,
                          // P has a kink where the plane passes below it, and
                          // the drawing shows it
  FieldInfinity infinity = FieldInfinity::kNever;
  bool nonNegative = false;
  int notBefore = -1;  // the field it must not lie before (an end after its start)
};

enum class LoadShape {
  kDistributed,  // per unit length over a span
  kPoint,        // at one x: P jumps where the plane passes below it
};

struct LoadKindInfo {
  // Its table [[wall.NAME]]; "NAME[K].key" in a section's fault, "NAME:K"
  // in a report's plane_at, "NAME K" in a drawing.
  const char* name;
  const char* kinkText;  // the critical plane at a kink of load K: "KINKTEXT K"
  LoadShape shape;
  std::size_t fieldCount;
  LoadField fields[kMaxLoadFields];
  // As drawn: from field `from` to field `to` (the same one for a point),
  // its intensity from field qFrom to field qTo (the same one when uniform).
  std::size_t from, to, qFrom, qTo;
};

// A uniform load perLength over [a, b] (the surcharge, a strip): its size
// added to *q, and its moment about x = 0 to *m when m is not null.
template <class T>
void addUniformLoad(double perLength, T a, T b, T* q, T* m) {
  const T size = perLength * (b - a);
  *q = *q + size;
  if (m != nullptr) *m = *m + size * (0.5 * (a + b));
}

// Every kind's onWedge(l, xTop, xExit, reference, q, m) adds to *q (and
// *m) the load that l puts on a wedge: only the ground between xTop (the
// top of the back) and xExit (where the wedge leaves the ground) carries
// load onto the wedge, and reference decides which loads and which ends
// the wedge reaches (see surfaceLoad, engine/wedge_terms.h): the load at
// or short of it is on, the load beyond it off.

// A uniform load q on the ground between two x; `to` may be +infinity.
struct StripKind {
  enum : std::size_t { kFrom, kTo, kQ };
  static constexpr LoadKindId kId = kStripLoad;
  static constexpr LoadKindInfo kInfo = {
      "strip",
      "at an end of strip",
      LoadShape::kDistributed,
      3,
      {{"from", true},
       {"to", true, FieldInfinity::kUpward, false, kFrom},
       {"q", false, FieldInfinity::kNever, true}},
      kFrom,
      kTo,
      kQ,
      kQ};

  // A strip that ends at or before T adds nothing, one that straddles T
  // counts from T.
  template <class T>
  static void onWedge(const LoadValues& l, double xTop, T xExit, double reference, T* q, T* m) {
    const double from = l[kFrom] > xTop ? l[kFrom] : xTop;
    if (l[kTo] <= xTop || reference <= from) return;
    const T to = l[kTo] < reference ? T(l[kTo]) : xExit;
    addUniformLoad(l[kQ], T(from), to, q, m);
  }

  // A strip open to infinity loads every length of a flat wedge.
  static void addFarLoad(const LoadValues& l, double* perLength) {
    if (l[kTo] == INFINITY) *perLength += l[kQ];
  }

  // The strips that end past T, by their end: where they end, and the sums
  // of their whole loads from T (q (to - from)), of q and of q from, with
  // from the strip's start or T, whichever is further on. The same strips
  // by their start (or T): where, and the sums of q and of q from.
  struct Index {
    std::vector<double> stripEnd;
    std::vector<CompensatedSum> endedLoad, endedPerLength, endedMoment;
    std::vector<double> stripStart;
    std::vector<CompensatedSum> startedPerLength, startedMoment;
  };

  static Index index(const std::vector<LoadValues>& loads, double xTop) {
    Index index;
    // The strips past T, each from its start or T.
    std::vector<LoadValues> strips;
    for (const LoadValues& s : loads) {
      if (s[kTo] <= xTop) continue;
      strips.push_back({s[kFrom] > xTop ? s[kFrom] : xTop, s[kTo], s[kQ]});
    }
    const auto byEnd = sortedBy(strips.size(), [&](std::size_t i) { return strips[i][kTo]; });
    const auto byStart = sortedBy(strips.size(), [&](std::size_t i) { return strips[i][kFrom]; });
    for (const std::size_t i : byEnd) index.stripEnd.push_back(strips[i][kTo]);
    for (const std::size_t i : byStart) index.stripStart.push_back(strips[i][kFrom]);
    // A strip open to infinity never ends short of a reference: its whole
    // load is never asked for.
    index.endedLoad = prefixSums(byEnd, [&](std::size_t i) {
      const LoadValues& s = strips[i];
      return std::isfinite(s[kTo]) ? s[kQ] * (s[kTo] - s[kFrom]) : 0.0;
    });
    index.endedPerLength = prefixSums(byEnd, [&](std::size_t i) { return strips[i][kQ]; });
    index.endedMoment =
        prefixSums(byEnd, [&](std::size_t i) { return strips[i][kQ] * strips[i][kFrom]; });
    index.startedPerLength = prefixSums(byStart, [&](std::size_t i) { return strips[i][kQ]; });
    index.startedMoment =
        prefixSums(byStart, [&](std::size_t i) { return strips[i][kQ] * strips[i][kFrom]; });
    return index;
  }

  // Strips that end short of the reference carry their whole load; those
  // that start short of it and end at or past it, from their start to the
  // exit.
  template <class T>
  static T addIndexed(const Index& index, T xExit, double reference, T q) {
    const std::size_t ended = countBelow(index.stripEnd, reference);
    const std::size_t started = countBelow(index.stripStart, reference);
    if (ended > 0) q = q + T(index.endedLoad[ended].value());
    if (started > ended) {
      const double perLength =
          difference(index.startedPerLength[started], index.endedPerLength[ended]);
      const double moment = difference(index.startedMoment[started], index.endedMoment[ended]);
      q = q + (perLength * xExit - moment);
    }
    return q;
  }
};

// A vertical line load q on the ground at x.
struct LineKind {
  enum : std::size_t { kX, kQ };
  static constexpr LoadKindId kId = kLineLoad;
  static constexpr LoadKindInfo kInfo = {"line",
                                         "below line load",
                                         LoadShape::kPoint,
                                         2,
                                         {{"x", true}, {"q", false, FieldInfinity::kNever, true}},
                                         kX,
                                         kX,
                                         kQ,
                                         kQ};

  // On the wedge from T to the reference, both ends included.
  template <class T>
  static void onWedge(const LoadValues& l, double xTop, T, double reference, T* q, T* m) {
    if (l[kX] >= xTop && l[kX] <= reference) {
      *q = *q + T(l[kQ]);
      if (m != nullptr) *m = *m + T(l[kQ] * l[kX]);
    }
  }

  static void addFarLoad(const LoadValues&, double*) {}

  // The line loads at or past T, by x, and the sums of their loads.
  struct Index {
    std::vector<double> lineX;
    std::vector<CompensatedSum> lineLoad;
  };

  static Index index(const std::vector<LoadValues>& loads, double xTop) {
    Index index;
    std::vector<LoadValues> lines;
    for (const LoadValues& l : loads) {
      if (l[kX] >= xTop) lines.push_back(l);
    }
    const auto byX = sortedBy(lines.size(), [&](std::size_t i) { return lines[i][kX]; });
    for (const std::size_t i : byX) index.lineX.push_back(lines[i][kX]);
    index.lineLoad = prefixSums(byX, [&](std::size_t i) { return lines[i][kQ]; });
    return index;
  }

  template <class T>
  static T addIndexed(const Index& index, T, double reference, T q) {
    const std::size_t lines = countAtOrBelow(index.lineX, reference);
    if (lines > 0) q = q + T(index.lineLoad[lines].value());
    return q;
  }
};

// A load on the ground between two x whose intensity runs linearly from
// q_from at `from` to q_to at `to`.
struct TrapezoidKind {
  enum : std::size_t { kFrom, kTo, kQFrom, kQTo };
  static constexpr LoadKindId kId = kTrapezoidLoad;
  static constexpr LoadKindInfo kInfo = {"trapezoid",
                                         "at an end of trapezoid",
                                         LoadShape::kDistributed,
                                         4,
                                         {{"from", true},
                                          {"to", true, FieldInfinity::kNever, false, kFrom},
                                          {"q_from", false, FieldInfinity::kNever, true},
                                          {"q_to", false, FieldInfinity::kNever, true}},
                                         kFrom,
                                         kTo,
                                         kQFrom,
                                         kQTo};

  // The intensity at x, from <= x <= to (a hair beyond `to` where a
  // rounded exit lies there).
  template <class T>
  static T intensityAt(const LoadValues& l, T x) {
    if (valueOf(x) == l[kFrom]) return T(l[kQFrom]);
    return l[kQFrom] + (l[kQTo] - l[kQFrom]) * ((x - l[kFrom]) / (l[kTo] - l[kFrom]));
  }

  // As a strip: one that ends at or before T adds nothing, one that
  // straddles T counts from T, with the intensity it has there.
  template <class T>
  static void onWedge(const LoadValues& l, double xTop, T xExit, double reference, T* q, T* m) {
    const double start = l[kFrom] > xTop ? l[kFrom] : xTop;
    if (l[kTo] <= xTop || reference <= start) return;
    const bool whole = l[kTo] < reference;
    const T to = whole ? T(l[kTo]) : xExit;
    const T qa = T(intensityAt(l, start));
    const T qb = whole ? T(l[kQTo]) : intensityAt(l, to);
    const T a(start);
    const T length = to - a;
    *q = *q + 0.5 * (qa + qb) * length;
    // The moment of the trapezoid of heights qa and qb over [a, to].
    if (m != nullptr) *m = *m + length * (qa * (a + a + to) + qb * (a + to + to)) / 6.0;
  }

  static void addFarLoad(const LoadValues&, double*) {}

  // The trapezoids that end past T, by their end: where they end, and the
  // sums of their whole loads from T; the same by their start (or T),
  // with the coefficients of the load from there to an exit X before
  // their end, c2 X^2 + c1 X + c0, summed: by the end, and by the start.
  struct Index {
    std::vector<double> end;
    std::vector<CompensatedSum> endedLoad, endedC2, endedC1, endedC0;
    std::vector<double> start;
    std::vector<CompensatedSum> startedC2, startedC1, startedC0;
  };

  static Index index(const std::vector<LoadValues>& loads, double xTop) {
    struct Piece {
      double a, b, whole, c2, c1, c0;
    };
    std::vector<Piece> pieces;
    for (const LoadValues& l : loads) {
      if (l[kTo] <= xTop) continue;
      const double a = l[kFrom] > xTop ? l[kFrom] : xTop, b = l[kTo];
      const double qa = intensityAt(l, a);
      // A trapezoid of no length is never started short of its end.
      const double slope = b > l[kFrom] ? (l[kQTo] - l[kQFrom]) / (b - l[kFrom]) : 0.0;
      // From a to X: qa (X - a) + slope (X - a)^2 / 2.
      const double c2 = 0.5 * slope, c1 = qa - slope * a;
      pieces.push_back({a, b, 0.5 * (qa + l[kQTo]) * (b - a), c2, c1, a * (c2 * a - qa)});
    }
    const auto byEnd = sortedBy(pieces.size(), [&](std::size_t i) { return pieces[i].b; });
    const auto byStart = sortedBy(pieces.size(), [&](std::size_t i) { return pieces[i].a; });
    Index index;
    for (const std::size_t i : byEnd) index.end.push_back(pieces[i].b);
    for (const std::size_t i : byStart) index.start.push_back(pieces[i].a);
    index.endedLoad = prefixSums(byEnd, [&](std::size_t i) { return pieces[i].whole; });
    index.endedC2 = prefixSums(byEnd, [&](std::size_t i) { return pieces[i].c2; });
    index.endedC1 = prefixSums(byEnd, [&](std::size_t i) { return pieces[i].c1; });
    index.endedC0 = prefixSums(byEnd, [&](std::size_t i) { return pieces[i].c0; });
    index.startedC2 = prefixSums(byStart, [&](std::size_t i) { return pieces[i].c2; });
    index.startedC1 = prefixSums(byStart, [&](std::size_t i) { return pieces[i].c1; });
    index.startedC0 = prefixSums(byStart, [&](std::size_t i) { return pieces[i].c0; });
    return index;
  }

  template <class T>
  static T addIndexed(const Index& index, T xExit, double reference, T q) {
    const std::size_t over = countBelow(index.end, reference);
    const std::size_t begun = countBelow(index.start, reference);
    if (over > 0) q = q + T(index.endedLoad[over].value());
    if (begun > over) {
      const double c2 = difference(index.startedC2[begun], index.endedC2[over]);
      const double c1 = difference(index.startedC1[begun], index.endedC1[over]);
      const double c0 = difference(index.startedC0[begun], index.endedC0[over]);
      q = q + ((c2 * xExit + c1) * xExit + c0);
    }
    return q;
  }
};

template <class... K>
struct LoadKindList {};
using LoadKinds = LoadKindList<StripKind, LineKind, TrapezoidKind>;

namespace load_kinds_detail {

template <class... K>
constexpr std::array<LoadKindInfo, sizeof...(K)> infoOf(LoadKindList<K...>) {
  return {K::kInfo...};
}

template <class... K>
constexpr bool idsInOrder(LoadKindList<K...>) {
  std::size_t i = 0;
  return ((K::kId == i++) && ...);
}

template <class... K, class F>
void forEach(LoadKindList<K...>, F& f) {
  (f.template operator()<K>(), ...);
}

template <class... K>
std::tuple<typename K::Index...> indexOf(LoadKindList<K...>);

constexpr bool fieldsInRange(const LoadKindInfo& k) {
  if (k.fieldCount > kMaxLoadFields) return false;
  for (const std::size_t i : {k.from, k.to, k.qFrom, k.qTo}) {
    if (i >= k.fieldCount) return false;
  }
  for (std::size_t i = 0; i < k.fieldCount; ++i) {
    if (k.fields[i].notBefore >= static_cast<int>(k.fieldCount)) return false;
  }
  return true;
}

}  // namespace load_kinds_detail

static_assert(load_kinds_detail::idsInOrder(LoadKinds{}), "LoadKindId in the order of LoadKinds");

// Every kind's data, by LoadKindId.
inline constexpr std::array<LoadKindInfo, kLoadKindCount> kLoadKindInfo =
    load_kinds_detail::infoOf(LoadKinds{});

static_assert([] {
  for (const LoadKindInfo& k : kLoadKindInfo) {
    if (!load_kinds_detail::fieldsInRange(k)) return false;
  }
  return true;
}(), "every field a kind names is one of its fields");

// f.template operator()<K>() for each kind K, in the order of LoadKinds.
template <class F>
void forEachLoadKind(F&& f) {
  load_kinds_detail::forEach(LoadKinds{}, f);
}

// What a frame keeps of each kind's loads, by LoadKindId.
using LoadKindIndex = decltype(load_kinds_detail::indexOf(LoadKinds{}));

#endif  // PAWEDGE_ENGINE_LOAD_KINDS_H_
