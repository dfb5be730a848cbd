/*
 * Numbers the keys of meldungen.inc in line order and ties each to the meldungen area.
 */
#pragma once
#include "signal/texte.h"

// The keys of signal/texte/meldungen.inc.
enum class MeldungsText : int {
#define TEXT(schluessel, ...) schluessel,
#include "signal/texte/meldungen.inc"
#undef TEXT
  anzahl_
};

inline Textschluessel schluessel(MeldungsText t) { return {Textbereich::meldungen, static_cast<int>(t)}; }
