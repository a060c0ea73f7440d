// The channel table in this process: each case makes a fresh table in a
// fresh temporary directory (the working directory for the case), performs
// channel operations and checks what they said, what reached standard
// output, the condition raised and the files left behind.
#include "run/channels.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/process_runner.h"
#include "tests/raised_condition.h"

namespace {

// The line for a raised condition in a transcript.
std::string conditionLine(int kind, int unit, const std::string& file, int error = 0) {
  // An error of 0 prints as none, the same form that a condition without an OS error takes.
  return "condition " + std::to_string(kind) + " unit " + std::to_string(unit) + " file " + file +
         " errno " + (error != 0 ? std::to_string(error) : std::string("none")) + "\n";
}

// A condition without an OS error maps to 0 here, which the line above prints as none.
std::string conditionLine(const Condition& c) {
  return conditionLine(static_cast<int>(c.kind), c.unit, c.fileName, c.hasOsError ? c.osError : 0);
}

// Replaces "{dir}" with the case's directory.
std::string inDir(const std::string& text, const std::string& dir) {
  return std::regex_replace(text, std::regex("\\{dir\\}"), dir);
}

// Standard input for a case: a pipe holding the bytes, or a regular file.
struct StandardInput {
  // These bytes are written to the pipe in full before the run starts and its write end is closed,
  // so reads past them meet the end of input.
  std::string bytes;
  // True puts the bytes in stdin.txt in the case's directory and opens it read-only, so the
  // console reads go through a regular file instead of a pipe.
  bool regularFile = false;
};

class ChannelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    signal(SIGPIPE, SIG_IGN);  // as the process entry has it
    // TearDown restores this directory. Each case runs with the temporary directory as its working
    // directory, so relative answers resolve inside it.
    previousDir_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
    // This is taken from current_path after the change, so it is the form the process itself
    // reports. Expected file names in condition lines are built from it.
    dirPath_ = std::filesystem::current_path().string();
  }
  void TearDown() override { std::filesystem::current_path(previousDir_); }

  // Gives an absolute path in the case's directory, the form in which conditions name their files.
  std::string file(const std::string& name) const { return dirPath_ + "/" + name; }

  // Performs the operations on a fresh table, as the run would, and returns
  // the transcript: "exists true|false", "line UNIT [text]", "rest [text]"
  // for what standard input still holds, and the line of a raised
  // condition, after which the table is closed as a failed run closes it.
  //   exists NAME | create NAME | replace NAME | connect NAME | report TEXT |
  //   console TEXT | read UNIT | rest | rename FROM TO | link FROM TO |
  //   unlink PATH | screen (no input file) | file NAME ("file NAME [bytes]") |
  //   close | stop (closes, raising a failure of the close)
  std::string run(const std::vector<std::string>& operations, ChannelSetting setting = {},
                  const StandardInput& input = {}) {
    int inFd = -1;
    if (input.regularFile) {
      writeFile(file("stdin.txt"), input.bytes);
      inFd = open(file("stdin.txt").c_str(), O_RDONLY);
    } else {
      // Nothing reads the pipe until the run starts, so the bytes must fit in the pipe buffer or
      // this write would block.
      int fds[2];
      EXPECT_EQ(pipe(fds), 0);
      EXPECT_EQ(write(fds[1], input.bytes.data(), input.bytes.size()),
                static_cast<ssize_t>(input.bytes.size()));
      close(fds[1]);
      inFd = fds[0];
    }
    int outFds[2];
    EXPECT_EQ(pipe(outFds), 0);
    // Standard output goes to a fresh pipe only when the setting keeps the default 1. A setting
    // that names its own descriptor, as the dead-pipe case does, keeps it.
    if (setting.standardOutput == 1) setting.standardOutput = outFds[1];
    // Standard input is always the case's own, whatever the setting held.
    setting.standardInput = inFd;

    std::string transcript;
    {
      // The table lives only in this block, so its destructor has closed every channel before the
      // pipe is drained below.
      Channels channels(setting);
      const std::optional<Condition> raised =
          raisedBy([&] { perform(channels, operations, inFd, &transcript); });
      if (raised) {
        transcript += conditionLine(*raised);
        Condition ignored;
        // The table is closed here as a failed run closes it; the destructor's later closeAll then
        // does nothing.
        channels.closeAll(&ignored);
      }
    }
    // The drain below can reach end of file only once this last write end is closed.
    close(outFds[1]);
    out_.clear();
    char buf[4096];
    // The pipe is read only after the run, so everything a case writes to standard output must fit
    // in the pipe buffer, or the run would block.
    for (ssize_t n; (n = read(outFds[0], buf, sizeof buf)) > 0;) out_.append(buf, n);
    close(outFds[0]);
    close(inFd);
    return transcript;
  }

  // Replaced on every run; it holds only what reached the pipe, not what went into files.
  std::string out_;  // standard output of the last run
  TempDir dir_;
  // The working directory in the form the process reports it, used to build expected file names.
  std::string dirPath_;

 private:
  // Any unit other than 5 and -4 selects the input file channel, so "read 7" reads the input file.
  static LineSource& sourceFor(Channels& channels, int unit) {
    switch (unit) {
      case kConsoleInputUnit: return channels.consoleInput();
      case kDefaultInputUnit: return channels.defaultConsoleInput();
      default: return channels.input();
    }
  }

  // Each operation takes its own arguments through arg, which advances i. A missing argument makes
  // at() throw instead of reading past the list.
  static void perform(Channels& channels, const std::vector<std::string>& operations, int inFd,
                      std::string* transcript) {
    for (std::size_t i = 0; i < operations.size(); ++i) {
      const std::string& op = operations[i];
      auto arg = [&]() -> const std::string& { return operations.at(++i); };
      if (op == "exists") {
        *transcript += std::string("exists ") +
                       (Channels::reportFileExists(arg()) ? "true" : "false") + "\n";
      } else if (op == "create") {
        channels.createReportFile(arg());
      } else if (op == "replace") {
        channels.replaceReportFile(arg());
      } else if (op == "connect") {
        channels.connectInputFile(arg());
      } else if (op == "report") {
        channels.report().writeRecord(arg());
      } else if (op == "console") {
        channels.consoleOutput().writeRecord(arg());
      } else if (op == "read") {
        LineSource& source = sourceFor(channels, std::stoi(arg()));
        char buf[256];
        std::size_t length = 0;
        // A false return here means the end of input. It is turned into condition 24, the form the
        // end-of-input cases expect.
        if (!source.readLine(buf, sizeof buf, &length, kRaiseOnFailure)) {
          // As the readers do at the end of input where a line is due.
          raiseCondition({ConditionKind::kEndOfFile, source.unit(), source.fileName()});
        }
        *transcript += "line " + std::to_string(source.unit()) + " [" +
                       std::string(buf, length) + "]\n";
      } else if (op == "rest") {
        std::string rest;
        char buf[4096];
        // This reads the descriptor directly, bypassing the channels, to show which bytes the
        // console reads left unread.
        for (ssize_t n; (n = read(inFd, buf, sizeof buf)) > 0;) rest.append(buf, n);
        *transcript += "rest [" + rest + "]\n";
      } else if (op == "screen") {
        channels.noInputFile();
      } else if (op == "file") {
        // The file is read in the middle of the run, so a case can see what the console output has
        // written up to this point.
        const std::string name = arg();
        *transcript += "file " + name + " [" + readFile(name) + "]\n";
      } else if (op == "rename") {
        const std::string from = arg();
        // An ASSERT failure returns from perform only. It ends that case's operations without
        // raising a condition.
        ASSERT_EQ(rename(from.c_str(), arg().c_str()), 0);
      } else if (op == "link") {
        const std::string from = arg();
        ASSERT_EQ(link(from.c_str(), arg().c_str()), 0);
      } else if (op == "unlink") {
        ASSERT_EQ(unlink(arg().c_str()), 0);
      } else if (op == "close" || op == "stop") {
        Condition failure;
        // "close" ignores a failure of the report file's last write. "stop" raises it as
        // normalStop would, but without ending the process.
        if (!channels.closeAll(&failure) && op == "stop") raiseCondition(failure);
      } else {
        // FAIL also returns from perform, so an unknown operation stops the case instead of
        // shifting the arguments that follow.
        FAIL() << "unknown operation " << op;
      }
    }
  }

  std::filesystem::path previousDir_;
};

