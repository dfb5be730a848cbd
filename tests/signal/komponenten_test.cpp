/*
 * Checks the component tables that komponenten_setzen builds for each signal kind and input
 * position, that switching from a band to one cosine clears what the band left behind, and that
 * zufalls_phasen draws whole-degree phases. Each component case sets the kind, then the position,
 * then builds the table; the phase tests draw repeatedly from a seeded Zufallsgenerator.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "signal/einstellungen.h"
#include "signal/komponenten.h"

struct Komponentenfall {
  Signalart art;
  int fein_position;
  int n_komp;
  // A_summe is the sum of all n_komp amplitudes, e.g. 0.1 + 0.2 + … + 1.0 = 5.5 for the triangular
  // band.
  Real f_erste, f_letzte, A_erste, A_summe;
};

class Komponenten : public ::testing::TestWithParam<Komponentenfall> {};

TEST_P(Komponenten, TableMatchesTheSignalKind) {
  const auto& fall = GetParam();
  Zustand z;
  signalart_setzen(z, fall.art);
  f_ein_setzen(z, fall.fein_position);
  komponenten_setzen(z);
  EXPECT_EQ(z.n_komp, fall.n_komp);
  EXPECT_EQ(z.f_komp[1], fall.f_erste);
  EXPECT_EQ(z.f_komp[z.n_komp], fall.f_letzte);
  EXPECT_EQ(z.A_komp[1], fall.A_erste);
  Real summe = 0;
  for (int i = 1; i <= z.n_komp; ++i) summe += z.A_komp[i];
  // Compared within 1e-15 rather than exactly, since the tenths are not exact in binary and their
  // sum carries rounding.
  EXPECT_NEAR(static_cast<double>(summe), static_cast<double>(fall.A_summe), 1e-15);
  // Entries past n_komp, up to 100, must be zero.
  for (int i = z.n_komp + 1; i <= 100; ++i) {
    EXPECT_EQ(z.f_komp[i], 0);
    EXPECT_EQ(z.A_komp[i], 0);
  }
}

// Position 1 gives 500 … 5000 Hz in ten steps; position 16 scales this to 8000 … 80000 Hz.
INSTANTIATE_TEST_SUITE_P(
    Fälle, Komponenten,
    ::testing::Values(Komponentenfall{Signalart::eine_frequenz, 1, 1, 5000, 5000, 1, 1},
                      Komponentenfall{Signalart::rechteck_band, 1, 10, 500, 5000, 1, 10},
                      Komponentenfall{Signalart::dreieck_band, 1, 10, 500, 5000, 0.1L, 5.5L},
                      Komponentenfall{Signalart::rechteck_band, 16, 10, 8000, 80000, 1, 10}));

TEST(Komponenten, BandThenOneCosineClearsTheOtherEntries) {
  Zustand z;
  signalart_setzen(z, Signalart::dreieck_band);
  komponenten_setzen(z);
  // A value planted in u_kont shows that komponenten_setzen clears the series too, not only the
  // table.
  z.u_kont[7] = 3;
  signalart_setzen(z, Signalart::eine_frequenz);
  komponenten_setzen(z);
  EXPECT_EQ(z.n_komp, 1);
  for (int i = 2; i <= 10; ++i) EXPECT_EQ(z.A_komp[i], 0);
  EXPECT_EQ(z.u_kont[7], 0);
}

// π at the full precision of the 80-bit type, written out here.
constexpr Real PI_L = 3.14159265358979323846264338327950288L;

// Every drawn phase is d · π / 180 for a whole d in 0 … 179, computed in the
// 80-bit type, and only phi[1 … 10] are drawn.
TEST(Zufallsphasen, WholeDegreesBelow180OnlyForTheFirstTen) {
  Zustand z;
  Zufallsgenerator gen(1234);
  for (int wurf = 0; wurf < 200; ++wurf) {
    zufalls_phasen(z, gen);
    for (int j = 1; j <= 10; ++j) {
      // Rounding to the nearest whole degree, then requiring exact equality, proves the phase is
      // exactly d · π / 180 in the 80-bit type.
      const long d = std::lround(static_cast<double>(z.phi[j] * 180 / PI_L));
      ASSERT_GE(d, 0);
      ASSERT_LE(d, 179);
      ASSERT_EQ(z.phi[j], d * PI_L / 180) << "phi[" << j << "] ist nicht " << d << " · π / 180";
    }
    for (int j = 11; j <= 100; ++j) ASSERT_EQ(z.phi[j], 0);
  }
}

TEST(Zufallsphasen, ReachesBothEndsOfTheRange) {
  Zustand z;
  Zufallsgenerator gen(99);
  bool null = false, hundertneunundsiebzig = false;
  // 500 draws of ten phases give 5000 values, enough here to reach both 0 and 179.
  for (int wurf = 0; wurf < 500; ++wurf) {
    zufalls_phasen(z, gen);
    for (int j = 1; j <= 10; ++j) {
      null |= z.phi[j] == 0;
      hundertneunundsiebzig |= z.phi[j] == 179 * PI_L / 180;
    }
  }
  EXPECT_TRUE(null);
  EXPECT_TRUE(hundertneunundsiebzig);
}
