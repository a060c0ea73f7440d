#include "platform/system_error_text.h"

#include <cstring>

// strerrordesc_np is thread-safe and gives nullptr for a value without a
// text, where strerror would invent one in a static buffer.
const char* systemErrorText(int error) { return strerrordesc_np(error); }
