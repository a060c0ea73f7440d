// The names of the units of a pawedge-solve file, as a drawing writes them
// beside its values.
#ifndef PAWEDGE_DRAW_WALL_UNITS_H_
#define PAWEDGE_DRAW_WALL_UNITS_H_

#include <string_view>

struct UnitNames {
  const char* length;      // ft, m
  const char* force;       // per length of wall: k/ft, kN/m
  const char* moment;      // per length of wall: k-ft/ft, kN-m/m
  const char* pressure;    // ksf, kPa
  const char* unitWeight;  // kcf, kN/m3
  const char* lineLoad;    // a line load, per length of wall: k/ft, kN/m
};

// "ft-kip" or "m-kN" (the two a file may name); ft-kip for any other.
inline UnitNames unitNames(std::string_view units) {
  if (units == "m-kN") return {"m", "kN/m", "kN-m/m", "kPa", "kN/m\u00b3", "kN/m"};
  return {"ft", "k/ft", "k-ft/ft", "ksf", "kcf", "k/ft"};
}

#endif  // PAWEDGE_DRAW_WALL_UNITS_H_
