/*
 * Numbers hilfe.inc's keys by their line order, and schluessel pairs each with the hilfe area.
 */
#pragma once
#include "signal/texte.h"

// The keys of signal/texte/hilfe.inc.
enum class HilfeText : int {
#define TEXT(schluessel, ...) schluessel,
#include "signal/texte/hilfe.inc"
#undef TEXT
  anzahl_
};

inline Textschluessel schluessel(HilfeText t) { return {Textbereich::hilfe, static_cast<int>(t)}; }
