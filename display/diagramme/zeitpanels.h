#pragma once
#include <array>

#include "signal/zustand.h"

class Zeichenflaeche;

// A height above the base line: rounded to designed pixels, and exact.
struct Hoehe {
  int pixel = 0;
  double genau = 0;
};

// Heights above the base line of everything the time panels draw, computed
// once per redraw: of the value 0 (the zero line, rounded), of the input
// curve, which the PAM panel draws once more, of the samples and of the
// reconstruction.
struct Zeithoehen {
  int null = 0;
  std::array<Hoehe, 251> kont{};    // of u_kont[0 … 250]
  std::array<Hoehe, 301> abtast{};  // of u_abtast[0 … n_abtast]
  std::array<Hoehe, 251> rekon{};   // of u_rekon[0 … 250]
};
Zeithoehen zeithoehen(const Zustand& z);

// The three panels of the time column, each in its row (y_oben 15, 250, 485).
// Each starts and ends with the 1-pixel pen in farbe_vordergrund.
void eingangspanel_zeichnen(const Zustand& z, const Zeithoehen& h, Zeichenflaeche& fl, int y_oben);
void pampanel_zeichnen(const Zustand& z, const Zeithoehen& h, Zeichenflaeche& fl, int y_oben);
void ausgangspanel_zeichnen(const Zustand& z, const Zeithoehen& h, Zeichenflaeche& fl, int y_oben);
