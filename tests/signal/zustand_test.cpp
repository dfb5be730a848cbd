/*
 * Checks that a fresh Zustand starts from fixed defaults, that its tables throw std::out_of_range
 * outside their index range, and that equality notices a change in each of twelve fields yet
 * ignores the kept cosine terms.
 */
#include <gtest/gtest.h>

#include <functional>

#include "signal/zustand.h"

TEST(Zustand, StartsWithTheDefaults) {
  const Zustand z;
  EXPECT_EQ(z.f_s, 100000);
  // T_s is compared exactly, so it must equal this long double quotient bit for bit.
  EXPECT_EQ(z.T_s, 1 / 100000.0L);
  EXPECT_EQ(z.f_ein, 5000);
  EXPECT_EQ(z.f_sperr, 50500);
  EXPECT_EQ(z.t_max, 0.0004L);
  EXPECT_TRUE(z.eine_frequenz);
  EXPECT_FALSE(z.rechteck_band || z.dreieck_band);
  EXPECT_EQ(z.f_min, -100000);
  EXPECT_EQ(z.f_max, 100000);
  EXPECT_TRUE(z.hintergrund_weiss);
  for (int j = 1; j <= 100; ++j) EXPECT_EQ(z.phi[j], 0);
}

TEST(Tabelle, IndexOutsideTheTableThrowsInsteadOfTouchingMemory) {
  Zustand z;
  // phi runs from 1 to 100, so both 0 and 101 throw; u_kont ends at 300 and the spectra at 40, the
  // last indices each accepts.
  EXPECT_THROW(z.phi[0], std::out_of_range);
  EXPECT_THROW(z.phi[101], std::out_of_range);
  EXPECT_THROW(z.u_kont[-1], std::out_of_range);
  EXPECT_THROW(z.u_kont[301], std::out_of_range);
  EXPECT_THROW(z.spektrum_pam[41], std::out_of_range);
  EXPECT_NO_THROW(z.u_kont[300] = 1);
  EXPECT_NO_THROW(z.spektrum_ein[40].f = 1);
}

// Two states are equal when every setting, derived value, table and colour
// is; the kept cosine terms are no part of a state's value.
TEST(Zustand, GleichheitUeberAlleFelderOhneTermspeicher) {
  Zustand a, b;
  // This fills only b's term store, and a == b must still hold.
  b.terme.anfordern(1, 1000, 0, 1e-6L, 10);
  EXPECT_TRUE(a == b);
  const std::function<void(Zustand&)> aenderungen[] = {
      [](Zustand& z) { z.f_ein = 10000; },
      [](Zustand& z) { z.f_sperr = 1500; },
      [](Zustand& z) { z.t_max = 0.0012L; },
      [](Zustand& z) { z.T_s = 2e-5L; },
      [](Zustand& z) { z.dreieck_band = true; },
      [](Zustand& z) { z.n_komp = 10; },
      [](Zustand& z) { z.u_max = 1; },
      [](Zustand& z) { z.phi[10] = 1; },
      [](Zustand& z) { z.u_rekon[300] = 1; },
      [](Zustand& z) { z.spektrum_pam[40].farbe = Farbe{1, 2, 3}; },
      [](Zustand& z) { z.hintergrund_weiss = false; },
      [](Zustand& z) { z.farbe_pam = Farbe{0, 0, 0}; },
  };
  for (std::size_t i = 0; i < std::size(aenderungen); ++i) {
    // A fresh default state for each change, so every lambda is tested alone against a.
    Zustand c;
    aenderungen[i](c);
    EXPECT_FALSE(a == c) << "change " << i;
  }
}
