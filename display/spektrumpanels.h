#pragma once
#include <array>

#include "signal/zustand.h"

class Zeichenflaeche;

// Positions that the spectrum panels share, rounded once per redraw: the
// columns of the axis marks and ticks, which every panel has, and the columns
// and heights of the PAM lines, which the output spectrum draws again on the
// same span.
struct Spektrumlagen {
  int x_null = 0;                   // column of frequency 0
  std::array<int, 5> marken{};      // columns of -f_s, -f_s/2, 0, f_s/2, f_s
  std::array<int, 21> striche{};    // columns of the ticks (i · 0.1) · f_s, i = -10 … 10
  std::array<int, 41> pam_x{};      // spektrum_pam[j], j = 1 … 40, where it lies on the axis
  std::array<int, 41> pam_hoehe{};
};
Spektrumlagen spektrumlagen(const Zustand& z);

// The three line spectra of the middle column, top to bottom. They expect the
// 1-pixel pen and a clear brush and leave them so.
void eingangsspektrum_zeichnen(const Zustand& z, const Spektrumlagen& s, Zeichenflaeche& fl);
void pamspektrum_zeichnen(const Zustand& z, const Spektrumlagen& s, Zeichenflaeche& fl);
void ausgangsspektrum_zeichnen(const Zustand& z, const Spektrumlagen& s, Zeichenflaeche& fl);
