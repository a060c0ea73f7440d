// pawedge-check: pawedge's results for a batch of input files, each beside
// the maximum-thrust wedge of its section, with what should not be trusted
// flagged.
#include <cstdio>
#include <string>

#include "check/check_options.h"
#include "check/check_run.h"
#include "check/output_formats.h"
#include "input/problem_file_reader.h"
#include "platform/standard_descriptors.h"
#include "platform/system_error_text.h"
#include "platform/whole_file.h"
#include "platform/write_all.h"
#include "text/escape_control_bytes.h"

namespace {

// One line on standard error; names in it may hold any byte.
void complain(const std::string& message) {
  std::fprintf(stderr, "pawedge-check: %s\n", escapeControlBytes(message).c_str());
}

std::string errorText(int error) {
  const char* text = systemErrorText(error);
  return text != nullptr ? text : "error " + std::to_string(error);
}

std::string formatted(const CheckRun& run, OutputFormat format) {
  std::string out;
  switch (format) {
    case OutputFormat::kText:
      writeText(run.problems, &out);
      break;
    case OutputFormat::kCsv:
      writeCsv(run.problems, &out);
      break;
    case OutputFormat::kJson:
      writeJson(run.problems, &out);
      break;
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  CheckOptions options;
  std::string error;
  if (!parseCheckOptions(argc, argv, &options, &error)) {
    complain(error + " (see pawedge-check --help)");
    return kUnusable;
  }
  if (options.help || options.version) {
    std::fputs(options.help ? kCheckUsage : kCheckVersion, stdout);
    return std::fflush(stdout) == 0 ? kNoWarnings : kUnusable;
  }

  installConditionThrower();
  const CheckRun run = checkInputs(options.inputs);
  for (const std::string& failure : run.failures) complain(failure);
  const std::string out = formatted(run, options.format);

  int status = runStatus(run);
  if (options.output.empty()) {
    if (const int e = writeAll(kStandardOutput, out.data(), out.size()); e != 0) {
      complain("cannot write to standard output: " + errorText(e));
      status = kUnusable;
    }
  } else if (const int e = writeWholeFile(options.output, out.data(), out.size()); e != 0) {
    complain("cannot write " + options.output + ": " + errorText(e));
    status = kUnusable;
  }
  return status;
}
