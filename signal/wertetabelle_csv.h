#pragma once
#include <string>

#include "signal/wertetabelle.h"

// The table of values as one CSV file for a spreadsheet set to German: UTF-8
// with a byte-order mark (so the spreadsheet reads the umlauts and "µ"
// right), fields separated by semicolons, a decimal comma, numbers with 15
// significant digits (as many as a spreadsheet holds), phases in degrees and
// lines ending in CR LF. The first column names the spectrum, or
// "Abtastwerte" for the samples; the columns that do not apply to a row stay
// empty.
std::string wertetabelle_csv(const Wertetabelle& t);
