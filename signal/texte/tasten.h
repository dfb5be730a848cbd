/*
 * Numbers tasten.inc's keys by their line order, and schluessel pairs each with the tasten area.
 */
#pragma once
#include "signal/texte.h"

// The keys of signal/texte/tasten.inc.
enum class TastenText : int {
#define TEXT(schluessel, ...) schluessel,
#include "signal/texte/tasten.inc"
#undef TEXT
  anzahl_
};

inline Textschluessel schluessel(TastenText t) { return {Textbereich::tasten, static_cast<int>(t)}; }
