// Numbers as the companions write them.
#ifndef PAWEDGE_TABULAR_NUMBER_TEXT_H_
#define PAWEDGE_TABULAR_NUMBER_TEXT_H_

#include <string>

// Appends the shortest text that reads back as exactly v ("26.565",
// "1e-05"), or NaN, Infinity, -Infinity.
void appendShortest(std::string* out, double v);
std::string shortest(double v);

// v rounded to `decimals` decimals ("12.4664"), as the report prints it;
// values too large for that to be readable, and the non-finite ones, as
// shortest() writes them.
std::string withDecimals(double v, int decimals);

#endif  // PAWEDGE_TABULAR_NUMBER_TEXT_H_
