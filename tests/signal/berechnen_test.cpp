#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "signal/berechnen.h"
#include "signal/einstellungen.h"
#include "signal/komponenten.h"

namespace {

Zustand mit(Signalart art, int fein_position, int fsperr_position, int tmax_index = 3) {
  Zustand z;
  signalart_setzen(z, art);
  f_ein_setzen(z, fein_position);
  f_sperr_setzen(z, fsperr_position);
  t_max_setzen(z, tmax_index);
  return z;
}

double d(Real x) { return static_cast<double>(x); }

}  // namespace

TEST(Berechnen, StartUpState) {
  Zustand z;
  berechnen(z);
  EXPECT_EQ(z.dt, 0.0004L / 250);
  EXPECT_EQ(z.n_abtast, 40);
  EXPECT_EQ(z.u_kont[0], 1);
  for (int i = 0; i <= 250; ++i) ASSERT_EQ(z.u_rekon[i], z.u_kont[i]) << i;
  EXPECT_EQ(z.u_max, 1);
  EXPECT_EQ(z.u_min, -1);
  // The grid misses the cosine's minimum; the samples at k = 10 and 30 hit it.
  for (int i = 0; i <= 250; ++i) ASSERT_GT(z.u_kont[i], -1) << i;
  EXPECT_EQ(z.u_abtast[10], -1);
  EXPECT_EQ(z.n_linien, 4);
}

TEST(Berechnen, InputAtTimeZeroIsTheSumOfAmplitudes) {
  for (auto [art, summe] : {std::pair{Signalart::eine_frequenz, 1.0}, {Signalart::rechteck_band, 10.0},
                            {Signalart::dreieck_band, 5.5}}) {
    Zustand z = mit(art, 1, 50);
    berechnen(z);
    EXPECT_NEAR(d(z.u_kont[0]), summe, 1e-15);
  }
}

TEST(Berechnen, CutoffBelowTheOnlyLineLeavesNoOutput) {
  Zustand z = mit(Signalart::eine_frequenz, 1, 1);  // 5 kHz, cutoff 1.5 kHz
  berechnen(z);
  for (int i = 0; i <= 250; ++i) ASSERT_EQ(z.u_rekon[i], 0);
}

TEST(Berechnen, BasebandAndImageOnTheSameLineBothPass) {
  Zustand z = mit(Signalart::eine_frequenz, 10, 50);  // 50 kHz, cutoff 50.5 kHz
  berechnen(z);
  EXPECT_EQ(z.spektrum_pam[1].f, 50000);
  EXPECT_EQ(z.spektrum_pam[2].f, 50000);
  EXPECT_EQ(z.u_max, 2);
  for (int i = 0; i <= 250; i += 25)
    EXPECT_NEAR(d(z.u_rekon[i]), 2 * std::cos(2 * M_PI * 50000 * d(i * z.dt)), 1e-12);
}

TEST(Berechnen, LineExactlyOnTheCutoffIsStopped) {
  Zustand z = mit(Signalart::rechteck_band, 1, 1);  // lines at 500 … 5000 Hz, cutoff 1500 Hz
  berechnen(z);
  EXPECT_EQ(z.spektrum_pam[3].f, 1500);
  for (int i = 0; i <= 250; i += 10) {
    const double t = d(i * z.dt);
    ASSERT_NEAR(d(z.u_rekon[i]), std::cos(2 * M_PI * 500 * t) + std::cos(2 * M_PI * 1000 * t), 1e-12);
  }
}

TEST(Berechnen, ShortestRangeSamplesOnGridPointsAndClearsTheRest) {
  Zustand z = mit(Signalart::eine_frequenz, 1, 50, 0);  // 5 Ts
  berechnen(z);
  EXPECT_EQ(z.n_abtast, 5);
  for (int k = 0; k <= 5; ++k) EXPECT_NEAR(d(z.u_abtast[k]), d(z.u_kont[50 * k]), 1e-15);
  for (int k = 6; k <= 300; ++k) ASSERT_EQ(z.u_abtast[k], 0);
}

