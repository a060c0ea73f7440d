// An output file written under a temporary name beside its own and renamed
// over it at the end, so that a run that fails or is interrupted never
// leaves a file that looks complete under the name asked for.
#ifndef PAWEDGE_PLATFORM_REPLACING_FILE_H_
#define PAWEDGE_PLATFORM_REPLACING_FILE_H_

#include <cstddef>
#include <string>

class ReplacingFile {
 public:
  ReplacingFile() = default;
  // A file neither committed nor abandoned is abandoned.
  ~ReplacingFile() { abandon(); }
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // Creates the temporary file "<path>.XXXXXX" (mode 0666 less the umask,
  // as a new file of that name would get). Returns 0 or the errno.
  int open(const std::string& path);

  // Appends size bytes. Returns 0 or the errno.
  int write(const char* data, std::size_t size);

  // Flushes the file to the disk, closes it and renames it to path.
  // Returns 0 or the errno; on an error the temporary file is removed.
  int commit();

  // Closes and removes the temporary file, if there is one.
  void abandon();

 private:
  int fd_ = -1;
  std::string path_, temporary_;
};

#endif  // PAWEDGE_PLATFORM_REPLACING_FILE_H_
