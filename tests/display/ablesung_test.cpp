// What the readout says at chosen points. Every position and text below is
// worked out by hand from the placement rules:
//   spectra: line at x = 305 + round((f + 100 kHz) / 200 kHz × 450), height
//   round(A × 175) (input) or round(A × 170) (PAM, output) above y_unten =
//   205 / 440 / 675; 1-pixel lines leave their tip pixel out, 2-pixel lines
//   cover x − 1 … x and one row above the tip; a point within one column of
//   a line's pixels counts, unless it lies on some line's pixels, which then
//   count alone.
//   time panels: grid point i at x = 15 + i, t = i × t_max / 250; impulse k
//   at x = 15 + trunc(k × T_s / t_max × 250), 3 pixels wide.
// Curve values are cosines evaluated by hand: cos 72° = 0.3090 and so on.
#include <gtest/gtest.h>

#include <string>

#include <algorithm>
#include <iterator>

#include "display/ablesung.h"
#include "display/flaeche/rasterflaeche.h"
#include "display/ablauf/zeichnen.h"
#include "signal/berechnen.h"
#include "signal/einstellungen.h"
#include "signal/komponenten.h"

namespace {

struct Fall {
  const char* name;
  Signalart art;
  int fein, fsperr, tmax;  // control positions: SB_fein, SB_fsperr, CB_tmax index
  int x, y;
  const char* text;  // empty: background
};

std::ostream& operator<<(std::ostream& o, const Fall& f) { return o << f.name; }

constexpr Signalart EINE = Signalart::eine_frequenz, RECHTECK = Signalart::rechteck_band,
                    DREIECK = Signalart::dreieck_band;

// Start-up: 5 kHz cosine, f_sperr 50.5 kHz, 40 T_s.
#define START EINE, 1, 50, 3

const Fall FAELLE[] = {
    // Start-up lines: +5 kHz at 541, −5 kHz at 519, images at 744 (95 kHz)
    // and 316 (−95 kHz).
    {"input line", START, 541, 100,
     "Linienspektrum des Eingangssignals\n\n"
     "f = 5 kHz = 0.05 f_s, Amplitude 1\n"
     "Basisbandlinie der Komponente 1 (f_1 = 5 kHz)"},
    {"input line, one column beside", START, 542, 100,
     "Linienspektrum des Eingangssignals\n\n"
     "f = 5 kHz = 0.05 f_s, Amplitude 1\n"
     "Basisbandlinie der Komponente 1 (f_1 = 5 kHz)"},
    {"input line, one row above its tip (row 30)", START, 541, 30,
     "Linienspektrum des Eingangssignals\n\n"
     "f = 5 kHz = 0.05 f_s, Amplitude 1\n"
     "Basisbandlinie der Komponente 1 (f_1 = 5 kHz)"},
    {"input negative line", START, 519, 205,
     "Linienspektrum des Eingangssignals\n\n"
     "f = \u22125 kHz = \u22120.05 f_s, Amplitude 1\n"
     "Basisbandlinie der Komponente 1 bei \u2212f_1 (f_1 = 5 kHz)"},
    {"PAM image, one column right of its 2 pixels 743 … 744", START, 745, 300,
     "Linienspektrum des PAM-Signals\n\n"
     "f = 95 kHz = 0.95 f_s, Amplitude 1\n"
     "Spiegellinie der Komponente 1 neben +f_s: f_s \u2212 f_1 = 100 \u2212 5 = 95 kHz"},
    {"PAM image next to -f_s, on its left pixel 315, top row 269", START, 315, 269,
     "Linienspektrum des PAM-Signals\n\n"
     "f = \u221295 kHz = \u22120.95 f_s, Amplitude 1\n"
     "Spiegellinie der Komponente 1 neben \u2212f_s: f_1 \u2212 f_s = 5 \u2212 100 = \u221295 kHz"},
    {"output image, stopped", START, 744, 600,
     "Linienspektrum des rekonstruierten Signals\n\n"
     "f = 95 kHz = 0.95 f_s, Amplitude 1\n"
     "Spiegellinie der Komponente 1 neben +f_s: f_s \u2212 f_1 = 100 \u2212 5 = 95 kHz\n"
     "vom Tiefpass gesperrt: |f| = 95 kHz \u2265 f_sperr = 50.5 kHz"},
    {"output baseband, passed", START, 541, 675,
     "Linienspektrum des rekonstruierten Signals\n\n"
     "f = 5 kHz = 0.05 f_s, Amplitude 1\n"
     "Basisbandlinie der Komponente 1 (f_1 = 5 kHz)\n"
     "vom Tiefpass durchgelassen: |f| = 5 kHz < f_sperr = 50.5 kHz"},

    // Stop bands at start-up: columns 305 … 415 and 644 … 744, rows 505 … 674.
    {"left stop band", START, 330, 600,
     "Sperrbereich des idealen Tiefpasses\n"
     "f = \u2212100 kHz \u2026 \u221250.5 kHz (|f| \u2265 f_sperr = 50.5 kHz)"},
    {"right stop band, beside the image at 744", START, 742, 505,
     "Sperrbereich des idealen Tiefpasses\n"
     "f = 50.5 kHz \u2026 100 kHz (|f| \u2265 f_sperr = 50.5 kHz)"},
    {"right stop band, first column", START, 644, 674,
     "Sperrbereich des idealen Tiefpasses\n"
     "f = 50.5 kHz \u2026 100 kHz (|f| \u2265 f_sperr = 50.5 kHz)"},

    // 80 kHz cosine, f_sperr 50.5 kHz: baseband at 710 stopped, images at
    // ±20 kHz (575, 485) pass.
    {"80 kHz: image at 20 kHz passes", EINE, 16, 50, 3, 575, 600,
     "Linienspektrum des rekonstruierten Signals\n\n"
     "f = 20 kHz = 0.20 f_s, Amplitude 1\n"
     "Spiegellinie der Komponente 1 neben +f_s: f_s \u2212 f_1 = 100 \u2212 80 = 20 kHz\n"
     "vom Tiefpass durchgelassen: |f| = 20 kHz < f_sperr = 50.5 kHz"},
    {"80 kHz: image at -20 kHz passes", EINE, 16, 50, 3, 485, 520,
     "Linienspektrum des rekonstruierten Signals\n\n"
     "f = \u221220 kHz = \u22120.20 f_s, Amplitude 1\n"
     "Spiegellinie der Komponente 1 neben \u2212f_s: f_1 \u2212 f_s = 80 \u2212 100 = \u221220 kHz\n"
     "vom Tiefpass durchgelassen: |f| = 20 kHz < f_sperr = 50.5 kHz"},
    {"80 kHz: baseband line stopped, over the stop band", EINE, 16, 50, 3, 710, 600,
     "Linienspektrum des rekonstruierten Signals\n\n"
     "f = 80 kHz = 0.80 f_s, Amplitude 1\n"
     "Basisbandlinie der Komponente 1 (f_1 = 80 kHz)\n"
     "vom Tiefpass gesperrt: |f| = 80 kHz \u2265 f_sperr = 50.5 kHz"},

    // Rectangular band at 50 kHz: component 10 and its image both at 50 kHz,
    // column 643 (337.5 rounds to the even 338); the red image covers 642 … 643.
    {"band: two lines on one column", RECHTECK, 10, 50, 3, 643, 350,
     "Linienspektrum des PAM-Signals\n\n"
     "f = 50 kHz = 0.50 f_s, Amplitude 1\n"
     "Basisbandlinie der Komponente 10 (f_10 = 50 kHz)\n\n"
     "f = 50 kHz = 0.50 f_s, Amplitude 1\n"
     "Spiegellinie der Komponente 10 neben +f_s: f_s \u2212 f_10 = 100 \u2212 50 = 50 kHz\n\n"
     // Phases 0: e^(j0) + e^(−j0) = 2.
     "Die 2 Linien bei f = 50 kHz fallen zusammen: ihre Summe hat die Amplitude 2 und die Phase 0 Grad."},
    {"band: beside both, output", RECHTECK, 10, 50, 3, 644, 600,
     "Linienspektrum des rekonstruierten Signals\n\n"
     "f = 50 kHz = 0.50 f_s, Amplitude 1\n"
     "Basisbandlinie der Komponente 10 (f_10 = 50 kHz)\n"
     "vom Tiefpass durchgelassen: |f| = 50 kHz < f_sperr = 50.5 kHz\n\n"
     "f = 50 kHz = 0.50 f_s, Amplitude 1\n"
     "Spiegellinie der Komponente 10 neben +f_s: f_s \u2212 f_10 = 100 \u2212 50 = 50 kHz\n"
     "vom Tiefpass durchgelassen: |f| = 50 kHz < f_sperr = 50.5 kHz\n\n"
     "Die 2 Linien bei f = 50 kHz fallen zusammen: ihre Summe hat die Amplitude 2 und die Phase 0 Grad."},
    {"band: left of the wide image only", RECHTECK, 10, 50, 3, 641, 350,
     "Linienspektrum des PAM-Signals\n\n"
     "f = 50 kHz = 0.50 f_s, Amplitude 1\n"
     "Spiegellinie der Komponente 10 neben +f_s: f_s \u2212 f_10 = 100 \u2212 50 = 50 kHz"},
    // Rectangular band at 5 kHz: 1, 1.5 and 2 kHz at 532, 533 and 535.
    {"dense band: on a line, only that one", RECHTECK, 1, 50, 3, 532, 100,
     "Linienspektrum des Eingangssignals\n\n"
     "f = 1 kHz = 0.01 f_s, Amplitude 1\n"
     "Basisbandlinie der Komponente 2 (f_2 = 1 kHz)"},
    {"dense band: between two lines, both", RECHTECK, 1, 50, 3, 534, 100,
     "Linienspektrum des Eingangssignals\n\n"
     "f = 1.5 kHz = 0.015 f_s, Amplitude 1\n"
     "Basisbandlinie der Komponente 3 (f_3 = 1.5 kHz)\n\n"
     "f = 2 kHz = 0.02 f_s, Amplitude 1\n"
     "Basisbandlinie der Komponente 4 (f_4 = 2 kHz)"},
    // Rectangular band at 5 kHz, f_sperr 1.5 kHz: the line at 1.5 kHz lies on
    // the cutoff and is stopped.
    {"band: line on the cutoff is stopped", RECHTECK, 1, 1, 3, 533, 600,
     "Linienspektrum des rekonstruierten Signals\n\n"
     "f = 1.5 kHz = 0.015 f_s, Amplitude 1\n"
     "Basisbandlinie der Komponente 3 (f_3 = 1.5 kHz)\n"
     "vom Tiefpass gesperrt: |f| = 1.5 kHz \u2265 f_sperr = 1.5 kHz"},
    // Triangular band at 80 kHz: component 7 at 56 kHz, column 656, A = 0.7
    // gives 0.7 × 175 = 122.5, rounded to the even 122: rows 84 … 205.
    {"triangle: one row above the tip", DREIECK, 16, 50, 3, 656, 83,
     "Linienspektrum des Eingangssignals\n\n"
     "f = 56 kHz = 0.56 f_s, Amplitude 0.7\n"
     "Basisbandlinie der Komponente 7 (f_7 = 56 kHz)"},
    {"triangle: two rows above the tip", DREIECK, 16, 50, 3, 656, 82, ""},

    // Time panels at 40 T_s: grid step 1.6 µs.
    {"input curve at grid point 25", START, 40, 125,
     "u zeitkontinuierlich (t), Gitterpunkt 25\n"
     "t = 40 \u00b5s = 4 T_s\n"
     "u = 0.3090"},
    {"input curve at grid point 75, lowest row", START, 90, 227,
     "u zeitkontinuierlich (t), Gitterpunkt 75\n"
     "t = 120 \u00b5s = 12 T_s\n"
     "u = \u22120.8090"},
    {"PAM panel on impulse 4", START, 40, 360,
     "u zeitdiskret [k], Gitterpunkt 25\n"
     "t = 40 \u00b5s = 4 T_s\n"
     "Eingangssignal u = 0.3090\n"
     "Impuls k = 4 bei t = 40 \u00b5s: u[4] = 0.3090"},
    {"PAM panel between impulses", START, 43, 300,
     "u zeitdiskret [k], Gitterpunkt 28\n"
     "t = 44.8 \u00b5s = 4.48 T_s\n"
     "Eingangssignal u = 0.1626"},
    {"PAM panel at 120 T_s: two impulses cover column 16", EINE, 1, 50, 7, 16, 400,
     "u zeitdiskret [k], Gitterpunkt 1\n"
     "t = 4.8 \u00b5s = 0.48 T_s\n"
     "Eingangssignal u = 0.9887\n"
     "Impuls k = 0 bei t = 0 \u00b5s: u[0] = 1.0000\n"
     "Impuls k = 1 bei t = 10 \u00b5s: u[1] = 0.9511"},
    {"output curve of an 80 kHz cosine is the 20 kHz image", EINE, 16, 50, 3, 41, 595,
     "u rekonstruiert (t), Gitterpunkt 26\n"
     "t = 41.6 \u00b5s = 4.16 T_s\n"
     "u = 0.4927"},
    {"output panel, last grid point, two rows above the top data row", START, 265, 493,
     "u rekonstruiert (t), Gitterpunkt 250\n"
     "t = 400 \u00b5s = 40 T_s\n"
     "u = 1.0000"},

    // Background.
    {"window corner", START, 5, 5, ""},
    {"right of the time data", START, 266, 125, ""},
    {"three rows above the input panel's data rows", START, 100, 22, ""},
    {"between two time panels", START, 100, 240, ""},
    {"spectrum without a line", START, 700, 100, ""},
    {"two columns beside a line", START, 543, 100, ""},
    {"amplitude axis between the stop bands", START, 530, 600, ""},
    {"PAM spectrum off its lines", START, 600, 300, ""},
    {"between two spectrum rows", START, 600, 230, ""},
    {"the controls' column", START, 900, 300, ""},
};

class Ablesung : public ::testing::TestWithParam<Fall> {};

TEST_P(Ablesung, SaysWhatLiesThere) {
  const Fall& f = GetParam();
  Zustand z;
  signalart_setzen(z, f.art);
  f_ein_setzen(z, f.fein);
  f_sperr_setzen(z, f.fsperr);
  t_max_setzen(z, f.tmax);
  berechnen(z);
  EXPECT_EQ(ablesung(z, f.x, f.y), f.text) << "at (" << f.x << ", " << f.y << ")";
}

INSTANTIATE_TEST_SUITE_P(Punkte, Ablesung, ::testing::ValuesIn(FAELLE));

// A cosine at f_s/2 with phase φ: its line at +50 kHz carries φ, the image
// f_s − 50 kHz of its line at −50 kHz carries −φ; they fall onto each other
// and their sum is e^(jφ) + e^(−jφ) = 2 cos φ, a real number: phase 0° where
// cos φ > 0, 180° where it is negative, and nothing left at φ = 90°.
TEST(AblesungZusammen, TheSumOfLinesThatFallOntoEachOther) {
  const struct {
    int grad;
    const char* summe;
  } faelle[] = {{0, "Amplitude 2 und die Phase 0 Grad"},
                {60, "Amplitude 1 und die Phase 0 Grad"},
                {90, "Amplitude 0 und die Phase 0 Grad"},
                {120, "Amplitude 1 und die Phase 180 Grad"},
                {150, "Amplitude 1.732 und die Phase 180 Grad"}};
  for (const auto& f : faelle) {
    Zustand z;
    signalart_setzen(z, EINE);
    f_ein_setzen(z, 10);  // 50 kHz, column 643
    f_sperr_setzen(z, 50);
    z.phi[1] = phase_aus_grad(f.grad);
    berechnen(z);
    const std::string satz =
        std::string("\n\nDie 2 Linien bei f = 50 kHz fallen zusammen: ihre Summe hat die ") + f.summe + ".";
    for (const int y : {350, 600}) {  // the PAM and the output spectrum
      const std::string s = ablesung(z, 643, y);
      ASSERT_GE(s.size(), satz.size()) << f.grad;
      EXPECT_EQ(s.substr(s.size() - satz.size()), satz) << f.grad << "° at y " << y << ":\n" << s;
    }
    // One line alone says nothing of a sum: the input spectrum.
    EXPECT_EQ(ablesung(z, 643, 100).find("zusammen"), std::string::npos);
  }
}

// Every pixel that the drawing paints in a line colour in the spectrum
// column has a readout naming a line.
TEST(AblesungUndBild, EveryDrawnLinePixelHasALineReadout) {
  const struct {
    Signalart art;
    int fein, fsperr;
  } einstellungen[] = {{EINE, 1, 50}, {EINE, 16, 50}, {RECHTECK, 10, 50}, {DREIECK, 16, 30}, {RECHTECK, 1, 1}};
  const Farbe linienfarben[] = {{0, 0, 255}, {255, 0, 0}, {204, 204, 204}};
  for (const auto& e : einstellungen) {
    Zustand z;
    signalart_setzen(z, e.art);
    f_ein_setzen(z, e.fein);
    f_sperr_setzen(z, e.fsperr);
    Rasterflaeche fl;
    zeichnen(z, fl);
    int linienpixel = 0;
    for (int y = 0; y < Zeichenflaeche::HOEHE; ++y)
      for (int x = 300; x <= 770; ++x) {
        const Farbe c = fl.bild().pixel(x, y);
        if (std::find(std::begin(linienfarben), std::end(linienfarben), c) == std::end(linienfarben)) continue;
        ++linienpixel;
        ASSERT_EQ(ablesung(z, x, y).rfind("Linienspektrum", 0), 0u)
            << "f_ein position " << e.fein << ", pixel (" << x << ", " << y << ")";
      }
    EXPECT_GT(linienpixel, 0);
  }
}

}  // namespace
