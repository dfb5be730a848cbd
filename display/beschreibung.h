#pragma once
#include <array>
#include <string>
#include <vector>

#include "display/flaeche/rechteck.h"
#include "signal/zustand.h"

// The six plots in words, for a screen reader: their names, what each shows
// now, the elements a keyboard user steps through and the short notice after
// a change. Every text is written to be spoken (see sprechtext.h), from the
// catalogue's area signal/texte/sprache.inc; the readouts and the pass and
// origin rules come from the same places as the hover readouts.

// Reading order: the left column top to bottom, then the right one.
enum class Diagramm { eingang_zeit, pam_zeit, ausgang_zeit, eingang_spektrum, pam_spektrum, ausgang_spektrum };
inline constexpr std::array<Diagramm, 6> DIAGRAMME{Diagramm::eingang_zeit,     Diagramm::pam_zeit,
                                                   Diagramm::ausgang_zeit,     Diagramm::eingang_spektrum,
                                                   Diagramm::pam_spektrum,     Diagramm::ausgang_spektrum};

std::string diagrammname(Diagramm d);
// The plot's area in designed coordinates.
Rechteck diagrammrahmen(Diagramm d);
// What the plot shows now, in one or two sentences.
std::string diagrammbeschreibung(const Zustand& z, Diagramm d);

// One element of a plot: a grid point of the input or output curve, a
// sample of the PAM signal or a painted spectral line.
struct Diagrammelement {
  std::string ablesung;  // the hover readout at the element, as the screen shows it
  Rechteck rahmen;       // the designed pixels the element covers
};
// The plot's elements from left to right.
std::vector<Diagrammelement> diagrammelemente(const Zustand& z, Diagramm d);

// What a change did, in one short sentence, without the new value itself
// (the screen reader speaks that for the focused control).
std::string meldung_spektrum(const Zustand& z);    // f_ein, f_sperr, the signal kind
std::string meldung_zeitbereich(const Zustand& z);  // CB_tmax
std::string meldung_phasen(const Zustand& z);       // new random phases
std::string meldung_farbschema(const Zustand& z, bool kontrast);
// After the high-contrast scheme was switched on (an) or off.
std::string meldung_kontrast(bool an);
