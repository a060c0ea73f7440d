// The boundary between the record writers and the channels: a sink receives
// each finished record (its characters, no line end) the moment the record is
// complete. The sink decides the bytes (plain or carriage-control handling).
#ifndef PAWEDGE_REPORT_RECORD_SINK_H_
#define PAWEDGE_REPORT_RECORD_SINK_H_

#include <string_view>

class RecordSink {
 public:
  // record is valid only for the duration of the call.
  virtual void writeRecord(std::string_view record) = 0;

 protected:
  ~RecordSink() = default;
};

#endif  // PAWEDGE_REPORT_RECORD_SINK_H_
