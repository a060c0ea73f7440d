/*
 * Tests AtomicOutput against real files in a TempDir. Each test builds a directory, writes through
 * the output or fails to, and then compares the directory's entries, the final name's bytes and
 * its permission bits with what the header promises. Cases that need another user, a file-size
 * limit or a signal run in a forked child through inChild, and the child's exit code or ending
 * signal reports the outcome to the parent. The set of names from entries is how every test shows
 * that no temporary file is left.
 */
#include "platform/atomic_output.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string>

#include "tests/process_runner.h"

namespace {

// The names in dir, links included.
std::set<std::string> entries(const TempDir& dir) {
  std::set<std::string> names;
  // Each entry counts once by its name, a dangling symbolic link too, so a temporary file left
  // behind shows as one extra name.
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
    names.insert(e.path().filename().string());
  }
  return names;
}

bool isSymlink(const std::string& path) {
  struct stat st;
  // lstat looks at the link itself rather than its target; a missing name gives false.
  return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

mode_t permissions(const std::string& path) {
  struct stat st;
  // stat follows links; 07777 keeps the permission, setuid, setgid and sticky bits and drops the
  // file type. A missing file reads as 0, which no mode tested here equals.
  return stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Writes "new\n" in two pieces to `name` in dir and commits.
bool writeNew(const TempDir& dir, const std::string& name, Status* err) {
  AtomicOutput out;
  // The two pieces check that appends land in order; the && chain stops at the first failing call,
  // which has already abandoned the output.
  return out.open(dir.file(name), err) && out.append("ne", err) && out.append("w\n", err) &&
         out.commit(err);
}

TEST(AtomicOutput, TheFinalNameGetsTheWholeFileAndNothingElseRemains) {
  // The four cases cover a new name, an existing file, a link to that file, and a link whose
  // target does not exist yet, which the commit creates while the link stays.
  static const struct {
    const char* name;
    const char* target;  // the file that must hold the bytes afterwards
    bool linkStays;      // `name` is still a symbolic link afterwards
  } cases[] = {
      {"new.csv", "new.csv", false},
      {"old.csv", "old.csv", false},
      {"link.csv", "old.csv", true},
      {"dangling.csv", "created.csv", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    writeFile(dir.file("old.csv"), "an older and longer file\n");
    chmod(dir.file("old.csv").c_str(), 0640);
    ASSERT_EQ(symlink("old.csv", dir.file("link.csv").c_str()), 0);
    ASSERT_EQ(symlink("created.csv", dir.file("dangling.csv").c_str()), 0);
    // The expected names are the ones made so far plus the target, which only the dangling case
    // adds.
    std::set<std::string> expected = entries(dir);
    expected.insert(c.target);

    Status err;
    ASSERT_TRUE(writeNew(dir, c.name, &err)) << err.ToString();
    EXPECT_EQ(readFile(dir.file(c.target)), "new\n");
    EXPECT_EQ(isSymlink(dir.file(c.name)), c.linkStays);
    EXPECT_EQ(entries(dir), expected);  // no temporary file left
    if (std::string(c.target) == "old.csv") {
      // Through the name or through the link, the replacement keeps the 0640 set above, because
      // the new file takes the permission bits of the file it replaces.
      EXPECT_EQ(permissions(dir.file("old.csv")), 0640u);
    }
  }
}

TEST(AtomicOutput, UntilTheCommitTheEarlierFileStaysAndAbandoningLeavesNoTrace) {
  TempDir dir;
  writeFile(dir.file("out.csv"), "earlier\n");
  ASSERT_EQ(symlink("out.csv", dir.file("link.csv").c_str()), 0);
  const std::set<std::string> before = entries(dir);
  // The names are the file itself, a link to it, and a name that does not exist yet.
  for (const char* name : {"out.csv", "link.csv", "new.csv"}) {
    SCOPED_TRACE(name);
    {
      AtomicOutput out;
      Status err;
      ASSERT_TRUE(out.open(dir.file(name), &err)) << err.ToString();
      ASSERT_TRUE(out.append("half a fi", &err)) << err.ToString();
      // For the link case the earlier file is the link's target, so reading out.csv covers all
      // three names.
      EXPECT_EQ(readFile(dir.file("out.csv")), "earlier\n");
      // The temporary file is created in the final name's directory, so exactly one name is added
      // while the output is open.
      EXPECT_EQ(entries(dir).size(), before.size() + 1);  // the temporary file
      if (std::string(name) == "out.csv") {
        out.abandon();
        EXPECT_EQ(entries(dir), before);
      }
    }  // the others are abandoned by the destructor
    // The destructor ran for the link and the new name, and abandon() ran for out.csv, so all
    // three must leave the same names.
    EXPECT_EQ(entries(dir), before);
    EXPECT_EQ(readFile(dir.file("out.csv")), "earlier\n");
  }
}

TEST(AtomicOutput, NamesThatCannotBeReplacedAreRefused) {
  TempDir dir;
  ASSERT_EQ(mkdir(dir.file("sub").c_str(), 0700), 0);
  ASSERT_EQ(symlink("sub", dir.file("dirlink").c_str()), 0);
  // The cases cover a directory, a link to one, a missing parent directory, and a directory named
  // with a trailing slash.
  static const struct {
    const char* name;
    int error;
    const char* text;
  } cases[] = {
      {"sub", EISDIR, "Is a directory"},
      {"dirlink", EISDIR, "Is a directory"},
      {"missing/out.csv", ENOENT, "No such file or directory"},
      {"sub/", EISDIR, "Is a directory"},
  };
  const std::set<std::string> before = entries(dir);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AtomicOutput out;
    Status err;
    EXPECT_FALSE(out.open(dir.file(c.name), &err));
    EXPECT_EQ(err.osError(), c.error);
    // The text is the name given to open(), then ": ", then the system's text for the errno.
    EXPECT_EQ(err.ToString(), dir.file(c.name) + ": " + c.text);
    // After a failed open() there is no output to commit, so commit() fails as well.
    EXPECT_FALSE(out.commit(&err));
  }
  EXPECT_EQ(entries(dir), before);
  // A refused directory also gets no temporary file inside it.
  EXPECT_TRUE(std::filesystem::is_empty(dir.file("sub")));
}

TEST(AtomicOutput, AFifoOrADeviceIsWrittenStraight) {
  Status err;
  {
    AtomicOutput out;
    ASSERT_TRUE(out.open("/dev/null", &err)) << err.ToString();
    EXPECT_TRUE(out.append("discarded", &err)) << err.ToString();
    // The bytes go straight to the device and commit() only closes it; the stat below shows that
    // /dev/null is still a character device, not renamed over.
    EXPECT_TRUE(out.commit(&err)) << err.ToString();
  }
  struct stat st;
  ASSERT_EQ(stat("/dev/null", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));

  // A full device refuses the bytes: the failure comes with its text.
  AtomicOutput full;
  ASSERT_TRUE(full.open("/dev/full", &err)) << err.ToString();
  EXPECT_FALSE(full.append("x", &err));
  // /dev/full rejects every write with ENOSPC, and the append itself reports it, naming the path.
  EXPECT_EQ(err.ToString(), "/dev/full: No space left on device");

  TempDir dir;
  const std::string fifo = dir.file("out.fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // O_NONBLOCK lets the read end open with no writer yet; with a reader present, the output's own
  // open for writing does not wait.
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  AtomicOutput out;
  ASSERT_TRUE(out.open(fifo, &err)) << err.ToString();
  ASSERT_TRUE(out.append("through the pipe", &err)) << err.ToString();
  ASSERT_TRUE(out.commit(&err)) << err.ToString();
  char buf[64];
  // The bytes stay in the pipe after the writer has closed, so one read gets them all.
  const ssize_t n = read(reader, buf, sizeof buf);
  close(reader);
  EXPECT_EQ(std::string(buf, n > 0 ? n : 0), "through the pipe");
  // A FIFO is written straight, so no temporary file is ever made beside it.
  EXPECT_EQ(entries(dir), std::set<std::string>{"out.fifo"});
}

// A special file that takes the final name while the output is written is
// never renamed over: the commit fails and the file stays.
TEST(AtomicOutput, OnlyARegularFileIsEverRenamedOver) {
  TempDir dir;
  AtomicOutput out;
  Status err;
  ASSERT_TRUE(out.open(dir.file("out.csv"), &err)) << err.ToString();
  ASSERT_TRUE(out.append("bytes", &err)) << err.ToString();
  // The FIFO takes the final name after open(), between the append and the commit.
  ASSERT_EQ(mkfifo(dir.file("out.csv").c_str(), 0600), 0);
  EXPECT_FALSE(out.commit(&err));
  // The rename is refused because the name is no longer a regular file; the failure is EEXIST's
  // text.
  EXPECT_EQ(err.message(), "File exists");
  struct stat st;
  ASSERT_EQ(lstat(dir.file("out.csv").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  // The failed commit removed the temporary file, and only the FIFO remains.
  EXPECT_EQ(entries(dir), std::set<std::string>{"out.csv"});
}

// Runs f in a child process; returns its wait status.
template <class F>
int inChild(F f) {
  const pid_t pid = fork();
  // _exit skips the parent's exit handlers and gtest's teardown in the child; f's return value
  // becomes the exit status, so the outcomes stay small numbers.
  if (pid == 0) _exit(f());
  int status = 0;
  // -1 when fork or waitpid fails.
  return pid > 0 && waitpid(pid, &status, 0) == pid ? status : -1;
}

// The uid and gid of nobody, which holds no file of its own.
constexpr uid_t kNobodyUid = 65534;
constexpr gid_t kNobodyGid = 65534;

// An existing file the process may not write is refused and left as it
// is, although its directory would let a rename replace it. Root writes
// past permission bits, so a test run as root runs this as nobody in a
// child; an ordinary user runs it as itself.
TEST(AtomicOutput, AFileThatMayNotBeWrittenIsRefusedAndKept) {
  TempDir dir;
  const bool root = geteuid() == 0;
  // Open to nobody, who creates the file and is then refused it.
  if (root) {
    // Opens the directory to all, so that nobody can create the file and the output's temporary
    // file in it.
    ASSERT_EQ(chmod(dir.path().c_str(), 0777), 0);
  }
  const std::string path = dir.file("out.csv");
  // The child's exit status.
  enum Outcome {
    kRefused,
    kCannotDropPrivileges,
    kCannotReachDir,
    kNoFile,
    kWrongError,
    kReplaced,
  };
  const int status = inChild([&] {
    // The groups and the gid are dropped before the uid, because once it runs as nobody the
    // process may no longer change them.
    if (root && (setgroups(0, nullptr) != 0 || setgid(kNobodyGid) != 0 ||
                 setuid(kNobodyUid) != 0)) {
      return kCannotDropPrivileges;
    }
    if (access(dir.path().c_str(), W_OK | X_OK) != 0) return kCannotReachDir;
    // The child creates the file read-only as its own owner, so only the permission bits, not the
    // directory, keep it from being written.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0444);
    if (fd < 0) return kNoFile;
    const bool written = write(fd, "earlier\n", 8) == 8;
    // The mode must be exactly 0444, so a umask that changed it makes the run fail instead of
    // testing something else.
    if (close(fd) != 0 || !written || permissions(path) != 0444) return kNoFile;
    AtomicOutput out;
    Status err;
    if (out.open(path, &err)) {
      // If open() is accepted, the outcome is kReplaced when the commit goes through and
      // kWrongError when it does not.
      return out.append("new\n", &err) && out.commit(&err) ? kReplaced : kWrongError;
    }
    // Only EACCES, named with the path and the text "Permission denied", counts as the expected
    // refusal.
    return err.osError() == EACCES && err.ToString() == path + ": Permission denied"
               ? kRefused
               : kWrongError;
  });
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == kCannotDropPrivileges) {
    GTEST_SKIP() << "running as root, but setgid/setuid to nobody (65534) was refused";
  }
  if (WEXITSTATUS(status) == kCannotReachDir) {
    GTEST_SKIP() << "nobody cannot reach the temporary directory " << dir.path()
                 << " (a directory above it is closed to others)";
  }
  EXPECT_EQ(WEXITSTATUS(status), kRefused);
  // The refused file still holds its bytes and its 0444 mode, and no temporary file sits beside
  // it.
  EXPECT_EQ(readFile(path), "earlier\n");
  EXPECT_EQ(permissions(path), 0444u);
  EXPECT_EQ(entries(dir), std::set<std::string>{"out.csv"});
}

TEST(AtomicOutput, AFailedWriteLeavesTheEarlierFileAndNoTemporaryFile) {
  TempDir dir;
  writeFile(dir.file("out.csv"), "earlier\n");
  const std::set<std::string> before = entries(dir);
  const int status = inChild([&] {
    // With SIGXFSZ ignored, going past the limit makes the write fail with EFBIG instead of ending
    // the child.
    signal(SIGXFSZ, SIG_IGN);
    // With a 1000-byte limit, the first 600 bytes fit, while the second append would take the file
    // to 1200 bytes and fails.
    const rlimit limit{1000, 1000};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 90;
    AtomicOutput out;
    Status err;
    if (!out.open(dir.file("out.csv"), &err)) return 91;
    if (!out.append(std::string(600, 'x'), &err)) return 92;
    if (out.append(std::string(600, 'y'), &err)) return 93;
    if (err.osError() != EFBIG || err.message() != "File too large") return 94;
    // The failed append abandoned the output, so the commit must fail; only then does the child
    // exit with 0.
    return out.commit(&err) ? 95 : 0;
  });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(readFile(dir.file("out.csv")), "earlier\n");
  EXPECT_EQ(entries(dir), before);
}

TEST(AtomicOutput, ASignalRemovesTheTemporaryFileAndEndsTheProcessByItself) {
  static const struct {
    int signal;
    bool ignored;  // inherited as ignored: the run goes on and commits
  } cases[] = {
      {SIGTERM, false}, {SIGINT, false}, {SIGHUP, false}, {SIGPIPE, false}, {SIGTERM, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(strsignal(c.signal) + std::string(c.ignored ? ", ignored" : ""));
    TempDir dir;
    writeFile(dir.file("out.csv"), "earlier\n");
    const std::set<std::string> before = entries(dir);
    const int status = inChild([&] {
      // Sets the disposition the handlers find when they are installed; one inherited as SIG_IGN
      // is left ignored by removeUncommittedOutputsOnSignals.
      signal(c.signal, c.ignored ? SIG_IGN : SIG_DFL);
      removeUncommittedOutputsOnSignals();
      AtomicOutput first, second;
      Status err;
      if (!first.open(dir.file("out.csv"), &err) || !first.append("half", &err)) return 90;
      // A second open output checks that the handler removes every uncommitted temporary file, not
      // just one.
      if (!second.open(dir.file("other.csv"), &err)) return 91;
      // Unless the signal is ignored, the handler removes both temporary files and the child ends
      // by the signal before it reaches the commit.
      raise(c.signal);
      return first.commit(&err) ? 0 : 92;
    });
    if (c.ignored) {
      ASSERT_TRUE(WIFEXITED(status));
      EXPECT_EQ(WEXITSTATUS(status), 0);
      // An ignored signal changes nothing, so the commit replaces the earlier file with the four
      // bytes written.
      EXPECT_EQ(readFile(dir.file("out.csv")), "half");
    } else {
      ASSERT_TRUE(WIFSIGNALED(status));
      EXPECT_EQ(WTERMSIG(status), c.signal);
      EXPECT_EQ(readFile(dir.file("out.csv")), "earlier\n");
      // Both temporary files are gone and other.csv was never created, so the names are those from
      // before the run.
      EXPECT_EQ(entries(dir), before);
    }
  }
}

}  // namespace
