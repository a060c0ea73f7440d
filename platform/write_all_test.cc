#include "platform/write_all.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/process_ending.h"
#include "tests/process_runner.h"

namespace {

TEST(WriteAll, EmptyWriteMakesNoCall) {
  // A descriptor that is not open: any write(2) would fail with EBADF.
  Status status;
  EXPECT_TRUE(writeAll(-1, "", 0, &status));
  EXPECT_TRUE(status.ok());
  EXPECT_FALSE(writeAll(-1, "x", 1, &status));
  EXPECT_EQ(status.osError(), EBADF);
  EXPECT_EQ(status.ToString(), "write: Bad file descriptor");
}

// Runs f in a child process and returns its exit status (or -1).
template <class F>
int inChild(F f) {
  const pid_t pid = fork();
  if (pid == 0) _exit(f());
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

TEST(WriteAll, AfterAPartialWriteTheNextWriteDecides) {
  // Under a file-size limit the write that crosses it takes what fits
  // (a real partial write), and the next one fails with EFBIG: writeAll
  // must go on after the first and report the second.
  TempDir dir;
  const std::string path = dir.file("limited");
  const std::string data(200, 'x');
  const int status = inChild([&] {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{100, 100};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 90;
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return 91;
    Status status;
    if (!writeAll(fd, data.data(), 30, &status)) return 92;
    if (writeAll(fd, data.data(), data.size(), &status)) return 93;
    return status.osError() == EFBIG ? 0 : 94;
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(readFile(path), std::string(100, 'x'));
}

std::string patterned(std::size_t size) {
  std::string data(size, '\0');
  for (std::size_t i = 0; i < size; ++i) data[i] = static_cast<char>(i * 7);
  return data;
}

// The pipe holds all it can: a writer now waits for room.
bool pipeIsFull(const int fds[2]) {
  int held = 0;
  return ioctl(fds[0], FIONREAD, &held) == 0 && held >= fcntl(fds[1], F_GETPIPE_SZ);
}

TEST(WriteAllOrWake, WaitsForRoomAndGoesOnAfterPartialWrites) {
  // A non-blocking pipe takes what it has room for: with more than it
  // holds and a reader that starts late, the writes come back partial and
  // then refused, and every byte must still arrive in order.
  int fds[2];
  ASSERT_EQ(pipe2(fds, O_NONBLOCK), 0);
  const std::string data = patterned(1 << 20);
  std::string received;
  std::thread reader([&] {
    // Starts reading only once the writer has filled the pipe.
    EXPECT_TRUE(waitUntil([&] { return pipeIsFull(fds); }));
    char buf[4096];
    for (;;) {
      const ssize_t n = read(fds[0], buf, sizeof buf);
      if (n > 0) {
        received.append(buf, static_cast<std::size_t>(n));
      } else if (n == 0) {
        return;
      } else {
        pollfd in{fds[0], POLLIN, 0};
        poll(&in, 1, -1);
      }
    }
  });
  Status status;
  EXPECT_TRUE(writeAllOrWake(fds[1], data.data(), data.size(), &status)) << status.ToString();
  close(fds[1]);
  reader.join();
  close(fds[0]);
  EXPECT_EQ(received, data);
}

TEST(WriteAllOrWake, GivesUpWhenTheProcessIsEnding) {
  // Nobody reads: the write waits until another thread wakes it. In a
  // child, since the wake-up lasts for the rest of the process.
  const int status = inChild([] {
    int fds[2];
    if (pipe2(fds, O_NONBLOCK) != 0) return 90;
    const std::string data = patterned(1 << 20);
    std::thread waker([&] {
      // Wakes the writer only once the pipe is full and it must wait.
      if (!waitUntil([&] { return pipeIsFull(fds); })) _exit(93);
      wakeBlockedWrites();
    });
    // Woken is no failure: false, with the status left ok.
    Status status;
    const bool written = writeAllOrWake(fds[1], data.data(), data.size(), &status);
    waker.join();
    if (written || !status.ok()) return 91;
    // Once woken, a write that finds no room gives up at once.
    if (writeAllOrWake(fds[1], data.data(), data.size(), &status) || !status.ok()) return 92;
    return 0;
  });
  EXPECT_EQ(status, 0);
}

}  // namespace