TEST_F(ChannelsTest, Operations) {
  static const struct {
    const char* name;
    std::map<std::string, std::string> filesBefore;
    std::vector<std::string> operations;
    std::string transcript;  // "{dir}" is the case's directory
    std::string out;
    std::map<std::string, std::string> filesAfter;
    StandardInput input;
  } cases[] = {
      {"replacing leaves no old tail",
       {{"report.out", std::string(500, 'o') + "\r\nold tail\r\n"}},
       {"exists", " report.out ", "replace", " report.out ", "report", "0FIRST", "report",
        " SECOND", "stop"},
       "exists true\n", "", {{"report.out", "\nFIRST\r\nSECOND\r\n"}}, {}},
      {"create writes a new report file", {},
       {"exists", "new.out", "create", "  new.out", "report", " ONE", "stop"},
       "exists false\n", "", {{"new.out", "ONE\r\n"}}, {}},
      {"the report channel leaves standard output for the file", {{"r.out", "x"}},
       {"report", " REPLACE?", "replace", "r.out", "report", " IN FILE", "console", "ON CONSOLE",
        "stop"},
       "", " REPLACE?\r\nON CONSOLE\r\n", {{"r.out", "IN FILE\r\n"}}, {}},
      {"nothing is written after the close", {},
       {"create", "r.out", "report", " LAST", "close", "report", " LATE", "console", "LATE",
        "stop"},
       "", "", {{"r.out", "LAST\r\n"}}, {}},
      {"a full device gives one write error", {},
       {"exists", "/dev/full", "replace", "/dev/full", "report", "0HEADER", "stop"},
       "exists true\n" + conditionLine(38, 6, "/dev/full", ENOSPC), "", {}, {}},
      {"the input file stays open while its name denotes it",
       {{"a.dat", "a1\na2\na3\n"}},
       {"connect", "a.dat", "read", "7", "connect", " a.dat ", "read", "7", "connect",
        "./sub/../a.dat", "read", "7", "stop"},
       "line 7 [a1]\nline 7 [a2]\nline 7 [a3]\n", "", {}, {}},
      {"another file under the name is read from its first line",
       {{"a.dat", "a1\na2\n"}, {"b.dat", "b1\nb2\n"}},
       {"connect", "a.dat", "read", "7", "rename", "b.dat", "a.dat", "connect", "a.dat", "read",
        "7", "stop"},
       "line 7 [a1]\nline 7 [b1]\n", "", {}, {}},
      {"no file under the name any more", {{"a.dat", "a1\n"}},
       {"connect", "a.dat", "read", "7", "unlink", "a.dat", "connect", "a.dat"},
       "line 7 [a1]\n" + conditionLine(29, 7, "{dir}/a.dat"), "", {}, {}},
      {"the end of the input file names its path", {{"in.dat", "only\r\n"}},
       {"connect", "in.dat", "read", "7", "read", "7"},
       "line 7 [only]\n" + conditionLine(24, 7, "{dir}/in.dat"), "", {}, {}},
      {"console reads take consecutive lines from a pipe and no more", {},
       {"read", "5", "read", "-4", "rest"},
       "line 5 [first]\nline -4 [second]\nrest [third\nfourth]\n", "", {},
       {"first\r\nsecond\nthird\nfourth", false}},
      {"console reads take consecutive lines from a file and no more", {},
       {"read", "5", "read", "-4", "rest"},
       "line 5 [first]\nline -4 [second]\nrest [third\nfourth]\n", "", {},
       {"first\r\nsecond\nthird\nfourth", true}},
      {"the end of the console input", {}, {"read", "-4"},
       conditionLine(24, -4, "CONIN$"), "", {}, {}},
      {"the report may not replace the input file being read", {{"in.dat", "WALL\n"}},
       {"connect", "in.dat", "exists", "./sub/../in.dat", "replace", "./sub/../in.dat"},
       "exists true\n" + conditionLine(10, 6, "{dir}/in.dat"), "", {{"in.dat", "WALL\n"}}, {}},
      {"nor another name of it", {{"in.dat", "WALL\n"}},
       {"connect", "in.dat", "link", "in.dat", "link.dat", "report", " Q", "replace", "link.dat"},
       conditionLine(10, 6, "{dir}/link.dat"), " Q\r\n", {{"in.dat", "WALL\n"}}, {}},
  };
  // In the first case, carriage control turns 0FIRST into a line feed and FIRST. The file is cut
  // at its first record, so none of the 510 old bytes remain after SECOND.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts in an empty directory, with whatever earlier cases left removed.
    for (const auto& entry : std::filesystem::directory_iterator(dirPath_)) {
      std::filesystem::remove_all(entry.path());
    }
    for (const auto& [name, bytes] : c.filesBefore) writeFile(file(name), bytes);
    // The default setting leaves all four variables empty, so every channel uses the case's
    // standard streams.
    EXPECT_EQ(run(c.operations, {}, c.input), inDir(c.transcript, dirPath_));
    EXPECT_EQ(out_, c.out);
    for (const auto& [name, bytes] : c.filesAfter) EXPECT_EQ(readFile(file(name)), bytes) << name;
  }
}

