// The bytes of one record under the two record handlings. The console shows
// every record whole; the report file uses first-character carriage
// control. These are pure encoders: the channel that owns the file keeps
// the lineOpen flag and does the writing.
#ifndef PAWEDGE_REPORT_CARRIAGE_CONTROL_H_
#define PAWEDGE_REPORT_CARRIAGE_CONTROL_H_

#include <cstddef>
#include <string_view>

// Plain handling: every character of the record, then "\r\n".
// out must have room for record.size() + 2 bytes. Returns the byte count.
std::size_t encodePlainRecord(std::string_view record, char* out);

// First-character carriage control: the first character selects the
// vertical spacing and is not written ("0" an empty line before, "1" a form
// feed, "+" overprint, "$" no carriage return, the NUL character nothing,
// anything else a new line); an empty record counts as a single blank.
// lineOpen is the channel's flag before this record: false until a record
// has been written to the file. The caller sets it true only after these
// bytes were written successfully, so a file whose first write failed gets
// no line end at close. out must have room for record.size() + 3 bytes.
// Returns the byte count.
std::size_t encodeCarriageControlRecord(std::string_view record, bool lineOpen,
                                        char* out);

// What closing the report file writes: "\n" when lineOpen, nothing otherwise.
std::string_view carriageControlClose(bool lineOpen);

#endif  // PAWEDGE_REPORT_CARRIAGE_CONTROL_H_
