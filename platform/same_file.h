// Whether two names denote one file.
#ifndef PAWEDGE_PLATFORM_SAME_FILE_H_
#define PAWEDGE_PLATFORM_SAME_FILE_H_

#include <string>

// True when both names exist and denote the same file (device and inode),
// links followed. Any error gives false.
bool denoteSameFile(const std::string& a, const std::string& b);

#endif  // PAWEDGE_PLATFORM_SAME_FILE_H_
