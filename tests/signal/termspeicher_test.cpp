#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "signal/arbeiter.h"
#include "signal/berechnen.h"
#include "signal/einstellungen.h"
#include "signal/komponenten.h"
#include "signal/termspeicher.h"

namespace {

bool bitgleich(Real a, Real b) { return std::memcmp(&a, &b, 10) == 0; }

// Every number of the two states, the series and extremes compared bit for bit.
void erwarte_bitgleich(const Zustand& z, const Zustand& frisch) {
  ASSERT_TRUE(z == frisch);
  for (int i = 0; i <= 300; ++i) {
    ASSERT_TRUE(bitgleich(z.u_kont[i], frisch.u_kont[i])) << "u_kont " << i;
    ASSERT_TRUE(bitgleich(z.u_abtast[i], frisch.u_abtast[i])) << "u_abtast " << i;
    ASSERT_TRUE(bitgleich(z.u_rekon[i], frisch.u_rekon[i])) << "u_rekon " << i;
  }
  ASSERT_TRUE(bitgleich(z.u_min, frisch.u_min));
  ASSERT_TRUE(bitgleich(z.u_max, frisch.u_max));
}

// The same settings computed from nothing: a copy of a state starts without
// any reused terms.
Zustand frisch_berechnet(const Zustand& z) {
  Zustand frisch = z;
  EXPECT_EQ(frisch.terme.tabellen(), 0u);
  berechnen(frisch);
  return frisch;
}

struct Aenderung {
  std::string name;
  std::function<void(Zustand&)> anwenden;
};

void PrintTo(const Aenderung& a, std::ostream* os) { *os << a.name; }

class Wiederverwendung : public ::testing::TestWithParam<Aenderung> {};

// Each change of an input reaches the reused terms: after it, the state that
// reuses the terms of earlier computations equals one computed from nothing.
// Before the change the state has been through a band, one cosine, a short
// and a long range and a sweep of the cutoff, so many tables are kept.
TEST_P(Wiederverwendung, ChangeOfAnInputGivesTheFreshResult) {
  Zustand z;
  Zufallsgenerator gen(99);
  zufalls_phasen(z, gen);
  for (Signalart art : {Signalart::eine_frequenz, Signalart::rechteck_band}) {
    signalart_setzen(z, art);
    for (int t : {0, 7, 3}) {
      t_max_setzen(z, t);
      for (int p : {80, 1, 30, 60}) {
        f_sperr_setzen(z, p);
        berechnen(z);
      }
    }
  }
  f_ein_setzen(z, 16);
  berechnen(z);
  GetParam().anwenden(z);
  berechnen(z);
  erwarte_bitgleich(z, frisch_berechnet(z));
}

INSTANTIATE_TEST_SUITE_P(
    Eingaben, Wiederverwendung,
    ::testing::Values(
        Aenderung{"kind_rectangle_to_triangle",  // same frequencies, other amplitudes
                  [](Zustand& z) { signalart_setzen(z, Signalart::dreieck_band); }},
        Aenderung{"kind_band_to_one_cosine",
                  [](Zustand& z) { signalart_setzen(z, Signalart::eine_frequenz); }},
        Aenderung{"f_ein_down_one_step", [](Zustand& z) { f_ein_setzen(z, 15); }},
        Aenderung{"f_ein_to_half_the_sampling_rate", [](Zustand& z) { f_ein_setzen(z, 10); }},
        Aenderung{"f_sperr_below_every_line", [](Zustand& z) { f_sperr_setzen(z, 1); }},
        Aenderung{"f_sperr_above_every_line", [](Zustand& z) { f_sperr_setzen(z, 80); }},
        Aenderung{"t_max_shortest", [](Zustand& z) { t_max_setzen(z, 0); }},
        Aenderung{"t_max_one_step", [](Zustand& z) { t_max_setzen(z, 4); }},
        Aenderung{"one_phase", [](Zustand& z) { z.phi[3] = phase_aus_grad(17); }},
        Aenderung{"new_random_phases",
                  [](Zustand& z) {
                    Zufallsgenerator g(5);
                    zufalls_phasen(z, g);
                  }},
        Aenderung{"phase_of_the_image_of_one_cosine",
                  [](Zustand& z) {
                    signalart_setzen(z, Signalart::eine_frequenz);
                    f_sperr_setzen(z, 80);
                    z.phi[2] = phase_aus_grad(90);
                  }},
        Aenderung{"phase_to_minus_zero",  // -0 and +0 are equal, their bits are not
                  [](Zustand& z) { z.phi[1] = -0.0L; }},
        Aenderung{"sampling_rate_and_period",
                  [](Zustand& z) {
                    z.f_s = 80000;
                    z.T_s = 1 / z.f_s;
                  }},
        Aenderung{"sampling_period_alone", [](Zustand& z) { z.T_s = 1 / 99999.0L; }},
        Aenderung{"back_to_an_earlier_setting",
                  [](Zustand& z) {
                    signalart_setzen(z, Signalart::eine_frequenz);
                    f_ein_setzen(z, 1);
                    t_max_setzen(z, 0);
                    f_sperr_setzen(z, 30);
                  }}),
    [](const auto& info) { return info.param.name; });

// The terms of a series are the written expression A · cos(2π · f · n · Δ + φ),
// whichever helper computed them and however many there are.
TEST(Termspeicher, ValuesAreTheWrittenTermOnEveryNumberOfHelpers) {
  for (int helfer : {0, 1, 3}) {
    Arbeiter gruppe(helfer);
    Termspeicher s;
    const std::vector<Real>& a = s.anfordern(1, 80000, 0.5L, 0.0012L / 250, 251);
    const std::vector<Real>& b = s.anfordern(0.7L, 20000, -1.25L, 1e-5L, 121);
    s.ausrechnen(gruppe);
    for (int n = 0; n <= 250; ++n)
      ASSERT_TRUE(bitgleich(a[n], 1 * std::cos(6.283185307179586477L * 80000 * n * (0.0012L / 250) + 0.5L)))
          << helfer << " " << n;
    for (int n = 0; n <= 120; ++n)
      ASSERT_TRUE(bitgleich(b[n], 0.7L * std::cos(6.283185307179586477L * 20000 * n * 1e-5L + -1.25L)))
          << helfer << " " << n;
  }
}

// What the reuse saves, counted from the rules. A band up to 80 kHz over 120
// sampling periods with the cutoff at 80.5 kHz: lines at 8, 16, … 80 kHz,
// images at 92, 84, … 20 kHz, of which the 8 below 80.5 kHz pass. A cold
// computation needs 251 · 10 grid terms, 121 · 10 samples and only the 8
// passing images' 251 · 8 terms more, since the baseband lines of the output
// are the input's own terms. A sweep of the cutoff down to 1.5 kHz then needs
// no new term. From 120 to 60 sampling periods the grid step changes: with
// no line passing at 1.5 kHz, the input's 10 grid tables are new, while the
// samples are a part of those kept.
TEST(Termspeicher, ReusesTheInputTermsAndComputesEachTermOnce) {
  Zustand z;
  signalart_setzen(z, Signalart::rechteck_band);
  f_ein_setzen(z, 16);
  t_max_setzen(z, 7);
  f_sperr_setzen(z, 80);
  Zufallsgenerator gen(3);
  zufalls_phasen(z, gen);
  berechnen(z);
  constexpr unsigned kalt = 251 * 10 + 121 * 10 + 251 * 8;
  EXPECT_EQ(z.terme.berechnete_werte(), kalt);

  for (int p = 80; p >= 1; --p) {
    f_sperr_setzen(z, p);
    berechnen(z);
  }
  EXPECT_EQ(z.terme.berechnete_werte(), kalt);

  t_max_setzen(z, 4);
  berechnen(z);
  EXPECT_EQ(z.terme.berechnete_werte(), kalt + 251 * 10);
  erwarte_bitgleich(z, frisch_berechnet(z));
}

// However long the program runs, the kept tables stay bounded, and the
// results stay those of a fresh computation.
TEST(Termspeicher, KeepsABoundedNumberOfTables) {
  Zustand z;
  signalart_setzen(z, Signalart::dreieck_band);
  Zufallsgenerator gen(11);
  for (int runde = 0; runde < 60; ++runde) {
    zufalls_phasen(z, gen);
    f_ein_setzen(z, 1 + runde % 16);
    berechnen(z);
    ASSERT_LE(z.terme.tabellen(), Termspeicher::KAPAZITAET);
  }
  erwarte_bitgleich(z, frisch_berechnet(z));
}

// The work done while the terms are computed runs once, on the calling
// thread, after the spectra are set and before the series are; the results
// are those of a computation without it.
TEST(Termspeicher, WorkMeanwhileSeesTheSpectraAndChangesNothing) {
  for (Signalart art : {Signalart::eine_frequenz, Signalart::rechteck_band}) {
    Zustand z;
    signalart_setzen(z, art);
    f_ein_setzen(z, 16);
    t_max_setzen(z, 7);
    Zufallsgenerator gen(5);
    zufalls_phasen(z, gen);
    int laeufe = 0;
    Real f_bild = 0;
    std::thread::id faden;
    berechnen(z, [&](const Zustand& bisher) {
      ++laeufe;
      faden = std::this_thread::get_id();
      f_bild = bisher.spektrum_pam[bisher.n_komp + 1].f;
    });
    EXPECT_EQ(laeufe, 1);
    EXPECT_EQ(faden, std::this_thread::get_id());
    EXPECT_EQ(f_bild, 100000 - 80000 / (z.n_komp == 1 ? 1 : 10)) << "image of the first line, 100 kHz − f_1";
    erwarte_bitgleich(z, frisch_berechnet(z));
  }
}

// An exception from the work done meanwhile reaches the caller, and no table
// is left with values missing, whether the helpers share the work or the
// caller computes alone: each value is A · cos(2π · f · n · schritt + φ).
TEST(Termspeicher, AnExceptionMeanwhileLeavesNoTableHalfComputed) {
  for (int helfer : {0, 1}) {
    Arbeiter gruppe(helfer);
    Termspeicher speicher;
    const Real A = 0.5L, f = 35000, phi = 1.25L, schritt = 1e-5L / 3;
    const std::vector<Real>& werte = speicher.anfordern(A, f, phi, schritt, 251);
    EXPECT_THROW(speicher.ausrechnen(gruppe, [] { throw std::runtime_error("Zeichnen"); }),
                 std::runtime_error);
    const std::uint64_t berechnet = speicher.berechnete_werte();
    speicher.anfordern(A, f, phi, schritt, 251);
    speicher.ausrechnen(gruppe);
    EXPECT_EQ(speicher.berechnete_werte(), berechnet) << "nothing left to compute";
    for (int n = 0; n <= 250; ++n)
      ASSERT_TRUE(bitgleich(werte[static_cast<std::size_t>(n)],
                            A * std::cos(6.283185307179586477L * f * n * schritt + phi)))
          << "helpers " << helfer << " n " << n;
  }
}

}  // namespace
