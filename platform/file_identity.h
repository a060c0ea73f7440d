// Which file a name or a descriptor denotes: its device and inode, so that
// every spelling of one file ("./w.dat", a symbolic link, a hard link) is
// known for the same file. A tool uses it to keep from writing over a file
// that it reads, or that another of its outputs writes.
#ifndef PAWEDGE_PLATFORM_FILE_IDENTITY_H_
#define PAWEDGE_PLATFORM_FILE_IDENTITY_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  // A terminal, /dev/null or another character device: a stream that any
  // number of readers and writers share without harm.
  bool characterDevice = false;
  // A regular file: what is read from it can be read again.
  bool regularFile = false;
};

// The identity of the file that path denotes, symbolic links followed.
// False when there is no such file or it cannot be examined; *id is then
// unchanged.
bool identifyPath(const std::string& path, FileIdentity* id);
// The same for a NUL-terminated name, without forming a string.
bool identifyPath(const char* path, FileIdentity* id);

// The identity of the file that fd holds open; false when fd is not open.
bool identifyDescriptor(int fd, FileIdentity* id);

// True when a and b are one file, and it is not a character device.
bool sameFile(const FileIdentity& a, const FileIdentity& b);

// True, with *index set to the first such input, when `output` denotes the
// same file as one of `inputs` (by any spelling). A name that denotes no
// file yet denotes none of them. For a tool's -o before it reads anything.
bool outputDenotesInput(const std::string& output, const std::vector<std::string>& inputs,
                        std::size_t* index);

#endif  // PAWEDGE_PLATFORM_FILE_IDENTITY_H_
