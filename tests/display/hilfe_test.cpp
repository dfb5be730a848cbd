// The help as the window and the page read it.
#include "display/hilfe.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

// The browser keeps these to itself (reload, tabs, windows, its own menus), so
// the page's help must never offer them.
const char* const BROWSERTASTEN[] = {"<b>F5", "Umschalt+F5", "<b>F6", "F7", "Strg+T", "Strg+W", "Strg+N",
                                     "<b>Alt+1", "Alt+0"};

TEST(Hilfe, PageNamesNoKeyTheBrowserKeeps) {
  const std::string seite = hilfe_html(Zustand{}, false, Hilfeziel::seite);
  for (const char* taste : BROWSERTASTEN) EXPECT_EQ(seite.find(taste), std::string::npos) << taste;
  // Its own keys and the explanation are there.
  EXPECT_NE(seite.find("<b>Strg+S</b>"), std::string::npos);
  EXPECT_NE(seite.find("<b>F1</b>"), std::string::npos);
  EXPECT_NE(seite.find("<h3>Aliasing</h3>"), std::string::npos);
}

TEST(Hilfe, WindowNamesEveryKeyAndBothShareTheExplanation) {
  const std::string fenster = hilfe_html(Zustand{}, false);
  for (const char* taste : {"<b>F5</b>", "<b>Strg+T</b>", "<b>Alt+1 … Alt+0</b>", "<b>F8</b>"})
    EXPECT_NE(fenster.find(taste), std::string::npos) << taste;
  const std::string seite = hilfe_html(Zustand{}, false, Hilfeziel::seite);
  // The explanation from its first topic to the colours is the same; the
  // window adds how it reads with a screen reader before it.
  const auto erklaerung = [](const std::string& s) {
    const auto von = s.find("<h3>Abtastung</h3>");
    return s.substr(von, s.find("<h3>Farben") - von);
  };
  EXPECT_EQ(erklaerung(seite), erklaerung(fenster));
  EXPECT_GT(erklaerung(seite).size(), 1000u);
  EXPECT_NE(fenster.find("<h3>Mit dem Bildschirmleser</h3>"), std::string::npos);
  EXPECT_EQ(seite.find("Bildschirmleser"), std::string::npos);
  // The lecture tools' context menu is the window's only.
  EXPECT_NE(fenster.find("<b>Rechtsklick auf die Diagramme</b>"), std::string::npos);
  EXPECT_EQ(seite.find("Rechtsklick"), std::string::npos);
}

TEST(Hilfe, HeadingsAreRealHeadings) {
  const std::string s = hilfe_html(Zustand{}, true, Hilfeziel::seite);
  const std::regex ueberschrift("<h([23])>[^<]+</h\\1>");
  const auto n = std::distance(std::sregex_iterator(s.begin(), s.end(), ueberschrift), std::sregex_iterator());
  EXPECT_GE(n, 9);  // title, six topics, colours, keys
}

}  // namespace
