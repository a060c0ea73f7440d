#include "platform/write_all.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <thread>

#include <gtest/gtest.h>

namespace {

TEST(WriteAll, EmptyWriteMakesNoCall) {
  // A descriptor that is not open: any write(2) would fail with EBADF.
  EXPECT_EQ(writeAll(-1, "", 0), 0);
  EXPECT_EQ(writeAll(-1, "x", 1), EBADF);
}

TEST(WriteAll, ContinuesAfterPartialWrites) {
  // More than a pipe holds: the writes come back partial while the reader
  // drains the pipe, and every byte still arrives in order.
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  std::string data(1 << 20, '\0');
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i * 7);
  std::string received;
  std::thread reader([&] {
    char buf[4096];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) received.append(buf, n);
  });
  EXPECT_EQ(writeAll(fds[1], data.data(), data.size()), 0);
  close(fds[1]);
  reader.join();
  close(fds[0]);
  EXPECT_EQ(received, data);
}

}  // namespace
