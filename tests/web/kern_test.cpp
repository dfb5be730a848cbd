#include <gtest/gtest.h>

#include <emscripten/emscripten.h>

#include <cstring>

// The page's functions of the module (web/schnittstelle.cpp), read the way
// the page reads them: UTF8ToString and node's own JSON.parse.
extern "C" {
char* mr_puffer(int n);
const char* mr_adresse_lesen(const char* adresse);
const char* mr_adresse_schreiben(int art, int fein, int fsperr, int tmax, int weiss);
const char* mr_optionen();
const char* mustrolan_text(const char* name);
const char* mr_bedienelemente();
void mr_einstellen(int art, int fein, int fsperr, int tmax, int weiss);
void mr_phase(int j, int grad);
int mr_zeichnen();
const char* mr_ablesung_nahe(int x, int y, int radius);
int mr_geraetebefehle_gebiet(double k, int links, int oben, int rechts, int unten, double mindestschrift);
const double* mr_geraetebefehlsdaten();
const char* mr_befehlstext(int i);
const int* mr_diagrammgebiete();
void mr_kontrast(int an);
int mr_diagrammwahl(int d, int i, int taste);
const char* mr_meldung_nach(int art, int kontrast);
}

#include <set>
#include <string>
#include <vector>

#include "display/hilfe.h"

namespace {
// The start-up setting (5 kHz cosine, f_sperr 50.5 kHz, 40 T_s, phases 0) or
// another, redrawn.
void stellen(int art = 0, int fein = 1, int fsperr = 50, int tmax = 3) {
  for (int j = 1; j <= 10; ++j) mr_phase(j, 0);
  mr_einstellen(art, fein, fsperr, tmax, 1);
  mr_zeichnen();
}
}  // namespace

// The controls' table: the Tab order, the time range's values and entries,
// a page's own tooltip.
TEST(Schnittstelle, TabelleDerBedienelemente) {
  const char* bdruck = "Lädt ein Bild der Diagramme als nächste freie Datei MUSTROLAN01.BMP … MUSTROLAN99.BMP herunter.";
  EXPECT_EQ(EM_ASM_INT({
              const d = JSON.parse(UTF8ToString($0));
              const reihe = d.bedienelemente.filter((r) => r.tab > 0).sort((a, b) => a.tab - b.tab).map((r) => r.name);
              if (reihe.join() !== "Bende,Bdruck,B_hintergrund,RG_ein,SB_fein,B_phi,SB_fsperr,CB_tmax,Memo1,Diagramme")
                return 1;
              const tmax = d.einstellungen.find((e) => e.name === "t-max");
              if (tmax.werte.join() !== "5,10,20,40,60,80,100,120" || tmax.erste !== 0 || tmax.start !== "40") return 2;
              const cb = d.bedienelemente.find((r) => r.name === "CB_tmax");
              if (cb.eintraege[0] !== "    5 Ts" || cb.eintraege[7] !== "120 Ts") return 3;
              if (d.bedienelemente.find((r) => r.name === "Bdruck").kurzinfo !== UTF8ToString($1)) return 4;
              if (d.bedienelemente.find((r) => r.name === "RG_ein").kurzinfo !== null) return 5;
              return 0;
            }, mr_bedienelemente(), bdruck),
            0);
}

