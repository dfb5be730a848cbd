#pragma once
#include <optional>
#include <vector>

#include "signal/spektrallinien.h"
#include "signal/zustand.h"

// The numbers behind the plots: every line of the three spectra and every
// sample, in the units the program shows them in. The "Werte" window lists
// these rows and the CSV file holds them.

struct Linienzeile {
  Spektrum spektrum;
  Real f_khz;       // signed
  Real f_relativ;   // f / f_s
  Real A;
  Real phase_grad;  // in degrees
  Herkunft herkunft;
  std::optional<bool> durchgelassen;  // set in the output spectrum only
};

struct Abtastzeile {
  int k;
  Real t_us;  // k · T_s in µs
  Real u;     // u[k]
};

struct Wertetabelle {
  std::vector<Linienzeile> linien;  // input, PAM, output; each by rising frequency
  std::vector<Abtastzeile> abtastwerte;  // k = 0 … n_abtast
};

// Reads the state as berechnen left it.
Wertetabelle wertetabelle(const Zustand& z);

// "Eingangsspektrum", "PAM-Spektrum" or "Ausgangsspektrum", in the language
// in force (signal/texte/vorlesung.inc).
const char* spektrum_name(Spektrum s);
