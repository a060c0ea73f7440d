/*
 * Supplies pawedge-check's help and version texts and builds its command line. A table maps each
 * --format name to an OutputFormat. checkCommandLine returns handlers that write straight into the
 * caller's CheckOptions: the --tolerance handler parses its value with parseTolerance and turns a
 * refusal into a usage status, and every operand is appended to the inputs in the order given.
 * Every handler captures the options pointer, so the options must outlive the returned
 * CommandLine.
 */
#include "check/check_options.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

const char kCheckUsage[] =
    "Usage: pawedge-check [--format text|wide|csv|json|toml] [--tolerance PCT] [-o FILE] INPUT...\n"
    "Checks every problem of the INPUT files (pawedge's input-file format): runs\n"
    "pawedge's own analysis, compares its PAH and MOT with the maximum-thrust wedge\n"
    "of the same section and where its thrust acts, and flags input that reads as\n"
    "something else and sections outside the method.\n"
    "\n"
    "Options:\n"
    "  --format FORM            the output's form: text (the default), a block of\n"
    "                           lines per problem, none wider than 100 columns;\n"
    "                           wide, the table of every column; csv; json; toml,\n"
    "                           each problem as a pawedge-solve wall\n"
    "  --tolerance PCT          flag PAH or MOT more than PCT per cent below the\n"
    "                           maximum-thrust wedge's (default 2)\n"
    "  -o FILE, --output FILE   write the output to FILE instead of standard output\n"
    "  --help                   print this text and exit\n"
    "  --version                print the version and exit\n"
    "\n"
    "Warnings: implied-decimals:FIELD, comma-shift:FIELD, phi-range, beta-ge-phi,\n"
    "g-off-slope, no-convergence, non-finite, below-max-wedge, below-max-moment,\n"
    "angle-beyond-phi, upward-thrust, no-end-line, no-problems (a file that holds\n"
    "no problem).\n"
    "\n"
    "Exit status: 0 when no problem has a warning, 1 when any has, 2 when an input\n"
    "cannot be used (nothing at all is written) or changed while it was read, the\n"
    "output cannot be written or is an input, memory runs out, or for bad usage.\n";

// PAWEDGE_VERSION must expand to a string literal, since it is joined to the name at compile time.
const char kCheckVersion[] = "pawedge-check " PAWEDGE_VERSION "\n";

namespace {

constexpr FormatName<OutputFormat> kFormats[] = {{"text", OutputFormat::kText},
                                                 {"wide", OutputFormat::kWide},
                                                 {"csv", OutputFormat::kCsv},
                                                 {"json", OutputFormat::kJson},
                                                 {"toml", OutputFormat::kToml}};

// A percentage: a finite decimal number, not below 0.
bool parseTolerance(std::string_view text, double* pct) {
  // strtod needs a NUL-terminated string, which a string_view need not be, so the text is copied
  // first.
  const std::string s(text);
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  // Refuses empty text, any trailing character ("2%" or "2 " fail), an overflow to infinity, NaN
  // and negatives; strtod skips leading spaces and reads exponents, so " 2" and "1e1" (10) pass.
  if (s.empty() || end != s.c_str() + s.size() || !std::isfinite(v) || v < 0.0) return false;
  *pct = v;
  return true;
}

}  // namespace

CommandLine checkCommandLine(CheckOptions* options) {
  const auto tolerance = [options](std::string_view value, Status* status) {
    // tolerancePct keeps its old value on a refusal, because parseTolerance writes only on
    // success.
    if (parseTolerance(value, &options->tolerancePct)) return true;
    *status = Status::Usage("the tolerance '" + std::string(value) +
                            "' is not a percentage of 0 or more");
    return false;
  };
  // Operands are kept as given, with no check here; reading each file reports any fault later.
  const auto input = [options](std::string_view value, Status*) {
    options->inputs.emplace_back(value);
    return true;
  };
  return {{formatOption<OutputFormat>(kFormats, &options->format),
           {"tolerance", 0, true, tolerance},
           outputOption(&options->output)},
          input};
}
