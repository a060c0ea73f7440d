/*
 * Defines the help and version texts of pawedge-solve and builds its command line. The four format
 * names map to SolveFormat values for --format, -o or --output sets the output path, and each
 * INPUT operand is appended to options->inputs in the order given. The returned CommandLine writes
 * through pointers into *options, so that SolveOptions must outlive it.
 */
#include "solve/solve_options.h"

#include <string_view>

const char kSolveUsage[] =
    "Usage: pawedge-solve [--format text|wide|csv|json] [-o FILE] INPUT...\n"
    "Finds the active thrust on a retaining wall of any section by the\n"
    "maximum-thrust trial wedge: battered back, ground polyline, cohesion and a\n"
    "tension crack, water, wall friction, seismic coefficients, surcharge, strip\n"
    "and line loads; and the height at which the thrust acts. Each INPUT is a\n"
    "TOML file of [[wall]] tables (see man pawedge-solve).\n"
    "\n"
    "Options:\n"
    "  --format FORM            the output's form: text (the default), a block of\n"
    "                           lines per wall, none wider than 100 columns; wide,\n"
    "                           the table of every column; csv; json\n"
    "  -o FILE, --output FILE   write the output to FILE (under a temporary name,\n"
    "                           renamed at the end) instead of standard output\n"
    "  --help                   print this text and exit\n"
    "  --version                print the version and exit\n"
    "\n"
    "Warnings: unbounded, mo-no-root, plane-below-phi, negative-thrust,\n"
    "delta-beyond-phi, no-walls (a file that holds no wall).\n"
    "\n"
    "Exit status: 0 when no wall has a warning, 1 when any has, 2 when an input\n"
    "cannot be used (nothing at all is written) or changed while it was read, the\n"
    "output cannot be written, or for bad usage.\n";

// The version text is joined at compile time from adjacent string literals, so PAWEDGE_VERSION
// must expand to a string literal.
const char kSolveVersion[] = "pawedge-solve " PAWEDGE_VERSION "\n";

namespace {

// Each name --format accepts, paired with the format it selects.
constexpr FormatName<SolveFormat> kFormats[] = {
    {"text", SolveFormat::kText},
    {"wide", SolveFormat::kWide},
    {"csv", SolveFormat::kCsv},
    {"json", SolveFormat::kJson}};

}  // namespace

CommandLine solveCommandLine(SolveOptions* options) {
  // The operand handler never fails: every operand, a repeated one too, is kept as given, and
  // whether it can be read is left to the run.
  const auto input = [options](std::string_view value, Status*) {
    options->inputs.emplace_back(value);
    return true;
  };
  return {{formatOption<SolveFormat>(kFormats, &options->format), outputOption(&options->output)},
          input};
}
