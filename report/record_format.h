// RecordFormat: the fixed layout of one output statement, and the values a
// write walks it against. Formats are constant tables (layouts.cc); nothing
// builds or changes one at run time.
#ifndef PAWEDGE_REPORT_RECORD_FORMAT_H_
#define PAWEDGE_REPORT_RECORD_FORMAT_H_

#include <cstdint>
#include <span>
#include <string_view>

enum class ItemKind : std::uint8_t { Literal, Fixed, Integer, Text, Skip, Break };

struct FormatItem {
  ItemKind kind;
  std::string_view text;   // Literal: copied at the current position
  std::int16_t width = 0;  // Fixed, Integer, Text: field width; Skip: count
  std::int16_t decimals = 0;  // Fixed
  std::int16_t repeat = 1;    // fields: how many times the item is taken
};

using RecordFormat = std::span<const FormatItem>;

// Item builders, so that a format reads like its layout.
constexpr FormatItem literal(std::string_view text) {
  return {ItemKind::Literal, text};
}
constexpr FormatItem fixed(int w, int d, int repeat = 1) {
  return {ItemKind::Fixed, {}, static_cast<std::int16_t>(w),
          static_cast<std::int16_t>(d), static_cast<std::int16_t>(repeat)};
}
constexpr FormatItem integer(int w, int repeat = 1) {
  return {ItemKind::Integer, {}, static_cast<std::int16_t>(w), 0,
          static_cast<std::int16_t>(repeat)};
}
constexpr FormatItem text(int w, int repeat = 1) {
  return {ItemKind::Text, {}, static_cast<std::int16_t>(w), 0,
          static_cast<std::int16_t>(repeat)};
}
constexpr FormatItem skip(int n) {
  return {ItemKind::Skip, {}, static_cast<std::int16_t>(n)};
}
constexpr FormatItem recordBreak() { return {ItemKind::Break, {}}; }

// One value of a write. A Fixed field takes a real, an Integer field an
// integer, a Text field a text; the writers of layouts.cc hand each field
// the kind it takes. A text value refers to the caller's characters and
// lives only for the write.
struct FieldValue {
  enum class Kind : std::uint8_t { kReal, kInteger, kText };
  Kind kind;
  double real = 0;
  std::int32_t integer = 0;
  std::string_view text;

  constexpr FieldValue() : kind(Kind::kText) {}
  constexpr FieldValue(double v) : kind(Kind::kReal), real(v) {}
  constexpr FieldValue(std::int32_t v) : kind(Kind::kInteger), integer(v) {}
  constexpr FieldValue(std::string_view v) : kind(Kind::kText), text(v) {}
};

#endif  // PAWEDGE_REPORT_RECORD_FORMAT_H_
