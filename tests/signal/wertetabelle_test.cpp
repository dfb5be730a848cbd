// The table of values and its CSV file against rows worked out by hand.
//
// One 60 kHz cosine at 30°, f_sperr 50.5 kHz, 5 T_s: the input has lines at
// ±60 kHz (phase ±30°); sampling adds images at f_s − 60 = 40 kHz with the
// negated phase −30° and at 60 − f_s = −40 kHz with +30°. The low-pass passes
// |f| < 50.5 kHz: the images, not the baseband lines. The samples are
// u[k] = cos(216° k + 30°) at t = 10 k µs.
//
// A rectangular band to 50 kHz, phases 0, f_sperr 50.5 kHz: components
// f_i = 5 i kHz, A = 1; images at ±(100 − 5 i) kHz, so component 10 and its
// image share ±50 kHz and both pass, while the images at 55 … 95 kHz are
// stopped. The two lines at ±50 kHz fall onto each other: a row with their
// sum follows them, e^(j0) + e^(−j0) = 2, phase 0. u[k] = Σ cos(π i k / 10) over i = 1 … 10: 10 at k = 0, −1 at odd k
// (the terms i and 10 − i cancel, cos(π k / 2) = 0, cos(π k) = −1), and 0 at
// even k (two whole turns of the unit circle).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "signal/berechnen.h"
#include "signal/einstellungen.h"
#include "signal/komponenten.h"
#include "signal/wertetabelle.h"
#include "signal/wertetabelle_csv.h"

namespace {

Zustand einstellen(Signalart art, int fein, int fsperr, int grad) {
  Zustand z;
  signalart_setzen(z, art);
  f_ein_setzen(z, fein);
  f_sperr_setzen(z, fsperr);
  t_max_setzen(z, 0);  // 5 T_s
  for (int j = 1; j <= 10; ++j) z.phi[j] = phase_aus_grad(grad);
  berechnen(z);
  return z;
}

Zustand eine_60khz() { return einstellen(Signalart::eine_frequenz, 12, 50, 30); }
Zustand band_50khz() { return einstellen(Signalart::rechteck_band, 10, 50, 0); }

std::vector<std::string> zeilen(const std::string& csv) {
  std::vector<std::string> z;
  std::size_t von = 0;
  for (std::size_t bis; (bis = csv.find("\r\n", von)) != std::string::npos; von = bis + 2)
    z.push_back(csv.substr(von, bis - von));
  EXPECT_EQ(von, csv.size()) << "the last line ends in CR LF too";
  return z;
}

const std::string KOPF = "Tabelle;f in kHz;f/f_s;Amplitude;Phase in Grad;Herkunft;Tiefpass;k;t in \u00b5s;u[k]";
const std::string BOM = "\xEF\xBB\xBF";
// The first row: the command line that opens the setting again.
const std::string EINE_60 = "mustrolan --signal eine --f-ein 60 --f-sperr 50.5 --t-max 5 --phasen 30,30,30,30,30,30,30,30,30,30";
const std::string BAND_50 = "mustrolan --signal rechteck --f-ein 50 --f-sperr 50.5 --t-max 5 --phasen 0";

}  // namespace