// Each file that a channel writes is no other channel's file, by any name;
// the channel connected later is refused before its file is touched.
TEST_F(ChannelsTest, NoChannelWritesAFileAnotherChannelReadsOrWrites) {
  static const struct {
    const char* name;
    // A pointer to one string member of ChannelSetting, so each case chooses which variable it
    // sets.
    std::string ChannelSetting::*variable;  // names the file below, or nullptr
    const char* variableFile;
    std::string ChannelSetting::*second;    // a second variable, or nullptr
    const char* secondFile;
    std::vector<std::string> operations;
    std::string transcript;
    std::map<std::string, std::string> filesAfter;
  } cases[] = {
      {"FORT6 naming the input file", &ChannelSetting::fort6, "in.dat", nullptr, nullptr,
       {"connect", "in.dat", "read", "7", "report", " REPLACE?"},
       "line 7 [WALL]\n" + conditionLine(10, 6, "{dir}/in.dat"), {{"in.dat", "WALL\nLINE\n"}}},
      {"the report file that FOR_PRINT writes", &ChannelSetting::forPrint, "old.rpt", nullptr,
       nullptr, {"console", "PROMPT", "replace", "./old.rpt"},
       conditionLine(10, 6, "{dir}/old.rpt"), {{"old.rpt", "PROMPT\r\n"}}},
      // The console output's records wait until the input file is known:
      // an input file named after them is found as it was.
      {"FOR_PRINT's file named before the input file", &ChannelSetting::forPrint, "in.dat",
       nullptr, nullptr, {"console", "PROMPT", "connect", "in.dat"},
       conditionLine(10, 7, "{dir}/in.dat"), {{"in.dat", "WALL\nLINE\n"}}},
      {"an input file linked to FOR_PRINT's file", &ChannelSetting::forPrint, "screen.txt",
       nullptr, nullptr,
       {"console", "PROMPT", "link", "screen.txt", "alias.dat", "connect", "alias.dat"},
       conditionLine(10, 7, "{dir}/alias.dat"), {{"screen.txt", ""}}},
      {"FORT6 naming FOR_PRINT's file", &ChannelSetting::forPrint, "screen.txt",
       &ChannelSetting::fort6, "screen.txt", {"console", "PROMPT", "report", " REPLACE?"},
       conditionLine(10, 6, "{dir}/screen.txt"), {{"screen.txt", "PROMPT\r\n"}}},
      {"the report file that FORT6 writes", &ChannelSetting::fort6, "old.rpt", nullptr, nullptr,
       {"report", " REPLACE?", "replace", "old.rpt"}, conditionLine(10, 6, "{dir}/old.rpt"),
       {{"old.rpt", " REPLACE?\r\n"}}},
      {"FOR_PRINT naming the answers FORT5 reads", &ChannelSetting::fort5, "answers.txt",
       &ChannelSetting::forPrint, "answers.txt", {"console", "PROMPT"},
       conditionLine(10, -1, "{dir}/answers.txt"), {{"answers.txt", "in.dat\n"}}},
      {"FORT5 naming the file FOR_PRINT has made", &ChannelSetting::fort5, "new.txt",
       &ChannelSetting::forPrint, "new.txt", {"console", "PROMPT", "read", "5"},
       conditionLine(10, 5, "{dir}/new.txt"), {{"new.txt", ""}}},
      {"two readers of one file", &ChannelSetting::fort5, "answers.txt",
       &ChannelSetting::forRead, "answers.txt", {"read", "5", "read", "-4", "stop"},
       "line 5 [in.dat]\nline -4 [in.dat]\n", {{"answers.txt", "in.dat\n"}}},
      {"a device is shared", &ChannelSetting::forPrint, "/dev/null", &ChannelSetting::fort6,
       "/dev/null", {"console", "PROMPT", "report", " REPLACE?", "stop"}, "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& entry : std::filesystem::directory_iterator(dirPath_)) {
      std::filesystem::remove_all(entry.path());
    }
    // Three files exist at the start of every case: the input file, an old report, and an answers
    // file whose one line, in.dat, the readers echo back.
    writeFile(file("in.dat"), "WALL\nLINE\n");
    writeFile(file("old.rpt"), "old report\r\n");
    writeFile(file("answers.txt"), "in.dat\n");
    // Each case starts from the default setting, with only one or two variables changed.
    ChannelSetting setting;
    // Every case names a first variable, so this pointer is applied without a test; only the
    // second one is optional.
    setting.*c.variable = c.variableFile;
    if (c.second != nullptr) setting.*c.second = c.secondFile;
    EXPECT_EQ(run(c.operations, setting), inDir(c.transcript, dirPath_));
    // Every record written in these cases goes to a file named by FOR_PRINT or FORT6, or is
    // refused, so nothing reaches the pipe.
    EXPECT_EQ(out_, "");
    for (const auto& [name, bytes] : c.filesAfter) EXPECT_EQ(readFile(file(name)), bytes) << name;
  }
}

