/*
 * Each line layout of the program is a constexpr array of FormatItem, and each has one small
 * writer that hands its values to the shared formatting code. The prompts and the report header go
 * through writeFormatted with their values in a span. The per-problem layouts become
 * CompiledLayout constants through compileLayout and are written by writeCompiled, which takes the
 * values as arguments in the order of the layout's fields. The free-form messages use
 * writeFreeForm instead, and writeProblemRecords strings the per-problem writers around
 * runWedgeSearch.
 */
#include "report/layouts.h"

#include <cstdint>

#include "report/compiled_layout.h"
#include "report/free_form.h"
#include "report/record_format.h"
#include "report/record_writer.h"

namespace {

// The leading record break gives an empty first record, and the literals after each break join
// into one record, so the first text line reads "...AT  THE SCREEN." with two blanks.
constexpr FormatItem kSourcePrompt[] = {
    recordBreak(),
    literal("      SIMPLY <RETURN> IN ORDER TO INPUT VALUES HERE AT"),
    literal("  THE SCREEN."),
    recordBreak(),
    literal("  IF YOU'RE GOING WITH THE INPUT FILE THOUGH,"),
    literal("  ENTER THE INPUT FILE NAME:"),
};

// The ruler stands one column to the right of the typed fields, since the
// console shows position 1.
constexpr FormatItem kScreenEntryPrompt[] = {
    literal(" ENTER VALUES FOR XA,YA,YC,XG,YG,GAMMA,PHI,BETA,WSC"),
    recordBreak(),
    literal("                        FT.      K/FT3   DEG.   KSF"),
    recordBreak(),
    literal(" XAXA&XA--YA---YCYC&YC--XG---YG&YGYG--G--PHI&PHI--BETA-WSCWSC"),
};

constexpr FormatItem kReportFilePrompt[] = {
    literal(" ENTER OUTPUT FILE NAME:"),
};

// The "0" in front makes the report file begin with an empty line.
constexpr FormatItem kReportHeader[] = {
    literal("0"),
    text(1, 9),
    skip(14),
    literal("VARDELL DEPARTMENT OF TRANSPORTATION"),
    skip(10),
    literal("PROB. NO. "),
    text(4),
    recordBreak(),
    literal(" "),
    text(1, 8),
    skip(2),
    literal("HALVERIN"),
    recordBreak(),
    literal(" "),
    skip(12),
    literal("HORIZONTAL COMPONENT - COEFFICIENT OF ACTIVE SOIL PRESSURE"),
    recordBreak(),
    skip(30),
    literal("REVISED:  JUNE 10, 2008"),
    recordBreak(),
    recordBreak(),
};

// The value lines begin with a field, so in the report file the first
// character of XA or GAMMA is carriage control when it fills its field.
constexpr FormatItem kInputEcho[] = {
    recordBreak(),
    literal("       CHECK OF INPUT VALUES"),
    integer(10),
    recordBreak(),
    literal("     XA        YA        YC        XG        YG"),
    recordBreak(),
    fixed(10, 4, 5),
    recordBreak(),
    recordBreak(),
    literal("     GAMMA"),
    literal("     PHI       BETA       WSC"),
    recordBreak(),
    fixed(10, 4, 4),
    recordBreak(),
    recordBreak(),
    recordBreak(),
    recordBreak(),
    literal("       BEGIN AGAIN"),
};

// One record of five labelled fixed(9,4) fields that take THETA, WABD, WACGB, RATIO and XB in that
// order; a RATIO of 100 still fits as 100.0000.
constexpr FormatItem kIterationLine[] = {
    literal(" THETA="), fixed(9, 4), literal(" WABD="),  fixed(9, 4),
    literal(" WACGB="), fixed(9, 4), literal(" RATIO="), fixed(9, 4),
    literal(" XB="),    fixed(9, 4),
};

// ANGLE OF PA takes fixed(8,4) and RATIO takes fixed(6,3), so a RATIO of 100, which needs 7
// characters as 100.000, comes out as six asterisks here.
constexpr FormatItem kResultBlock[] = {
    literal(" THETA....."), fixed(9, 4), recordBreak(),
    literal(" WABD......"), fixed(9, 4), recordBreak(),
    literal(" WACGB....."), fixed(9, 4), recordBreak(),
    literal(" PAH......."), fixed(9, 4), literal("        ANGLE OF PA ="), fixed(8, 4),
    recordBreak(),
    literal(" MOT......."), fixed(9, 4), literal("        PAV ="), fixed(9, 4),
    recordBreak(),
    literal(" XB........"), fixed(9, 4), literal("        RATIO ="), fixed(6, 3),
};

// Written in place of the result block when the search gives up.
constexpr FormatItem kNoConvergence[] = {
    literal(" NO CONVERGENCE AFTER"), integer(6), literal(" TRIALS"),
};

// The trailing blank is part of the record.
constexpr FormatItem kClosingLine[] = {
    literal("       UNLESS NO FURTHER INPUT "),
};

// Each check must hold at compile time, or the build fails.
static_assert(fitsLaidOutRecords(kSourcePrompt));
static_assert(fitsLaidOutRecords(kScreenEntryPrompt));
static_assert(fitsLaidOutRecords(kReportFilePrompt));
static_assert(fitsLaidOutRecords(kReportHeader));
static_assert(fitsLaidOutRecords(kClosingLine));

// The layouts written for every problem and trial, laid out at compile time.
constexpr CompiledLayout kInputEchoLayout = compileLayout(kInputEcho);
constexpr CompiledLayout kIterationLineLayout = compileLayout(kIterationLine);
constexpr CompiledLayout kResultBlockLayout = compileLayout(kResultBlock);
constexpr CompiledLayout kNoConvergenceLayout = compileLayout(kNoConvergence);

}  // namespace

