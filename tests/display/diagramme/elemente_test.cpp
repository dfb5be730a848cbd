// Every drawn element of the six panels checked on its own, over a table of
// settings (each signal kind, both colour schemes, the ends of each range).
// The expected places are worked out here from the placement rules, written
// out below in 80-bit arithmetic; nothing is taken from the panel code.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "display/flaeche/rasterflaeche.h"
#include "tests/display/einstellung.h"

namespace {

using R = long double;

// ---------------------------------------------------------------------------
// The placement rules, written out.


// Nearest integer, halves to the even neighbour (the default rounding mode).
int rund(R v) { return static_cast<int>(std::nearbyint(v)); }

// Time panels: value u in the row with base line y_unten, on the 200-pixel span.
int zeit_y(const Zustand& z, int y_unten, R u) {
  return y_unten - rund((u - z.u_min) / (z.u_max - z.u_min) * 200);
}
// Sampling instant k: 15 + truncate(k × T_s / t_max × 250).
int abtast_x(const Zustand& z, int k) { return 15 + static_cast<int>(k * z.T_s / z.t_max * 250); }
// Spectrum panels: column of frequency f, 450 pixels from −f_s to +f_s.
int freq_x(const Zustand& z, R f) { return 305 + rund((f - z.f_min) / (z.f_max - z.f_min) * 450); }
// Height of amplitude A on the span S.
int amp_h(const Zustand& z, R A, int S) { return rund((A - z.A_min) / (z.A_max - z.A_min) * S); }

constexpr int ZEIT_Y_OBEN[3] = {15, 250, 485};  // time rows; y_unten = y_oben + 210
constexpr int SPEK_Y_OBEN[3] = {15, 250, 485};  // spectrum rows; y_unten = y_oben + 190
constexpr int SPEK_SPANNE[3] = {175, 170, 170};
constexpr int SPEK_BESCHRIFTUNG_X[3] = {450, 410, 405};
const char* const SPEK_BESCHRIFTUNG[3] = {
    "[ Zweiseitiges ]  Linienspektrum",
    "[ Zweiseitiges ]  Linienspektrum mit periodischer Wiederholung",
    "[ Zweiseitiges ]  Linienspektrum im Durchlassbereich"};
const char* const SPEK_TITEL[3] = {"U zeitkontinuierlich ( f )", "U zeitdiskret ( f )",
                                   "U rekonstruiert ( f )"};
const char* const ZEIT_TITEL[3] = {"u zeitkontinuierlich (t)", "u zeitdiskret [k]", "u rekonstruiert (t)"};
const char* const ZEIT_BUCHSTABE[3] = {"t", "k", "t"};

constexpr Farbe GRUEN{0, 196, 0}, ROT{255, 0, 0}, SILBER{192, 192, 192}, WEISS{255, 255, 255};

// ---------------------------------------------------------------------------
// The settings.

using Fall = Einstellung;

const Fall FAELLE[] = {
    {"Start", Signalart::eine_frequenz, 1, 50, 3, false, {}},
    {"EineGrenzeUntenSchwarz5Ts", Signalart::eine_frequenz, 16, 1, 0, true, {}},
    {"EineBilderPassieren60Ts", Signalart::eine_frequenz, 12, 50, 4, false, {}},
    {"EineNachBand80Ts", Signalart::eine_frequenz, 5, 80, 5, false, {45, 135}, true},
    {"EineAllesNegativ5Ts", Signalart::eine_frequenz, 2, 20, 0, false, {90}},
    {"Rechteck80kHz120TsSchwarz", Signalart::rechteck_band, 16, 50, 7, true,
     {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
    {"RechteckGrenzeAufLinie10Ts", Signalart::rechteck_band, 1, 1, 1, false, {}},
    {"Dreieck5kHzGrenzeOben20Ts", Signalart::dreieck_band, 1, 80, 2, false,
     {170, 35, 90, 0, 179, 12, 64, 128, 7, 99}},
    {"Dreieck50kHz100TsSchwarz", Signalart::dreieck_band, 10, 30, 6, true, {5, 150, 75}},
};

// ---------------------------------------------------------------------------
// Collects the pixels that differ from what the rules say, and names the
// first few.

class Pruefung {
 public:
  explicit Pruefung(const Bild& b) : b_(b) {}
  Farbe px(int x, int y) const { return b_.pixel(x, y); }
  void gleich(int x, int y, Farbe soll, const std::string& was) {
    if (!(px(x, y) == soll)) melden(x, y, was + " soll " + text(soll));
  }
  void ungleich(int x, int y, Farbe nicht, const std::string& was) {
    if (px(x, y) == nicht) melden(x, y, was + " darf nicht " + text(nicht) + " sein");
  }
  void eines_von(int x, int y, std::initializer_list<Farbe> erlaubt, const std::string& was) {
    const Farbe c = px(x, y);
    for (Farbe e : erlaubt)
      if (c == e) return;
    melden(x, y, was);
  }
  void melden(int x, int y, const std::string& was) {
    if (++anzahl_ <= 12) {
      std::ostringstream s;
      s << "  (" << x << ", " << y << ") ist " << text(px(x, y)) << ": " << was << "\n";
      bericht_ += s.str();
    }
  }
  bool gut() const { return anzahl_ == 0; }
  std::string bericht() const { return std::to_string(anzahl_) + " Abweichungen\n" + bericht_; }
  static std::string text(Farbe c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
  }

 private:
  const Bild& b_;
  int anzahl_ = 0;
  std::string bericht_;
};

// One spectral line as a panel draws it.
struct Strich {
  int x, hoehe;
  Farbe farbe;
  int breite;
};

class Elemente : public ::testing::TestWithParam<Fall> {
 protected:
  void SetUp() override {
    einstellen_und_zeichnen(GetParam(), z, fl);
    vg = z.farbe_vordergrund;
    hg = z.farbe_hintergrund;
    y_null_hoehe = rund((0 - z.u_min) / (z.u_max - z.u_min) * 200);
  }

  // The lines a spectrum panel (0 input, 1 PAM, 2 output) draws, by its rules.
  std::vector<Strich> striche(int panel) const {
    std::vector<Strich> s;
    const auto im_bereich = [&](R f) { return z.f_min <= f && f <= z.f_max; };
    if (panel == 0) {
      const int letzte = z.eine_frequenz ? z.n_linien : 20;
      for (int j = 1; j <= letzte; ++j) {
        const Linie& l = z.spektrum_ein[j];
        if (im_bereich(l.f)) s.push_back({freq_x(z, l.f), amp_h(z, l.A, 175), l.farbe, 1});
      }
    } else if (panel == 1) {
      for (int j = 1; j <= 40; ++j) {
        const Linie& l = z.spektrum_pam[j];
        if (im_bereich(l.f))
          s.push_back({freq_x(z, l.f), amp_h(z, l.A, 170), l.farbe, l.farbe == ROT ? 2 : 1});
      }
    } else {
      for (int j = 1; j <= (z.eine_frequenz ? 10 : 40); ++j) {
        const Linie& l = z.spektrum_pam[j];
        if (!im_bereich(l.f)) continue;
        // Passed strictly below the cutoff, as in the reconstruction.
        const bool durch = std::fabs(l.f) < z.f_sperr;
        Strich st{freq_x(z, l.f), amp_h(z, l.A, 170), z.farbe_linie, 1};
        if (z.eine_frequenz)
          st.farbe = durch ? z.farbe_linie : z.farbe_gesperrt;
        else if (!durch)
          st.farbe = WEISS;
        else if (!(l.farbe == z.farbe_linie))
          st = {st.x, st.hoehe, ROT, 2};
        s.push_back(st);
      }
    }
    // Lines of zero height paint nothing.
    std::erase_if(s, [](const Strich& st) { return st.hoehe == 0; });
    return s;
  }

  // Columns a panel's lines may have painted (each line's column and both
  // neighbours).
  std::set<int> linienspalten(int panel) const {
    std::set<int> s;
    for (const Strich& st : striche(panel))
      for (int d = -1; d <= 1; ++d) s.insert(st.x + d);
    return s;
  }

  // Stop bands of the output spectrum: columns 305 … xl − 1 and xr … 744.
  int xl() const { return freq_x(z, -z.f_sperr); }
  int xr() const { return freq_x(z, z.f_sperr); }
  bool im_sperrband(int x, int y) const {
    if (y < 505 || y > 674) return false;
    return (xl() > 305 && x >= 305 && x < xl()) || (xr() < 745 && x >= xr() && x < 745);
  }
  // What lies under the lines of a spectrum panel: the shading or the background.
  Farbe grund(int panel, int x, int y) const { return panel == 2 && im_sperrband(x, y) ? SILBER : hg; }

  // A text: every pixel that the surface gives the text written at a free
  // place must be in the font colour at (x, y), or covered by one of the
  // colours drawn later over it.
  void text_pruefen(Pruefung& p, int x, int y, const char* text, std::initializer_list<Farbe> darueber = {}) {
    static constexpr int RAND = 20;
    Rasterflaeche frei;
    frei.schriftfarbe = {1, 2, 3};
    frei.TextOut(RAND, RAND, text);
    int tinte = 0;
    for (int ty = 0; ty < 3 * RAND + 40; ++ty)
      for (int tx = 0; tx < 2 * RAND + 600; ++tx) {
        if (!(frei.bild().pixel(tx, ty) == Farbe{1, 2, 3})) continue;
        ++tinte;
        const int bx = x + tx - RAND, by = y + ty - RAND;
        const Farbe c = p.px(bx, by);
        bool gut = c == fl.schriftfarbe;
        for (Farbe d : darueber) gut |= c == d;
        if (!gut) p.melden(bx, by, std::string("Schrift von »") + text + "«");
      }
    EXPECT_GT(tinte, 0) << text;
  }

  Zustand z;
  Rasterflaeche fl;
  Farbe vg, hg;
  int y_null_hoehe = 0;  // height of the zero line above each time panel's base line
};

#define PRUEFUNG_ENDE(p) EXPECT_TRUE(p.gut()) << p.bericht()

// ---------------------------------------------------------------------------
// Frame and separators.

TEST_P(Elemente, FrameLeftAndTopAndTwoPixelSeparators) {
  Pruefung p(fl.bild());
  for (int y = 0; y < Zeichenflaeche::HOEHE; ++y) p.gleich(0, y, vg, "Rahmen links");
  for (int x = 0; x < Zeichenflaeche::BREITE; ++x) p.gleich(x, 0, vg, "Rahmen oben");
  for (int y = 1; y < 235; ++y) p.gleich(Zeichenflaeche::BREITE - 1, y, hg, "kein Rahmen rechts");
  for (int x = 0; x < Zeichenflaeche::BREITE; ++x)
    for (int y : {239, 240, 474, 475}) p.gleich(x, y, vg, "Trennlinie");
  for (int x : {1, 290, 295, 775, 1015})
    for (int y : {238, 241, 473, 476}) p.gleich(x, y, hg, "neben der Trennlinie");
  PRUEFUNG_ENDE(p);
}

// ---------------------------------------------------------------------------
// Time panels.

TEST_P(Elemente, TimeAxesWithArrowheads) {
  Pruefung p(fl.bild());
  for (int zeile = 0; zeile < 3; ++zeile) {
    const int y_oben = ZEIT_Y_OBEN[zeile], y_unten = y_oben + 210, y0 = y_unten - y_null_hoehe;
    // Horizontal axis along the zero line, 10 … 280; the data cover 13 … 267.
    for (int x = 10; x <= 12; ++x) p.gleich(x, y0, vg, "Zeitachse");
    for (int x = 268; x <= 280; ++x) p.gleich(x, y0, vg, "Zeitachse");
    for (int d = 1; d <= 5; ++d) {
      p.gleich(280 - d, y0 + d, vg, "unterer Pfeilstrich");
      p.gleich(280 - d, y0 - d, vg, "oberer Pfeilstrich");
    }
    p.gleich(274, y0 + 6, hg, "Ende des unteren Pfeilstrichs bleibt frei");
    p.gleich(274, y0 - 6, hg, "Ende des oberen Pfeilstrichs bleibt frei");
    p.gleich(280, y0 + 1, hg, "neben der Spitze");
    p.gleich(280, y0 - 1, hg, "neben der Spitze");
    p.gleich(281, y0, hg, "hinter der Spitze");
    // Vertical axis at x = 15 up to the tip at y_oben, above the data rows and
    // the impulse tips 2 pixels over them.
    for (int y = y_oben; y <= y_unten - 203; ++y) p.gleich(15, y, vg, "senkrechte Zeitachse");
    for (int y = y_oben + 6; y <= y_unten - 203; ++y) {
      p.gleich(14, y, hg, "links der senkrechten Achse");
      p.gleich(16, y, hg, "rechts der senkrechten Achse");
    }
    p.gleich(15, y_oben - 1, hg, "über der Spitze");
    for (int d = 1; d <= 5; ++d) {
      p.gleich(15 - d, y_oben + d, vg, "linker Pfeilstrich");
      p.gleich(15 + d, y_oben + d, vg, "rechter Pfeilstrich");
    }
    p.gleich(9, y_oben + 6, hg, "Ende des linken Pfeilstrichs bleibt frei");
    p.gleich(21, y_oben + 6, hg, "Ende des rechten Pfeilstrichs bleibt frei");
  }
  PRUEFUNG_ENDE(p);
}

// The input and output curves: a 3-pixel pen through all 251 grid points, in
// their own colours, on top of everything else in their panels.
TEST_P(Elemente, InputAndOutputCurvesThreePixelsWide) {
  Pruefung p(fl.bild());
  const struct {
    int y_unten;
    const Tabelle<Real, 0, 300>& u;
    Farbe farbe;
    const char* name;
  } kurven[] = {{225, z.u_kont, z.farbe_ein, "Eingangskurve"}, {695, z.u_rekon, GRUEN, "Ausgangskurve"}};
  for (const auto& k : kurven) {
    int y_min = 1 << 30, x_min = 0, y_max = -1, x_max = 0;
    for (int i = 0; i <= 250; ++i) {
      const int x = 15 + i, y = zeit_y(z, k.y_unten, k.u[i]);
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) p.gleich(x + dx, y + dy, k.farbe, k.name);
      if (y < y_min) y_min = y, x_min = x;
      if (y > y_max) y_max = y, x_max = x;
    }
    p.ungleich(x_min, y_min - 2, k.farbe, std::string(k.name) + ": über dem höchsten Punkt");
    p.ungleich(x_max, y_max + 2, k.farbe, std::string(k.name) + ": unter dem tiefsten Punkt");
    p.ungleich(12, zeit_y(z, k.y_unten, k.u[0]), k.farbe, std::string(k.name) + ": links vom Anfang");
    p.ungleich(268, zeit_y(z, k.y_unten, k.u[250]), k.farbe, std::string(k.name) + ": rechts vom Ende");
  }
  PRUEFUNG_ENDE(p);
}

// PAM panel: an impulse from the zero line to each sample with a 5 × 5 tip,
// under the thin input curve in the foreground colour.
TEST_P(Elemente, ImpulsesTheirTipsAndTheThinInputCurveOverThem) {
  Pruefung p(fl.bild());
  const int y_unten = 460, y0 = y_unten - y_null_hoehe;
  const bool einzeln = z.n_abtast <= 40;  // impulses at least 6 pixels apart
  for (int k = 0; k <= z.n_abtast; ++k) {
    const int x = abtast_x(z, k), y = zeit_y(z, y_unten, z.u_abtast[k]);
    for (int dx = -2; dx <= 2; ++dx)
      for (int dy = -2; dy <= 2; ++dy) p.eines_von(x + dx, y + dy, {z.farbe_pam, vg}, "Spitze des Impulses");
    for (int yy = std::min(y, y0); yy <= std::max(y, y0); ++yy)
      for (int dx = -1; dx <= 1; ++dx) p.eines_von(x + dx, yy, {z.farbe_pam, vg}, "Impuls");
    if (!einzeln) continue;
    for (int yy = std::min(y, y0) - 2; yy <= std::max(y, y0) + 2; ++yy) {
      p.ungleich(x - 3, yy, z.farbe_pam, "links neben dem Impuls");
      p.ungleich(x + 3, yy, z.farbe_pam, "rechts neben dem Impuls");
    }
    // Between the tip and the round end at the zero line the impulse is 3 wide.
    const int oben = std::min(y, y0), unten = std::max(y, y0);
    for (int yy = oben + 3; yy <= unten - 3; ++yy) {
      p.ungleich(x - 2, yy, z.farbe_pam, "Impuls breiter als 3");
      p.ungleich(x + 2, yy, z.farbe_pam, "Impuls breiter als 3");
    }
  }
  // The thin curve: every segment paints its start point.
  for (int i = 0; i < 250; ++i) p.gleich(15 + i, zeit_y(z, y_unten, z.u_kont[i]), vg, "dünne Eingangskurve");
  PRUEFUNG_ENDE(p);
}

TEST_P(Elemente, TimePanelTexts) {
  Pruefung p(fl.bild());
  const Farbe darueber[3] = {z.farbe_ein, z.farbe_pam, GRUEN};
  for (int zeile = 0; zeile < 3; ++zeile) {
    const int y_oben = ZEIT_Y_OBEN[zeile], y0 = y_oben + 210 - y_null_hoehe;
    text_pruefen(p, 274, y0 + 7, ZEIT_BUCHSTABE[zeile]);
    text_pruefen(p, 30, y_oben - 4, ZEIT_TITEL[zeile], {darueber[zeile]});
  }
  PRUEFUNG_ENDE(p);
}

// ---------------------------------------------------------------------------
// Spectrum panels.

std::vector<int> strichspalten(const Zustand& z) {
  std::vector<int> s;
  for (int i = -10; i <= 10; ++i) s.push_back(freq_x(z, (i * 0.1L) * z.f_s));
  return s;
}

TEST_P(Elemente, SpectrumAxesArrowheadsAndTicks) {
  Pruefung p(fl.bild());
  const std::vector<int> ticks = strichspalten(z);
  const std::set<int> tick_set(ticks.begin(), ticks.end());
  for (int panel = 0; panel < 3; ++panel) {
    const int y_oben = SPEK_Y_OBEN[panel], y_unten = y_oben + 190;
    const std::set<int> belegt = linienspalten(panel);
    // Frequency axis 300 … 770 under the lines.
    for (int x = 300; x <= 770; ++x)
      if (!belegt.count(x)) p.gleich(x, y_unten, vg, "Frequenzachse");
    for (int d = 1; d <= 5; ++d) {
      p.gleich(770 - d, y_unten + d, vg, "unterer Pfeilstrich");
      p.gleich(770 - d, y_unten - d, vg, "oberer Pfeilstrich");
    }
    p.gleich(764, y_unten - 6, hg, "Ende des oberen Pfeilstrichs bleibt frei");
    p.gleich(770, y_unten - 1, hg, "neben der Spitze");
    p.gleich(770, y_unten + 1, hg, "neben der Spitze");
    p.gleich(771, y_unten, hg, "hinter der Spitze");
    p.gleich(299, y_unten, hg, "vor der Frequenzachse");
    // Ticks paint y_unten − 3 … y_unten + 3: below the axis nothing else but
    // the vertical axis and the lower arrow stroke lies there.
    for (int x = 296; x <= 775; ++x) {
      for (int y = y_unten + 1; y <= y_unten + 3; ++y) {
        if (y == y_unten + 1 && belegt.count(x)) continue;  // a wide line's round end may reach here
        const bool pfeil = x == 770 - (y - y_unten);
        p.gleich(x, y, tick_set.count(x) || pfeil ? vg : hg, "Strich unter der Achse");
      }
      p.gleich(x, y_unten + 4, x == 766 ? vg : hg, "unter den Strichen");
    }
    for (int x : ticks) {
      if (belegt.count(x)) continue;
      for (int y = y_unten - 3; y < y_unten; ++y)
        p.gleich(x, y, im_sperrband(x, y) && panel == 2 ? SILBER : vg, "Strich über der Achse");
      if (x != 530) p.gleich(x, y_unten - 4, grund(panel, x, y_unten - 4), "über dem Strich");
    }
    // Amplitude axis at the column of frequency 0, from y_unten + 3 up to y_oben.
    const int x0 = freq_x(z, 0);
    EXPECT_EQ(x0, 530);
    for (int y = y_oben; y <= y_unten + 3; ++y) p.gleich(x0, y, vg, "Amplitudenachse");
    p.gleich(x0, y_oben - 1, hg, "über der Spitze");
    p.gleich(x0, y_unten + 4, hg, "unter der Amplitudenachse");
    for (int d = 1; d <= 5; ++d) {
      p.gleich(x0 - d, y_oben + d, vg, "linker Pfeilstrich");
      p.gleich(x0 + d, y_oben + d, vg, "rechter Pfeilstrich");
    }
    p.gleich(x0 - 6, y_oben + 6, hg, "Ende des linken Pfeilstrichs bleibt frei");
    p.gleich(x0 + 6, y_oben + 6, hg, "Ende des rechten Pfeilstrichs bleibt frei");
    for (int y = y_oben + 7; y <= y_oben + 13; ++y) {
      p.gleich(x0 - 1, y, hg, "links der Amplitudenachse");
      p.gleich(x0 + 1, y, hg, "rechts der Amplitudenachse");
    }
  }
  PRUEFUNG_ENDE(p);
}

TEST_P(Elemente, SpectrumTexts) {
  Pruefung p(fl.bild());
  const char* const marken[5] = {"-1.00", "-0.50", "0.00", "0.50", "1.00"};
  const R frequenzen[5] = {-z.f_s, -0.5L * z.f_s, 0, 0.5L * z.f_s, z.f_s};
  for (int panel = 0; panel < 3; ++panel) {
    const int y_oben = SPEK_Y_OBEN[panel], y_unten = y_oben + 190;
    text_pruefen(p, 746, y_unten + 17, "f / f s");
    text_pruefen(p, SPEK_BESCHRIFTUNG_X[panel], y_unten + 17, SPEK_BESCHRIFTUNG[panel]);
    text_pruefen(p, 545, y_oben - 3, SPEK_TITEL[panel]);
    for (int m = 0; m < 5; ++m) text_pruefen(p, freq_x(z, frequenzen[m]) - 13, y_unten + 5, marken[m]);
  }
  PRUEFUNG_ENDE(p);
}

// Each line whose pixels are its own: its colour up its whole height and
// nothing beyond its end. A line with no other within 3 columns is also
// checked for its width: 1 pixel, or 2 for the image lines (the column and
// one neighbour; which neighbour is the surface's business).
TEST_P(Elemente, SpectralLinesColourWidthAndHeight) {
  Pruefung p(fl.bild());
  int geprueft = 0;
  for (int panel = 0; panel < 3; ++panel) {
    const int y_unten = SPEK_Y_OBEN[panel] + 190;
    const std::vector<Strich> alle = striche(panel);
    for (std::size_t a = 0; a < alle.size(); ++a) {
      const Strich& s = alle[a];
      bool allein = true, eigene_spalte = true;
      for (std::size_t b = 0; b < alle.size(); ++b) {
        if (b == a) continue;
        const int abstand = std::abs(alle[b].x - s.x);
        allein &= abstand > 3;
        eigene_spalte &= abstand > (alle[b].breite > 1 ? 1 : 0);
      }
      const std::string was = "Linie in Panel " + std::to_string(panel) + " bei x " + std::to_string(s.x);
      const int spitze = y_unten - s.hoehe;
      if (s.breite == 1 && eigene_spalte) {
        ++geprueft;
        for (int y = spitze + 1; y <= y_unten; ++y) p.gleich(s.x, y, s.farbe, was);
        p.gleich(s.x, spitze, grund(panel, s.x, spitze), was + ": Endpunkt bleibt frei");
        if (!allein) continue;
        for (int x : {s.x - 1, s.x + 1}) {
          if (x == 530) continue;  // the amplitude axis
          for (int y = spitze + 1; y <= y_unten - 4; ++y) p.gleich(x, y, grund(panel, x, y), was + ": daneben");
        }
      } else if (s.breite == 2 && allein) {
        ++geprueft;
        for (int y = spitze; y <= y_unten; ++y) p.gleich(s.x, y, s.farbe, was);
        int voll = 0, frei = 0;
        for (int x : {s.x - 1, s.x + 1}) {
          bool ganz = true, leer = true;
          for (int y = spitze + 1; y <= y_unten - 4; ++y) {
            const Farbe c = p.px(x, y);
            ganz &= c == s.farbe;
            leer &= c == grund(panel, x, y);
          }
          voll += ganz;
          frei += leer;
        }
        if (voll != 1 || frei != 1) p.melden(s.x, spitze, was + ": nicht genau 2 Pixel breit");
        p.gleich(s.x, spitze - 2, grund(panel, s.x, spitze - 2), was + ": über dem Ende");
      }
    }
  }
  // Every setting has some line standing apart; a test that checks nothing
  // would hide a fault.
  EXPECT_GT(geprueft, 0);
  PRUEFUNG_ENDE(p);
}

// The stop bands of the output spectrum: silver over 305 … x(−f_sperr) − 1 and
// x(f_sperr) … 744, rows 505 … 674, under the lines and over the ticks.
TEST_P(Elemente, StopBandShadingAndWhereItEnds) {
  Pruefung p(fl.bild());
  const std::set<int> belegt = linienspalten(2);
  for (int x = 296; x <= 775; ++x) {
    if (belegt.count(x) || x == 530) continue;
    for (int y : {504, 505, 506, 590, 671, 674}) {
      Farbe soll = im_sperrband(x, y) ? SILBER : hg;
      if (y >= 670 && x == 770 - (675 - y)) soll = vg;  // the upper arrow stroke of the frequency axis
      if (y >= 672 && !im_sperrband(x, y)) {
        const std::vector<int> t = strichspalten(z);
        if (std::find(t.begin(), t.end(), x) != t.end()) soll = vg;  // tick outside the bands
      }
      p.gleich(x, y, soll, "Sperrband");
    }
  }
  // Both bands exist for every cutoff the controls allow.
  EXPECT_GT(xl(), 305);
  EXPECT_LT(xr(), 745);
  PRUEFUNG_ENDE(p);
}

INSTANTIATE_TEST_SUITE_P(Einstellungen, Elemente, ::testing::ValuesIn(FAELLE),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
