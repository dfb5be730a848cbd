// The high-contrast scheme against WCAG 2.1 AA, with the formula written out:
// relative luminance L = 0.2126 R + 0.7152 G + 0.0722 B of the linearised
// channels (c/255 ≤ 0.04045: c/255/12.92, else ((c/255 + 0.055)/1.055)^2.4),
// contrast (L_hell + 0.05) / (L_dunkel + 0.05). Plot elements need 3:1
// against what lies behind them, texts 4.5:1.
#include <gtest/gtest.h>

#include <cmath>

#include "display/kontrast.h"
#include "signal/farbe.h"
#include "signal/farbschema.h"

namespace {

double linear(int c) {
  const double s = c / 255.0;
  return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}
double leuchtdichte(Farbe f) { return 0.2126 * linear(f.r) + 0.7152 * linear(f.g) + 0.0722 * linear(f.b); }
double kontrast(Farbe a, Farbe b) {
  const double la = leuchtdichte(a), lb = leuchtdichte(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The formula gives the designed scheme's known shortfalls.
TEST(Kontrast, FormulaGivesTheDesignedSchemesShortfalls) {
  EXPECT_NEAR(kontrast(FARBE_REKONSTRUIERT, {255, 255, 255}), 2.36, 0.01);
  EXPECT_NEAR(kontrast(FARBE_SPERRBAND, {255, 255, 255}), 1.82, 0.01);
  EXPECT_NEAR(kontrast({204, 204, 204}, FARBE_SPERRBAND), 1.13, 0.01);
}

struct Paar {
  const char* name;
  bool weiss;              // the designed scheme the variant goes with
  Farbe Zustand::*vorne;   // a scheme colour of the state, or
  Farbe fest_vorne;        // a fixed colour where vorne is null
  Farbe Zustand::*hinten;
  Farbe fest_hinten;
  double mindestens;
};
void PrintTo(const Paar& p, std::ostream* os) { *os << p.name; }

constexpr Farbe KEINE{};

class Paare : public testing::TestWithParam<Paar> {};

TEST_P(Paare, MeetWcagAA) {
  const Paar& p = GetParam();
  Zustand z;
  farbschema_setzen(z, p.weiss);
  const Farbe vorne = kontrastfarbe(p.vorne ? z.*p.vorne : p.fest_vorne, p.weiss);
  const Farbe hinten = kontrastfarbe(p.hinten ? z.*p.hinten : p.fest_hinten, p.weiss);
  EXPECT_GE(kontrast(vorne, hinten), p.mindestens);
}

#define PAARE(W, V)                                                                                       \
  Paar{V " text", W, &Zustand::farbe_vordergrund, KEINE, &Zustand::farbe_hintergrund, KEINE, 4.5},        \
      Paar{V " passed line", W, &Zustand::farbe_linie, KEINE, &Zustand::farbe_hintergrund, KEINE, 3},     \
      Paar{V " stopped line on the band", W, &Zustand::farbe_gesperrt, KEINE, nullptr, FARBE_SPERRBAND, 3}, \
      Paar{V " stop band", W, nullptr, FARBE_SPERRBAND, &Zustand::farbe_hintergrund, KEINE, 3},             \
      Paar{V " input curve", W, &Zustand::farbe_ein, KEINE, &Zustand::farbe_hintergrund, KEINE, 3},         \
      Paar{V " PAM impulses", W, &Zustand::farbe_pam, KEINE, &Zustand::farbe_hintergrund, KEINE, 3},        \
      Paar{V " output curve", W, nullptr, FARBE_REKONSTRUIERT, &Zustand::farbe_hintergrund, KEINE, 3},      \
      Paar{V " image line", W, nullptr, FARBE_SPIEGEL, &Zustand::farbe_hintergrund, KEINE, 3},              \
      Paar{V " suppressed band line on the band", W, nullptr, FARBE_UNTERDRUECKT, nullptr, FARBE_SPERRBAND, 3}, \
      Paar{V " axes on the band", W, &Zustand::farbe_vordergrund, KEINE, nullptr, FARBE_SPERRBAND, 3}

INSTANTIATE_TEST_SUITE_P(Schemata, Paare, testing::Values(PAARE(true, "light"), PAARE(false, "dark")),
                         [](const testing::TestParamInfo<Paar>& i) {
                           std::string n = i.param.name;
                           for (char& c : n)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

// Colours the mapping does not know stay; the designed colours it knows all
// change or are already clear.
TEST(Kontrast, UnknownColoursStay) {
  EXPECT_EQ(kontrastfarbe({12, 34, 56}, true), (Farbe{12, 34, 56}));
  EXPECT_EQ(kontrastfarbe({12, 34, 56}, false), (Farbe{12, 34, 56}));
}

}  // namespace
