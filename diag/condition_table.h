// The fixed facts of every condition the program can report: its number,
// its severity and the template of its message.
#ifndef PAWEDGE_DIAG_CONDITION_TABLE_H_
#define PAWEDGE_DIAG_CONDITION_TABLE_H_

#include <string>
#include <string_view>

enum class Severity { kInfo, kWarning, kError, kSevere };

struct ConditionEntry {
  int number;
  Severity severity;
  // "%d" receives the unit number, "%s" the file name or the event name.
  const char* messageTemplate;
};

// The console control events share one number.
inline constexpr int kControlEventNumber = 200;

// The entry of a condition number, or nullptr for a number the program
// never raises. The returned entry is static data.
const ConditionEntry* findConditionEntry(int number);

// "runmsg: severe" and its siblings.
const char* severityPrefix(Severity severity);

// Fills a message template: each "%d" takes `unit`, each "%s" takes `text`,
// and "%%" stands for one percent sign; everything else is copied. The text
// is inserted as it is, so a file name holding '%' cannot disturb the line.
std::string fillMessageTemplate(const char* messageTemplate, int unit,
                                std::string_view text);

#endif  // PAWEDGE_DIAG_CONDITION_TABLE_H_