TEST(Wertetabelle, OneCosineRowByRow) {
  const Wertetabelle t = wertetabelle(eine_60khz());
  struct Erwartet {
    Spektrum s;
    double f_khz, f_rel, phase;
    Herkunft h;
    int tiefpass;  // −1: no entry, 0: stopped, 1: passed
  };
  const Herkunft B{1, Linienart::basisband}, BN{1, Linienart::basisband_negativ},
      SP{1, Linienart::spiegel_plus_fs}, SM{1, Linienart::spiegel_minus_fs};
  const Erwartet erwartet[] = {
      {Spektrum::eingang, -60, -0.6, -30, BN, -1}, {Spektrum::eingang, 60, 0.6, 30, B, -1},
      {Spektrum::pam, -60, -0.6, -30, BN, -1},     {Spektrum::pam, -40, -0.4, 30, SM, -1},
      {Spektrum::pam, 40, 0.4, -30, SP, -1},       {Spektrum::pam, 60, 0.6, 30, B, -1},
      {Spektrum::ausgang, -60, -0.6, -30, BN, 0},  {Spektrum::ausgang, -40, -0.4, 30, SM, 1},
      {Spektrum::ausgang, 40, 0.4, -30, SP, 1},    {Spektrum::ausgang, 60, 0.6, 30, B, 0},
  };
  ASSERT_EQ(t.linien.size(), std::size(erwartet));
  for (std::size_t r = 0; r < t.linien.size(); ++r) {
    SCOPED_TRACE(r);
    const Linienzeile& l = t.linien[r];
    const Erwartet& e = erwartet[r];
    EXPECT_EQ(l.spektrum, e.s);
    EXPECT_NEAR(static_cast<double>(l.f_khz), e.f_khz, 1e-12);
    EXPECT_NEAR(static_cast<double>(l.f_relativ), e.f_rel, 1e-15);
    EXPECT_EQ(l.A, 1);
    EXPECT_NEAR(static_cast<double>(l.phase_grad), e.phase, 1e-12);
    EXPECT_EQ(l.herkunft, e.h);
    if (e.tiefpass < 0) {
      EXPECT_FALSE(l.durchgelassen.has_value());
    } else {
      EXPECT_EQ(l.durchgelassen, std::optional(e.tiefpass == 1));
    }
  }
  const double u[6] = {0.866025403784439, -0.4067366430758, -0.207911690817759,
                       0.743144825477394, -0.994521895368273, 0.866025403784439};
  ASSERT_EQ(t.abtastwerte.size(), 6u);
  for (int k = 0; k <= 5; ++k) {
    EXPECT_EQ(t.abtastwerte[k].k, k);
    EXPECT_NEAR(static_cast<double>(t.abtastwerte[k].t_us), 10.0 * k, 1e-12);
    EXPECT_NEAR(static_cast<double>(t.abtastwerte[k].u), u[k], 1e-15);
  }
}

TEST(Wertetabelle, OneCosineAsCsv) {
  const std::string csv = wertetabelle_csv(wertetabelle(eine_60khz()));
  ASSERT_EQ(csv.substr(0, 3), BOM);
  const std::string bm = "Basisbandlinie der Komponente 1 bei \u2212f_1", b = "Basisbandlinie der Komponente 1",
                    sm = "Spiegellinie der Komponente 1 neben \u2212f_s",
                    sp = "Spiegellinie der Komponente 1 neben +f_s";
  const std::vector<std::string> erwartet{
      EINE_60,
      KOPF,
      "Eingangsspektrum;-60;-0,6;1;-30;" + bm + ";;;;",
      "Eingangsspektrum;60;0,6;1;30;" + b + ";;;;",
      "PAM-Spektrum;-60;-0,6;1;-30;" + bm + ";;;;",
      "PAM-Spektrum;-40;-0,4;1;30;" + sm + ";;;;",
      "PAM-Spektrum;40;0,4;1;-30;" + sp + ";;;;",
      "PAM-Spektrum;60;0,6;1;30;" + b + ";;;;",
      "Ausgangsspektrum;-60;-0,6;1;-30;" + bm + ";gesperrt;;;",
      "Ausgangsspektrum;-40;-0,4;1;30;" + sm + ";durchgelassen;;;",
      "Ausgangsspektrum;40;0,4;1;-30;" + sp + ";durchgelassen;;;",
      "Ausgangsspektrum;60;0,6;1;30;" + b + ";gesperrt;;;",
      "Abtastwerte;;;;;;;0;0;0,866025403784439",
      "Abtastwerte;;;;;;;1;10;-0,4067366430758",
      "Abtastwerte;;;;;;;2;20;-0,207911690817759",
      "Abtastwerte;;;;;;;3;30;0,743144825477394",
      "Abtastwerte;;;;;;;4;40;-0,994521895368273",
      "Abtastwerte;;;;;;;5;50;0,866025403784439",
  };
  EXPECT_EQ(zeilen(csv.substr(3)), erwartet);
}

