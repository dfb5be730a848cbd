#include <gtest/gtest.h>

#include <set>

#include "signal/texte.h"

// Placeholders are filled in one pass, as numbered; a value is never scanned
// again, and a placeholder without a value stays.
TEST(Texte, EinsetzenInEinemDurchgang) {
  struct Fall {
    const char* vorlage;
    std::initializer_list<std::string_view> werte;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {"f ein = %1 kHz", {"40"}, "f ein = 40 kHz"},
      {"%2 vor %1", {"a", "b"}, "b vor a"},
      {"%1 und %2", {"%2", "x"}, "%2 und x"},
      {"100 % sicher, %3 fehlt", {"a"}, "100 % sicher, %3 fehlt"},
      {"am Ende %", {}, "am Ende %"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(einsetzen(f.vorlage, f.werte), f.erwartet) << f.vorlage;
}

// Every key of every area is found by its name, and no text is empty: an
// empty line in an area file would show as a blank caption.
TEST(Texte, JederSchluesselHatSeinenText) {
  std::set<std::string> namen;
  for (Textbereich b : {Textbereich::bedienung, Textbereich::hilfe, Textbereich::sprache, Textbereich::vorlesung,
                        Textbereich::meldungen, Textbereich::seite, Textbereich::tasten})
    for (int i = 0; i < anzahl_texte(b); ++i) {
      const Textschluessel k{b, i};
      EXPECT_TRUE(namen.insert(text_name(k)).second) << text_name(k);
      const auto gefunden = text_nach_name(text_name(k));
      ASSERT_TRUE(gefunden) << text_name(k);
      EXPECT_EQ(gefunden->bereich, b);
      EXPECT_EQ(gefunden->nummer, i);
      EXPECT_FALSE(text(k).empty()) << text_name(k);
    }
  EXPECT_EQ(text_nach_name("bedienung.gibt_es_nicht"), std::nullopt);
  EXPECT_EQ(text_nach_name("ohne_punkt"), std::nullopt);
}