// Watching the file shows that testing it opens nothing.
TEST_F(ChannelsTest, ExistenceTestOnlyLooksAtTheFile) {
  const std::string contents = "keep me\r\n";
  writeFile(file("old.out"), contents);
  // Non-blocking, so the read below returns -1 at once when no event was queued, instead of
  // waiting.
  const int watch = inotify_init1(IN_NONBLOCK);
  ASSERT_GE(watch, 0);
  // Only opens and modifications are watched. A status lookup causes neither, so an existence test
  // that only looks at the file leaves the queue empty.
  ASSERT_GE(inotify_add_watch(watch, file("old.out").c_str(), IN_OPEN | IN_MODIFY), 0);
  // The stop closes the table, and a report file that was never connected is never opened by it.
  EXPECT_EQ(run({"exists", "old.out", "stop"}), "exists true\n");
  char events[4096];
  EXPECT_EQ(read(watch, events, sizeof events), -1) << "the file was opened";
  close(watch);
  EXPECT_EQ(out_, "");
  EXPECT_EQ(readFile(file("old.out")), contents);
}

TEST_F(ChannelsTest, ExistenceTest) {
  mkdir(file("dir").c_str(), 0777);
  writeFile(file("plain"), "");
  // The link points at a relative name that does not exist, so following it finds nothing.
  ASSERT_EQ(symlink("nowhere", file("dangling").c_str()), 0);
  static const struct {
    const char* answer;
    bool exists;
  } cases[] = {
      {"plain", true},     {"  plain  ", true}, {"dir", false},    {"missing", false},
      {"", false},         {"   ", false},      {"/dev/null", true}, {"dangling", false},
      {"plain/x", false},
  };
  // Blanks are trimmed, so "  plain  " finds plain. An empty or blank answer gives false. A
  // directory, a dangling link and a path through a regular file also give false, while a device
  // such as /dev/null counts because it is no directory.
  for (const auto& c : cases) {
    EXPECT_EQ(Channels::reportFileExists(c.answer), c.exists) << "[" << c.answer << "]";
  }
}

