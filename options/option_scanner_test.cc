/*
 * Tests readCompanionCommandLine and the scanner through a table built the way the companions
 * build theirs. Each handled operand and option value is recorded in one string, so a case checks
 * the order of handling and, on failure, how far the scan got before stopping. A second test
 * checks formatIndex's list of names for one, two and four formats.
 */
#include "options/option_scanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "options/companion_main.h"
#include "status/user_message.h"

namespace {

enum class Form { kText, kCsv, kJson };
// Has static storage, so it outlives the --format row that holds it as a span.
constexpr FormatName<Form> kForms[] = {{"text", Form::kText}, {"csv", Form::kCsv}, {"json", Form::kJson}};

// A tool's table as the companions write theirs; each option and operand
// taken is written down in order: "o=out tolerance=3 in:a.dat".
struct Scanned {
  // The recorded labels and values, separated by single spaces, in the order they were handled.
  std::string seen;
  Form form = Form::kText;
  std::string output;
  CompanionRequests requests;

  CommandLine commandLine() {
    // Makes a handler that records its label joined to the value, for example "tolerance=" and "3"
    // become "tolerance=3". The value "refused" makes it fail, to show that a handler's false
    // stops the scan.
    const auto note = [this](std::string what) {
      return [this, what](std::string_view value, Status* status) {
        if (value == "refused") {
          *status = Status::Usage(what + " refuses it");
          return false;
        }
        seen += (seen.empty() ? "" : " ") + what + std::string(value);
        return true;
      };
    };
    // The tool's rows are -o/--output, --format, --tolerance (no letter) and -q/--quiet; operands
    // are recorded with the label "in:".
    return {{outputOption(&output), formatOption<Form>(kForms, &form),
             {"tolerance", 0, true, note("tolerance=")}, {"quiet", 'q', false, note("quiet")}},
            note("in:")};
  }
};

TEST(OptionScanner, TakesOptionsAndOperandsInTheOrderTheyStand) {
  static const struct {
    std::vector<const char*> args;  // after the program name
    const char* seen;               // or, when error is set, what came before it
    // An empty error marks a case expected to succeed; only failing cases set it.
    const char* error = "";         // the whole usage message
    const char* output = "";
    Form form = Form::kText;
    bool help = false;
  } cases[] = {
      {{"a.dat", "b.dat"}, "in:a.dat in:b.dat"},
      {{"--tolerance", "3", "a.dat"}, "tolerance=3 in:a.dat"},
      {{"--tolerance=3.5", "a.dat", "--tolerance", "1"}, "tolerance=3.5 in:a.dat tolerance=1"},
      {{"--tolerance="}, "tolerance=", "no INPUT given"},
      {{"-o", "out", "a.dat"}, "in:a.dat", "", "out"},
      {{"-oout", "a.dat"}, "in:a.dat", "", "out"},
      {{"--output=out", "a.dat"}, "in:a.dat", "", "out"},
      {{"--output", "--tolerance", "a.dat"}, "in:a.dat", "", "--tolerance"},
      {{"--format", "csv", "a.dat"}, "in:a.dat", "", "", Form::kCsv},
      {{"a.dat", "--format=json"}, "in:a.dat", "", "", Form::kJson},
      {{"-q", "--quiet", "a.dat"}, "quiet quiet in:a.dat"},
      {{"--", "-q", "--tolerance", "-"}, "in:-q in:--tolerance in:-"},
      {{"-", "a.dat"}, "in:- in:a.dat"},
      {{"--help"}, "", "", "", Form::kText, true},
      {{"-h", "a.dat"}, "in:a.dat", "", "", Form::kText, true},
      // Failures stop the scan where they stand.
      {{}, "", "no INPUT given"},
      {{"a.dat", "--tol", "3"}, "in:a.dat", "unknown option '--tol'"},
      {{"--tolerancex=3"}, "", "unknown option '--tolerancex=3'"},
      {{"-qh"}, "", "unknown option '-qh'"},
      {{"-quiet"}, "", "unknown option '-quiet'"},
      {{"--quiet=yes"}, "", "unknown option '--quiet=yes'"},
      {{"--help=1"}, "", "unknown option '--help=1'"},
      {{"-x", "--tolerance", "3"}, "", "unknown option '-x'"},
      {{"a.dat", "--tolerance"}, "in:a.dat", "option --tolerance needs a value"},
      {{"a.dat", "-o"}, "in:a.dat", "option -o needs a value"},
      {{"--tolerance", "refused", "a.dat"}, "", "tolerance= refuses it"},
      {{"a.dat", "refused"}, "in:a.dat", "in: refuses it"},
      {{"-o", "", "a.dat"}, "", "the output name is empty"},
      {{"--output=", "a.dat"}, "", "the output name is empty"},
      {{"--format", "xml", "a.dat"}, "", "unknown format 'xml' (text, csv or json)"},
      {{"--format="}, "", "unknown format '' (text, csv or json)"},
  };
  // Every case runs the whole companion reading, so "no INPUT given" and the help and version rows
  // are covered too.
  for (const auto& c : cases) {
    std::vector<const char*> argv = {"tool"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    // The trace shows only the first argument, or "(none)" for an empty command line.
    const std::string line = c.args.empty() ? "(none)" : c.args[0];
    SCOPED_TRACE(line);
    // A fresh Scanned per case, so no recorded state carries over; its handlers point into s,
    // which outlives the scan.
    Scanned s;
    Status status;
    const bool ok = readCompanionCommandLine(s.commandLine(), static_cast<int>(argv.size()),
                                             argv.data(), &s.requests, &status);
    EXPECT_EQ(s.seen, c.seen);
    // On failure only the recorded prefix and the message are checked, not the output, format or
    // help fields.
    if (*c.error != '\0') {
      EXPECT_FALSE(ok);
      EXPECT_EQ(status.kind(), FailureKind::kUsage);
      EXPECT_EQ(userMessage(status), c.error);
      continue;
    }
    ASSERT_TRUE(ok) << userMessage(status);
    EXPECT_EQ(s.output, c.output);
    EXPECT_EQ(s.form, c.form);
    EXPECT_EQ(s.requests.help, c.help);
  }
}

// One list of names for any number of formats.
TEST(OptionScanner, NamesEveryFormatInTheError) {
  static const struct {
    std::vector<const char*> names;
    const char* error;
  } cases[] = {
      {{"svg"}, "unknown format 'gif' (svg)"},
      {{"svg", "png"}, "unknown format 'gif' (svg or png)"},
      {{"text", "csv", "json", "toml"}, "unknown format 'gif' (text, csv, json or toml)"},
  };
  for (const auto& c : cases) {
    Status status;
    // A name not in the list returns the list's size as the sentinel.
    EXPECT_EQ(formatIndex("gif", c.names, &status), c.names.size());
    EXPECT_EQ(userMessage(status), c.error);
    // The last name is still found at size - 1, so building the separators does not affect the
    // lookup.
    EXPECT_EQ(formatIndex(c.names.back(), c.names, &status), c.names.size() - 1);
  }
}

}  // namespace
