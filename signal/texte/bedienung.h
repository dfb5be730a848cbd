/*
 * Numbers the keys of bedienung.inc by their line order and ties that number to the bedienung
 * area.
 */
#pragma once
#include "signal/texte.h"

// The keys of signal/texte/bedienung.inc.
enum class BedienText : int {
#define TEXT(schluessel, ...) schluessel,
#include "signal/texte/bedienung.inc"
#undef TEXT
  anzahl_
};

inline Textschluessel schluessel(BedienText t) { return {Textbereich::bedienung, static_cast<int>(t)}; }