TEST_F(ChannelsTest, OpenFailuresRaiseTheirCondition) {
  mkdir(file("dir").c_str(), 0777);
  writeFile(file("taken"), "");
  // Binding creates the socket file sock, which connect then meets as a file it cannot read as
  // input, raising condition 42.
  const int s = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  // Copying at most one byte less than the array keeps a terminating zero, which the zeroed addr
  // supplies.
  std::strncpy(addr.sun_path, file("sock").c_str(), sizeof addr.sun_path - 1);
  ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  static const struct {
    std::vector<std::string> operations;
    int kind, unit;
    std::string fileName;  // in the temporary directory; "" for the directory itself
    int error;
  } cases[] = {
      {{"connect", "missing.dat"}, 29, 7, "missing.dat", 0},
      {{"connect", "                        "}, 29, 7, "", 0},
      {{"create", "nodir/r.out"}, 29, 6, "nodir/r.out", 0},
      {{"create", "taken"}, 10, 6, "taken", 0},
      {{"create", "dir"}, 10, 6, "dir", 0},
      {{"replace", "missing.out"}, 29, 6, "missing.out", 0},
      {{"connect", "dir"}, 30, 7, "dir", EISDIR},
      {{"connect", "taken/x"}, 29, 7, "taken/x", 0},
      {{"connect", "sock"}, 42, 7, "sock", 0},
  };
  // Each case runs a fresh table in the same directory. No case leaves a new file, so the cases do
  // not affect one another.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.operations[0] + " " + c.operations[1]);
    // A name of 24 blanks trims to nothing and resolves to the directory itself. file("") spells
    // that as the directory path followed by a slash.
    EXPECT_EQ(run(c.operations), conditionLine(c.kind, c.unit, file(c.fileName), c.error));
  }
  close(s);
}

