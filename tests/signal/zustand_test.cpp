#include <gtest/gtest.h>

#include "signal/zustand.h"

TEST(Zustand, StartsWithTheDefaults) {
  const Zustand z;
  EXPECT_EQ(z.f_s, 100000);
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
  EXPECT_THROW(z.phi[0], std::out_of_range);
  EXPECT_THROW(z.phi[101], std::out_of_range);
  EXPECT_THROW(z.u_kont[-1], std::out_of_range);
  EXPECT_THROW(z.u_kont[301], std::out_of_range);
  EXPECT_THROW(z.spektrum_pam[41], std::out_of_range);
  EXPECT_NO_THROW(z.u_kont[300] = 1);
  EXPECT_NO_THROW(z.spektrum_ein[40].f = 1);
}
