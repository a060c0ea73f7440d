/*
 * Holds the table of reportable conditions and the helpers that turn an entry into text. Lookup by
 * number is a linear scan, each severity maps to its prefix, and the template filler puts in the
 * unit and a text.
 */
#include "diag/condition_table.h"

namespace {

constexpr ConditionEntry kConditions[] = {
    {9, Severity::kSevere, "permission to access file denied, unit %d, file %s"},
    {10, Severity::kSevere, "cannot overwrite existing file, unit %d, file %s"},
    {24, Severity::kSevere, "end-of-file during read, unit %d, file %s"},
    {29, Severity::kSevere, "file not found, unit %d, file %s"},
    {30, Severity::kSevere, "open failure, unit %d, file %s"},
    {38, Severity::kSevere, "error during write, unit %d, file %s"},
    {39, Severity::kSevere, "error during read, unit %d, file %s"},
    {42, Severity::kSevere, "no such device, unit %d, file %s"},
    {43, Severity::kSevere, "file name specification error, unit %d, file %s"},
    {47, Severity::kSevere, "write to READONLY file, unit %d, file %s"},
    {64, Severity::kSevere, "input conversion error, unit %d, file %s"},
    {kControlEventNumber, Severity::kError, "program aborting due to %s event"},
};

}  // namespace

// The first entry whose number matches is returned; a number not in the table gives nullptr.
const ConditionEntry* findConditionEntry(int number) {
  for (const ConditionEntry& entry : kConditions) {
    if (entry.number == number) return &entry;
  }
  return nullptr;
}

const char* severityPrefix(Severity severity) {
  switch (severity) {
    case Severity::kInfo: return "runmsg: info";
    case Severity::kWarning: return "runmsg: warning";
    case Severity::kError: return "runmsg: error";
    // kSevere falls through to the return after the switch, so any value the cases do not match
    // also reads as severe.
    case Severity::kSevere: break;
  }
  return "runmsg: severe";
}

std::string fillMessageTemplate(const char* messageTemplate, int unit,
                                std::string_view text) {
  std::string out;
  // Walks one character at a time; a recognised pair uses up both characters through the extra
  // ++p. A '%' at the end, or before any other character, is copied as it stands, e.g. "50%x"
  // stays "50%x".
  for (const char* p = messageTemplate; *p != '\0'; ++p) {
    if (p[0] == '%' && p[1] == 'd') {
      out += std::to_string(unit);
      ++p;
    } else if (p[0] == '%' && p[1] == 's') {
      out += text;
      ++p;
    } else if (p[0] == '%' && p[1] == '%') {
      out += '%';
      ++p;
    } else {
      out += *p;
    }
  }
  return out;
}
