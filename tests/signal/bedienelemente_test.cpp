#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "signal/bedienelemente.h"
#include "signal/komponenten.h"

// The time range's entries and the texts that list its factors, as designed,
// byte for byte: two blanks for each digit short of three.
TEST(Bedienelemente, ZeitbereichAusDenFaktoren) {
  const char* eintraege[] = {"    5 Ts", "  10 Ts", "  20 Ts", "  40 Ts", "  60 Ts", "  80 Ts", "100 Ts", "120 Ts"};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(tmax_eintrag(i), eintraege[i]);
  EXPECT_EQ(bedientext(Bedienelement::CB_tmax, Textart::kurzinfo),
            "Angezeigter Zeitbereich 0 … t_max in Abtastperioden T_s = 10 µs:\n"
            "5, 10, 20, 40, 60, 80, 100 oder 120 T_s.");
  EXPECT_EQ(bedientext(Bedienelement::CB_tmax, Textart::kurzinfo, Oberflaeche::seite),
            "Angezeigter Zeitbereich 0 … t_max in Abtastperioden T_s = 10 µs: "
            "5, 10, 20, 40, 60, 80, 100 oder 120 T_s.");
  EXPECT_EQ(bedientext(Bedienelement::CB_tmax, Textart::beschreibung),
            "Angezeigter Zeitbereich von 0 bis t max in Abtastperioden zu je 10 Mikrosekunden: 5, 10, 20, 40, "
            "60, 80, 100 oder 120 Abtastperioden.");
  EXPECT_EQ(tmax_eintrag_name("40"), "40 Abtastperioden");
}

// B_phi's tooltip names the phases in force and the option that sets them.
TEST(Bedienelemente, PhasenImHinweis) {
  Zustand z;
  const int grad[10] = {12, 0, 179, 0, 45, 0, 0, 0, 0, 3};
  for (int j = 1; j <= 10; ++j) z.phi[j] = phase_aus_grad(grad[j - 1]);
  EXPECT_EQ(bedientext(Bedienelement::B_phi, Textart::kurzinfo, Oberflaeche::fenster, z),
            "Zieht neue zufällige Phasenwinkel 0 … 179° für die Komponenten 1 … 10.\n"
            "Phasen jetzt (Grad): 12, 0, 179, 0, 45, 0, 0, 0, 0, 3\n"
            "Wieder einstellen mit: --phasen 12,0,179,0,45,0,0,0,0,3");
}

// Where the page says something else: its own text, or none; otherwise the
// window's.
TEST(Bedienelemente, TexteDerSeite) {
  EXPECT_EQ(bedientext(Bedienelement::Bdruck, Textart::kurzinfo, Oberflaeche::seite),
            "Lädt ein Bild der Diagramme als nächste freie Datei MUSTROLAN01.BMP … MUSTROLAN99.BMP herunter.");
  EXPECT_EQ(bedientext(Bedienelement::Bdruck, Textart::kurzinfo),
            "Speichert ein Bild des ganzen Bildschirms als nächste freie Datei MUSTROLAN01.BMP … MUSTROLAN99.BMP "
            "im Arbeitsordner; eine vorhandene Datei wird nie ersetzt.");
  EXPECT_EQ(bedientext(Bedienelement::SB_fein, Textart::name, Oberflaeche::seite), "(max.) Signalfrequenz f ein");
  EXPECT_EQ(bedientext(Bedienelement::SB_fein, Textart::name), "Signalfrequenz f ein in Kilohertz");
  EXPECT_EQ(bedientext(Bedienelement::RG_ein, Textart::kurzinfo, Oberflaeche::seite), std::nullopt);
  Zustand z;
  z.phi[2] = phase_aus_grad(30);
  EXPECT_EQ(bedientext(Bedienelement::B_phi, Textart::kurzinfo, Oberflaeche::seite, z),
            "Zieht neue zufällige Phasenwinkel 0 … 179° für die Komponenten 1 … 10.\n"
            "Phasen jetzt (Grad): 0, 30, 0, 0, 0, 0, 0, 0, 0, 0\n"
            "Wieder einstellen mit: --phasen 0,30,0,0,0,0,0,0,0,0");
  EXPECT_EQ(bedientext(Bedienelement::B_hintergrund, Textart::kurzinfo, Oberflaeche::seite),
            "Wechselt zwischen weißem und schwarzem Hintergrund der Diagramme.");
  EXPECT_EQ(bedientext(Bedienelement::RG_ein_rechteck, Textart::beschriftung, Oberflaeche::seite),
            "rechteckförmiges 'Band'");
}

// Each row names its control once; captions name a control, groups hold
// radio items that select the positions 0, 1, 2 … of their setting; the Tab
// stops are numbered 1 … n without a gap.
TEST(Bedienelemente, TabelleIstStimmig) {
  std::set<std::string> namen;
  std::set<int> tab;
  std::map<Bedienelement, std::set<int>> auswahl;
  for (const Bedienzeile& z : bedienelemente()) {
    EXPECT_TRUE(namen.insert(z.name).second) << z.name;
    if (z.tab) {
      EXPECT_TRUE(tab.insert(z.tab).second) << z.name;
    }
    if (z.art == Elementart::auswahl) {
      ASSERT_TRUE(z.in);
      EXPECT_EQ(bedienzeile(*z.in).art, Elementart::gruppe) << z.name;
      EXPECT_EQ(z.einstellung, bedienzeile(*z.in).einstellung) << z.name;
      auswahl[*z.in].insert(z.wert);
    }
    if (z.fuer) {
      EXPECT_EQ(z.art, Elementart::beschriftung) << z.name;
    }
  }
  for (const auto& [gruppe, werte] : auswahl) {
    EXPECT_EQ(*werte.begin(), 0);
    EXPECT_EQ(*werte.rbegin(), static_cast<int>(werte.size()) - 1);
  }
  EXPECT_EQ(static_cast<int>(tab.size()), *tab.rbegin());
  EXPECT_EQ(tab_reihe().size(), tab.size());
}
