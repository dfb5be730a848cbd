#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "signal/zustand.h"

// Where each line of the spectra comes from, the phase it carries and whether
// the ideal low-pass passes it. The computation, the plots' readouts, the
// table of values and the sound all take these rules from here.

// The three line spectra of the middle column. The output spectrum shows the
// PAM lines again, each passed or stopped.
enum class Spektrum { eingang, pam, ausgang };

enum class Linienart {
  basisband,          // at +f_i
  basisband_negativ,  // at −f_i
  spiegel_plus_fs,    // image next to +f_s, at f_s − f_i
  spiegel_minus_fs,   // image next to −f_s, at f_i − f_s
};

struct Herkunft {
  int komponente;  // i, 1 … n_komp
  Linienart art;
  friend bool operator==(const Herkunft&, const Herkunft&) = default;
};

// What entry j of the spectrum's table stands for: of spektrum_ein for the
// input, of spektrum_pam for the PAM and the output spectrum. Needs the
// tables as berechnen leaves them (n_komp ≥ 1).
Herkunft herkunft(const Zustand& z, Spektrum s, int j);

// "Basisbandlinie der Komponente i", "… bei −f_i", "Spiegellinie der
// Komponente i neben +f_s" or "… neben −f_s" (signal/texte/sprache.inc).
std::string herkunft_text(const Herkunft& h);

// A real cosine A cos(2π f_i t + φ_i) has the line φ_i at +f_i and −φ_i at
// −f_i. Sampling repeats both around every multiple of f_s, so the image
// f_i − f_s carries φ_i and the image f_s − f_i carries −φ_i. In radians.
Real linienphase(const Zustand& z, const Herkunft& h);

// The ideal low-pass passes a line strictly below the cutoff: a line on the
// cutoff is stopped.
inline bool durchgelassen(const Zustand& z, Real f) { return std::fabs(f) < z.f_sperr; }

struct Spektrallinie {
  Real f;      // in Hz, signed
  Real A;
  Real phase;  // in radians
  Herkunft herkunft;
  bool durchgelassen;  // by the ideal low-pass
};

// The filled lines of a spectrum in the order of its table: 2 n_komp entries
// of spektrum_ein, or n_linien of spektrum_pam.
std::vector<Spektrallinie> spektrallinien(const Zustand& z, Spektrum s);

// Lines of one spectrum at the same frequency fall onto each other: there the
// signal is their sum, one cosine whose amplitude and phase are those of the
// sum of the lines' phasors A e^(jφ). Two lines coincide where their
// frequencies differ by less than a millihertz (only rounding apart).
inline bool fallen_zusammen(Real f_a, Real f_b) { return std::fabs(f_a - f_b) < 1e-3L; }
struct Liniensumme {
  Real A;      // 0 where the lines cancel (below 1e-12 of their amplitudes)
  Real phase;  // in radians, −π < phase ≤ π; 0 where A is 0
};
Liniensumme liniensumme(const std::vector<Spektrallinie>& linien);
