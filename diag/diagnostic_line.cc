/*
 * Builds the text lines of a diagnostic. A condition's line and a control event's line both look
 * up a condition entry, turn its severity into a prefix and fill its message template, then pass
 * through formatDiagnosticLine's single format. The system text line is built on its own from the
 * platform's text for an errno value.
 */
#include "diag/diagnostic_line.h"

#include <cstring>

#include "diag/condition_table.h"
#include "text/escape_control_bytes.h"
#include "diag/string_printf.h"
#include "platform/system_error_text.h"

namespace {

// Used only if a kind is ever added to ConditionKind without its entry.
constexpr ConditionEntry kUnlistedCondition = {
    0, Severity::kSevere, "unexpected condition, unit %d, file %s"};

}  // namespace

std::string formatDiagnosticLine(const char* prefix, int number,
                                 std::string_view message) {
  // A string_view need not end in NUL, so it is copied to get a terminated string for %s.
  const std::string text(message);
  // The message goes in as an argument, not as the format, so a % in a file name stays literal.
  return stringPrintf("%s (%i): %s\n", prefix, number, text.c_str());
}

std::string formDiagnosticLine(const Condition& condition) {
  // The number shown is always the kind's own value, even when the fallback entry, whose number is
  // 0, supplies the template.
  const int number = static_cast<int>(condition.kind);
  const ConditionEntry* entry = findConditionEntry(number);
  if (entry == nullptr) entry = &kUnlistedCondition;
  return formatDiagnosticLine(severityPrefix(entry->severity), number,
                              fillMessageTemplate(entry->messageTemplate, condition.unit,
                                                  escapeControlBytes(condition.fileName)));
}

std::string formControlEventLine(const char* eventName) {
  const ConditionEntry* entry = findConditionEntry(kControlEventNumber);
  return formatDiagnosticLine(severityPrefix(entry->severity), entry->number,
                              fillMessageTemplate(entry->messageTemplate, 0, eventName));
}

std::string formSystemTextLine(int osError) {
  const char* text = systemErrorText(osError);
  std::string line = "runmsg: ";
  if (text != nullptr) {
    line += text;
  } else {
    // Example: 99999 with no platform text gives "runmsg: unknown operating-system error 99999".
    line += "unknown operating-system error " + std::to_string(osError);
  }
  line += '\n';
  return line;
}
