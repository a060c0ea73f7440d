/*
 * Turns stat(2) and fstat(2) results into FileIdentity values and compares them by device and
 * inode. outputDenotesInput identifies the output name once, then identifies each input in turn
 * and stops at the first one that sameFile accepts.
 */
#include "platform/file_identity.h"

#include <sys/stat.h>

namespace {

FileIdentity identityOf(const struct stat& st) {
  return FileIdentity{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
                      S_ISCHR(st.st_mode), S_ISREG(st.st_mode)};
}

}  // namespace

bool identifyPath(const std::string& path, FileIdentity* id) {
  return identifyPath(path.c_str(), id);
}

bool identifyPath(const char* path, FileIdentity* id) {
  struct stat st;
  if (::stat(path, &st) != 0) return false;
  *id = identityOf(st);
  return true;
}

bool identifyDescriptor(int fd, FileIdentity* id) {
  struct stat st;
  if (::fstat(fd, &st) != 0) return false;
  *id = identityOf(st);
  return true;
}

bool sameFile(const FileIdentity& a, const FileIdentity& b) {
  // Only a.characterDevice needs testing: equal device and inode mean one file, so b has the same
  // type. Naming /dev/null twice therefore gives false.
  return a.device == b.device && a.inode == b.inode && !a.characterDevice;
}

bool outputDenotesInput(const std::string& output, const std::vector<std::string>& inputs,
                        std::size_t* index) {
  FileIdentity out;
  if (!identifyPath(output, &out)) return false;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    FileIdentity in;
    // An input that cannot be identified is skipped rather than ending the search.
    if (identifyPath(inputs[i], &in) && sameFile(out, in)) {
      *index = i;
      return true;
    }
  }
  return false;
}
