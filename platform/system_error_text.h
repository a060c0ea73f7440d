// The system's own text for an errno value.
#ifndef PAWEDGE_PLATFORM_SYSTEM_ERROR_TEXT_H_
#define PAWEDGE_PLATFORM_SYSTEM_ERROR_TEXT_H_

// The text, or nullptr for a value the system has no text for. Thread-safe.
const char* systemErrorText(int error);

#endif  // PAWEDGE_PLATFORM_SYSTEM_ERROR_TEXT_H_