// The address through the settings' grammar: good keys taken, each bad one
// with its line, the rest at the start setting; written back for positions.
TEST(Schnittstelle, Adresse) {
  const char* adresse = "#signal=dreieck&f-ein=7&f-sperr=30%2C5&phasen=10,20&schwarz";
  char* puffer = mr_puffer(static_cast<int>(std::strlen(adresse)));
  std::memcpy(puffer, adresse, std::strlen(adresse));
  const char* zeile = "f-ein: »7« ist nicht erlaubt; erlaubt sind 5, 10, 15 … 80 (kHz)";
  EXPECT_EQ(EM_ASM_INT({
              const e = JSON.parse(UTF8ToString($0));
              if (e.signal !== 2 || e["f-ein"] !== 1 || e["f-sperr"] !== 30 || e["t-max"] !== 3) return 1;
              if (e.phasen.join() !== "10,20,0,0,0,0,0,0,0,0" || e.schwarz !== true) return 2;
              if (e.fehler.length !== 1 || e.fehler[0] !== UTF8ToString($1)) return 3;
              return 0;
            }, mr_adresse_lesen(puffer), zeile),
            0);
  for (int j = 1; j <= 10; ++j) mr_phase(j, j == 2 ? 45 : 0);
  EXPECT_STREQ(mr_adresse_schreiben(1, 16, 1, 7, 0),
               "#signal=rechteck&f-ein=80&f-sperr=1.5&t-max=120&phasen=0,45,0,0,0,0,0,0,0,0&schwarz");
  mr_einstellen(1, 16, 1, 7, 0);
  EXPECT_STREQ(mr_optionen(), "--signal rechteck --f-ein 80 --f-sperr 1.5 --t-max 120 --phasen 0,45 --schwarz");
}

TEST(Schnittstelle, TextNachName) {
  EXPECT_STREQ(mustrolan_text("bedienung.label15"), "0 <=   t   <= ");
  EXPECT_STREQ(mustrolan_text("bedienung.gibt_es_nicht"), "");
}

// A tap's readout: the element nearest the point within the radius. Lines at
// start-up (worked out by hand as in tests/display/ablesung_test.cpp): input
// +5 kHz at column 541 and −5 kHz at 519, rows 31 … 205; the output's 95 kHz
// image at 743 … 744, rows 505 … 675, in the right stop band 644 … 744. The
// input panel's readout rows 23 … 227; grid point i at column 15 + i, 1.6 µs
// apart; u = cos(2π · 5 kHz · t).
TEST(Schnittstelle, AblesungNahe) {
  struct Fall {
    int x, y, radius;
    const char* text;
  };
  const Fall faelle[] = {
      {549, 120, 10,  // 8 columns right of +5 kHz
       "Linienspektrum des Eingangssignals\n\n"
       "f = 5 kHz = 0.05 f_s, Amplitude 1\n"
       "Basisbandlinie der Komponente 1 (f_1 = 5 kHz)"},
      {528, 120, 10,  // between the two, 9 from −5 kHz, 13 from +5 kHz
       "Linienspektrum des Eingangssignals\n\n"
       "f = \u22125 kHz = \u22120.05 f_s, Amplitude 1\n"
       "Basisbandlinie der Komponente 1 bei \u2212f_1 (f_1 = 5 kHz)"},
      {549, 120, 6, ""},  // the same tap with a smaller radius: nothing (542 beside the line is 7 away)
      {737, 600, 10,  // in the stop band, 6 columns left of the image: the line wins
       "Linienspektrum des rekonstruierten Signals\n\n"
       "f = 95 kHz = 0.95 f_s, Amplitude 1\n"
       "Spiegellinie der Komponente 1 neben +f_s: f_s \u2212 f_1 = 100 \u2212 5 = 95 kHz\n"
       "vom Tiefpass gesperrt: |f| = 95 kHz \u2265 f_sperr = 50.5 kHz"},
      {700, 600, 10,  // the stop band itself, no line within 10
       "Sperrbereich des idealen Tiefpasses\n"
       "f = 50.5 kHz \u2026 100 kHz (|f| \u2265 f_sperr = 50.5 kHz)"},
      {100, 15, 10,  // 8 rows above the input panel's readout: grid point 85 at row 23
       "u zeitkontinuierlich (t), Gitterpunkt 85\n"
       "t = 136 \u00b5s = 13.6 T_s\n"
       "u = \u22120.4258"},
      {700, 100, 10, ""},  // an empty stretch of the input spectrum
  };
  stellen();
  for (const Fall& f : faelle)
    EXPECT_STREQ(mr_ablesung_nahe(f.x, f.y, f.radius), f.text) << "at (" << f.x << ", " << f.y << ") r " << f.radius;
}

