/*
 * Numbers sprache.inc's keys by their line order, and schluessel pairs each with the sprache area.
 */
#pragma once
#include "signal/texte.h"

// The keys of signal/texte/sprache.inc.
enum class SprachText : int {
#define TEXT(schluessel, ...) schluessel,
#include "signal/texte/sprache.inc"
#undef TEXT
  anzahl_
};

inline Textschluessel schluessel(SprachText t) { return {Textbereich::sprache, static_cast<int>(t)}; }
