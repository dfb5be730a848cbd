#pragma once
#include <string>

#include "signal/real.h"

// Texts for a voice: what a screen reader speaks is written apart from what
// the screen shows, with the language's decimal sign (a comma in German),
// the units spelled out and no symbols a voice reads letter by letter. The
// words come from the catalogue (signal/texte/sprache.inc).

// v with at most `stellen` decimals, trailing zeros dropped, the language's
// decimal sign, and "minus …" for a value below zero that does not round to
// zero.
std::string sprechzahl(Real v, int stellen = 3);

// A frequency in Hz as spoken kilohertz: "minus 40,5 Kilohertz".
std::string sprech_khz(Real f_hz);

// The on-screen readout of the plots (UTF-8, one or more lines) as one
// spoken text: lines joined by commas, paragraphs by full stops, "." between
// digits as a decimal comma, units and symbols in words.
std::string sprechtext(const std::string& bildschirmtext);

// A dialog text as written for the screen (spaced letters for emphasis,
// blanks for layout, capitals, ">>name<<") in a form a voice reads as
// words: "N I C H T" as "nicht", "BITMAP- DATEI" as "Bitmap-Datei", one
// blank between words, quotes around a name.
std::string dialog_sprechtext(const std::string& bildschirmtext);