// With no descriptor left the open fails for want of one: the condition
// does not carry the errno.
TEST_F(ChannelsTest, NoDescriptorLeftIsAnOpenFailure) {
  writeFile(file("taken"), "");
  // The table is made before the descriptors run out, so only the open inside connectInputFile
  // meets the exhausted process.
  Channels channels(ChannelSetting{});
  std::vector<int> filled;
  // Opens /dev/null until open fails, which it does once the process has no descriptor left to
  // give.
  for (int fd; (fd = open("/dev/null", O_RDONLY)) >= 0;) filled.push_back(fd);
  const std::optional<Condition> c = raisedBy([&] { channels.connectInputFile("taken"); });
  // Released before any assertion, so a failed check does not leave the later tests without
  // descriptors.
  for (const int fd : filled) close(fd);
  ASSERT_TRUE(c.has_value());
  // Compared as whole lines, so an errno carried by the condition would show as a mismatch.
  EXPECT_EQ(conditionLine(*c), conditionLine(30, 7, file("taken")));
}

TEST_F(ChannelsTest, FullPathOver256CharactersIsANameError) {
  // A working directory of 240 characters leaves room for no 24-character name.
  std::string deep = dirPath_;
  // Appends components of up to 40 d's until the path reaches 240 characters. From a 30-character
  // directory, five components of 40 and a last one of 4 bring it to exactly 240.
  while (deep.size() < 240) {
    deep += "/" + std::string(std::min<std::size_t>(40, 240 - deep.size() - 1), 'd');
  }
  deep.resize(240);
  std::filesystem::create_directories(deep);
  std::filesystem::current_path(deep);
  // 240 characters, a slash and the 24-character name make 265, past the 256 limit. The create
  // fails as name error 43 before any file is made.
  EXPECT_EQ(run({"create", "abcdefghijklmnopqrstuvwx"}),
            conditionLine(43, 6, deep + "/abcdefghijklmnopqrstuvwx"));
  EXPECT_FALSE(fileExists(deep + "/abcdefghijklmnopqrstuvwx"));
}

