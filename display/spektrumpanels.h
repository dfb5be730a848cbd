#pragma once
#include "signal/zustand.h"

class Zeichenflaeche;

// The three line spectra of the middle column, top to bottom. They expect the
// 1-pixel pen and a clear brush and leave them so.
void eingangsspektrum_zeichnen(const Zustand& z, Zeichenflaeche& fl);
void pamspektrum_zeichnen(const Zustand& z, Zeichenflaeche& fl);
void ausgangsspektrum_zeichnen(const Zustand& z, Zeichenflaeche& fl);
