#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "signal/einstellungen.h"
#include "signal/zustand.h"

// Teaching scenarios: fixed settings for a lecture, each with a name for the
// command line, a title and one sentence on what it shows; the two texts
// come from the catalogue (signal/texte/vorlesung.inc).
struct Szenario {
  const char* name;   // lower-case ASCII, for --szenario
  std::string titel;  // for menus, in UTF-8, in the language in force
  std::string satz;   // what the setting shows, one sentence in UTF-8, in the language in force
  Signalart signal;
  int fein_position;    // SB_fein, FEIN_POS_MIN … FEIN_POS_MAX: f_ein = position × 5 kHz
  int fsperr_position;  // SB_fsperr, FSPERR_POS_MIN … FSPERR_POS_MAX: f_sperr = (position + 0.5) kHz
  int tmax_index;       // CB_tmax, into TMAX_FAKTOREN
  std::vector<int> phasen_grad;  // phi[1 …] in whole degrees 0 … 179; the others stay
};

// All scenarios in the order of the keys Alt+1 … Alt+9, Alt+0. They stay where they
// are for the program's life; after a change of language the next call
// gives them their texts in the new one.
std::span<const Szenario> szenarien();

// The scenario of that name, or nullptr.
const Szenario* szenario_finden(std::string_view name);

// The full setting of a scenario, as control positions.
Einstellungen szenario_einstellungen(const Szenario& s);

// A scenario beneath settings given one by one (--szenario with other
// options, szenario= with other keys of the page's address): what e sets
// holds, the scenario gives the rest.
void szenario_unterlegen(Einstellungen& e, const Szenario& s);

// Sets the state as the controls and those options would; berechnen follows.
void szenario_anwenden(Zustand& z, const Szenario& s);
