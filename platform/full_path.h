// Forming a file's full path name from the user's answer. The full path is
// the name the file keeps for the rest of the run: it is what gets opened
// and what diagnostics show.
#ifndef PAWEDGE_PLATFORM_FULL_PATH_H_
#define PAWEDGE_PLATFORM_FULL_PATH_H_

#include <cstddef>
#include <string>
#include <string_view>

// Longest full path name a file may have.
inline constexpr std::size_t kMaxFullPathLength = 256;

enum class NameStatus {
  kOk,
  kEmpty,               // nothing left after trimming; *fullPath is the directory with a '/'
  kInvalid,             // a NUL inside the name, or a full path over kMaxFullPathLength
  kNoCurrentDirectory,  // a relative name, and the current directory cannot be read
};

// Drops leading blanks, then trailing blanks and NULs (an answer padded
// with NULs names the same file as one padded with blanks). Tabs and other
// characters are part of the name.
std::string_view trimAnswer(std::string_view answer);

// Joins a relative name to currentDirectory (an absolute path) and folds
// "." and ".." lexically; an absolute name is only folded. No symbolic link
// is resolved and the file system is not consulted. *fullPath is set in
// every case, also when the status is not kOk, so that diagnostics can
// name what was tried.
NameStatus resolveFullPath(std::string_view name, std::string_view currentDirectory,
                           std::string* fullPath);

// trimAnswer, then resolveFullPath against the process's current directory.
NameStatus formFullPath(std::string_view answer, std::string* fullPath);

// A full path of status kOk held without the heap, NUL-terminated.
struct FullPathText {
  char text[kMaxFullPathLength + 1];
  std::size_t size = 0;
  std::string_view view() const { return std::string_view(text, size); }
};

// formFullPath without the heap, for a name formed again for every
// problem: true, with *fullPath set, when formFullPath would return kOk and
// the same path. False for every other status, or when the current
// directory and the name together are too long to fold on the stack;
// formFullPath then gives the status and the name to show.
bool formValidFullPath(std::string_view answer, FullPathText* fullPath);

#endif  // PAWEDGE_PLATFORM_FULL_PATH_H_
