#pragma once
#include <optional>
#include <string>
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
  // 0: one line. n ≥ 2: the sum of the n lines before this row, which fall
  // onto each other (A and phase those of the sum, herkunft the first's).
  int zusammen = 0;
};

struct Abtastzeile {
  int k;
  Real t_us;  // k · T_s in µs
  Real u;     // u[k]
};

struct Wertetabelle {
  std::string befehlszeile;  // the command line that opens the setting again
  std::vector<Linienzeile> linien;  // input, PAM, output; each by rising frequency
  std::vector<Abtastzeile> abtastwerte;  // k = 0 … n_abtast
};

// Reads the state as berechnen left it. Where lines of a spectrum fall onto
// each other, a row with their sum follows them.
Wertetabelle wertetabelle(const Zustand& z);

// The setting above the table: "eine Frequenz, f ein = 60 kHz, f sperr =
// 50.50 kHz, f s = 100 kHz, 6 Abtastwerte (k = 0 … 5)".
std::string wertetabelle_einstellung(const Zustand& z);

// "Eingangsspektrum", "PAM-Spektrum" or "Ausgangsspektrum", in the language
// in force (signal/texte/vorlesung.inc).
const char* spektrum_name(Spektrum s);