TEST(Wertetabelle, BandAsCsv) {
  std::vector<std::string> z = zeilen(wertetabelle_csv(wertetabelle(band_50khz())).substr(3));
  ASSERT_FALSE(z.empty());
  EXPECT_EQ(z[0], BAND_50);
  z.erase(z.begin());
  // Header, 20 input lines, 40 PAM lines and 2 sums, 40 output lines and 2 sums, 6 samples.
  ASSERT_EQ(z.size(), 1u + 20 + 42 + 42 + 6);
  EXPECT_EQ(z[0], KOPF);
  // Each spectrum by rising frequency; phase 0 everywhere, without a sign.
  EXPECT_EQ(z[1], "Eingangsspektrum;-50;-0,5;1;0;Basisbandlinie der Komponente 10 bei \u2212f_10;;;;");
  EXPECT_EQ(z[10], "Eingangsspektrum;-5;-0,05;1;0;Basisbandlinie der Komponente 1 bei \u2212f_1;;;;");
  EXPECT_EQ(z[11], "Eingangsspektrum;5;0,05;1;0;Basisbandlinie der Komponente 1;;;;");
  EXPECT_EQ(z[20], "Eingangsspektrum;50;0,5;1;0;Basisbandlinie der Komponente 10;;;;");
  EXPECT_EQ(z[21], "PAM-Spektrum;-95;-0,95;1;0;Spiegellinie der Komponente 1 neben \u2212f_s;;;;");
  // At ±50 kHz the baseband line of component 10 and its image, baseband first.
  EXPECT_EQ(z[30], "PAM-Spektrum;-50;-0,5;1;0;Basisbandlinie der Komponente 10 bei \u2212f_10;;;;");
  EXPECT_EQ(z[31], "PAM-Spektrum;-50;-0,5;1;0;Spiegellinie der Komponente 10 neben \u2212f_s;;;;");
  EXPECT_EQ(z[32], "PAM-Spektrum;-50;-0,5;2;0;Summe der 2 zusammenfallenden Linien;;;;");
  EXPECT_EQ(z[33], "PAM-Spektrum;-45;-0,45;1;0;Basisbandlinie der Komponente 9 bei \u2212f_9;;;;");
  EXPECT_EQ(z[51], "PAM-Spektrum;50;0,5;1;0;Basisbandlinie der Komponente 10;;;;");
  EXPECT_EQ(z[52], "PAM-Spektrum;50;0,5;1;0;Spiegellinie der Komponente 10 neben +f_s;;;;");
  EXPECT_EQ(z[53], "PAM-Spektrum;50;0,5;2;0;Summe der 2 zusammenfallenden Linien;;;;");
  EXPECT_EQ(z[62], "PAM-Spektrum;95;0,95;1;0;Spiegellinie der Komponente 1 neben +f_s;;;;");
  EXPECT_EQ(z[63], "Ausgangsspektrum;-95;-0,95;1;0;Spiegellinie der Komponente 1 neben \u2212f_s;gesperrt;;;");
  EXPECT_EQ(z[71], "Ausgangsspektrum;-55;-0,55;1;0;Spiegellinie der Komponente 9 neben \u2212f_s;gesperrt;;;");
  EXPECT_EQ(z[73], "Ausgangsspektrum;-50;-0,5;1;0;Spiegellinie der Komponente 10 neben \u2212f_s;durchgelassen;;;");
  EXPECT_EQ(z[74], "Ausgangsspektrum;-50;-0,5;2;0;Summe der 2 zusammenfallenden Linien;durchgelassen;;;");
  EXPECT_EQ(z[83], "Ausgangsspektrum;-5;-0,05;1;0;Basisbandlinie der Komponente 1 bei \u2212f_1;durchgelassen;;;");
  EXPECT_EQ(z[93], "Ausgangsspektrum;50;0,5;1;0;Basisbandlinie der Komponente 10;durchgelassen;;;");
  EXPECT_EQ(z[94], "Ausgangsspektrum;50;0,5;1;0;Spiegellinie der Komponente 10 neben +f_s;durchgelassen;;;");
  EXPECT_EQ(z[95], "Ausgangsspektrum;50;0,5;2;0;Summe der 2 zusammenfallenden Linien;durchgelassen;;;");
  EXPECT_EQ(z[104], "Ausgangsspektrum;95;0,95;1;0;Spiegellinie der Komponente 1 neben +f_s;gesperrt;;;");
  // Samples: exact where the sum is; at even k the sum of the rounded cosines
  // is a remainder far below 1e-13.
  EXPECT_EQ(z[105], "Abtastwerte;;;;;;;0;0;10");
  EXPECT_EQ(z[106], "Abtastwerte;;;;;;;1;10;-1");
  for (int k = 2; k <= 5; k += 2) {
    const std::string& zeile = z[105 + k];
    const std::string anfang = "Abtastwerte;;;;;;;" + std::to_string(k) + ";" + std::to_string(10 * k) + ";";
    ASSERT_EQ(zeile.substr(0, anfang.size()), anfang);
    std::string wert = zeile.substr(anfang.size());
    for (char& c : wert) c = c == ',' ? '.' : c;  // the decimal comma as the C locale reads it
    EXPECT_LT(std::fabs(std::stod(wert)), 1e-13) << zeile;
  }
  EXPECT_EQ(z[108], "Abtastwerte;;;;;;;3;30;-1");
  EXPECT_EQ(z[110], "Abtastwerte;;;;;;;5;50;-1");
}

