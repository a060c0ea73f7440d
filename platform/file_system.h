// Small questions to and changes of the file system that the channels need
// besides opening, reading and writing.
#ifndef PAWEDGE_PLATFORM_FILE_SYSTEM_H_
#define PAWEDGE_PLATFORM_FILE_SYSTEM_H_

#include <cstdint>
#include <string>
#include <vector>

#include "status/status.h"

// True when an entry named path exists and is not a directory (a link is
// followed). Never fails: any error gives false.
bool existsAsNonDirectory(const std::string& path);

// True when path names the very file that fd holds open (the same device
// and inode), not merely a file of the same name.
bool namesOpenFile(const std::string& path, int fd);

// Makes the file end at `end`. A failure names the descriptor ("fd N") and
// carries its errno.
Status setFileEnd(int fd, std::int64_t end);

// Makes the file end at `end` and moves the write position there; errors
// are ignored (there is nothing left to do about them).
void cutFileBack(int fd, std::int64_t end);

// Closes a descriptor; errors are ignored.
void closeDescriptor(int fd);

// The names of the entries of the directory at path ("" is the current
// directory), without "." and ".."; none when it cannot be read.
std::vector<std::string> directoryEntries(const std::string& path);

#endif  // PAWEDGE_PLATFORM_FILE_SYSTEM_H_
