/*
 * Numbers the keys of vorlesung.inc in line order and ties each to the vorlesung area.
 */
#pragma once
#include "signal/texte.h"

// The keys of signal/texte/vorlesung.inc.
enum class VorlesungsText : int {
#define TEXT(schluessel, ...) schluessel,
#include "signal/texte/vorlesung.inc"
#undef TEXT
  anzahl_
};

inline Textschluessel schluessel(VorlesungsText t) { return {Textbereich::vorlesung, static_cast<int>(t)}; }
