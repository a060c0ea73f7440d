// pawedge: the active soil thrust on a vertical wall by trial wedges.
//
// The run routine below is the whole dialogue: it asks where the problems
// come from, names the report file once, and analyses the problems one
// after another. It never returns: the run ends through normalStop(channels), or
// through a Condition raised by a channel or a reader, which the process
// entry reports.
#include <string_view>

#include "method/problem.h"
#include "diag/diagnostic_stream.h"
#include "diag/run_program.h"
#include "input/readers.h"
#include "platform/local_clock.h"
#include "report/layouts.h"
#include "run/channels.h"
#include "run/command_line.h"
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

[[noreturn]] void runDialogue(Channels& channels) {
  NameText sourceAnswer{};
  NameText reportAnswer{};
  RunTimeText runTime{};
  RunDateText runDate{};
  constexpr std::string_view kProblemNumberFiller = "    ";
  int problemCounter = 0;
  bool firstProblemDone = false;
  ProblemInput current{};

  RecordSink& console = channels.consoleOutput();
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
        sourceAnswer = readNameLine(channels.consoleInput());
        if (isScreenMode(sourceAnswer)) {
          channels.noInputFile();
          state = RunState::ScreenEntry;
        } else {
          state = RunState::ReadNext;
        }
        break;

      case RunState::ScreenEntry:
        writeScreenEntryPrompt(console);
        current = readScreenProblem(channels.consoleInput());
        state = RunState::ReportSetup;
        break;

      case RunState::ReadNext:
        channels.connectInputFile(asText(sourceAnswer));
        skipSeparatorLine(channels.input());
        if (!readFileProblem(channels.input(), &current)) {
          state = RunState::Finish;
        } else {
          state = firstProblemDone ? RunState::Analyse : RunState::ReportSetup;
        }
        break;

      case RunState::ReportSetup: {
        writeReportFilePrompt(console);
        reportAnswer = readNameLine(channels.consoleInput());
        if (channels.reportFileExists(asText(reportAnswer))) {
          writeOverwriteQuestion(channels.report());
          const char overwriteAnswer = readAnswerLine(channels.defaultConsoleInput());
          if (overwriteAnswer != 'Y' && overwriteAnswer != 'y') {
            state = RunState::Refused;
            break;
          }
          channels.replaceReportFile(asText(reportAnswer));
        } else {
          channels.createReportFile(asText(reportAnswer));
        }
        writeReportHeader(channels.report(), std::string_view(runDate.data(), runDate.size()),
                          kProblemNumberFiller,
                          std::string_view(runTime.data(), runTime.size()));
        state = RunState::Analyse;
        break;
      }

      case RunState::Refused:
        writeExitMessage(console);
        normalStop(channels);

      case RunState::Analyse:
        ++problemCounter;
        writeProblemRecords(console, channels.report(), problemCounter, current);
        firstProblemDone = true;
        state = isScreenMode(sourceAnswer) ? RunState::Finish : RunState::ReadNext;
        break;

      case RunState::Finish:
        writeClosingLine(console);
        normalStop(channels);
    }
  }
}

[[noreturn]] void runWithChannels(void* channels) {
  runDialogue(*static_cast<Channels*>(channels));
}

int main(int argc, char** argv) {
  if (int status = 0; answerCommandLine(argc, argv, &status)) return status;
  // Never freed: the signal thread may close the channels until the
  // process has ended.
  Channels* channels = new Channels(ChannelSetting::fromEnvironment());
  // The diagnostics go to standard error rather than into a file the run
  // reads, whatever FORT0 and FOR_DIAGNOSTIC_LOG_FILE name, and come after
  // the console lines written before them.
  setDiagnosticFiles({.readByProgram = [channels](int fd) { return channels->readsFile(fd); },
                      .writeHeldOutput = [channels] { channels->writeHeldOutput(); }});
  runProgram(runWithChannels, channels,
             [channels](Condition* failure) { return channels->closeAll(failure); });
}
