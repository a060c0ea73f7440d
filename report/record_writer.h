// One write of a RecordFormat: the walk that turns items and values into
// records, and the hand-over of the records to their sinks.
#ifndef PAWEDGE_REPORT_RECORD_WRITER_H_
#define PAWEDGE_REPORT_RECORD_WRITER_H_

#include <cstdint>
#include <span>
#include <string_view>

#include "report/record_format.h"
#include "report/record_sink.h"

// The records of one write, laid out in one buffer so that a layout written
// to two channels is formatted once. Lives on the caller's stack: no heap.
struct LaidOutRecords {
  static constexpr int kMaxRecords = 16;
  static constexpr int kMaxChars = 1024;

  char chars[kMaxChars];
  std::uint16_t end[kMaxRecords];  // record i is chars[end[i-1], end[i])
  int count = 0;

  std::string_view record(int i) const {
    const int begin = i == 0 ? 0 : end[i - 1];
    return {chars + begin, static_cast<std::size_t>(end[i] - begin)};
  }
};

// The most records and characters a write of the format can produce,
// whatever its values. layouts.cc checks every format against the buffer
// at compile time.
struct FormatSize {
  int records = 1;
  int chars = 0;
};
constexpr FormatSize formatSize(RecordFormat format) {
  FormatSize size;
  for (const FormatItem& item : format) {
    switch (item.kind) {
      case ItemKind::Literal: size.chars += static_cast<int>(item.text.size()); break;
      case ItemKind::Skip: size.chars += item.width; break;
      case ItemKind::Break: ++size.records; break;
      default: size.chars += item.width * item.repeat; break;
    }
  }
  return size;
}
constexpr bool fitsLaidOutRecords(RecordFormat format) {
  const FormatSize size = formatSize(format);
  return size.records <= LaidOutRecords::kMaxRecords &&
         size.chars <= LaidOutRecords::kMaxChars;
}

// Walks format against values and fills out with the finished records:
// literals are copied, each field takes the next value, Break finishes a
// record and begins the next. The write ends when the items are used up or
// when a field finds no value left; the record under construction is then
// finished, even if empty. A record's length is the highest position
// written by a literal or a field; a Skip alone does not lengthen it.
// Precondition: fitsLaidOutRecords(format).
void layOutRecords(RecordFormat format, std::span<const FieldValue> values,
                   LaidOutRecords& out);

// Hands every record to first, then, when second is given, every record
// to second.
void handOverRecords(const LaidOutRecords& records, RecordSink& first,
                     RecordSink* second);

// layOutRecords, then handOverRecords.
void writeFormatted(RecordFormat format, std::span<const FieldValue> values,
                    RecordSink& first, RecordSink* second = nullptr);

#endif  // PAWEDGE_REPORT_RECORD_WRITER_H_
