#include <gtest/gtest.h>

#include "signal/tastentabelle.h"

// Keys as a German user reads them.
TEST(Tastentabelle, Tastennamen) {
  const std::pair<const char*, const char*> faelle[] = {
      {"Ctrl+Shift+K", "Strg+Umschalt+K"}, {"Ctrl++", "Strg+Plus"}, {"Ctrl+-", "Strg+Minus"},
      {"Shift+F5", "Umschalt+F5"},         {"PgUp", "Bild auf"},    {"Home", "Pos1"},
      {"Alt+0", "Alt+0"},                  {"F11", "F11"},          {"Space", "Leertaste"},
  };
  for (const auto& [portabel, name] : faelle) EXPECT_EQ(tastenname(portabel), name) << portabel;
}

// Alt+1 … Alt+0, then Alt+0; an eleventh scenario has no key of this kind
// (Alt+10 would be a key that does nothing).
TEST(Tastentabelle, Szenariotasten) {
  EXPECT_EQ(szenariotaste(1), "Alt+1");
  EXPECT_EQ(szenariotaste(9), "Alt+9");
  EXPECT_EQ(szenariotaste(10), "Alt+0");
  EXPECT_EQ(szenariotaste(11), std::nullopt);
  EXPECT_EQ(szenariotaste(0), std::nullopt);
}

// The help's keys column, as designed.
TEST(Tastentabelle, SpalteDerHilfe) {
  std::vector<std::string> spalte;
  for (const Tastenzeile& z : tastentabelle()) spalte.push_back(tasten_gezeigt(z));
  const std::vector<std::string> erwartet{
      "Tab, Umschalt+Tab", "Pfeiltasten", "Leertaste, Eingabe", "Strg+Plus, Strg+Minus", "Strg+0", "F11",
      "Strg+Umschalt+K", "Strg+S", "Strg+C", "Alt+1 … Alt+0", "F5", "Umschalt+F5", "F6, F7", "F8", "Strg+T",
      "Rechtsklick auf die Diagramme", "Umschalt+F10, Menü", "Tab nach der Erklärung", "Pfeil hoch, Pfeil runter",
      "Pfeil links, Pfeil rechts", "Bild auf, Bild ab", "Pos1, Ende", "Esc in den Diagrammen", "F1", "Esc",
      "H, Umschalt+H"};
  EXPECT_EQ(spalte, erwartet);
}
