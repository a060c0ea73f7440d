/*
 * Reads the diagnostic environment variables afresh on each call to readDiagnosticSettings.
 * File-name variables are trimmed of blanks, and each switch variable is judged by switchIsOn.
 */
#include "diag/diagnostic_settings.h"

#include <cstdlib>

#include "platform/full_path.h"

namespace {

// A file name from the environment, without leading and trailing blanks
// (a value holds no NUL, so trimAnswer drops only those).
std::string fileNameVariable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::string();
  return std::string(trimAnswer(value));
}

bool switchVariable(const char* name) { return switchIsOn(std::getenv(name)); }

}  // namespace

bool switchIsOn(const char* value) {
  if (value == nullptr || value[0] == '\0') return false;
  // Only the first character is looked at here, so "tomato" and "yes" are both on.
  switch (value[0]) {
    case 'T': case 't': case 'Y': case 'y': return true;
    default: break;
  }
  // Digits are never converted to a number, so a value of any length cannot overflow. Example:
  // "010" is on and "000" is off.
  bool nonZero = false;
  for (const char* p = value; *p != '\0'; ++p) {
    // Any non-digit, including a blank or a sign, turns the switch off: " 1", "-1" and "1a" are
    // all off.
    if (*p < '0' || *p > '9') return false;
    if (*p != '0') nonZero = true;
  }
  return nonZero;
}

DiagnosticSettings readDiagnosticSettings() {
  DiagnosticSettings settings;
  settings.diagnosticFile = fileNameVariable("FORT0");
  settings.logFile = fileNameVariable("FOR_DIAGNOSTIC_LOG_FILE");
  settings.displayDisabled = switchVariable("FOR_DISABLE_DIAGNOSTIC_DISPLAY");
  settings.stackTraceDisabled = switchVariable("FOR_DISABLE_STACK_TRACE");
  // Verbose is on when either variable is on. Example: FOR=n and TBK=true gives on.
  settings.verboseStackTrace = switchVariable("FOR_ENABLE_VERBOSE_STACK_TRACE") ||
                               switchVariable("TBK_ENABLE_VERBOSE_STACK_TRACE");
  return settings;
}