TEST(Wertetabelle, EveryLineOfEachSpectrumByRisingFrequency) {
  // Triangular band to 80 kHz, f_sperr 30.5 kHz: 20 input lines, 40 PAM lines.
  const Wertetabelle t = wertetabelle(einstellen(Signalart::dreieck_band, 16, 30, 45));
  int anzahl[3] = {};
  for (std::size_t r = 0; r < t.linien.size(); ++r) {
    const Linienzeile& l = t.linien[r];
    ++anzahl[static_cast<int>(l.spektrum)];
    if (r > 0 && t.linien[r - 1].spektrum == l.spektrum) {
      EXPECT_LE(t.linien[r - 1].f_khz, l.f_khz) << r;
    }
    // Passed exactly below the cutoff, in the output only.
    if (l.spektrum == Spektrum::ausgang) {
      EXPECT_EQ(l.durchgelassen, std::fabs(l.f_khz) < 30.5L) << r;
    } else {
      EXPECT_FALSE(l.durchgelassen.has_value()) << r;
    }
    // Every line of component i, baseband or image, has A = i / 10.
    EXPECT_NEAR(static_cast<double>(l.A), l.herkunft.komponente / 10.0, 1e-15) << r;
  }
  EXPECT_EQ(anzahl[0], 20);
  EXPECT_EQ(anzahl[1], 40);
  EXPECT_EQ(anzahl[2], 40);
}

TEST(Wertetabelle, EveryRowHasTenFields) {
  // No text may hold a semicolon, or its row would split in the spreadsheet;
  // the first row is the command line alone.
  for (const Zustand& z : {eine_60khz(), band_50khz()}) {
    std::vector<std::string> alle = zeilen(wertetabelle_csv(wertetabelle(z)).substr(3));
    ASSERT_FALSE(alle.empty());
    EXPECT_EQ(alle.front().find(';'), std::string::npos) << alle.front();
    alle.erase(alle.begin());
    for (const std::string& zeile : alle) {
      std::size_t felder = 1;
      for (char c : zeile) felder += c == ';';
      EXPECT_EQ(felder, 10u) << zeile;
    }
  }
}

namespace {

// A field that holds the separator, a quote or a line break goes in double
// quotes with its quotes doubled (RFC 4180); every other field as it is.
TEST(Wertetabelle, FieldsThatNeedQuotesGetThem) {
  const struct {
    const char* feld;
    const char* csv;
  } faelle[] = {
      {"mustrolan --f-ein 60", "mustrolan --f-ein 60"},
      {"a;b", "\"a;b\""},
      {"sagt \"hallo\"", "\"sagt \"\"hallo\"\"\""},
      {"zwei\r\nZeilen", "\"zwei\r\nZeilen\""},
      {"eine\nZeile", "\"eine\nZeile\""},
  };
  for (const auto& f : faelle) {
    Wertetabelle t;
    t.befehlszeile = f.feld;
    const std::string csv = wertetabelle_csv(t);
    const std::string erwartet = BOM + f.csv + "\r\n" + KOPF + "\r\n";
    EXPECT_EQ(csv, erwartet) << f.feld;
    // The clipboard's text has no first row and no quotes.
    EXPECT_EQ(wertetabelle_text(t).find(f.feld), std::string::npos);
  }
}

}  // namespace
