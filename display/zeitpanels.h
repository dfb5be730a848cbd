#pragma once
#include "signal/zustand.h"

class Zeichenflaeche;

// The three panels of the time column, each in its row (y_oben 15, 250, 485).
// Each starts and ends with the 1-pixel pen in farbe_vordergrund.
void eingangspanel_zeichnen(const Zustand& z, Zeichenflaeche& fl, int y_oben);
void pampanel_zeichnen(const Zustand& z, Zeichenflaeche& fl, int y_oben);
void ausgangspanel_zeichnen(const Zustand& z, Zeichenflaeche& fl, int y_oben);
