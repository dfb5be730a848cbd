#pragma once
#include <cstdint>

#include "signal/farbe.h"
#include "signal/real.h"
#include "signal/tabelle.h"
#include "signal/termspeicher.h"

// One spectral line: signed frequency in Hz, amplitude and colour.
struct Linie {
  Real f = 0;
  Real A = 0;
  Farbe farbe{};
  friend bool operator==(const Linie&, const Linie&) = default;
};

// The whole simulation state: the settings, the values derived from them and
// the colour scheme. The program holds exactly one; tests make their own.
struct Zustand {
  // Settings and derived scalars.
  Real f_s = 100000;
  Real T_s = 1 / 100000.0L;
  Real f_ein = 5000;
  Real f_sperr = 50500;
  Real t_max = 0.0004L;
  bool eine_frequenz = true;
  bool rechteck_band = false;
  bool dreieck_band = false;
  Real f_min = -100000;
  Real f_max = 100000;
  Real A_min = 0;
  Real A_max = 1;
  Real dt = 0;
  std::int32_t n_abtast = 0;
  Real u_min = 0, u_max = 0;
  std::int32_t n_komp = 0;
  std::int32_t n_linien = 0;

  // Tables.
  Tabelle<Real, 1, 100> f_komp;
  Tabelle<Real, 1, 100> A_komp;
  Tabelle<Real, 1, 100> phi;
  Tabelle<Real, 0, 300> u_kont;
  Tabelle<Real, 0, 300> u_abtast;
  Tabelle<Real, 0, 300> u_rekon;
  Tabelle<Linie, 1, 40> spektrum_ein;
  Tabelle<Linie, 1, 40> spektrum_pam;

  // Colour scheme (white background at start).
  bool hintergrund_weiss = true;
  Farbe farbe_hintergrund{255, 255, 255};
  Farbe farbe_vordergrund{0, 0, 0};
  Farbe farbe_gesperrt{204, 204, 204};
  Farbe farbe_linie{0, 0, 255};
  Farbe farbe_ein{199, 91, 255};
  Farbe farbe_pam{0, 135, 255};

  // Cosine terms of earlier computations, reused while their inputs recur.
  Termspeicher terme;

  friend bool operator==(const Zustand&, const Zustand&) = default;
};