TEST(Berechnen, ExtremesAlwaysEncloseZero) {
  Zufallsgenerator gen(7);
  for (int versuch = 0; versuch < 100; ++versuch) {
    Zustand z = mit(Signalart::rechteck_band, 1 + versuch % 16, 1 + versuch % 80, 0);
    zufalls_phasen(z, gen);
    berechnen(z);
    ASSERT_LE(z.u_min, 0);
    ASSERT_GE(z.u_max, 0);
    ASSERT_LT(z.u_min, z.u_max);
  }
}

// The image at f_s − f carries the negated phase of its baseband line, so an
// output built from one line of each pair goes through the samples, whatever
// phases were drawn.
TEST(Berechnen, OutputGoesThroughTheSamplesWhenOneLineOfEachPairPasses) {
  struct Fall { Signalart art; int fein, fsperr; } faelle[] = {
      {Signalart::eine_frequenz, 16, 50},  // 80 kHz: only the image at 20 kHz passes
      {Signalart::eine_frequenz, 6, 50},   // 30 kHz: only the baseband passes
      {Signalart::eine_frequenz, 12, 45},  // 60 kHz: image at 40 kHz
      {Signalart::rechteck_band, 8, 50},   // 4 … 40 kHz: the whole baseband passes
      {Signalart::rechteck_band, 16, 50},  // 8 … 80 kHz: lines and images interleave
      {Signalart::dreieck_band, 14, 49},   // 7 … 70 kHz
  };
  Zufallsgenerator gen(2024);
  for (const Fall& f : faelle) {
    for (int wurf = 0; wurf < 5; ++wurf) {
      Zustand z = mit(f.art, f.fein, f.fsperr, 1);  // 10 Ts: every sampling instant is a grid point
      zufalls_phasen(z, gen);
      berechnen(z);
      bool je_paar_eine = true;
      for (int i = 1; i <= z.n_komp; ++i) {
        const bool basis = z.f_sperr > z.spektrum_pam[i].f;
        const bool bild = z.f_sperr > z.spektrum_pam[z.n_komp + i].f;
        je_paar_eine &= basis != bild;
      }
      ASSERT_TRUE(je_paar_eine);
      for (int k = 0; k <= z.n_abtast; ++k)
        ASSERT_NEAR(d(z.u_rekon[25 * k]), d(z.u_abtast[k]), 1e-12)
            << "f_ein " << d(z.f_ein) << " f_sperr " << d(z.f_sperr) << " k " << k;
    }
  }
}

// Every entry of the three series is ((0 + term_1) + term_2) + …, the terms
// A · cos(2π · f · n · schritt + φ) in the written order: the input's lines
// j = 1 … n on the grid and at the sampling instants; for the output the
// positive lines j = 1 … n, then their images at f_s − f with the negated
// phase, each only if it lies below the cutoff. Bit for bit, so that any
// other order of the additions shows.
TEST(Berechnen, SeriesSumTheirTermsInTheWrittenOrder) {
  struct Linie { Real A, f, phi; };
  auto reihe = [](const std::vector<Linie>& linien, int n, Real schritt) {
    Real s = 0;
    for (const Linie& l : linien) s += l.A * std::cos(6.283185307179586477L * l.f * n * schritt + l.phi);
    return s;
  };
  auto bitgleich = [](Real a, Real b) { return std::memcmp(&a, &b, 10) == 0; };
  struct Fall { Signalart art; int fein, fsperr, tmax; } faelle[] = {
      {Signalart::rechteck_band, 16, 80, 7},  // 8 … 80 kHz, 18 of 20 positive lines pass
      {Signalart::dreieck_band, 11, 60, 4},   // 5.5 … 55 kHz, images at 45 … 56 kHz pass too
      {Signalart::rechteck_band, 12, 80, 0},  // 6 … 60 kHz over 5 Ts, images at 40 … 76 kHz pass too
  };
  Zufallsgenerator gen(77);
  for (const Fall& fall : faelle) {
    Zustand z = mit(fall.art, fall.fein, fall.fsperr, fall.tmax);
    zufalls_phasen(z, gen);
    berechnen(z);
    const Real f_ein = fall.fein * 5000, f_s = 100000, T_s = 1 / 100000.0L, dt = z.t_max / 250;
    std::vector<Linie> ein, aus;
    for (int j = 1; j <= 10; ++j)
      ein.push_back({fall.art == Signalart::rechteck_band ? 1 : j * 0.1L, j * f_ein / 10, z.phi[j]});
    for (const Linie& l : ein)
      if (z.f_sperr > l.f) aus.push_back(l);
    for (const Linie& l : ein)
      if (z.f_sperr > f_s - l.f) aus.push_back({l.A, f_s - l.f, -l.phi});
    ASSERT_GE(aus.size(), 13u);
    for (int i = 0; i <= 250; ++i) {
      ASSERT_TRUE(bitgleich(z.u_kont[i], reihe(ein, i, dt))) << "u_kont " << i;
      ASSERT_TRUE(bitgleich(z.u_rekon[i], reihe(aus, i, dt))) << "u_rekon " << i;
    }
    for (int k = 0; k <= z.n_abtast; ++k)
      ASSERT_TRUE(bitgleich(z.u_abtast[k], reihe(ein, k, T_s))) << "u_abtast " << k;
  }
}