// The six plots' rectangles: rows parted at the separators (rows 239 … 240
// and 474 … 475), columns at 290, the frame's left and top edge left out.
TEST(Schnittstelle, Diagrammgebiete) {
  const int soll[24] = {1, 1, 290, 239,   290, 1, 780, 239,   1, 241, 290, 474,
                        290, 241, 780, 474, 1, 476, 290, 706, 290, 476, 780, 706};
  const int* ist = mr_diagrammgebiete();
  for (int i = 0; i < 24; ++i) EXPECT_EQ(ist[i], soll[i]) << "value " << i;
}

namespace {
struct Schrift {
  std::string text;
  double x, grundlinie, rechts, groesse;
};
// The texts of the last device operations (art 3).
std::vector<Schrift> schriften(int n) {
  std::vector<Schrift> s;
  const double* d = mr_geraetebefehlsdaten();
  for (int i = 0; i < n; ++i, d += 8)
    if (d[0] == 3) s.push_back({mr_befehlstext(static_cast<int>(d[7])), d[1], d[2], d[3], d[6]});
  return s;
}
const Schrift* finden(const std::vector<Schrift>& s, const std::string& text) {
  for (const Schrift& t : s)
    if (t.text == text) return &t;
  return nullptr;
}
}  // namespace

// One plot's rectangle on a device of its own: the input spectrum [290, 780)
// × [1, 239). Its title "U zeitkontinuierlich ( f )" stands at (545, 12), its
// axis caption "f / f s" at (746, 222): at (255, 11) and (456, 221) in the
// rectangle, the baseline 11 pixels below; no operation of another plot. With
// texts at least 20 pixels high the caption's cell (221 … 240) would cross the
// bottom (238): it moves up to end there.
TEST(Schnittstelle, GeraetebefehleEinesGebiets) {
  stellen();
  const std::vector<Schrift> klein = schriften(mr_geraetebefehle_gebiet(1, 290, 1, 780, 239, 0));
  const Schrift* titel = finden(klein, "U zeitkontinuierlich ( f )");
  const Schrift* f = finden(klein, "f / f s");
  ASSERT_TRUE(titel && f);
  EXPECT_EQ(titel->x, 255);
  EXPECT_EQ(titel->grundlinie, 22);
  EXPECT_EQ(titel->groesse, 11);
  EXPECT_EQ(titel->rechts, 490);
  EXPECT_EQ(f->x, 456);
  EXPECT_EQ(f->grundlinie, 232);
  EXPECT_EQ(finden(klein, "u zeitkontinuierlich (t)"), nullptr);  // the time panel's title
  const std::vector<Schrift> gross = schriften(mr_geraetebefehle_gebiet(1, 290, 1, 780, 239, 20));
  titel = finden(gross, "U zeitkontinuierlich ( f )");
  f = finden(gross, "f / f s");
  ASSERT_TRUE(titel && f);
  EXPECT_EQ(titel->grundlinie, 31);
  EXPECT_EQ(titel->groesse, 20);
  EXPECT_EQ(f->grundlinie, 238);
}

// Far coarser than designed (0.3 device pixels per designed pixel), the
// rectangular band at 80 kHz still shows its 20 input lines: components at
// 8, 16 … 80 kHz and their negatives, 8 kHz = 18 designed columns apart
// (450 columns for 200 kHz), so 5.4 device pixels here; each a field of the
// input lines' colour (0, 0, 255) at least one device pixel wide and high,
// each at a column of its own.
TEST(Schnittstelle, GeraetebefehleGroeberAlsEntworfen) {
  stellen(1, 16, 80, 3);
  const int n = mr_geraetebefehle_gebiet(0.3, 290, 1, 780, 239, 0);
  const double* d = mr_geraetebefehlsdaten();
  std::set<double> spalten;
  for (int i = 0; i < n; ++i, d += 8)
    if (d[0] == 1 && d[5] == 0x0000FF) {
      EXPECT_GE(d[3] - d[1], 1);
      EXPECT_GE(d[4] - d[2], 1);
      spalten.insert(d[1]);
    }
  EXPECT_EQ(spalten.size(), 20u);
}

