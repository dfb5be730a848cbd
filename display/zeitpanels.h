#pragma once
#include <array>

#include "signal/zustand.h"

class Zeichenflaeche;

// Heights above the base line of everything the time panels draw, rounded
// once per redraw: of the value 0 (the zero line), of the input curve, which
// the PAM panel draws once more, of the samples and of the reconstruction.
struct Zeithoehen {
  int null = 0;
  std::array<int, 251> kont{};    // of u_kont[0 … 250]
  std::array<int, 301> abtast{};  // of u_abtast[0 … n_abtast]
  std::array<int, 251> rekon{};   // of u_rekon[0 … 250]
};
Zeithoehen zeithoehen(const Zustand& z);

// The heights of the last redraw and the values they came from: a height is
// rounded anew only where its value or the extremes changed, which gives the
// same height as rounding it anew.
class Hoehenspeicher {
 public:
  const Zeithoehen& hoehen(const Zustand& z);
  void vergessen() { gueltig_ = false; }

 private:
  bool gueltig_ = false;
  Real u_min_ = 0, u_max_ = 0;
  std::array<Real, 251> kont_{}, rekon_{};
  std::array<Real, 301> abtast_{};
  Zeithoehen h_;
};

// The three panels of the time column, each in its row (y_oben 15, 250, 485).
// Each starts and ends with the 1-pixel pen in farbe_vordergrund.
void eingangspanel_zeichnen(const Zustand& z, const Zeithoehen& h, Zeichenflaeche& fl, int y_oben);
void pampanel_zeichnen(const Zustand& z, const Zeithoehen& h, Zeichenflaeche& fl, int y_oben);
void ausgangspanel_zeichnen(const Zustand& z, const Zeithoehen& h, Zeichenflaeche& fl, int y_oben);