TEST(Spektren, StartUpTables) {
  Zustand z;
  berechnen(z);
  const Farbe blau{0, 0, 255};
  EXPECT_EQ(z.spektrum_ein[1], (Linie{-5000, 1, blau}));
  EXPECT_EQ(z.spektrum_ein[2], (Linie{5000, 1, blau}));
  EXPECT_EQ(z.spektrum_pam[1], (Linie{5000, 1, blau}));
  EXPECT_EQ(z.spektrum_pam[2], (Linie{95000, 1, FARBE_SPIEGEL}));
  EXPECT_EQ(z.spektrum_pam[3], (Linie{-5000, 1, blau}));
  EXPECT_EQ(z.spektrum_pam[4], (Linie{-95000, 1, FARBE_SPIEGEL}));
}

TEST(Spektren, TriangularBandAndItsMirroredImages) {
  Zustand z = mit(Signalart::dreieck_band, 1, 50);
  berechnen(z);
  EXPECT_EQ(z.n_linien, 40);
  EXPECT_EQ(z.spektrum_pam[10].f, 5000);
  EXPECT_EQ(z.spektrum_pam[10].A, 10 * 0.1L);
  EXPECT_EQ(z.spektrum_pam[20].f, 95000);
  EXPECT_EQ(z.spektrum_pam[20].A, 10 * 0.1L);
  EXPECT_EQ(z.spektrum_pam[11].f, 99500);
  EXPECT_EQ(z.spektrum_pam[11].A, 0.1L);
  EXPECT_EQ(z.spektrum_pam[31].f, -99500);
  EXPECT_EQ(z.spektrum_ein[11].f, -500);
}

TEST(Spektren, AtHalfTheSamplingRateTheImageHasTheHigherIndex) {
  Zustand z = mit(Signalart::rechteck_band, 10, 50);
  berechnen(z);
  EXPECT_EQ(z.spektrum_pam[10].f, 50000);
  EXPECT_EQ(z.spektrum_pam[20].f, 50000);
  EXPECT_EQ(z.spektrum_pam[20].farbe, FARBE_SPIEGEL);
  EXPECT_EQ(z.spektrum_pam[30].f, -50000);
  EXPECT_EQ(z.spektrum_pam[40].f, -50000);
}

TEST(Spektren, AfterABandOnlyTheColoursOfUnusedLinesRemain) {
  Zustand z = mit(Signalart::rechteck_band, 16, 50);
  berechnen(z);
  signalart_setzen(z, Signalart::eine_frequenz);
  berechnen(z);
  for (int j = 5; j <= 40; ++j) {
    EXPECT_EQ(z.spektrum_pam[j].f, 0);
    EXPECT_EQ(z.spektrum_pam[j].A, 0);
  }
  for (int j = 3; j <= 40; ++j) EXPECT_EQ(z.spektrum_ein[j].A, 0);
  EXPECT_EQ(z.spektrum_pam[12].farbe, FARBE_SPIEGEL);  // left over, drawn as nothing
}
