#include <gtest/gtest.h>

#include <string>

#include "signal/komponenten.h"
#include "signal/schreibweise.h"

namespace {

// What a setting reads as: the position it sets, written as the test
// expects it ("f_ein 12"), or the error line.
std::string gelesen(Einstellung art, std::string_view wert, std::string_view name) {
  Einstellungen e;
  if (auto f = wert_lesen(art, wert, e, name)) return *f;
  if (e.signal) return "signal " + std::to_string(static_cast<int>(*e.signal));
  if (e.fein_position) return "f_ein " + std::to_string(*e.fein_position);
  if (e.fsperr_position) return "f_sperr " + std::to_string(*e.fsperr_position);
  if (e.tmax_index) return "t_max " + std::to_string(*e.tmax_index);
  if (e.verlangsamung) return "verlangsamung " + std::to_string(*e.verlangsamung);
  if (e.phasen_grad) {
    std::string s = "phasen";
    for (int g : *e.phasen_grad) s += ' ' + std::to_string(g);
    return s;
  }
  return "?";
}

const std::string FEIN = "--f-ein: »%« ist nicht erlaubt; erlaubt sind 5, 10, 15 … 80 (kHz)";
const std::string SPERR = "--f-sperr: »%« ist nicht erlaubt; erlaubt sind 1.5, 2.5 … 80.5 (kHz), auch mit Komma";
const std::string TMAX =
    "--t-max: »%« ist nicht erlaubt; erlaubt sind 5, 10, 20, 40, 60, 80, 100, 120 (Abtastperioden)";
const std::string SIGNAL = "--signal: »%« ist nicht erlaubt; erlaubt sind eine, rechteck, dreieck";
const std::string PHASEN =
    "--phasen: »%« ist nicht erlaubt; erlaubt sind bis zu zehn ganze Grad 0 … 179, durch Kommas getrennt";

const std::string LANGSAM =
    "--verlangsamung: »%« ist nicht erlaubt; erlaubt sind ganze Zahlen 10 … 1000 (so oft langsamer)";

std::string mit(const std::string& vorlage, std::string_view wert) {
  std::string s = vorlage;
  return s.replace(s.find('%'), 1, wert);
}

}  // namespace