// The prompt layouts hold no fields, so each is written with an empty value span.
void writeSourcePrompt(RecordSink& console) {
  writeFormatted(kSourcePrompt, {}, console);
}

void writeScreenEntryPrompt(RecordSink& console) {
  writeFormatted(kScreenEntryPrompt, {}, console);
}

void writeReportFilePrompt(RecordSink& console) {
  writeFormatted(kReportFilePrompt, {}, console);
}

// The two texts join after the leading blank into one record of 1 + 28 + 48 = 77 characters, under
// the 80 limit, so the question stays on one line.
void writeOverwriteQuestion(RecordSink& reportOnConsole) {
  const std::string_view texts[] = {
      "OUTPUT FILE ALREADY EXISTS. ",
      " DO YOU WISH TO DELETE IT [DEFAULT IS N]? (Y/N) "};
  writeFreeForm(reportOnConsole, texts);
}

void writeExitMessage(RecordSink& console) {
  const std::string_view texts[] = {"EXITING PROGRAM"};
  writeFreeForm(console, texts);
}

void writeReportHeader(RecordSink& report, std::string_view date9,
                       std::string_view filler4, std::string_view time8) {
  // One value per character of the date and of the time, each taken by its
  // own Text 1 field. Precondition: 9 and 8 characters; a shorter text
  // supplies fewer values, and the walk then ends early as for any write.
  FieldValue values[9 + 1 + 8];
  // n counts the filled slots. The bounds on i keep a longer date or time from running past the 18
  // slots, cutting it to its first 9 or 8 characters.
  std::size_t n = 0;
  for (std::size_t i = 0; i < date9.size() && i < 9; ++i) values[n++] = date9.substr(i, 1);
  values[n++] = filler4;
  for (std::size_t i = 0; i < time8.size() && i < 8; ++i) values[n++] = time8.substr(i, 1);
  writeFormatted(kReportHeader, {values, n}, report);
}

void writeInputEcho(RecordSink& sink, int problemNumber, const ProblemInput& in) {
  // The values go in field order: the problem number for integer(10), then XA through YG for the
  // five-field group and GAMMA through WSC for the four-field group. A null second sink sends the
  // records only to sink.
  writeCompiled<kInputEchoLayout>(sink, nullptr, static_cast<std::int32_t>(problemNumber),
                                  in.XA, in.YA, in.YC, in.XG, in.YG, in.GAMMA, in.PHI,
                                  in.BETA, in.WSC);
}

void writeIterationLine(RecordSink& first, RecordSink* second, double THETA,
                        double WABD, double WACGB, double RATIO, double XB) {
  writeCompiled<kIterationLineLayout>(first, second, THETA, WABD, WACGB, RATIO, XB);
}

void writeResultBlock(RecordSink& first, RecordSink* second, const WedgeResult& r) {
  // ANGPA fills the fixed(8,4) field after PAH, and RATIO comes last for fixed(6,3).
  writeCompiled<kResultBlockLayout>(first, second, r.THETA, r.WABD, r.WACGB, r.PAH,
                                    r.ANGPA, r.MOT, r.PAV, r.XB, r.RATIO);
}

void writeNoConvergence(RecordSink& first, RecordSink* second, int failedTrials) {
  // The integer(6) field right-aligns the count, so 1000 is written as "  1000".
  writeCompiled<kNoConvergenceLayout>(first, second, static_cast<std::int32_t>(failedTrials));
}

void writeClosingLine(RecordSink& console) {
  writeFormatted(kClosingLine, {}, console);
}

SearchOutcome writeProblemRecords(RecordSink& console, RecordSink& report, int problemNumber,
                                  const ProblemInput& in) {
  writeInputEcho(report, problemNumber, in);
  // The callback captures both sinks by reference and runs during the search, so each failed
  // trial's line goes out after the report's echo and before the result.
  const SearchOutcome outcome = runWedgeSearch(
      in, [&](double THETA, double WABD, double WACGB, double RATIO, double XB) {
        writeIterationLine(console, &report, THETA, WABD, WACGB, RATIO, XB);
      });
  if (outcome.result) {
    writeResultBlock(console, &report, *outcome.result);
  } else {
    writeNoConvergence(console, &report, outcome.failedTrials);
  }
  // The console gets its echo only after the result, while the report got it before the search.
  writeInputEcho(console, problemNumber, in);
  return outcome;
}
