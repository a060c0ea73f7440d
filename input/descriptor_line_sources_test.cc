// The channels' line sources name their channel when a read fails.
#include "input/descriptor_line_sources.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/process_runner.h"
#include "tests/raised_condition.h"

namespace {

// A directory delivers no bytes: read(2) fails with EISDIR.
TEST(DescriptorLineSources, AFailedReadRaisesReadErrorOnItsChannel) {
  // O_DIRECTORY lets the open succeed, but read(2) on a directory fails with EISDIR, so a read
  // failure is produced without any special device.
  TempDir dir;
  FileLineSource file(open(dir.path().c_str(), O_RDONLY | O_DIRECTORY), kInputFileUnit,
                      "/the/input");
  // The console source reads the descriptor owned by the file source, so both hit the same
  // failure; -4 gives it a unit that differs from kInputFileUnit.
  ConsoleLineSource console(file.fd(), -4, "CONIN$");
  for (LineSource* source : {static_cast<LineSource*>(&file), static_cast<LineSource*>(&console)}) {
    SCOPED_TRACE(source->unit());
    char buf[8];
    std::size_t length = 0;
    // kRaiseOnFailure makes the failed read raise a condition, which raisedBy captures, instead of
    // filling a Status.
    const std::optional<Condition> c = raisedBy([&] { source->readLine(buf, sizeof buf, &length, kRaiseOnFailure); });
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->kind, ConditionKind::kReadError);
    EXPECT_EQ(c->unit, source->unit());
    EXPECT_EQ(c->fileName, source->fileName());
    EXPECT_TRUE(c->hasOsError);
    EXPECT_EQ(c->osError, EISDIR);
  }
}

// Lines and the end of input pass through unchanged.
TEST(DescriptorLineSources, LinesAndTheEndPassThrough) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  // Eight bytes: "one" ends with CR LF, and "two" has no line feed after it, so the second line
  // ends at end of input.
  ASSERT_EQ(write(fds[1], "one\r\ntwo", 8), 8);
  close(fds[1]);
  ConsoleLineSource console(fds[0], 5, "CONIN$");
  char buf[8];
  std::size_t length = 0;
  ASSERT_TRUE(console.readLine(buf, sizeof buf, &length, kRaiseOnFailure));
  EXPECT_EQ(std::string(buf, length), "one");
  ASSERT_TRUE(console.readLine(buf, sizeof buf, &length, kRaiseOnFailure));
  EXPECT_EQ(std::string(buf, length), "two");
  // No bytes are left, so the third read reports end of input.
  EXPECT_FALSE(console.readLine(buf, sizeof buf, &length, kRaiseOnFailure));
  close(fds[0]);
}

}  // namespace