// The page's help names the sweep's keys of the key table's page column, as
// the page binds them: D, S, and minus and plus for the pace.
TEST(Schnittstelle, HilfeDerSeiteNenntDieTastenDesDurchlaufs) {
  const std::string seite = hilfe_html(Zustand{}, false, Hilfeziel::seite);
  for (const char* zeile : {"<tr><td><b>D</b></td><td>Durchlauf von f ein starten und anhalten</td></tr>",
                            "<tr><td><b>S</b></td><td>Durchlauf von f sperr starten und anhalten</td></tr>",
                            "<tr><td><b>Minus, Plus</b></td><td>Durchlauf langsamer, schneller</td></tr>"})
    EXPECT_NE(seite.find(zeile), std::string::npos) << zeile;
}

// The high-contrast scheme travels with the setting: in the address and in
// the desktop's command line of a figure.
TEST(Schnittstelle, Kontrast) {
  stellen();
  mr_kontrast(1);
  EXPECT_STREQ(mr_adresse_schreiben(0, 1, 50, 3, 1),
               "#signal=eine&f-ein=5&f-sperr=50.5&t-max=40&phasen=0,0,0,0,0,0,0,0,0,0&kontrast");
  EXPECT_STREQ(mr_optionen(), "--signal eine --f-ein 5 --f-sperr 50.5 --t-max 40 --phasen 0 --kontrast");
  EXPECT_STREQ(mr_meldung_nach(3, 1), "Hoher Kontrast, heller Hintergrund.");
  mr_kontrast(0);
  EXPECT_STREQ(mr_optionen(), "--signal eine --f-ein 5 --f-sperr 50.5 --t-max 40 --phasen 0");
  const char* adresse = "#kontrast";
  char* puffer = mr_puffer(static_cast<int>(std::strlen(adresse)));
  std::memcpy(puffer, adresse, std::strlen(adresse));
  EXPECT_EQ(EM_ASM_INT({ return JSON.parse(UTF8ToString($0)).kontrast === true; }, mr_adresse_lesen(puffer)), 1);
}

// The keys of the plots at start-up (251 grid points, 41 samples, 2 input
// lines): Up stays at the first plot, Page Down from the plot as a whole
// goes to the tenth element, End to the last, Down leaves the element.
TEST(Schnittstelle, Diagrammwahl) {
  stellen();
  const auto wahl = [](int d, int i) { return d * 1000000 + i + 1; };
  EXPECT_EQ(mr_diagrammwahl(0, -1, 0), wahl(0, -1));         // hoch
  EXPECT_EQ(mr_diagrammwahl(0, -1, 5), wahl(0, 9));          // Bild ab
  EXPECT_EQ(mr_diagrammwahl(0, 9, 5), wahl(0, 19));
  EXPECT_EQ(mr_diagrammwahl(0, 5, 4), wahl(0, 0));           // Bild auf
  EXPECT_EQ(mr_diagrammwahl(1, -1, 7), wahl(1, 40));         // Ende
  EXPECT_EQ(mr_diagrammwahl(1, 40, 3), wahl(1, 40));         // rechts am Ende
  EXPECT_EQ(mr_diagrammwahl(1, 40, 1), wahl(2, -1));         // runter
  EXPECT_EQ(mr_diagrammwahl(3, -1, 2), wahl(3, 0));          // links
  EXPECT_EQ(mr_diagrammwahl(3, 7, -1), wahl(3, 1));          // nur gehalten
  EXPECT_EQ(mr_diagrammwahl(5, -1, 1), wahl(5, -1));
}
