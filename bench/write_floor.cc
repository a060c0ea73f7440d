// The write floor of a batch run: the bytes a run wrote, written again with
// one write(2) per record, and nothing else. A record of the report file is
// a line (first-character carriage control puts its line feed before it,
// which splits the same bytes at the same count), and the console shows
// each record as a line too, so each line of the report is written once to
// the copy and once to the console's stand-in.
//
//   write_floor REPORT COPY CONSOLE
//
// CONSOLE is where pawedge's console went (/dev/null in bench/batch.sh).
// Reads REPORT whole first, so that only the writes are timed by whoever
// times the process.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

bool writeWhole(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: write_floor REPORT COPY CONSOLE\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  const std::string report = bytes.str();
  const int copy = ::open(argv[2], O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int console = ::open(argv[3], O_WRONLY);
  if (copy < 0 || console < 0) {
    std::perror("write_floor: open");
    return 1;
  }
  std::size_t start = 0;
  while (start < report.size()) {
    std::size_t end = report.find('\n', start);
    end = end == std::string::npos ? report.size() : end + 1;
    if (!writeWhole(copy, report.data() + start, end - start) ||
        !writeWhole(console, report.data() + start, end - start)) {
      std::perror("write_floor: write");
      return 1;
    }
    start = end;
  }
  return ::close(copy) == 0 ? 0 : 1;
}
