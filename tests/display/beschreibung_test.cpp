// The plots in spoken words. Every expected text below is written out by hand
// from the rules: a line at f_i has images at ±(f_s − f_i); the low-pass
// passes |f| < f_sperr; f_sperr = (position + 0.5) kHz, f_ein = 5 kHz ×
// position; aliasing means an image at or below f_s/2 = 50 kHz.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "display/ablesung.h"
#include "display/beschreibung.h"
#include "display/sprechtext.h"
#include "signal/berechnen.h"
#include "signal/einstellungen.h"

namespace {

// A named setting given as control positions: fein picks the input frequency at 5 kHz per step,
// fsperr the cutoff at position + 0.5 kHz, tmax an index into the time ranges.
struct Lage {
  const char* name;
  Signalart art;
  int fein, fsperr, tmax;  // SB_fein, SB_fsperr, CB_tmax index
};

// Applies the four settings and then berechnen, so the returned state already holds the computed
// curves and lines that the descriptions, elements and u_rekon/u_kont comparisons below read; a
// state taken before berechnen would not.
Zustand eingestellt(const Lage& l) {
  Zustand z;
  signalart_setzen(z, l.art);
  f_ein_setzen(z, l.fein);
  f_sperr_setzen(z, l.fsperr);
  t_max_setzen(z, l.tmax);
  berechnen(z);
  return z;
}

constexpr Signalart EINE = Signalart::eine_frequenz, RECHTECK = Signalart::rechteck_band,
                    DREIECK = Signalart::dreieck_band;

// ---- Readouts for a German voice ----

struct Umschrift {
  // Text as the screen shows it, with symbols, units, decimal points and line breaks.
  const char* bildschirm;
  // The same text as a German voice should read it.
  const char* gesprochen;
};

class Sprechtext : public testing::TestWithParam<Umschrift> {};

// Each case is one readout line, checked in isolation against its spoken form.
TEST_P(Sprechtext, SpellsOutUnitsSymbolsAndDecimalCommas) {
  EXPECT_EQ(sprechtext(GetParam().bildschirm), GetParam().gesprochen);
}

// A double line break after a heading becomes ". " and a single one ", "; kHz, µs and T_s become
// Kilohertz, Mikrosekunden and Abtastperioden; 50.5 becomes 50,5; |f| reads "Betrag von f", [k]
// and (t) read "von k" and "von t", and … reads "bis".
INSTANTIATE_TEST_SUITE_P(
    Zeilen, Sprechtext,
    testing::Values(
        Umschrift{"Linienspektrum des Eingangssignals\n\nf = \u22125 kHz = \u22120.05 f_s, Amplitude 1",
                  "Linienspektrum des Eingangssignals. f gleich minus 5 Kilohertz gleich minus 0,05 f s, "
                  "Amplitude 1"},
        Umschrift{"vom Tiefpass gesperrt: |f| = 95 kHz \u2265 f_sperr = 50.5 kHz",
                  "vom Tiefpass gesperrt: Betrag von f gleich 95 Kilohertz größer oder gleich f sperr gleich "
                  "50,5 Kilohertz"},
        Umschrift{"vom Tiefpass durchgelassen: |f| = 5 kHz < f_sperr = 50.5 kHz",
                  "vom Tiefpass durchgelassen: Betrag von f gleich 5 Kilohertz kleiner als f sperr gleich 50,5 "
                  "Kilohertz"},
        Umschrift{"u zeitdiskret [k], Gitterpunkt 3\nt = 4.8 \u00b5s = 0.48 T_s",
                  "u zeitdiskret von k, Gitterpunkt 3, t gleich 4,8 Mikrosekunden gleich 0,48 Abtastperioden"},
        Umschrift{"Impuls k = 2 bei t = 20 \u00b5s: u[2] = 0.3090",
                  "Impuls k gleich 2 bei t gleich 20 Mikrosekunden: u von 2 gleich 0,3090"},
        Umschrift{"u rekonstruiert (t), Gitterpunkt 0", "u rekonstruiert von t, Gitterpunkt 0"},
        Umschrift{"Spiegellinie der Komponente 1 neben +f_s: f_s \u2212 f_1 = 100 \u2212 5 = 95 kHz",
                  "Spiegellinie der Komponente 1 neben plus f s: f s minus f 1 gleich 100 minus 5 gleich 95 "
                  "Kilohertz"},
        Umschrift{"Sperrbereich des idealen Tiefpasses\nf = 50.5 kHz \u2026 100 kHz",
                  "Sperrbereich des idealen Tiefpasses, f gleich 50,5 Kilohertz bis 100 Kilohertz"}));

// Small negatives that round to zero lose their sign, so −0.0001 reads "0" and not "minus 0";
// whole numbers get no decimals; sprech_khz takes hertz, so −95000 reads "minus 95 Kilohertz".
TEST(Sprechzahl, GermanDecimalsAndSpokenMinus) {
  EXPECT_EQ(sprechzahl(50.5L), "50,5");
  EXPECT_EQ(sprechzahl(40), "40");
  EXPECT_EQ(sprechzahl(-0.25L), "minus 0,25");
  EXPECT_EQ(sprechzahl(-0.0001L), "0");
  EXPECT_EQ(sprech_khz(-95000), "minus 95 Kilohertz");
}

// ---- Dialog texts, as a voice reads them ----

class Dialogtext : public testing::TestWithParam<Umschrift> {};

// dialog_sprechtext reworks the message boxes' text rather than readout lines.
TEST_P(Dialogtext, ReadsAsWords) { EXPECT_EQ(dialog_sprechtext(GetParam().bildschirm), GetParam().gesprochen); }

INSTANTIATE_TEST_SUITE_P(
    Zeilen, Dialogtext,
    testing::Values(
        Umschrift{"Möchten Sie die aktuelle Bildschirm- Anzeige\n\n  wirklich als  BITMAP- DATEI  abspeichern ?\n\n"
                  "              [ Dateigröße ca. 5 MB ] \n\n",
                  "Möchten Sie die aktuelle Bildschirm-Anzeige wirklich als Bitmap-Datei abspeichern? "
                  "(Dateigröße ca. 5 MB)"},
        Umschrift{" Die Bildschirm- Anzeige kann  N I C H T  gespeichert werden.",
                  "Die Bildschirm-Anzeige kann nicht gespeichert werden."},
        Umschrift{"als Datei  >>MUSTROLAN07.BMP<<  abgespeichert.",
                  "als Datei \u201eMUSTROLAN07.BMP\u201c abgespeichert."},
        Umschrift{"im Verzeichnis mit MUSTROLAN", "im Verzeichnis mit Mustrolan"},
        Umschrift{"Die Datei a.png konnte nicht geschrieben werden:\nPermission denied",
                  "Die Datei a.png konnte nicht geschrieben werden: Permission denied"}));

// ---- What each plot says ----

const Lage START{"start", EINE, 1, 50, 3};         // 5 kHz, f_sperr 50.5 kHz, 40 T_s
// 12 × 5 kHz = 60 kHz; its image lies at 100 − 60 = 40 kHz, below 50.5 kHz.
const Lage ALIAS{"alias", EINE, 12, 50, 3};        // 60 kHz: image at 40 kHz passes
// Cutoff 2 + 0.5 = 2.5 kHz, so both lines at ±5 kHz lie at or above it.
const Lage ZU_ENG{"zu eng", EINE, 1, 2, 3};        // f_sperr 2.5 kHz stops ±5 kHz
// 6 × 5 = 30 kHz, images at ±(100 − 30) = ±70 kHz, under the 80.5 kHz cutoff; index 4 is 60 T_s,
// that is 60 × 10 µs = 600 µs.
const Lage ZU_WEIT{"zu weit", EINE, 6, 80, 4};     // 30 kHz, f_sperr 80.5: images at ±70 pass
const Lage BAND{"band", RECHTECK, 10, 50, 3};      // 5 … 50 kHz in 10 steps
// 50 kHz = f_s/2, phase 0: the image f_s − 50 kHz falls onto the line at
// 50 kHz, their sum e^(j0) + e^(−j0) = 2 with phase 0.
const Lage HALB{"halb", EINE, 10, 50, 3};

// text takes a computed state and returns the sentence, so the notices and each plot's description
// share one table.
struct Satz {
  const char* name;
  Lage lage;
  std::string (*text)(const Zustand&);
  const char* erwartet;
};
// Lets test output name a case by its name instead of dumping the struct's bytes.
void PrintTo(const Satz& s, std::ostream* os) { *os << s.name; }

// One-argument wrappers that fix the plot, so diagrammbeschreibung fits Satz::text.
std::string ausgang_zeit(const Zustand& z) { return diagrammbeschreibung(z, Diagramm::ausgang_zeit); }
std::string eingang_spektrum(const Zustand& z) { return diagrammbeschreibung(z, Diagramm::eingang_spektrum); }
std::string pam_spektrum(const Zustand& z) { return diagrammbeschreibung(z, Diagramm::pam_spektrum); }
std::string ausgang_spektrum(const Zustand& z) { return diagrammbeschreibung(z, Diagramm::ausgang_spektrum); }
std::string pam_zeit(const Zustand& z) { return diagrammbeschreibung(z, Diagramm::pam_zeit); }

class Saetze : public testing::TestWithParam<Satz> {};

// Each case computes its setting afresh, so no case depends on another's state.
TEST_P(Saetze, SayWhatThePlotShows) {
  const Zustand z = eingestellt(GetParam().lage);
  EXPECT_EQ(GetParam().text(z), GetParam().erwartet);
}

// ALIAS worked through: the baselines at ±60 kHz are at or above 50.5 kHz and stopped, the images
// at ±40 kHz pass, giving 2 passed and 2 stopped out of the PAM spectrum's 4 lines; at 40 T_s the
// PAM plot holds samples k = 0 … 40, which is 41, spaced T_s = 10 µs.
INSTANTIATE_TEST_SUITE_P(
    Zeilen, Saetze,
    testing::Values(
        Satz{"notice at start-up", START, meldung_spektrum, "Ausgangssignal gleich dem Eingangssignal."},
        Satz{"notice on aliasing", ALIAS, meldung_spektrum,
             "Ausgangsspektrum: Linie bei 40 Kilohertz ist die Spiegellinie von 60 Kilohertz, Aliasing."},
        Satz{"notice at f_s/2", HALB, meldung_spektrum,
             "Ausgangsspektrum: Linie bei 50 Kilohertz ist die Spiegellinie von 50 Kilohertz; sie fällt auf die "
             "Basisbandlinie der Komponente 1, ihre Summe hat die Amplitude 2 und die Phase 0 Grad, Aliasing."},
        Satz{"notice on a stopped baseband", ZU_ENG, meldung_spektrum,
             "Ausgangssignal nicht gleich dem Eingangssignal: der Tiefpass sperrt 2 Basisbandlinien."},
        Satz{"notice on passed images", ZU_WEIT, meldung_spektrum,
             "Ausgangssignal nicht gleich dem Eingangssignal: der Tiefpass lässt Spiegellinien durch."},
        Satz{"notice of the time range", ZU_WEIT, meldung_zeitbereich,
             "Zeitbereich 60 Abtastperioden, 600 Mikrosekunden."},
        Satz{"output over time at start-up", START, ausgang_zeit,
             "Rekonstruiertes Ausgangssignal über der Zeit: gleich dem Eingangssignal."},
        Satz{"output over time on aliasing", ALIAS, ausgang_zeit,
             "Rekonstruiertes Ausgangssignal über der Zeit: nicht gleich dem Eingangssignal: Aliasing, Linie "
             "bei 40 Kilohertz ist die Spiegellinie von 60 Kilohertz."},
        Satz{"input spectrum at start-up", START, eingang_spektrum,
             "Linienspektrum des Eingangssignals: 2 Linien von minus 5 Kilohertz bis 5 Kilohertz."},
        Satz{"PAM spectrum on aliasing", ALIAS, pam_spektrum,
             "Linienspektrum des PAM-Signals: 4 Linien: die Basisbandlinien und ihre Spiegellinien neben plus "
             "und minus f s. Aliasing: Linie bei 40 Kilohertz ist die Spiegellinie von 60 Kilohertz."},
        Satz{"output spectrum on aliasing", ALIAS, ausgang_spektrum,
             "Linienspektrum des Ausgangssignals: idealer Tiefpass mit f sperr 50,5 Kilohertz, 2 Linien "
             "durchgelassen, 2 gesperrt. Linie bei 40 Kilohertz ist die Spiegellinie von 60 Kilohertz, "
             "Aliasing."},
        Satz{"PAM over time, 40 T_s", START, pam_zeit,
             "PAM-Signal über der Zeit: 41 Abtastwerte im Abstand von 10 Mikrosekunden, dünn darüber das "
             "Eingangssignal."}),
    [](const testing::TestParamInfo<Satz>& i) {
      // gtest allows only letters, digits and underscores in parameter names, so "notice at f_s/2"
      // becomes "notice_at_f_s_2"; the names must stay distinct after this.
      std::string n = i.param.name;
      for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

// The description's "equal to the input" against the computed curves
// themselves.
class Gleichheit : public testing::TestWithParam<Lage> {};

// The description decides which bound applies: "equal" requires the largest deviation over grid
// points 0 … 250 to stay below 1e-9, anything else requires it above 1e-3, so a deviation between
// the two fails either way.
TEST_P(Gleichheit, OutputEqualsInputExactlyWhenTheDescriptionSaysSo) {
  const Zustand z = eingestellt(GetParam());
  Real abweichung = 0;
  for (int i = 0; i <= 250; ++i) abweichung = std::max(abweichung, std::fabs(z.u_rekon[i] - z.u_kont[i]));
  const bool gleich = ausgang_zeit(z).ends_with(": gleich dem Eingangssignal.");
  if (gleich) EXPECT_LT(abweichung, 1e-9L);
  else EXPECT_GT(abweichung, 1e-3L);
}

// The two triangular settings add a band with aliasing and one with a narrow cutoff to the named
// ones.
INSTANTIATE_TEST_SUITE_P(Lagen, Gleichheit,
                         testing::Values(START, ALIAS, ZU_ENG, ZU_WEIT, BAND, Lage{"band, alias", DREIECK, 14, 60, 2},
                                         Lage{"band, narrow", DREIECK, 8, 20, 5}),
                         [](const testing::TestParamInfo<Lage>& i) {
                           // Same renaming as above: "band, alias" becomes "band__alias".
                           std::string n = i.param.name;
                           for (char& c : n)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

// ---- The elements a keyboard user steps through ----

TEST(Diagrammelemente, InputSpectrumAtStartUpHasItsTwoLinesLeftToRight) {
  const Zustand z = eingestellt(START);
  // Elements come ordered from left to right, so e[0] is the negative line.
  const auto e = diagrammelemente(z, Diagramm::eingang_spektrum);
  ASSERT_EQ(e.size(), 2u);
  // −5 kHz at x = 305 + round(95 / 200 × 450) = 519, 175 rows high above
  // row 205, its tip pixel left out: rows 31 … 205.
  EXPECT_EQ(e[0].rahmen, (Rechteck{519, 31, 520, 206}));
  EXPECT_EQ(e[0].ablesung,
            "Linienspektrum des Eingangssignals\n\n"
            "f = \u22125 kHz = \u22120.05 f_s, Amplitude 1\n"
            "Basisbandlinie der Komponente 1 bei \u2212f_1 (f_1 = 5 kHz)");
  // +5 kHz lies at 305 + round(105 / 200 × 450) = 305 + round(236.25) = 541.
  EXPECT_EQ(e[1].rahmen.links, 541);
}

// Lines that fall onto each other are one element, which names each of them
// and their sum: no two elements of a plot sound alike.
TEST(Diagrammelemente, CoincidingLinesAreOneElementWithTheirSum) {
  // Every spectrum of HALB and BAND is checked: spoken names must be pairwise different, which
  // fails if coinciding lines were listed as separate elements.
  for (const Lage& l : {HALB, BAND})
    for (Diagramm d : {Diagramm::eingang_spektrum, Diagramm::pam_spektrum, Diagramm::ausgang_spektrum}) {
      const Zustand z = eingestellt(l);
      std::vector<std::string> namen;
      for (const auto& e : diagrammelemente(z, d)) namen.push_back(sprechtext(e.ablesung));
      for (std::size_t i = 0; i < namen.size(); ++i)
        for (std::size_t j = i + 1; j < namen.size(); ++j) EXPECT_NE(namen[i], namen[j]) << l.name << " " << i;
    }
  // At f_s/2: the lines at −50 and +50 kHz, each with its image.
  const auto e = diagrammelemente(eingestellt(HALB), Diagramm::ausgang_spektrum);
  // At f_s/2 each of the two output elements merges a baseband line with the image of the other
  // one.
  ASSERT_EQ(e.size(), 2u);
  for (const auto& element : e) {
    EXPECT_NE(element.ablesung.find("Basisbandlinie der Komponente 1"), std::string::npos) << element.ablesung;
    EXPECT_NE(element.ablesung.find("Spiegellinie der Komponente 1"), std::string::npos) << element.ablesung;
    EXPECT_TRUE(element.ablesung.ends_with("fallen zusammen: ihre Summe hat die Amplitude 2 und die Phase 0 Grad."))
        << element.ablesung;
  }
}

TEST(Diagrammelemente, TimePlotsStepThroughGridPointsAndSamples) {
  const Zustand z = eingestellt(START);
  // 251 elements, one per grid point 0 … 250.
  EXPECT_EQ(diagrammelemente(z, Diagramm::eingang_zeit).size(), 251u);
  EXPECT_EQ(diagrammelemente(z, Diagramm::ausgang_zeit).size(), 251u);
  const auto pam = diagrammelemente(z, Diagramm::pam_zeit);
  ASSERT_EQ(pam.size(), 41u);  // k = 0 … 40 at 40 T_s
  // Sample 1 at x = 15 + trunc(1/40 × 250) = 21: grid point 6, t = 9.6 µs.
  EXPECT_TRUE(pam[1].ablesung.starts_with("u zeitdiskret [k], Gitterpunkt 6\n")) << pam[1].ablesung;
  // The sample sits at k × T_s = 10 µs, while its grid point 6 lies at 6 × 400 µs / 250 = 9.6 µs;
  // the readout names both.
  EXPECT_NE(pam[1].ablesung.find("Impuls k = 1 bei t = 10 \u00b5s"), std::string::npos) << pam[1].ablesung;
}

// Nothing a voice reads letter by letter, in any plot's description or
// element, in any signal kind.
TEST(Diagrammelemente, SpokenTextsHoldNoScreenSymbols) {
  // A triangular band at 80 kHz with cutoff 30.5 kHz and the 120 T_s range joins the named
  // settings.
  for (const Lage& l : {START, ALIAS, BAND, HALB, Lage{"dreieck", DREIECK, 16, 30, 7}})
    for (Diagramm d : DIAGRAMME) {
      const Zustand z = eingestellt(l);
      // The description is checked as returned, without sprechtext, so it must already be in
      // spoken form; only the elements' readouts pass through sprechtext.
      std::vector<std::string> texte{diagrammbeschreibung(z, d)};
      for (const auto& e : diagrammelemente(z, d)) texte.push_back(sprechtext(e.ablesung));
      for (const std::string& t : texte)
        for (const char* zeichen : {"_", "|", "\u00b5", "\u2265", "\u2212", "kHz", "\n"})
          EXPECT_EQ(t.find(zeichen), std::string::npos) << l.name << ": " << t;
    }
}

}  // namespace