// The grammar of the settings, case by case: the numbers as written on the
// command line (one or two digits for f_ein, a multiple of 5; "N.5", "N,5",
// "N.50", "N,50" for f_sperr; one to three digits for the factors and the
// degrees), nothing else, and the error line naming what is allowed.
TEST(Schreibweise, WerteLesen) {
  struct Fall {
    Einstellung art;
    const char* wert;
    std::string erwartet;
  };
  const Fall faelle[] = {
      {Einstellung::signal, "eine", "signal 0"},
      {Einstellung::signal, "rechteck", "signal 1"},
      {Einstellung::signal, "dreieck", "signal 2"},
      {Einstellung::signal, "Eine", mit(SIGNAL, "Eine")},
      {Einstellung::signal, "eine ", mit(SIGNAL, "eine ")},
      {Einstellung::signal, "", mit(SIGNAL, "")},
      {Einstellung::f_ein, "5", "f_ein 1"},
      {Einstellung::f_ein, "05", "f_ein 1"},
      {Einstellung::f_ein, "80", "f_ein 16"},
      {Einstellung::f_ein, "60", "f_ein 12"},
      {Einstellung::f_ein, "0", mit(FEIN, "0")},
      {Einstellung::f_ein, "7", mit(FEIN, "7")},
      {Einstellung::f_ein, "85", mit(FEIN, "85")},
      {Einstellung::f_ein, "005", mit(FEIN, "005")},
      {Einstellung::f_ein, "5.0", mit(FEIN, "5.0")},
      {Einstellung::f_ein, "+5", mit(FEIN, "+5")},
      {Einstellung::f_ein, "-5", mit(FEIN, "-5")},
      {Einstellung::f_ein, " 5", mit(FEIN, " 5")},
      {Einstellung::f_ein, "\xd9\xa5", mit(FEIN, "\xd9\xa5")},  // an Arabic-Indic five
      {Einstellung::f_sperr, "1.5", "f_sperr 1"},
      {Einstellung::f_sperr, "1,5", "f_sperr 1"},
      {Einstellung::f_sperr, "01.50", "f_sperr 1"},
      {Einstellung::f_sperr, "50,50", "f_sperr 50"},
      {Einstellung::f_sperr, "80.5", "f_sperr 80"},
      {Einstellung::f_sperr, "0.5", mit(SPERR, "0.5")},
      {Einstellung::f_sperr, "81.5", mit(SPERR, "81.5")},
      {Einstellung::f_sperr, "50.500", mit(SPERR, "50.500")},
      {Einstellung::f_sperr, "50.05", mit(SPERR, "50.05")},
      {Einstellung::f_sperr, "2", mit(SPERR, "2")},
      {Einstellung::f_sperr, "2.0", mit(SPERR, "2.0")},
      {Einstellung::f_sperr, "2,,5", mit(SPERR, "2,,5")},
      {Einstellung::f_sperr, ".5", mit(SPERR, ".5")},
      {Einstellung::f_sperr, "100.5", mit(SPERR, "100.5")},
      {Einstellung::t_max, "5", "t_max 0"},
      {Einstellung::t_max, "005", "t_max 0"},
      {Einstellung::t_max, "40", "t_max 3"},
      {Einstellung::t_max, "120", "t_max 7"},
      {Einstellung::t_max, "30", mit(TMAX, "30")},
      {Einstellung::t_max, "0120", mit(TMAX, "0120")},
      {Einstellung::t_max, "40.0", mit(TMAX, "40.0")},
      {Einstellung::phasen, "0", "phasen 0"},
      {Einstellung::phasen, "179,0,012", "phasen 179 0 12"},
      {Einstellung::phasen, "1,2,3,4,5,6,7,8,9,10", "phasen 1 2 3 4 5 6 7 8 9 10"},
      {Einstellung::phasen, "1,2,3,4,5,6,7,8,9,10,11", mit(PHASEN, "1,2,3,4,5,6,7,8,9,10,11")},
      {Einstellung::phasen, "180", mit(PHASEN, "180")},
      {Einstellung::phasen, "1,,2", mit(PHASEN, "1,,2")},
      {Einstellung::phasen, "1,2,", mit(PHASEN, "1,2,")},
      {Einstellung::phasen, "", mit(PHASEN, "")},
      {Einstellung::phasen, "1, 2", mit(PHASEN, "1, 2")},
      {Einstellung::verlangsamung, "9", mit(LANGSAM, "9")},
      {Einstellung::verlangsamung, "10", "verlangsamung 10"},
      {Einstellung::verlangsamung, "100", "verlangsamung 100"},
      {Einstellung::verlangsamung, "0400", "verlangsamung 400"},
      {Einstellung::verlangsamung, "1000", "verlangsamung 1000"},
      {Einstellung::verlangsamung, "1001", mit(LANGSAM, "1001")},
      {Einstellung::verlangsamung, "00100", mit(LANGSAM, "00100")},
      {Einstellung::verlangsamung, "100.0", mit(LANGSAM, "100.0")},
      {Einstellung::verlangsamung, "1e2", mit(LANGSAM, "1e2")},
      {Einstellung::verlangsamung, "-100", mit(LANGSAM, "-100")},
      {Einstellung::verlangsamung, "", mit(LANGSAM, "")},
      {Einstellung::verlangsamung, "hundert", mit(LANGSAM, "hundert")},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(gelesen(f.art, f.wert, einstellungsart(f.art).option), f.erwartet) << f.wert;
  // The name is the one the user wrote: the address's key on the page; a
  // value holding a placeholder stays as typed.
  EXPECT_EQ(gelesen(Einstellung::t_max, "%3", "t-max"),
            "t-max: »%3« ist nicht erlaubt; erlaubt sind 5, 10, 20, 40, 60, 80, 100, 120 (Abtastperioden)");
}

// Every position is written as a value that reads back as it.
TEST(Schreibweise, JedeStellungLiestSichZurueck) {
  for (int p = FEIN_POS_MIN; p <= FEIN_POS_MAX; ++p) {
    Einstellungen e, zurueck;
    e.fein_position = p;
    EXPECT_FALSE(wert_lesen(Einstellung::f_ein, *wert_schreiben(Einstellung::f_ein, e), zurueck, "f-ein"));
    EXPECT_EQ(zurueck.fein_position, p);
  }
  for (int p = FSPERR_POS_MIN; p <= FSPERR_POS_MAX; ++p) {
    Einstellungen e, zurueck;
    e.fsperr_position = p;
    EXPECT_FALSE(wert_lesen(Einstellung::f_sperr, *wert_schreiben(Einstellung::f_sperr, e), zurueck, "f-sperr"));
    EXPECT_EQ(zurueck.fsperr_position, p);
  }
  for (int i = 0; i < 8; ++i) {
    Einstellungen e, zurueck;
    e.tmax_index = i;
    EXPECT_FALSE(wert_lesen(Einstellung::t_max, *wert_schreiben(Einstellung::t_max, e), zurueck, "t-max"));
    EXPECT_EQ(zurueck.tmax_index, i);
  }
}

// The options in the order the command line writes them; what is left out
// is not written, flags only when set.
TEST(Schreibweise, OptionenSchreiben) {
  Einstellungen e;
  EXPECT_EQ(optionen_schreiben(e), "");
  e.signal = Signalart::dreieck_band;
  e.fsperr_position = 30;
  e.kontrast = true;
  EXPECT_EQ(optionen_schreiben(e), "--signal dreieck --f-sperr 30.5 --kontrast");
  e.fein_position = 16;
  e.tmax_index = 7;
  e.phasen_grad = std::vector<int>{10, 0, 179};
  e.schwarz = true;
  EXPECT_EQ(optionen_schreiben(e),
            "--signal dreieck --f-ein 80 --f-sperr 30.5 --t-max 120 --phasen 10,0,179 --schwarz --kontrast");
  e.verlangsamung = 25;
  EXPECT_EQ(optionen_schreiben(e), "--signal dreieck --f-ein 80 --f-sperr 30.5 --t-max 120 --phasen 10,0,179 "
                                   "--schwarz --kontrast --verlangsamung 25");
}

// The slow-down in the address: its key, and the state never carries it, so
// a figure's metadata and the page's address leave it out unless chosen.
TEST(Schreibweise, VerlangsamungInDerAdresse) {
  EXPECT_EQ(adresse_lesen("#verlangsamung=200").einstellungen.verlangsamung, 200);
  EXPECT_EQ(adresse_lesen("#verlangsamung=1001").fehler,
            std::vector<std::string>{"verlangsamung: »1001« ist nicht erlaubt; erlaubt sind ganze Zahlen 10 … 1000 "
                                     "(so oft langsamer)"});
  EXPECT_FALSE(einstellungen_aus_zustand(Zustand{}).verlangsamung);
  Einstellungen e;
  e.verlangsamung = 50;
  EXPECT_EQ(adresse_schreiben(e), "#verlangsamung=50");
}

// The page's address: written with the settings it carries, the contrast too;
// read with or without "#", %XX decoded, each bad key with its line and the
// good ones taken.
TEST(Schreibweise, Adresse) {
  Einstellungen e = einstellungen_aus_zustand(Zustand{});
  EXPECT_EQ(adresse_schreiben(e), "#signal=eine&f-ein=5&f-sperr=50.5&t-max=40&phasen=0,0,0,0,0,0,0,0,0,0");
  e.schwarz = e.kontrast = true;
  e.phasen_grad = std::vector<int>{10, 20};
  EXPECT_EQ(adresse_schreiben(e), "#signal=eine&f-ein=5&f-sperr=50.5&t-max=40&phasen=10,20&schwarz&kontrast");

  const Adresse gut = adresse_lesen("#signal=rechteck&f-ein=80&f-sperr=1%2C5&t-max=120&phasen=10,20&schwarz");
  EXPECT_TRUE(gut.fehler.empty());
  EXPECT_EQ(gut.einstellungen.signal, Signalart::rechteck_band);
  EXPECT_EQ(gut.einstellungen.fein_position, 16);
  EXPECT_EQ(gut.einstellungen.fsperr_position, 1);
  EXPECT_EQ(gut.einstellungen.tmax_index, 7);
  EXPECT_EQ(gut.einstellungen.phasen_grad, (std::vector<int>{10, 20}));
  EXPECT_TRUE(gut.einstellungen.schwarz);
  EXPECT_FALSE(gut.einstellungen.kontrast);
  EXPECT_TRUE(adresse_lesen("#f-ein=80&kontrast").einstellungen.kontrast);
  EXPECT_TRUE(adresse_lesen("#f-ein=80&kontrast").fehler.empty());

  const Adresse schlecht = adresse_lesen("f-ein=7&&t-max=40&farbe&schwarz=ja&f-sperr&signal=%C3%BC");
  EXPECT_EQ(schlecht.einstellungen.tmax_index, 3);
  EXPECT_FALSE(schlecht.einstellungen.fein_position);
  EXPECT_FALSE(schlecht.einstellungen.schwarz);
  const std::vector<std::string> zeilen{
      "f-ein: »7« ist nicht erlaubt; erlaubt sind 5, 10, 15 … 80 (kHz)",
      "»farbe« ist keine Angabe der Adresse; erlaubt sind signal, f-ein, f-sperr, t-max, phasen, schwarz, kontrast, verlangsamung, szenario",
      "schwarz nimmt keinen Wert an; »ja« ist zu viel",
      "f-sperr: der Wert fehlt; erlaubt sind 1.5, 2.5 … 80.5 (kHz), auch mit Komma",
      "signal: »ü« ist nicht erlaubt; erlaubt sind eine, rechteck, dreieck",
  };
  EXPECT_EQ(schlecht.fehler, zeilen);
  EXPECT_TRUE(adresse_lesen("").fehler.empty());
  EXPECT_TRUE(adresse_lesen("#schwarz=").einstellungen.schwarz);
}

// What can go wrong in an address someone typed or a link that got cut:
// each bad part gets its line, the good parts around it still hold.
TEST(Schreibweise, AdresseMitFehlern) {
  const auto mal = [](std::string_view s, int n) {
    std::string aus;
    for (int i = 0; i < n; ++i) aus += s;
    return aus;
  };
  const std::string kodierung = "nach % stehen zwei Hexadezimalziffern, zusammen UTF-8";
  const std::string vierzig(40, 'x');
  struct Fall {
    std::string adresse;
    std::string zeile;
  };
  const Fall faelle[] = {
      {"f-ein", "f-ein: der Wert fehlt; erlaubt sind 5, 10, 15 … 80 (kHz)"},
      {"f-ein=", "f-ein: der Wert fehlt; erlaubt sind 5, 10, 15 … 80 (kHz)"},
      {"signal", "signal: der Wert fehlt; erlaubt sind eine, rechteck, dreieck"},
      {"f-ein=%zz", "f-ein: »%zz« ist falsch kodiert; " + kodierung},
      {"f-ein=8%", "f-ein: »8%« ist falsch kodiert; " + kodierung},
      {"f-ein=%4", "f-ein: »%4« ist falsch kodiert; " + kodierung},
      {"signal=%FF", "signal: »%FF« ist falsch kodiert; " + kodierung},
      {"signal=%C3", "signal: »%C3« ist falsch kodiert; " + kodierung},
      {"signal=%C0%80", "signal: »%C0%80« ist falsch kodiert; " + kodierung},        // overlong NUL
      {"signal=%ED%A0%80", "signal: »%ED%A0%80« ist falsch kodiert; " + kodierung},  // a surrogate
      {"f-%zzein=5", "»f-%zzein« ist falsch kodiert; " + kodierung},
      {"schwarz=%zz", "schwarz: »%zz« ist falsch kodiert; " + kodierung},
      {"signal=%0A", "signal: »%0A« ist nicht erlaubt; erlaubt sind eine, rechteck, dreieck"},
      {"signal=%E2%82%AC", "signal: »€« ist nicht erlaubt; erlaubt sind eine, rechteck, dreieck"},
      // Keys and values longer than 40 characters shortened, "…" after them.
      {std::string(100000, 'x') + "=1",
       "»" + vierzig + "…« ist keine Angabe der Adresse; erlaubt sind signal, f-ein, f-sperr, t-max, phasen, schwarz, kontrast, verlangsamung, szenario"},
      {vierzig + "=1",
       "»" + vierzig + "« ist keine Angabe der Adresse; erlaubt sind signal, f-ein, f-sperr, t-max, phasen, schwarz, kontrast, verlangsamung, szenario"},
      {"signal=" + std::string(50, 'a'),
       "signal: »" + std::string(40, 'a') + "…« ist nicht erlaubt; erlaubt sind eine, rechteck, dreieck"},
      {"signal=" + std::string(1, '%') + "zz" + std::string(60, 'a'),
       "signal: »%zz" + std::string(37, 'a') + "…« ist falsch kodiert; " + kodierung},
      {"schwarz=" + std::string(45, '%'),
       "schwarz: »" + std::string(40, '%') + "…« ist falsch kodiert; " + kodierung},
      // Forty characters, not bytes: "ä" is two.
      {"phasen=" + mal("%C3%A4", 41),
       "phasen: »" + mal("ä", 40) +
           "…« ist nicht erlaubt; erlaubt sind bis zu zehn ganze Grad 0 … 179, durch Kommas getrennt"},
  };
  for (const Fall& f : faelle) {
    const Adresse a = adresse_lesen("#t-max=120&" + f.adresse + "&f-sperr=1.5");
    EXPECT_EQ(a.fehler, std::vector<std::string>{f.zeile}) << f.adresse.substr(0, 60);
    EXPECT_EQ(a.einstellungen.tmax_index, 7) << f.adresse.substr(0, 60);
    EXPECT_EQ(a.einstellungen.fsperr_position, 1) << f.adresse.substr(0, 60);
  }

  // Six lines name the bad parts, the seventh says how many more there are.
  const Adresse viele = adresse_lesen("a&b&c&f-ein=80&d&e&f&g&h&i");
  EXPECT_EQ(viele.einstellungen.fein_position, 16);
  ASSERT_EQ(viele.fehler.size(), 7u);
  EXPECT_EQ(viele.fehler[5],
            "»f« ist keine Angabe der Adresse; erlaubt sind signal, f-ein, f-sperr, t-max, phasen, schwarz, kontrast, verlangsamung, szenario");
  EXPECT_EQ(viele.fehler[6], "und 3 weitere Fehler");
}

// szenario=NAME lies beneath the other keys in whichever order they come, as
// --szenario beneath the other options: "aliasing" is one frequency at
// 60 kHz, f_sperr 50.5 kHz, 40 T_s, phase 0.
TEST(Schreibweise, AdresseMitSzenario) {
  for (const char* adresse : {"#szenario=aliasing&f-ein=20", "#f-ein=20&szenario=aliasing"}) {
    const Adresse a = adresse_lesen(adresse);
    EXPECT_TRUE(a.fehler.empty()) << adresse;
    ASSERT_NE(a.szenario, nullptr) << adresse;
    EXPECT_STREQ(a.szenario->name, "aliasing");
    EXPECT_EQ(a.einstellungen.signal, Signalart::eine_frequenz);
    EXPECT_EQ(a.einstellungen.fein_position, 4) << adresse;
    EXPECT_EQ(a.einstellungen.fsperr_position, 50);
    EXPECT_EQ(a.einstellungen.tmax_index, 3);
    EXPECT_EQ(a.einstellungen.phasen_grad, (std::vector<int>{0}));
  }
  const std::string namen = "kein-aliasing, knapp-unter, fs-halbe, aliasing, band, band-aliasing, grenze-tief, "
                            "grenze-hoch, dreieckband, sinus-fs-halbe";
  const struct {
    const char* adresse;
    std::string zeile;
  } faelle[] = {
      {"szenario=sinus&f-ein=20", "szenario: »sinus« ist nicht erlaubt; erlaubt sind " + namen},
      {"szenario&f-ein=20", "szenario: der Wert fehlt; erlaubt sind " + namen},
      {"szenario=%ZZ&f-ein=20",
       "szenario: »%ZZ« ist falsch kodiert; nach % stehen zwei Hexadezimalziffern, zusammen UTF-8"},
  };
  for (const auto& f : faelle) {
    const Adresse a = adresse_lesen(f.adresse);
    EXPECT_EQ(a.fehler, std::vector<std::string>{f.zeile}) << f.adresse;
    EXPECT_EQ(a.szenario, nullptr);
    EXPECT_EQ(a.einstellungen.fein_position, 4);
    EXPECT_FALSE(a.einstellungen.signal);
  }
}

// --help names the signal kinds and the factors in a list.
TEST(Schreibweise, Hilfetexte) {
  EXPECT_EQ(hilfetext(Einstellung::signal), "Signalart: eine, rechteck oder dreieck.");
  EXPECT_EQ(hilfetext(Einstellung::t_max), "Zeitbereich: 5, 10, 20, 40, 60, 80, 100 oder 120 Ts.");
}

// The phase text, as --phasen takes it: every whole degree reads back as
// itself; the short form drops trailing zeros but keeps at least one value.
TEST(Phasentext, VollUndKurz) {
  Zustand z;
  for (int d = 0; d < 180; ++d) {
    z.phi[1] = phase_aus_grad(d);
    EXPECT_EQ(phasen_text(z, Phasenform::kurz), std::to_string(d));
    EXPECT_EQ(phasen_text(z, Phasenform::voll), std::to_string(d) + ",0,0,0,0,0,0,0,0,0");
  }
  z.phi[1] = phase_aus_grad(0);
  EXPECT_EQ(phasen_text(z, Phasenform::kurz), "0");
  const int grad[10] = {12, 0, 179, 0, 45, 0, 0, 0, 0, 0};
  for (int j = 1; j <= 10; ++j) z.phi[j] = phase_aus_grad(grad[j - 1]);
  EXPECT_EQ(phasen_text(z, Phasenform::kurz), "12,0,179,0,45");
  EXPECT_EQ(phasen_text(z, Phasenform::voll), "12,0,179,0,45,0,0,0,0,0");
  z.phi[10] = phase_aus_grad(3);
  EXPECT_EQ(phasen_text(z, Phasenform::kurz), "12,0,179,0,45,0,0,0,0,3");
}
