// pawedge: the active soil thrust on a vertical wall by trial wedges.
//
// The run routine below is the whole dialogue: it asks where the problems
// come from, names the report file once, and analyses the problems one
// after another. It never returns: the run ends through normalStop(), or
// through a Condition raised by a channel or a reader, which the process
// entry reports.
#include <string_view>

#include "analysis/search.h"
#include "diag/run_program.h"
#include "input/readers.h"
#include "platform/local_clock.h"
#include "report/layouts.h"
#include "run/channels.h"
#include "run/run_clock.h"

namespace {

enum class RunState {
  StartUp,      // read the clock
  AskSource,    // input file name, or blank for one problem typed here
  ScreenEntry,  // the one typed problem
  ReadNext,     // separator line and problem line of the input file
  ReportSetup,  // name the report file; create it or, when confirmed, replace it
  Refused,      // the existing report file is kept: stop
  Analyse,      // search, iteration lines, result block, echoes
  Finish,       // closing line and normal stop
};

std::string_view asText(const NameText& name) {
  return std::string_view(name.data(), name.size());
}

// Screen mode is an input-source answer that begins with a blank.
bool isScreenMode(const NameText& sourceAnswer) { return sourceAnswer[0] == ' '; }

}  // namespace

[[noreturn]] void runDialogue(void*) {
  NameText sourceAnswer{};
  NameText reportAnswer{};
  RunTimeText runTime{};
  RunDateText runDate{};
  constexpr std::string_view kProblemNumberFiller = "    ";
  int problemCounter = 0;
  bool firstProblemDone = false;
  ProblemInput current{};

  RecordSink& console = consoleOutput();
  RunState state = RunState::StartUp;
  for (;;) {
    switch (state) {
      case RunState::StartUp:
        // Time first, then date: a run started at the last instant of a day
        // may carry the next day's date.
        readRunTimeAndDate(readLocalClock, &runTime, &runDate);
        state = RunState::AskSource;
        break;

      case RunState::AskSource:
        writeSourcePrompt(console);
        sourceAnswer = readNameLine(consoleInput());
        state = isScreenMode(sourceAnswer) ? RunState::ScreenEntry : RunState::ReadNext;
        break;

      case RunState::ScreenEntry:
        writeScreenEntryPrompt(console);
        current = readScreenProblem(consoleInput());
        state = RunState::ReportSetup;
        break;

      case RunState::ReadNext:
        connectInputFile(asText(sourceAnswer));
        skipSeparatorLine(inputChannel());
        if (!readFileProblem(inputChannel(), &current)) {
          state = RunState::Finish;
        } else {
          state = firstProblemDone ? RunState::Analyse : RunState::ReportSetup;
        }
        break;

      case RunState::ReportSetup: {
        writeReportFilePrompt(console);
        reportAnswer = readNameLine(consoleInput());
        if (reportFileExists(asText(reportAnswer))) {
          writeOverwriteQuestion(reportChannel());
          const char overwriteAnswer = readAnswerLine(defaultConsoleInput());
          if (overwriteAnswer != 'Y' && overwriteAnswer != 'y') {
            state = RunState::Refused;
            break;
          }
          replaceReportFile(asText(reportAnswer));
        } else {
          createReportFile(asText(reportAnswer));
        }
        writeReportHeader(reportChannel(), std::string_view(runDate.data(), runDate.size()),
                          kProblemNumberFiller,
                          std::string_view(runTime.data(), runTime.size()));
        state = RunState::Analyse;
        break;
      }

      case RunState::Refused:
        writeExitMessage(console);
        normalStop();

      case RunState::Analyse: {
        ++problemCounter;
        RecordSink& report = reportChannel();
        writeInputEcho(report, problemCounter, current);
        const SearchOutcome outcome = runWedgeSearch(
            current, [&](double THETA, double WABD, double WACGB, double RATIO, double XB) {
              writeIterationLine(console, &report, THETA, WABD, WACGB, RATIO, XB);
            });
        if (outcome.result) {
          writeResultBlock(console, &report, *outcome.result);
        } else {
          writeNoConvergence(console, &report, outcome.failedTrials);
        }
        writeInputEcho(console, problemCounter, current);
        firstProblemDone = true;
        state = isScreenMode(sourceAnswer) ? RunState::Finish : RunState::ReadNext;
        break;
      }

      case RunState::Finish:
        writeClosingLine(console);
        normalStop();
    }
  }
}

int main() { runProgram(runDialogue, nullptr, closeAllChannels); }
