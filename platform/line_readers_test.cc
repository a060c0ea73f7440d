// The two line readers read the same lines from the same bytes: the input
// file's buffered reader, and the console's reader on a pipe and on a
// regular file.
#include "platform/line_readers.h"

#include <fcntl.h>
#include <unistd.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/process_runner.h"

namespace {

class LineReaderTest : public ::testing::Test {
 protected:
  // A descriptor that delivers bytes: a regular file, or a pipe whose
  // writer has written them all and gone.
  int fileWith(const std::string& bytes) {
    const std::string path = dir_.file("input" + std::to_string(files_++));
    writeFile(path, bytes);
    return open(path.c_str(), O_RDONLY);
  }
  int pipeWith(const std::string& bytes) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    EXPECT_EQ(write(fds[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    close(fds[1]);
    return fds[0];
  }

  TempDir dir_;
  int files_ = 0;
};

// Every line a reader gives, each cut to keep; "<end>" marks the end of
// input, "<failed>" a failed read.
template <class Reader>
std::vector<std::string> readAll(Reader& reader, std::size_t keep) {
  std::vector<std::string> lines;
  std::vector<char> buf(keep + 1, '#');
  std::size_t length = 0;
  Status status;
  for (;;) {
    if (!reader.readLine(buf.data(), keep, &length, &status)) {
      lines.push_back(status.ok() ? "<end>" : "<failed>");
      return lines;
    }
    EXPECT_EQ(buf[keep], '#') << "wrote beyond keep";
    lines.emplace_back(buf.data(), length);
  }
}

const std::string kLongLine(20000, 'x');

static const struct {
  const char* what;
  std::string bytes;
  std::size_t keep;
  std::vector<std::string> lines;
} cases[] = {
    {"line feeds", "one\ntwo\n", 80, {"one", "two", "<end>"}},
    {"empty input", "", 80, {"<end>"}},
    {"empty lines", "\n\n", 80, {"", "", "<end>"}},
    {"last line without line feed", "one\ntwo", 80, {"one", "two", "<end>"}},
    {"carriage return before line feed", "one\r\ntwo\r\n", 80, {"one", "two", "<end>"}},
    {"only one carriage return dropped", "one\r\r\n", 80, {"one\r", "<end>"}},
    {"carriage return inside a line", "a\rb\n", 80, {"a\rb", "<end>"}},
    {"carriage return as last byte", "one\r", 80, {"one", "<end>"}},
    {"a lone carriage return is an empty line", "\r", 80, {"", "<end>"}},
    {"kept bytes cut, rest dropped", "abcdef\nxy\n", 3, {"abc", "xy", "<end>"}},
    {"dropped carriage return beyond keep", "abc\r\n", 3, {"abc", "<end>"}},
    {"keep zero", "abc\n\n", 0, {"", "", "<end>"}},
    {"line longer than any buffer", kLongLine + "\r\nnext\n", 5, {"xxxxx", "next", "<end>"}},
    {"long line kept whole", kLongLine + "\n", 20000, {kLongLine, "<end>"}},
};

TEST_F(LineReaderTest, EveryReaderReadsTheSameLines) {
  for (const auto& c : cases) {
    FileLineReader file(fileWith(c.bytes));
    EXPECT_EQ(readAll(file, c.keep), c.lines) << c.what << " (input file)";

    const int pipeFd = pipeWith(c.bytes);
    ConsoleLineReader onPipe(pipeFd);
    EXPECT_EQ(readAll(onPipe, c.keep), c.lines) << c.what << " (console on a pipe)";
    close(pipeFd);

    const int fileFd = fileWith(c.bytes);
    ConsoleLineReader onFile(fileFd);
    EXPECT_EQ(readAll(onFile, c.keep), c.lines) << c.what << " (console on a file)";
    close(fileFd);
  }
}

// The console reader leaves everything after its line to the next reader.
TEST_F(LineReaderTest, ConsoleTakesNoMoreThanItsLine) {
  const std::string bytes = "first\r\nsecond\nthird";
  char buf[16];
  std::size_t length = 0;
  Status status;

  const int fileFd = fileWith(bytes);
  ConsoleLineReader onFile(fileFd);
  ASSERT_TRUE(onFile.readLine(buf, sizeof buf, &length, &status)) << status.ToString();
  EXPECT_EQ(std::string(buf, length), "first");
  EXPECT_EQ(lseek(fileFd, 0, SEEK_CUR), 7);
  close(fileFd);

  const int pipeFd = pipeWith(bytes);
  ConsoleLineReader onPipe(pipeFd);
  ASSERT_TRUE(onPipe.readLine(buf, sizeof buf, &length, &status)) << status.ToString();
  char rest[64];
  const ssize_t n = read(pipeFd, rest, sizeof rest);
  EXPECT_EQ(std::string(rest, n > 0 ? n : 0), "second\nthird");
  close(pipeFd);
}

// A directory delivers no bytes: read(2) fails with EISDIR.
TEST_F(LineReaderTest, AFailedReadGivesItsErrno) {
  char buf[8];
  std::size_t length = 0;
  FileLineReader file(open(dir_.path().c_str(), O_RDONLY | O_DIRECTORY));
  ConsoleLineReader console(file.fd());
  Status fromFile;
  EXPECT_FALSE(file.readLine(buf, sizeof buf, &length, &fromFile));
  EXPECT_EQ(fromFile.osError(), EISDIR);
  Status fromConsole;
  EXPECT_FALSE(console.readLine(buf, sizeof buf, &length, &fromConsole));
  EXPECT_EQ(fromConsole.osError(), EISDIR);
}

}  // namespace
