/*
 * Numbers seite.inc's keys by their line order, and schluessel pairs each with the seite area.
 */
#pragma once
#include "signal/texte.h"

// The keys of signal/texte/seite.inc.
enum class SeitenText : int {
#define TEXT(schluessel, ...) schluessel,
#include "signal/texte/seite.inc"
#undef TEXT
  anzahl_
};

inline Textschluessel schluessel(SeitenText t) { return {Textbereich::seite, static_cast<int>(t)}; }
