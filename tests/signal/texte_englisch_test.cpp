#include <gtest/gtest.h>

#include <cctype>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "signal/texte.h"
#include "signal/texte/bedienung.h"
#include "signal/texte/sprache.h"
#include "signal/texte/vorlesung.h"

namespace {

const Textbereich ALLE_BEREICHE[] = {Textbereich::bedienung, Textbereich::hilfe,     Textbereich::sprache,
                                     Textbereich::vorlesung, Textbereich::meldungen, Textbereich::seite,
                                     Textbereich::tasten};

// Every key of every area that has a text of its own in English.
std::vector<Textschluessel> englische_schluessel() {
  std::vector<Textschluessel> s;
  for (Textbereich b : ALLE_BEREICHE)
    for (int i = 0; i < anzahl_texte(b); ++i)
      if (hat_text({b, i}, Sprache::en)) s.push_back({b, i});
  return s;
}

// "%1" … "%9" as they occur in a text.
std::multiset<std::string> platzhalter(const std::string& t) {
  std::multiset<std::string> p;
  for (std::size_t i = 0; i + 1 < t.size(); ++i)
    if (t[i] == '%' && t[i + 1] >= '1' && t[i + 1] <= '9') p.insert(t.substr(i, 2));
  return p;
}
std::set<std::string> als_menge(const std::multiset<std::string>& m) { return {m.begin(), m.end()}; }

// The words of a text, lower case: runs of letters (any byte of a UTF-8
// sequence counts as a letter); an option's name after "--" is no word of
// the text (--daten, --bild, --tabelle are names in either language).
std::vector<std::string> woerter(const std::string& t) {
  std::vector<std::string> w;
  std::string wort;
  bool option = false;
  auto ende = [&] {
    if (!wort.empty() && !option) w.push_back(wort);
    wort.clear();
  };
  for (std::size_t i = 0; i < t.size(); ++i) {
    const auto c = static_cast<unsigned char>(t[i]);
    if (std::isalpha(c) || c >= 0x80) {
      if (wort.empty()) option = i >= 2 && t[i - 1] == '-' && t[i - 2] == '-';
      wort += static_cast<char>(std::tolower(c));
    } else {
      ende();
    }
  }
  ende();
  return w;
}

// Sets the language for one test and gives German back after it.
struct InSprache {
  explicit InSprache(Sprache s) { sprache_setzen(s); }
  ~InSprache() { sprache_setzen(Sprache::de); }
};

}  // namespace

// An English text fills the same values as its German one: every
// placeholder of the German is there, and no other (the order may change).
TEST(TexteEnglisch, DieselbenPlatzhalterWieDeutsch) {
  for (const Textschluessel& k : englische_schluessel())
    EXPECT_EQ(als_menge(platzhalter(text(k, Sprache::en))), als_menge(platzhalter(text(k, Sprache::de))))
        << text_name(k) << ": " << text(k, Sprache::en);
}

// No English text holds a word that is German only, nor a German letter or
// quotation mark.
TEST(TexteEnglisch, KeinDeutschesWort) {
  const std::set<std::string> deutsch = {
      "und",      "oder",       "der",       "die",         "das",        "nicht",      "ist",
      "mit",      "von",        "für",       "bei",         "ein",        "eine",       "auf",
      "frequenz", "abtastwert", "tiefpass",  "sperr",       "grenzfrequenz", "eingangssignal",
      "ausgangssignal", "zeitbereich", "spiegellinie", "linienspektrum", "zeitkontinuierlich",
      "zeitdiskret", "rekonstruiert", "bildschirm", "datei", "fehler", "speichern", "hilfe",
      "schritte", "durchlauf", "strg", "umschalt", "leertaste", "abtastperioden", "mikrosekunden",
      "sekunde", "zehn", "grad", "anhören", "beenden", "schließen", "zeit"};
  const std::string deutsche_zeichen[] = {"ä", "ö", "ü", "ß", "Ä", "Ö", "Ü", "„", "»", "«"};
  for (const Textschluessel& k : englische_schluessel()) {
    const std::string& t = text(k, Sprache::en);
    for (const std::string& w : woerter(t))
      EXPECT_EQ(deutsch.count(w), 0u) << text_name(k) << ": »" << w << "« in " << t;
    for (const std::string& z : deutsche_zeichen)
      EXPECT_EQ(t.find(z), std::string::npos) << text_name(k) << ": " << z << " in " << t;
  }
}

