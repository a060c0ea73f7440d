/*
 * Tests openFile against the real file system, in a TempDir per test. It covers the errno of each
 * failing open and the status text built from it, the start position and absence of truncation on
 * success, the umask on new files, and the regular flag for a device.
 */
#include "platform/file_open.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <gtest/gtest.h>

#include "tests/process_runner.h"

namespace {

class OpenFileTest : public ::testing::Test {
 protected:
  // Expects the open to fail with `error`, leaving no descriptor, and its
  // status to name the path and give the system's words for the errno.
  void expectFailure(const std::string& path, OpenHow how, int error) {
    OpenedFile f;
    Status status;
    EXPECT_FALSE(openFile(path, how, &f, &status)) << path;
    // f starts at -1, and a failed open must leave it there, handing back no descriptor.
    EXPECT_EQ(f.fd, -1) << path;
    EXPECT_EQ(status.osError(), error) << path << ": " << std::strerror(status.osError());
    // The text must be exactly the path, a colon, a space and the strerror words.
    EXPECT_EQ(status.ToString(), path + ": " + std::strerror(error));
    if (f.fd >= 0) close(f.fd);
  }

  // Opens path, expecting success.
  static OpenedFile opened(const std::string& path, OpenHow how) {
    OpenedFile f;
    Status status;
    EXPECT_TRUE(openFile(path, how, &f, &status)) << status.ToString();
    EXPECT_TRUE(status.ok());
    return f;
  }

  TempDir dir_;
};

TEST_F(OpenFileTest, FailuresGiveTheirErrno) {
  writeFile(dir_.file("plain"), "x");
  mkdir(dir_.file("dir").c_str(), 0777);
  static const struct {
    const char* name;
    OpenHow how;
    int error;
  } failures[] = {
      {"missing", OpenHow::kExisting, ENOENT},
      {"missing", OpenHow::kExistingReadOnly, ENOENT},
      {"nodir/new", OpenHow::kCreateNew, ENOENT},
      {"plain/below", OpenHow::kExisting, ENOTDIR},
      {"plain", OpenHow::kCreateNew, EEXIST},
      {"dir", OpenHow::kCreateNew, EEXIST},
      {"dir", OpenHow::kExisting, EISDIR},
      {"dir", OpenHow::kExistingOrNew, EISDIR},
      // Reading only would succeed on a directory; it is refused all the same.
      {"dir", OpenHow::kExistingReadOnly, EISDIR},
  };
  for (const auto& f : failures) expectFailure(dir_.file(f.name), f.how, f.error);
}

TEST_F(OpenFileTest, SocketIsNoDevice) {
  const std::string path = dir_.file("sock");
  const int s = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
  ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  // open(2) refuses a socket file with ENXIO.
  expectFailure(path, OpenHow::kExisting, ENXIO);
  close(s);
}

TEST_F(OpenFileTest, OpensAtTheStartWithoutTruncating) {
  const std::string path = dir_.file("old");
  writeFile(path, "old contents");
  for (OpenHow how : {OpenHow::kExisting, OpenHow::kExistingOrNew}) {
    const OpenedFile f = opened(path, how);
    ASSERT_GE(f.fd, 0);
    EXPECT_FALSE(f.readOnly);
    EXPECT_TRUE(f.regular);
    EXPECT_EQ(lseek(f.fd, 0, SEEK_CUR), 0);
    // Writing three bytes at the start leaves the rest intact, so the final "new contents" shows
    // that neither open truncated.
    ASSERT_EQ(write(f.fd, "new", 3), 3);
    close(f.fd);
  }
  EXPECT_EQ(readFile(path), "new contents");
}

TEST_F(OpenFileTest, NewFilesGetTheirModeFromTheUmask) {
  const mode_t previous = umask(027);
  const OpenedFile created = opened(dir_.file("created"), OpenHow::kCreateNew);
  const OpenedFile made = opened(dir_.file("made"), OpenHow::kExistingOrNew);
  umask(previous);
  for (const OpenedFile& f : {created, made}) {
    ASSERT_GE(f.fd, 0);
    struct stat st;
    ASSERT_EQ(fstat(f.fd, &st), 0);
    // 0666 less umask 027 is 0640, for both ways of creating a file.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    close(f.fd);
  }
}

TEST_F(OpenFileTest, DeviceIsNotRegular) {
  // fstat shows a character device here, so regular stays false.
  const OpenedFile f = opened("/dev/null", OpenHow::kExisting);
  ASSERT_GE(f.fd, 0);
  EXPECT_FALSE(f.regular);
  close(f.fd);
}

}  // namespace
