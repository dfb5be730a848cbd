#pragma once
#include "signal/zustand.h"

class Zeichenflaeche;

// The redraw: recomputes the state, clears and frames the surface and paints
// all six panels from scratch.
void zeichnen(Zustand& z, Zeichenflaeche& fl);
