/*
 * Puts /dev/null on each closed standard descriptor, so that later opens cannot take the numbers 0
 * to 2.
 */
#include "platform/standard_descriptors.h"

#include <fcntl.h>
#include <unistd.h>

void reserveStandardDescriptors() {
  static const struct {
    int fd;
    int placeholderFlags;
  } kStandard[] = {
      {STDIN_FILENO, O_WRONLY},
      {STDOUT_FILENO, O_RDONLY},
      {STDERR_FILENO, O_RDONLY},
  };
  for (const auto& s : kStandard) {
    // F_GETFD fails only on a closed descriptor.
    if (fcntl(s.fd, F_GETFD) != -1) continue;
    const int fd = open("/dev/null", s.placeholderFlags);
    // open takes the lowest free number, which is usually s.fd itself.
    if (fd >= 0 && fd != s.fd) {
      dup2(fd, s.fd);
      close(fd);
    }
  }
}
