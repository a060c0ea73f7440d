// pawedge-check: pawedge's results for a batch of input files, each beside
// the maximum-thrust wedge of its section, with what should not be trusted
// flagged.
#include <cstdio>
#include <new>
#include <string>

#include "check/check_options.h"
#include "check/check_run.h"
#include "check/output_formats.h"
#include "input/problem_file_reader.h"
#include "platform/atomic_output.h"
#include "platform/file_identity.h"
#include "platform/process_ending.h"
#include "platform/signal_thread.h"
#include "platform/standard_descriptors.h"
#include "platform/system_error_text.h"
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

// Memory ran out: one line and status 2, with nothing left half written.
// Allocates nothing.
[[noreturn]] void outOfMemory() {
  removeUncommittedOutputs();
  static const char kMessage[] = "pawedge-check: out of memory\n";
  writeAll(kStandardError, kMessage, sizeof kMessage - 1);
  endProcess(kUnusable);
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

// The output file appears whole or not at all; an earlier file of its
// name stays as it was unless the new one is whole.
bool writeOutputFile(const std::string& path, const std::string& out) {
  AtomicOutput file;
  std::string err;
  if (file.open(path, &err) && file.append(out, &err) && file.commit(&err)) return true;
  complain("cannot write " + path + ": " + err);
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  // A file-size limit makes a write fail (EFBIG) instead of killing the tool.
  ignoreFileSizeSignal();
  removeUncommittedOutputsOnSignals();
  std::set_new_handler(outOfMemory);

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
  // The output never replaces an input, whatever its spelling: refused
  // before anything is read or written.
  if (std::size_t input; !options.output.empty() &&
                         outputDenotesInput(options.output, options.inputs, &input)) {
    complain("cannot write " + options.output + ": it is the input file " +
             options.inputs[input]);
    return kUnusable;
  }

  const CheckRun run = checkInputs(options.inputs);
  for (const std::string& failure : run.failures) complain(failure);
  const std::string out = formatted(run, options.format);

  int status = runStatus(run);
  if (options.output.empty()) {
    if (const int e = writeAll(kStandardOutput, out.data(), out.size()); e != 0) {
      complain("cannot write to standard output: " + errorText(e));
      status = kUnusable;
    }
  } else if (!writeOutputFile(options.output, out)) {
    status = kUnusable;
  }
  return status;
}
