// Sinks that keep what they receive in memory, for tests: the records as
// handed over, or the bytes the console and the report file would hold.
#ifndef PAWEDGE_REPORT_MEMORY_SINK_H_
#define PAWEDGE_REPORT_MEMORY_SINK_H_

#include <string>
#include <string_view>
#include <vector>

#include "report/carriage_control.h"
#include "report/record_sink.h"

// Keeps every record as it was handed over.
class RecordLog final : public RecordSink {
 public:
  void writeRecord(std::string_view record) override { records.emplace_back(record); }
  std::vector<std::string> records;
};

// The bytes of the console: plain handling.
class PlainBytes final : public RecordSink {
 public:
  void writeRecord(std::string_view record) override {
    std::string encoded(record.size() + 2, '\0');
    encoded.resize(encodePlainRecord(record, encoded.data()));
    bytes += encoded;
  }
  std::string bytes;
};

// The bytes of a report file: first-character carriage control, with the
// line end that closing the file writes.
class CarriageControlBytes final : public RecordSink {
 public:
  void writeRecord(std::string_view record) override {
    std::string encoded(record.size() + 3, '\0');
    encoded.resize(encodeCarriageControlRecord(record, lineOpen, encoded.data()));
    bytes += encoded;
    lineOpen = true;
  }
  void close() { bytes += carriageControlClose(lineOpen); }

  std::string bytes;
  bool lineOpen = false;
};

#endif  // PAWEDGE_REPORT_MEMORY_SINK_H_
