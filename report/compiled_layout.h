// A RecordFormat laid out when the program is compiled. A format whose
// writes always supply a value for every field has records of fixed length
// with each field in a fixed place, so the walk of layOutRecords can be done
// once, by the compiler: a write then copies the constant text of all its
// records at once, renders each field in its place with its width and
// decimals folded into the renderer, and hands the records over. The
// records are those layOutRecords gives for the same format and values.
#ifndef PAWEDGE_REPORT_COMPILED_LAYOUT_H_
#define PAWEDGE_REPORT_COMPILED_LAYOUT_H_

#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <utility>

#include "report/field_editing.h"
#include "report/fixed_field.h"
#include "report/record_format.h"
#include "report/record_sink.h"

struct CompiledField {
  ItemKind kind;
  std::int16_t offset;  // where the field begins in CompiledLayout::chars
  std::int16_t width;
  std::int16_t decimals;
};

// The records of one write, each field blank, and where the fields are.
struct CompiledLayout {
  static constexpr int kMaxChars = 512;
  static constexpr int kMaxRecords = 16;
  static constexpr int kMaxFields = 16;

  char chars[kMaxChars] = {};
  int size = 0;
  std::uint16_t end[kMaxRecords] = {};  // record i is chars[end[i-1], end[i])
  int records = 0;
  CompiledField fields[kMaxFields] = {};
  int fieldCount = 0;
};

// The walk of layOutRecords over the format alone, every field taking a
// value. A format beyond the limits above fails to compile (a write out of
// an array's bounds is not a constant expression).
consteval CompiledLayout compileLayout(RecordFormat format) {
  CompiledLayout layout;
  int base = 0, position = 0, length = 0;
  // Blanks up to the current position, then width more positions.
  auto claim = [&](int width) {
    for (int i = base + length; i < base + position + width; ++i) layout.chars[i] = ' ';
    const int at = base + position;
    position += width;
    length = position;
    return at;
  };
  auto finish = [&] {
    base += length;
    layout.end[layout.records++] = static_cast<std::uint16_t>(base);
    position = length = 0;
  };
  for (const FormatItem& item : format) {
    switch (item.kind) {
      case ItemKind::Literal: {
        const int at = claim(static_cast<int>(item.text.size()));
        for (std::size_t i = 0; i < item.text.size(); ++i) layout.chars[at + i] = item.text[i];
        break;
      }
      case ItemKind::Skip:
        position += item.width;
        break;
      case ItemKind::Break:
        finish();
        break;
      default:
        for (int r = 0; r < item.repeat; ++r) {
          layout.fields[layout.fieldCount++] = {
              item.kind, static_cast<std::int16_t>(claim(item.width)), item.width,
              item.decimals};
        }
        break;
    }
  }
  finish();
  layout.size = base;
  return layout;
}

// Renders one value in its field. A Fixed field takes a double, an Integer
// field a std::int32_t, a Text field a text; any other pairing does not
// compile.
template <CompiledField F, typename Value>
[[gnu::always_inline]] inline void renderCompiledField(const Value& value, char* chars) {
  if constexpr (F.kind == ItemKind::Fixed) {
    static_assert(std::is_same_v<Value, double>, "a Fixed field takes a double");
    renderFixedField<F.width, F.decimals>(value, chars + F.offset);
  } else if constexpr (F.kind == ItemKind::Integer) {
    static_assert(std::is_same_v<Value, std::int32_t>, "an Integer field takes an int32_t");
    renderInteger(value, F.width, chars + F.offset);
  } else {
    static_assert(F.kind == ItemKind::Text, "only fields take values");
    static_assert(std::is_convertible_v<Value, std::string_view>, "a Text field takes a text");
    renderText(value, F.width, chars + F.offset);
  }
}

// One write of the layout: its records, with values in the fields in
// order, go to first and then, when given, to second.
template <const CompiledLayout& L, typename... Values>
void writeCompiled(RecordSink& first, RecordSink* second, const Values&... values) {
  static_assert(sizeof...(Values) == L.fieldCount, "one value per field");
  char chars[L.size > 0 ? L.size : 1];
  std::memcpy(chars, L.chars, L.size);
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (renderCompiledField<L.fields[I]>(values, chars), ...);
  }(std::index_sequence_for<Values...>{});
  auto record = [&](int i) {
    const int begin = i == 0 ? 0 : L.end[i - 1];
    return std::string_view(chars + begin, static_cast<std::size_t>(L.end[i] - begin));
  };
  for (int i = 0; i < L.records; ++i) first.writeRecord(record(i));
  if (second == nullptr) return;
  for (int i = 0; i < L.records; ++i) second->writeRecord(record(i));
}

#endif  // PAWEDGE_REPORT_COMPILED_LAYOUT_H_