// What a voice reads (the controls' spoken names and descriptions, the
// plots' descriptions and notices, spoken numbers and sweeps) spells its
// units out and writes a decimal point: no "kHz", no "µs", no "1,5".
TEST(TexteEnglisch, GesprochenMitEinheitenInWorten) {
  auto gesprochen = [](const std::string& name) {
    auto endet = [&](const char* e) { return name.ends_with(e); };
    auto beginnt = [&](const char* a) { return name.starts_with(a); };
    return (beginnt("bedienung.") && (endet("_name") || endet("_beschreibung"))) ||
           beginnt("sprache.beschreibung_") || beginnt("sprache.meldung_") || beginnt("sprache.gesprochen_") ||
           beginnt("sprache.durchlauf_") || beginnt("sprache.zahl_") || beginnt("meldungen.diagramme_");
  };
  int gezaehlt = 0;
  for (const Textschluessel& k : englische_schluessel()) {
    if (!gesprochen(text_name(k))) continue;
    ++gezaehlt;
    const std::string& t = text(k, Sprache::en);
    EXPECT_EQ(t.find("kHz"), std::string::npos) << text_name(k) << ": " << t;
    EXPECT_EQ(t.find("µs"), std::string::npos) << text_name(k) << ": " << t;
    for (std::size_t i = 1; i + 1 < t.size(); ++i)
      EXPECT_FALSE(t[i] == ',' && std::isdigit(static_cast<unsigned char>(t[i - 1])) &&
                   std::isdigit(static_cast<unsigned char>(t[i + 1])))
          << text_name(k) << ": " << t;
  }
  EXPECT_GT(gezaehlt, 30);  // the selection by name still finds the spoken texts
}

// A caption that leaves room for a value label keeps, in English, its "="
// where the German has it, the same room after it and "kHz" at its end.
TEST(TexteEnglisch, BeschriftungMitPlatzFuerDenWert) {
  for (BedienText k : {BedienText::label2, BedienText::label13}) {
    const std::string& de = text(schluessel(k), Sprache::de);
    const std::string& en = text(schluessel(k), Sprache::en);
    ASSERT_NE(en.find('='), std::string::npos) << en;
    EXPECT_EQ(en.find('='), de.find('=')) << en;
    EXPECT_EQ(en.substr(en.find('=')), de.substr(de.find('='))) << en;
  }
}

// text() follows the language in force; text(k, s) does not care; German
// stays as it was, and the decimal sign goes with the language.
TEST(TexteEnglisch, SpracheSetzen) {
  EXPECT_EQ(sprache(), Sprache::de);
  EXPECT_EQ(text(BedienText::bende), "Programm beenden");
  {
    InSprache en(Sprache::en);
    EXPECT_EQ(sprache(), Sprache::en);
    EXPECT_EQ(text(BedienText::bende), "Exit program");
    EXPECT_EQ(text(SprachText::titel_zeit_eingang), "u continuous (t)");
    EXPECT_EQ(text(SprachText::titel_zeit_pam), "u discrete [k]");
    EXPECT_EQ(text(SprachText::titel_zeit_ausgang), "u reconstructed (t)");
    EXPECT_EQ(text(SprachText::achse_frequenz), "f / f s");
    EXPECT_EQ(text(SprachText::anzahl_linien, {"3"}), "3 lines");
    EXPECT_EQ(mehrzahl(1, SprachText::anzahl_linie, SprachText::anzahl_linien), "%1 line");
    EXPECT_EQ(text(schluessel(BedienText::bende), Sprache::de), "Programm beenden");
  }
  EXPECT_EQ(text(BedienText::bende), "Programm beenden");
  EXPECT_EQ(dezimalzeichen(Sprache::de), ',');
  EXPECT_EQ(dezimalzeichen(Sprache::en), '.');
}

// German byte for byte, blanks and oddities included, whatever English has.
TEST(TexteEnglisch, DeutschUnveraendert) {
  InSprache en(Sprache::en);
  struct Fall {
    Textschluessel k;
    const char* deutsch;
  };
  const Fall faelle[] = {
      {schluessel(BedienText::label2), "(max.) Signalfrequenz  f ein =        kHz"},
      {schluessel(BedienText::label13), "f sperr =                    kHz"},
      {schluessel(BedienText::bdruck), "BMP-DATEI  speichern"},
      {schluessel(SprachText::titel_zeit_eingang), "u zeitkontinuierlich (t)"},
      {schluessel(SprachText::zahl_kilohertz), "%1 Kilohertz"},
      {schluessel(VorlesungsText::tabelle_gesperrt), "gesperrt"},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(text(f.k, Sprache::de), f.deutsch);
    EXPECT_TRUE(hat_text(f.k, Sprache::en)) << text_name(f.k);
    EXPECT_NE(text(f.k, Sprache::en), f.deutsch) << text_name(f.k);
  }
}

// A key without English gives its German text in English too. Which keys
// have no English yet is reported, area by area (not a failure).
TEST(TexteEnglisch, OhneEnglischDeutsch) {
  for (Textbereich b : ALLE_BEREICHE) {
    std::vector<std::string> fehlen;
    for (int i = 0; i < anzahl_texte(b); ++i) {
      const Textschluessel k{b, i};
      if (hat_text(k, Sprache::en)) continue;
      fehlen.push_back(text_name(k));
      EXPECT_EQ(text(k, Sprache::en), text(k, Sprache::de)) << text_name(k);
      EXPECT_FALSE(text(k, Sprache::en).empty()) << text_name(k);
    }
    if (fehlen.empty()) continue;
    std::cout << "[ englisch ] " << fehlen.size() << " of " << anzahl_texte(b) << " without English:";
    for (const std::string& n : fehlen) std::cout << ' ' << n;
    std::cout << '\n';
  }
}
