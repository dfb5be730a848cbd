#pragma once
#include <array>

#include "display/flaeche/rechteck.h"
#include "display/diagramme/skalierung.h"
#include "signal/spektrallinien.h"
#include "signal/texte/sprache.h"
#include "signal/zustand.h"

class Zeichenflaeche;

// One row of the spectrum column.
struct Spektrumzeile {
  int y_oben;
  int spanne;  // height of a line with A = 1
  int beschriftung_x;
  SprachText beschriftung;  // below the frequency axis
  SprachText achsentitel;   // beside the amplitude axis's tip
  constexpr int y_unten() const { return y_oben + SPEKTRUMSPALTE.hoehe; }
};
inline constexpr Spektrumzeile EINGANGSSPEKTRUM{ZEILE_Y_OBEN[0], 175, 450, SprachText::beschriftung_spektrum_eingang,
                                                SprachText::titel_spektrum_eingang};
inline constexpr Spektrumzeile PAMSPEKTRUM{ZEILE_Y_OBEN[1], 170, 410, SprachText::beschriftung_spektrum_pam,
                                           SprachText::titel_spektrum_pam};
inline constexpr Spektrumzeile AUSGANGSSPEKTRUM{ZEILE_Y_OBEN[2], 170, 405, SprachText::beschriftung_spektrum_ausgang,
                                                SprachText::titel_spektrum_ausgang};
static_assert(PAMSPEKTRUM.spanne == AUSGANGSSPEKTRUM.spanne, "the output spectrum reuses the PAM lines' heights");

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

// Only lines on the axis, f_min ≤ f ≤ f_max, are drawn.
bool im_bereich(const Zustand& z, Real f);
// Which lines the ideal low-pass passes: durchgelassen, in spektrallinien.h.

// The entries each panel visits: 1 … this many of its table.
int eingangsspektrum_eintraege(const Zustand& z);  // of spektrum_ein
inline constexpr int PAMSPEKTRUM_EINTRAEGE = 40;   // of spektrum_pam
int ausgangsspektrum_eintraege(const Zustand& z);  // of spektrum_pam

// The pen a line is drawn with in each panel.
struct Stift {
  Farbe farbe;
  int breite;
};
inline Stift eingangslinie_stift(const Linie& l) { return {l.farbe, 1}; }
Stift pamlinie_stift(const Linie& l);
Stift ausgangslinie_stift(const Zustand& z, const Linie& l);

// The shaded stop bands of the output spectrum; a band that is not drawn is
// an empty rectangle.
struct Sperrbaender {
  Rechteck links, rechts;
};
Sperrbaender sperrbaender(const Zustand& z);

// The three line spectra of the middle column, top to bottom. They expect the
// 1-pixel pen and a clear brush and leave them so.
void eingangsspektrum_zeichnen(const Zustand& z, const Spektrumlagen& s, Zeichenflaeche& fl);
void pamspektrum_zeichnen(const Zustand& z, const Spektrumlagen& s, Zeichenflaeche& fl);
void ausgangsspektrum_zeichnen(const Zustand& z, const Spektrumlagen& s, Zeichenflaeche& fl);
