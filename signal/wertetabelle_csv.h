#pragma once
#include <string>
#include <vector>

#include "signal/wertetabelle.h"

// The table of values as one CSV file for a spreadsheet set to the program's
// language (German): a first row with one field, the command line that
// opens the setting again (Wertetabelle::befehlszeile), then the header and
// the rows; UTF-8 with a byte-order mark (so the spreadsheet reads
// the umlauts and "µ" right), fields separated by semicolons, the language's
// decimal sign (a comma), numbers with 15 significant digits (as many as a
// spreadsheet holds), phases in degrees and lines ending in CR LF. The first
// column names the spectrum, or "Abtastwerte" for the samples; the columns
// that do not apply to a row stay empty. A field holding a semicolon, a
// quote or a line break goes in double quotes (RFC 4180). The words come from the catalogue
// (signal/texte/vorlesung.inc).
std::string wertetabelle_csv(const Wertetabelle& t);

// The same header and rows as text for the clipboard: fields separated by
// tabs, lines ending in LF, no byte-order mark. A spreadsheet pastes it into
// cells, a text editor shows it as columns.
std::string wertetabelle_text(const Wertetabelle& t);

// The column names, and the fields of each row (the lines, then the samples),
// exactly as the CSV file and the text hold them; the "Werte" window shows
// these strings.
std::vector<std::string> wertetabelle_kopf();
std::vector<std::vector<std::string>> wertetabelle_felder(const Wertetabelle& t);

// Whether a column holds numbers, set right-aligned on screen (the window's
// and the page's tables), or words, set left-aligned.
bool wertetabelle_rechts(std::size_t spalte);

// Columns of a line's row and of a sample's row among those fields.
inline constexpr int WERTE_LINIENSPALTEN = 7;   // Tabelle … Tiefpass
inline constexpr int WERTE_ABTASTSPALTE = 7;    // k, t in µs, u[k] start here
