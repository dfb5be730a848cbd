/*
 * Checks the scaling helpers against hand-worked pixel values on a default Zustand: frequency
 * columns that round halves to even, line heights on both spans, sampling columns that truncate,
 * and the zero line as the voltage extremes move.
 */
#include <gtest/gtest.h>

#include "display/diagramme/skalierung.h"
#include "signal/einstellungen.h"

TEST(Skalierung, TickColumnsRoundHalvesToEven) {
  const Zustand z;
  const int erwartet[21] = {305, 327, 350, 373, 395, 417, 440, 463, 485, 507, 530,
                            553, 575, 597, 620, 643, 665, 687, 710, 733, 755};
  // The 450 pixels from 305 to 755 give 22.5 per tenth of f_s, so 22.5 rounds down to 22 (column
  // 327) and 67.5 rounds up to 68 (column 373).
  for (int i = -10; i <= 10; ++i)
    EXPECT_EQ(frequenz_x(z, (i * 0.1L) * z.f_s), erwartet[i + 10]) << i;
  EXPECT_EQ(frequenz_x(z, -0.5L * z.f_s), 417);
  EXPECT_EQ(frequenz_x(z, 0), 530);
}

TEST(Skalierung, LineHeightsOfTheTriangularBand) {
  const Zustand z;
  const int oben[10] = {18, 35, 53, 70, 88, 105, 122, 140, 158, 175};
  const int sonst[10] = {17, 34, 51, 68, 85, 102, 119, 136, 153, 170};
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(linien_hoehe(z, i * 0.1L, 175), oben[i - 1]) << i;  // 0.7 × 175 = 122.5 → 122
    EXPECT_EQ(linien_hoehe(z, i * 0.1L, 170), sonst[i - 1]) << i;
  }
}

TEST(Skalierung, SamplingInstantsAreTruncated) {
  Zustand z;
  t_max_setzen(z, 0);  // 5 Ts: 3 · T_s / t_max · 250 is just below 150
  EXPECT_EQ(abtast_x(z, 3), 164);
  EXPECT_EQ(abtast_x(z, 0), 15);
  EXPECT_EQ(abtast_x(z, 5), 265);
  t_max_setzen(z, 4);  // 60 Ts: instants 4 1/6 pixels apart
  // At 250/60 pixels per instant, 5 gives 20.83, truncated to 20 (column 35), and 4 gives 16.67
  // (column 31).
  EXPECT_EQ(abtast_x(z, 5), 35);
  EXPECT_EQ(abtast_x(z, 4), 31);
  EXPECT_EQ(abtast_x(z, 60), 265);
}

TEST(Skalierung, ZeroLineFollowsTheExtremes) {
  Zustand z;
  z.u_min = -1;
  z.u_max = 1;
  // Zero midway between the extremes lies 100 of the 200 pixels above the base line.
  EXPECT_EQ(zeit_y(z, 225, 0), 125);
  z.u_min = 0;
  EXPECT_EQ(zeit_y(z, 225, 0), 225);
  z.u_min = -3;
  z.u_max = 0;
  // Zero at u_max lies the full 200 pixels up: 460 − 200 = 260.
  EXPECT_EQ(zeit_y(z, 460, 0), 260);
}
