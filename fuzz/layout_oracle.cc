/*
 * Judges report records against layouts written as sequences of literal text and Fixed or Integer
 * fields, which checkRecord walks left to right. The public checks give each record's pieces, with
 * values taken from a trial, a search outcome or the problem input. The field_oracle checks judge
 * field contents, and any mismatch aborts through require.
 */
#include "fuzz/layout_oracle.h"

#include <initializer_list>

#include "fuzz/field_oracle.h"
#include "fuzz/oracle.h"

namespace {

// One layout piece: a literal that is as wide as its text, or a field of width w holding a real
// value (Fixed, d decimals) or an integer. Members that the kind does not use stay zero.
struct Piece {
  enum class Kind { kLiteral, kFixed, kInteger } kind;
  std::string_view text;
  int w = 0, d = 0;
  double real = 0;
  int integer = 0;
};
Piece lit(std::string_view text) { return {Piece::Kind::kLiteral, text}; }
// Aggregate order is kind, text, w, d, real, so integer keeps its default of 0.
Piece fix(int w, int d, double value) {
  return {Piece::Kind::kFixed, {}, w, d, value};
}
Piece num(int w, int value) { return {Piece::Kind::kInteger, {}, w, 0, 0, value}; }

NO_COVERAGE void checkRecord(std::string_view record, std::initializer_list<Piece> pieces) {
  // Every character must be printable ASCII before any piece is matched.
  for (char c : record) require(isPrintable(c), "record has a non-printable character", record);
  std::size_t at = 0;
  for (const Piece& p : pieces) {
    // For example, lit(" THETA=") then fix(9, 4, ...) spans 7 columns and then 9, with each piece
    // starting where the last one ended.
    const std::size_t width = p.kind == Piece::Kind::kLiteral ? p.text.size() : p.w;
    require(at + width <= record.size(), "record shorter than its layout", record);
    const std::string_view part = record.substr(at, width);
    switch (p.kind) {
      case Piece::Kind::kLiteral:
        require(part == p.text, "record's literal text differs from its layout", record);
        break;
      case Piece::Kind::kFixed:
        checkFixedField(part, p.w, p.d, p.real, record);
        break;
      case Piece::Kind::kInteger:
        checkIntegerField(part, p.w, p.integer, record);
        break;
    }
    at += width;
  }
  // The pieces must cover the record exactly, so an empty piece list requires an empty record, as
  // the blank lines of the echo and header do.
  require(at == record.size(), "record longer than its layout", record);
}

}  // namespace

NO_COVERAGE void checkIterationLine(std::string_view r, const ObservedTrial& t) {
  checkRecord(r, {lit(" THETA="), fix(9, 4, t.THETA), lit(" WABD="), fix(9, 4, t.WABD),
                  lit(" WACGB="), fix(9, 4, t.WACGB), lit(" RATIO="), fix(9, 4, t.RATIO),
                  lit(" XB="), fix(9, 4, t.XB)});
}

NO_COVERAGE int checkOutcomeRecords(const std::vector<std::string>& records, std::size_t at,
                                    const SearchOutcome& outcome) {
  // With no result there is just one line, which gives the failed-trial count in six columns. The
  // return of 1 tells the caller where the input echo begins.
  if (!outcome.result) {
    require(records.size() >= at + 1, "no-convergence line missing");
    checkRecord(records[at], {lit(" NO CONVERGENCE AFTER"), num(6, outcome.failedTrials),
                              lit(" TRIALS")});
    return 1;
  }
  const WedgeResult& r = *outcome.result;
  // A converged search always writes all six result records, in a fixed order, each with literal
  // labels and Fixed fields.
  require(records.size() >= at + kResultRecords, "result block incomplete");
  checkRecord(records[at + 0], {lit(" THETA....."), fix(9, 4, r.THETA)});
  checkRecord(records[at + 1], {lit(" WABD......"), fix(9, 4, r.WABD)});
  checkRecord(records[at + 2], {lit(" WACGB....."), fix(9, 4, r.WACGB)});
  checkRecord(records[at + 3], {lit(" PAH......."), fix(9, 4, r.PAH),
                                lit("        ANGLE OF PA ="), fix(8, 4, r.ANGPA)});
  checkRecord(records[at + 4], {lit(" MOT......."), fix(9, 4, r.MOT),
                                lit("        PAV ="), fix(9, 4, r.PAV)});
  checkRecord(records[at + 5], {lit(" XB........"), fix(9, 4, r.XB),
                                lit("        RATIO ="), fix(6, 3, r.RATIO)});
  return kResultRecords;
}

NO_COVERAGE void checkInputEcho(const std::vector<std::string>& records, std::size_t at,
                                int problemNumber, const ProblemInput& in) {
  require(records.size() >= at + kEchoRecords, "input echo incomplete");
  // Indexing from at, so the eleven echo records read as r[0] through r[10].
  const std::string* r = &records[at];
  checkRecord(r[0], {});
  checkRecord(r[1], {lit("       CHECK OF INPUT VALUES"), num(10, problemNumber)});
  checkRecord(r[2], {lit("     XA        YA        YC        XG        YG")});
  checkRecord(r[3], {fix(10, 4, in.XA), fix(10, 4, in.YA), fix(10, 4, in.YC),
                     fix(10, 4, in.XG), fix(10, 4, in.YG)});
  checkRecord(r[4], {});
  checkRecord(r[5], {lit("     GAMMA     PHI       BETA       WSC")});
  checkRecord(r[6], {fix(10, 4, in.GAMMA), fix(10, 4, in.PHI), fix(10, 4, in.BETA),
                     fix(10, 4, in.WSC)});
  checkRecord(r[7], {});
  checkRecord(r[8], {});
  checkRecord(r[9], {});
  checkRecord(r[10], {lit("       BEGIN AGAIN")});
}

NO_COVERAGE void checkReportHeader(const std::vector<std::string>& records) {
  // Literal text only: the header fields hold nothing that depends on the problem, and the last
  // two records are empty.
  require(records.size() >= kHeaderRecords, "report header incomplete");
  checkRecord(records[0], {lit("029-JUN-08              VARDELL DEPARTMENT OF TRANSPORTATION"
                               "          PROB. NO.     ")});
  checkRecord(records[1], {lit(" 14:05:09  HALVERIN")});
  checkRecord(records[2], {lit("             HORIZONTAL COMPONENT - COEFFICIENT OF ACTIVE"
                               " SOIL PRESSURE")});
  checkRecord(records[3], {lit("                              REVISED:  JUNE 10, 2008")});
  checkRecord(records[4], {});
  checkRecord(records[5], {});
}
