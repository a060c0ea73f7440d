/*
 * Formats one write: layOutRecords walks a RecordFormat against its values and builds every record
 * in a single LaidOutRecords buffer, with RecordUnderConstruction tracking the current record and
 * renderField formatting each field in place. handOverRecords then passes the finished records to
 * one or two sinks, so a write to two channels is formatted once.
 */
#include "report/record_writer.h"

#include <cassert>
#include <cstring>

#include "report/field_editing.h"

namespace {

// The record under construction: it occupies out.chars from base on.
// Positions only move right, so every literal or field is written at or
// beyond the current length; the gap before it is filled with blanks.
struct RecordUnderConstruction {
  LaidOutRecords& out;
  int base = 0;
  int position = 0;  // 0-based current position
  int length = 0;

  // Returns where the next `width` characters go, and lengthens the record.
  char* claim(int width) {
    assert(base + position + width <= LaidOutRecords::kMaxChars);
    // A Skip moves position past length without writing anything, so the gap is blanked here;
    // characters left in the buffer by an earlier write never show through.
    if (position > length) {  // only after a Skip
      std::memset(out.chars + base + length, ' ', position - length);
    }
    char* at = out.chars + base + position;
    position += width;
    length = position;
    return at;
  }

  void finish() {
    assert(out.count < LaidOutRecords::kMaxRecords);
    // Records are contiguous, and the next one begins where this one ends. For example, literal
    // "A", skip(5), Break gives length 1, so end[0] is 1 and the skip adds nothing.
    base += length;
    out.end[out.count++] = static_cast<std::uint16_t>(base);
    position = 0;
    length = 0;
  }
};

void renderField(const FormatItem& item, const FieldValue& value, char* at) {
  switch (item.kind) {
    case ItemKind::Fixed:
      assert(value.kind == FieldValue::Kind::kReal);
      renderFixed(value.real, item.width, item.decimals, at);
      break;
    case ItemKind::Integer:
      assert(value.kind == FieldValue::Kind::kInteger);
      renderInteger(value.integer, item.width, at);
      break;
    default:
      assert(item.kind == ItemKind::Text && value.kind == FieldValue::Kind::kText);
      renderText(value.text, item.width, at);
      break;
  }
}

}  // namespace

void layOutRecords(RecordFormat format, std::span<const FieldValue> values,
                   LaidOutRecords& out) {
  // Starting from a count of 0 lets one buffer serve write after write, since claim overwrites or
  // blanks every character a record covers.
  out.count = 0;
  RecordUnderConstruction record{out};
  std::size_t next = 0;
  for (const FormatItem& item : format) {
    switch (item.kind) {
      case ItemKind::Literal:
        std::memcpy(record.claim(static_cast<int>(item.text.size())),
                    item.text.data(), item.text.size());
        break;
      case ItemKind::Skip:
        record.position += item.width;
        break;
      case ItemKind::Break:
        record.finish();
        break;
      default:
        for (int r = 0; r < item.repeat; ++r) {
          // Out of values: the current record is finished and every remaining item, literals and
          // breaks included, is dropped.
          if (next == values.size()) {
            record.finish();
            return;
          }
          renderField(item, values[next++], record.claim(item.width));
        }
        break;
    }
  }
  // The last record is always finished, even when empty, so a format ending in a Break yields a
  // trailing empty record.
  record.finish();
}

void handOverRecords(const LaidOutRecords& records, RecordSink& first,
                     RecordSink* second) {
  for (int i = 0; i < records.count; ++i) first.writeRecord(records.record(i));
  if (second == nullptr) return;
  for (int i = 0; i < records.count; ++i) second->writeRecord(records.record(i));
}

void writeFormatted(RecordFormat format, std::span<const FieldValue> values,
                    RecordSink& first, RecordSink* second) {
  LaidOutRecords records;
  layOutRecords(format, values, records);
  handOverRecords(records, first, second);
}