// Takes away, for the calling thread, the capabilities that let root read
// and write past permission bits, and gives them back at the end; anyone
// else never had them.
class WithoutFileCapabilities {
 public:
  WithoutFileCapabilities() {
    // Version 3 uses two data structs for 64-bit capability sets, which is why both arrays have
    // two entries.
    header_.version = _LINUX_CAPABILITY_VERSION_3;
    // If capget fails, nothing is dropped and the test runs with whatever rights the process has.
    if (syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct reduced[2];
    std::memcpy(reduced, saved_, sizeof reduced);
    // Both capabilities are numbered below 32, so only the first struct's effective set changes.
    // The permitted set is kept, which lets the destructor raise them again.
    reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    // The header's pid is 0, so capset acts on the calling thread alone.
    dropped_ = syscall(SYS_capset, &header_, reduced) == 0;
  }
  ~WithoutFileCapabilities() {
    if (dropped_) syscall(SYS_capset, &header_, saved_);
  }

 private:
  __user_cap_header_struct header_{};
  __user_cap_data_struct saved_[2]{};
  bool dropped_ = false;
};

TEST_F(ChannelsTest, PermissionBitsAsAnOrdinaryUserMeetsThem) {
  writeFile(file("readonly.out"), "old report\r\n");
  chmod(file("readonly.out").c_str(), 0444);
  writeFile(file("readonly.dat"), "separator\nproblem\n");
  chmod(file("readonly.dat").c_str(), 0444);
  writeFile(file("denied"), "secret\n");
  // With mode 0000 and no override, the file can be neither read nor written, so both connect and
  // replace fail with condition 9.
  chmod(file("denied").c_str(), 0000);
  // A FIFO of mode 0444 cannot be opened for writing by its owner once the override is gone.
  ASSERT_EQ(mkfifo(file("readonly.fifo").c_str(), 0444), 0);
  // Dropped only after the files are made and their modes set. It lasts to the end of the test,
  // across every case.
  WithoutFileCapabilities asOrdinaryUser;

  static const struct {
    const char* name;
    std::vector<std::string> operations;
    std::string transcript;
  } cases[] = {
      // Opened for reading, refused at its first write, and left as it was
      // (no line end at close either).
      {"read-only report", {"replace", "readonly.out", "report", "0HEADER", "stop"},
       conditionLine(47, 6, "{dir}/readonly.out")},
      {"read-only input reads as any other",
       {"connect", "readonly.dat", "read", "7", "read", "7", "stop"},
       "line 7 [separator]\nline 7 [problem]\n"},
      {"denied input", {"connect", "denied"}, conditionLine(9, 7, "{dir}/denied")},
      {"denied report", {"replace", "denied"}, conditionLine(9, 6, "{dir}/denied")},
      // A FIFO is opened for writing only: no read-only retry.
      {"read-only FIFO as the report", {"replace", "readonly.fifo"},
       conditionLine(9, 6, "{dir}/readonly.fifo")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(run(c.operations), inDir(c.transcript, dirPath_));
  }
  // The replace opened this file for reading only. So even the cut at the first record, which
  // replacing a writable file makes, never happened.
  EXPECT_EQ(readFile(file("readonly.out")), "old report\r\n");
}

TEST_F(ChannelsTest, StandardStreamsThatFail) {
  // A pipe whose reader has gone: a write error, not the end of the process.
  int dead[2];
  ASSERT_EQ(pipe(dead), 0);
  close(dead[0]);
  ChannelSetting deadOutput;
  deadOutput.standardOutput = dead[1];
  // SIGPIPE is ignored in SetUp, so the write fails with EPIPE, raised as condition 38 on CONOUT$,
  // instead of killing the test process.
  EXPECT_EQ(run({"console", "PROMPT"}, deadOutput), conditionLine(38, -1, "CONOUT$", EPIPE));
  close(dead[1]);

  // A directory as standard input delivers no bytes.
  const int directory = open(dirPath_.c_str(), O_RDONLY | O_DIRECTORY);
  ChannelSetting directoryInput;
  directoryInput.standardInput = directory;
  // Made directly rather than through run, which would replace standard input with its own pipe.
  Channels channels(directoryInput);
  char buf[8];
  std::size_t length = 0;
  const std::optional<Condition> c =
      raisedBy([&] { channels.consoleInput().readLine(buf, sizeof buf, &length, kRaiseOnFailure); });
  // Closed before the assertions, so a failure does not leak the descriptor.
  close(directory);
  ASSERT_TRUE(c.has_value());
  EXPECT_EQ(conditionLine(*c), conditionLine(39, 5, "CONIN$", EISDIR));
}

// Another thread closes the table while the run writes: the report file
// holds whole records and one final line feed.
TEST_F(ChannelsTest, CloseFromAnotherThreadEndsTheReportCleanly) {
  Channels channels(ChannelSetting{});
  // A relative name, so the file is made in the case's temporary directory.
  channels.createReportFile("r.out");
  std::atomic<bool> closedThere{false};
  std::thread closer([&] {
    // Closes once the run has written some records, while it still writes.
    struct stat st;
    // Waits for more than 4096 bytes on disk, so the close lands while records are still being
    // written. A false result from waitUntil is reported as a failure.
    EXPECT_TRUE(waitUntil([&] {
      return stat(file("r.out").c_str(), &st) == 0 && st.st_size > 4096;
    }));
    Condition ignored;
    channels.closeAll(&ignored);
    // Atomic, so the writing loop on this thread sees the close and stops.
    closedThere = true;
  });
  while (!closedThere) channels.report().writeRecord(" RECORD");
  closer.join();
  const std::string report = readFile(file("r.out"));
  ASSERT_GE(report.size(), 9u);
  // Each record's line feed is written with the next record, and the close writes the last one.
  // Three records thus read RECORD\r\nRECORD\r\nRECORD\r\n, and a partial record cannot match the
  // length.
  std::string expected = "RECORD\r";
  while (expected.size() + 1 < report.size()) expected += "\nRECORD\r";
  EXPECT_EQ(report, expected + "\n");
}

TEST_F(ChannelsTest, RedirectedConsoleInputReadsItsFile) {
  // The first line ends in \r\n yet reads as in.dat, so the carriage return is not part of the
  // line.
  writeFile(file("answers.txt"), "in.dat\r\nY\n");
  static const struct {
    std::string ChannelSetting::*variable;
    int unit;
  } redirects[] = {{&ChannelSetting::fort5, 5}, {&ChannelSetting::forRead, -4}};
  for (const auto& v : redirects) {
    const std::string unit = std::to_string(v.unit);
    SCOPED_TRACE(unit);
    ChannelSetting setting;
    // The blanks around the name are trimmed before it is resolved.
    setting.*v.variable = "  answers.txt  ";
    // Two reads take both lines of the file, and standard input is left whole for rest. The third
    // read meets the file's end as condition 24, naming the file's full path.
    EXPECT_EQ(run({"read", unit, "read", unit, "rest", "read", unit}, setting,
                  {"from standard input\n"}),
              "line " + unit + " [in.dat]\nline " + unit + " [Y]\n" +
                  "rest [from standard input\n]\n" + conditionLine(24, v.unit, file("answers.txt")));

    // A missing file fails only at the first read with condition 29, so the redirected file is
    // opened on first use, not when the table is made.
    setting.*v.variable = "missing.txt";
    EXPECT_EQ(run({"read", unit}, setting), conditionLine(29, v.unit, file("missing.txt")));
  }
}

TEST_F(ChannelsTest, RedirectedConsoleOutputHoldsWhatThisRunWrote) {
  static const struct {
    std::string ChannelSetting::*variable;
    const char* operation;
  } redirects[] = {{&ChannelSetting::forPrint, "console"}, {&ChannelSetting::fort6, "report"}};
  for (const auto& v : redirects) {
    SCOPED_TRACE(v.operation);
    // The file starts with 302 bytes, more than the run writes. A result with no old tail shows
    // the file was cut, not overwritten in place.
    writeFile(file("screen.txt"), std::string(300, 's') + "\r\n");
    ChannelSetting setting;
    setting.*v.variable = " screen.txt ";
    // The leading 0 stays in both files: these channels write plain records, with no carriage
    // control.
    EXPECT_EQ(run({v.operation, "0ONE", v.operation, "TWO", "stop"}, setting), "");
    EXPECT_EQ(out_, "");
    EXPECT_EQ(readFile(file("screen.txt")), "0ONE\r\nTWO\r\n");

    // A missing file is created.
    setting.*v.variable = "fresh.txt";
    EXPECT_EQ(run({v.operation, "NEW", "stop"}, setting), "");
    EXPECT_EQ(readFile(file("fresh.txt")), "NEW\r\n");
    // Removed so that the next iteration meets a missing file again and creates it.
    unlink(file("fresh.txt").c_str());
  }
}

// A regular file of the console output receives nothing until the run
// knows its input file, then the records it waited for, and later ones as
// they come. A run that ends first still leaves them in it.
TEST_F(ChannelsTest, ConsoleOutputFileWaitsForTheInputFileOnly) {
  static const struct {
    const char* name;
    std::vector<std::string> operations;
    std::string transcript;
    const char* screenAfter;
  } cases[] = {
      {"an input file",
       {"console", "ONE", "file", "screen.txt", "connect", "in.dat", "file", "screen.txt",
        "console", "TWO", "file", "screen.txt", "stop"},
       "file screen.txt [old]\nfile screen.txt [ONE\r\n]\nfile screen.txt [ONE\r\nTWO\r\n]\n",
       "ONE\r\nTWO\r\n"},
      {"one problem typed at the console",
       {"console", "ONE", "file", "screen.txt", "screen", "file", "screen.txt", "console", "TWO",
        "file", "screen.txt", "stop"},
       "file screen.txt [old]\nfile screen.txt [ONE\r\n]\nfile screen.txt [ONE\r\nTWO\r\n]\n",
       "ONE\r\nTWO\r\n"},
      {"a run ended before its input was known", {"console", "ONE", "stop"}, "", "ONE\r\n"},
      {"a missing input file", {"console", "ONE", "connect", "missing.dat"},
       conditionLine(29, 7, "{dir}/missing.dat"), "ONE\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writeFile(file("in.dat"), "WALL\nLINE\n");
    // Reset to "old" before each case, so "old" in a transcript shows that nothing had been
    // written yet.
    writeFile(file("screen.txt"), "old");
    ChannelSetting setting;
    setting.forPrint = "screen.txt";
    EXPECT_EQ(run(c.operations, setting), inDir(c.transcript, dirPath_));
    EXPECT_EQ(readFile(file("screen.txt")), c.screenAfter);
    // No case writes the input file, whether the records reach screen.txt or are held.
    EXPECT_EQ(readFile(file("in.dat")), "WALL\nLINE\n");
  }
}

// FORT6 serves the report channel only until the report file takes over.
TEST_F(ChannelsTest, ReportFileTakesOverFromFort6) {
  ChannelSetting setting;
  setting.fort6 = "question.txt";
  EXPECT_EQ(run({"report", " REPLACE?", "create", "r.out", "report", " REPORT", "stop"}, setting),
            "");
  // question.txt keeps its leading blank, written plainly. The record after create goes only to
  // r.out, where carriage control consumes the blank.
  EXPECT_EQ(readFile(file("question.txt")), " REPLACE?\r\n");
  EXPECT_EQ(readFile(file("r.out")), "REPORT\r\n");
}

}  // namespace
