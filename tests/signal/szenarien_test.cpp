// Each teaching scenario must show what its sentence says. The claims are
// checked on the computed state by the rules of sampling, written out here:
//   the input's lines lie at ±f_i, the PAM images at ±(f_s − f_i);
//   the ideal low-pass passes a line when |f| < f_sperr;
//   the output is the sum of the passed positive lines.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "signal/berechnen.h"
#include "signal/schreibweise.h"
#include "signal/szenarien.h"

namespace {

// The line counts and image positions below use this constant instead of z.f_s, so they hold only
// while the computed state samples at 100 kHz.
constexpr long double F_S = 100000;

// Counts of positive lines, split into baseband and image lines, and by whether the low-pass lets
// them through, which happens only when a line lies strictly below f_sperr.
struct Linien {
  int basisband_durch = 0, basisband_gesperrt = 0, spiegel_durch = 0, spiegel_gesperrt = 0;
};

// Counts the positive PAM lines: baseband lines at f_i, images at f_s − f_i.
Linien zaehlen(const Zustand& z) {
  Linien n;
  // Components are read from index 1 to n_komp. For example, at f_ein 60 kHz and f_sperr 50.5 kHz,
  // the baseband line at 60 kHz is blocked and the image at 40 kHz passes.
  for (int i = 1; i <= z.n_komp; ++i) {
    const long double f = z.f_komp[i];
    (f < z.f_sperr ? n.basisband_durch : n.basisband_gesperrt)++;
    (F_S - f < z.f_sperr ? n.spiegel_durch : n.spiegel_gesperrt)++;
  }
  return n;
}

long double groesster_abstand(const Zustand& z) {
  long double d = 0;
  // Compares the output with the input over grid points 0 to 250; the tables are larger, but only
  // these points are compared.
  for (int i = 0; i <= 250; ++i) d = std::max(d, std::fabs(z.u_rekon[i] - z.u_kont[i]));
  return d;
}

// Largest magnitude over the same grid points 0 to 250.
long double spitze(const Tabelle<Real, 0, 300>& u) {
  long double m = 0;
  for (int i = 0; i <= 250; ++i) m = std::max(m, std::fabs(u[i]));
  return m;
}

using Aussage = std::function<void(const Zustand&)>;

// What each scenario claims, by name.
const std::map<std::string, Aussage>& aussagen() {
  // Built once. The keys must equal the scenario names exactly: the first test needs a claim for
  // each scenario, and CoverTheLecturesCases needs a scenario for each claim.
  static const std::map<std::string, Aussage> a{
      {"kein-aliasing",
       [](const Zustand& z) {
         EXPECT_TRUE(z.eine_frequenz);
         // The scenario uses 10 kHz, below the limit of 25 kHz.
         EXPECT_LE(z.f_ein, F_S / 4) << "well below f_s/2";
         const Linien n = zaehlen(z);
         EXPECT_EQ(n.basisband_gesperrt, 0);
         EXPECT_EQ(n.spiegel_durch, 0);
         EXPECT_LT(groesster_abstand(z), 1e-12L) << "output equals input";
       }},
      {"knapp-unter",
       [](const Zustand& z) {
         EXPECT_TRUE(z.eine_frequenz);
         // 45 kHz lies between the two bounds of 40 and 50 kHz.
         EXPECT_GT(z.f_ein, 0.4L * F_S);
         EXPECT_LT(z.f_ein, F_S / 2);
         const Linien n = zaehlen(z);
         EXPECT_EQ(n.basisband_gesperrt, 0);
         EXPECT_EQ(n.spiegel_durch, 0);
         EXPECT_LT(groesster_abstand(z), 1e-12L) << "output equals input";
         // A beat: the samples' magnitudes swell and fade.
         long double klein = 1, gross = 0;
         // At 45 kHz with phase 0, sample k is cos(0.9πk) = (−1)^k · cos(0.1πk). Its magnitude is
         // 1 at k = 0 and near 0 at k = 5.
         for (int k = 0; k <= z.n_abtast; ++k) {
           klein = std::min(klein, std::fabs(z.u_abtast[k]));
           gross = std::max(gross, std::fabs(z.u_abtast[k]));
         }
         EXPECT_LT(klein, 0.2L);
         EXPECT_GT(gross, 0.95L);
       }},
      {"fs-halbe",
       [](const Zustand& z) {
         EXPECT_TRUE(z.eine_frequenz);
         EXPECT_EQ(z.f_komp[1], F_S / 2);
         // The image at 100 − 50 = 50 kHz coincides with the line. Both pass the 50.5 kHz cutoff,
         // and their sum doubles the output's peak.
         EXPECT_EQ(F_S - z.f_komp[1], z.f_komp[1]) << "the image lies on the line";
         const Linien n = zaehlen(z);
         EXPECT_EQ(n.basisband_durch, 1);
         EXPECT_EQ(n.spiegel_durch, 1);
         EXPECT_NEAR(static_cast<double>(spitze(z.u_rekon)), 2 * static_cast<double>(spitze(z.u_kont)), 1e-12)
             << "twice the amplitude";
       }},
      {"sinus-fs-halbe",
       [](const Zustand& z) {
         EXPECT_TRUE(z.eine_frequenz);
         EXPECT_EQ(z.f_komp[1], F_S / 2);
         // cos(2π · f_s/2 · k T_s + 90°) = cos(π k + π/2) = 0 at every k:
         // the samples hold nothing of the input, which has its full size.
         for (int k = 0; k <= z.n_abtast; ++k) ASSERT_LT(std::fabs(z.u_abtast[k]), 1e-12L) << k;
         // The input still reaches almost full size, so the zero samples are caused by the phase
         // alone.
         EXPECT_GT(spitze(z.u_kont), 0.99L);
         // The 20 sampling periods of --t-max 20 give samples 0 to 20.
         EXPECT_EQ(z.n_abtast, 20);
       }},
      {"aliasing",
       [](const Zustand& z) {
         EXPECT_TRUE(z.eine_frequenz);
         EXPECT_GT(z.f_ein, F_S / 2);
         const Linien n = zaehlen(z);
         EXPECT_EQ(n.basisband_durch, 0);
         EXPECT_EQ(n.spiegel_durch, 1);
         // The output is the image: cos(2π (f_s − f_ein) t − φ_1).
         for (int i = 0; i <= 250; ++i)
           ASSERT_NEAR(static_cast<double>(z.u_rekon[i]),
                       std::cos(2 * M_PI * static_cast<double>((F_S - z.f_ein) * i * z.dt - z.phi[1] / (2 * M_PI))),
                       1e-9)
               << i;
       }},
      {"band",
       [](const Zustand& z) {
         // At 40 kHz the rectangle band has lines at 4 to 40 kHz and images at 60 to 96 kHz. All
         // lines pass the 50.5 kHz cutoff and all images are blocked.
         EXPECT_TRUE(z.rechteck_band);
         const Linien n = zaehlen(z);
         EXPECT_EQ(n.basisband_gesperrt, 0);
         EXPECT_EQ(n.spiegel_durch, 0);
         EXPECT_LT(groesster_abstand(z), 1e-12L) << "output equals input";
       }},
      {"band-aliasing",
       [](const Zustand& z) {
         EXPECT_FALSE(z.eine_frequenz);
         EXPECT_LT(z.f_komp[1], F_S / 2);
         EXPECT_GT(z.f_komp[z.n_komp], F_S / 2) << "the band crosses f_s/2";
         const Linien n = zaehlen(z);
         // At 70 kHz the lines lie at 7 to 70 kHz. Those at 56, 63 and 70 kHz are blocked, and
         // their images at 44, 37 and 30 kHz pass.
         EXPECT_GT(n.basisband_gesperrt, 0);
         EXPECT_GT(n.spiegel_durch, 0);
         EXPECT_GT(groesster_abstand(z), 0.5L) << "output differs from input";
       }},
      {"grenze-tief",
       [](const Zustand& z) {
         EXPECT_FALSE(z.eine_frequenz);
         // With the cutoff at 20.5 kHz and lines at 4 to 40 kHz, the five lines up to 20 kHz pass
         // and five are blocked. The images start at 60 kHz and are all blocked.
         EXPECT_LT(z.f_sperr, z.f_ein);
         const Linien n = zaehlen(z);
         EXPECT_GT(n.basisband_durch, 0);
         EXPECT_GT(n.basisband_gesperrt, 0);
         EXPECT_EQ(n.spiegel_durch, 0);
       }},
      {"grenze-hoch",
       [](const Zustand& z) {
         EXPECT_TRUE(z.eine_frequenz);
         EXPECT_LT(z.f_ein, F_S / 2);
         // At 20 kHz the image lies at 80 kHz, just under the 80.5 kHz cutoff, so the output holds
         // both lines.
         EXPECT_GT(z.f_sperr, F_S - z.f_ein);
         const Linien n = zaehlen(z);
         EXPECT_EQ(n.basisband_durch, 1);
         EXPECT_EQ(n.spiegel_durch, 1);
       }},
      {"dreieckband",
       [](const Zustand& z) {
         EXPECT_TRUE(z.dreieck_band);
         // In the triangle band the amplitudes rise with the component index, from 0.1 to 1.0.
         for (int i = 1; i <= 10; ++i) EXPECT_NEAR(static_cast<double>(z.A_komp[i]), i / 10.0, 1e-15) << i;
         // Images next to +f_s: image of component i at f_s − f_i with A_i,
         // so the amplitudes fall as the frequency rises.
         for (int i = 1; i <= 10; ++i) {
           // Entries 11 to 20 of the PAM spectrum hold the images, in the order of their
           // components.
           const Linie& bild = z.spektrum_pam[10 + i];
           EXPECT_EQ(bild.f, F_S - z.f_komp[i]);
           EXPECT_EQ(bild.A, z.A_komp[i]);
         }
         const Linien n = zaehlen(z);
         EXPECT_EQ(n.basisband_gesperrt, 0);
         EXPECT_EQ(n.spiegel_durch, 0);
         EXPECT_LT(groesster_abstand(z), 1e-12L);
       }},
  };
  return a;
}

}  // namespace

TEST(Szenarien, EachShowsWhatItsSentenceSays) {
  for (const Szenario& s : szenarien()) {
    SCOPED_TRACE(s.name);
    const auto a = aussagen().find(s.name);
    ASSERT_NE(a, aussagen().end()) << "a scenario without a checked claim";
    Zustand z;
    // Phase 1 starts nonzero, so the claims are checked with the phase that applying the scenario
    // sets.
    z.phi[1] = 1;  // the scenario's phases replace whatever was set
    szenario_anwenden(z, s);
    // Computing must follow applying, because each claim reads the computed series and spectra.
    berechnen(z);
    a->second(z);
  }
}

TEST(Szenarien, CoverTheLecturesCases) {
  for (const auto& [name, aussage] : aussagen()) EXPECT_NE(szenario_finden(name), nullptr) << name;
  // At most ten scenarios can have a key, from Alt+1 to Alt+9 and then Alt+0.
  EXPECT_GE(szenarien().size(), 8u);
  EXPECT_LE(szenarien().size(), 10u) << "Alt+1 … Alt+9, Alt+0";
  EXPECT_EQ(szenario_finden("gibt-es-nicht"), nullptr);
  EXPECT_EQ(szenario_finden(""), nullptr);
  // The lookup is case-sensitive.
  EXPECT_EQ(szenario_finden("Aliasing"), nullptr) << "names are exact";
}

TEST(Szenarien, NamesTitlesAndSentences) {
  std::set<std::string> namen, titel;
  // Lowercase words joined by single hyphens, as in "sinus-fs-halbe". A leading, trailing or
  // doubled hyphen does not match.
  const std::regex name_muster("[a-z][a-z0-9]*(-[a-z0-9]+)*");
  // One sentence: a capital first, one full stop at the end and none inside.
  const std::regex satz_muster("[A-ZÄÖÜ][^.!?]*\\.");
  for (const Szenario& s : szenarien()) {
    SCOPED_TRACE(s.name);
    // insert reports false for a name already present, so duplicates fail here.
    EXPECT_TRUE(namen.insert(s.name).second) << "name twice";
    EXPECT_TRUE(titel.insert(s.titel).second) << "title twice";
    EXPECT_TRUE(std::regex_match(s.name, name_muster));
    EXPECT_TRUE(std::regex_match(s.satz, satz_muster)) << s.satz;
    EXPECT_EQ(std::string(s.satz).find("  "), std::string::npos);
    EXPECT_LE(std::string(s.satz).size(), 200u) << "short enough for the note";
    // Within the controls' ranges.
    EXPECT_GE(s.fein_position, 1);
    // Position p of the input control gives 5p kHz, so position 16 gives 80 kHz.
    EXPECT_LE(s.fein_position, 16);
    EXPECT_GE(s.fsperr_position, 1);
    // Position p of the cutoff control gives p + 0.5 kHz, from 1.5 to 80.5 kHz.
    EXPECT_LE(s.fsperr_position, 80);
    EXPECT_GE(s.tmax_index, 0);
    EXPECT_LE(s.tmax_index, 7);
    // The list holds at most one phase per component. Each phase is given in whole degrees from 0
    // to 179.
    EXPECT_LE(s.phasen_grad.size(), 10u);
    for (int d : s.phasen_grad) {
      EXPECT_GE(d, 0);
      EXPECT_LE(d, 179);
    }
  }
}

TEST(Szenarien, OptionsAsTheCommandLineTakesThem) {
  // The band signals list one phase for each of their ten components.
  const std::string nullen = " --phasen 0,0,0,0,0,0,0,0,0,0";
  // The cutoff is printed as 50.5 from position 50, and --t-max counts sampling periods.
  const std::map<std::string, std::string> erwartet{
      {"kein-aliasing", "--signal eine --f-ein 10 --f-sperr 50.5 --t-max 40 --phasen 0"},
      {"knapp-unter", "--signal eine --f-ein 45 --f-sperr 50.5 --t-max 40 --phasen 0"},
      {"fs-halbe", "--signal eine --f-ein 50 --f-sperr 50.5 --t-max 20 --phasen 0"},
      {"aliasing", "--signal eine --f-ein 60 --f-sperr 50.5 --t-max 40 --phasen 0"},
      {"band", "--signal rechteck --f-ein 40 --f-sperr 50.5 --t-max 60" + nullen},
      {"band-aliasing", "--signal rechteck --f-ein 70 --f-sperr 50.5 --t-max 40" + nullen},
      {"grenze-tief", "--signal rechteck --f-ein 40 --f-sperr 20.5 --t-max 60" + nullen},
      {"grenze-hoch", "--signal eine --f-ein 20 --f-sperr 80.5 --t-max 20 --phasen 0"},
      {"dreieckband", "--signal dreieck --f-ein 40 --f-sperr 50.5 --t-max 60" + nullen},
      {"sinus-fs-halbe", "--signal eine --f-ein 50 --f-sperr 50.5 --t-max 20 --phasen 90,90"},
  };
  // Equal sizes, together with at() failing on an unknown name, tie each scenario to exactly one
  // expected line.
  ASSERT_EQ(szenarien().size(), erwartet.size());
  for (const Szenario& s : szenarien()) EXPECT_EQ(szenario_optionen(s), erwartet.at(s.name)) << s.name;
}

TEST(Szenarien, ApplyingSetsTheWholeSettingAndKeepsTheOtherPhases) {
  const Szenario& s = *szenario_finden("aliasing");
  Zustand z;
  // Each setting the scenario names starts out different here, so every assignment can be seen.
  signalart_setzen(z, Signalart::dreieck_band);
  z.f_ein = 5000;
  z.f_sperr = 3500;
  z.t_max = 0.0012L;
  z.phi[1] = 1;
  z.phi[2] = 2;
  szenario_anwenden(z, s);
  EXPECT_TRUE(z.eine_frequenz);
  EXPECT_FALSE(z.dreieck_band);
  EXPECT_EQ(z.f_ein, 60000);
  EXPECT_EQ(z.f_sperr, 50500);
  // 40 sampling periods give t_max = 40 · T_s, which is 0.4 ms at 100 kHz.
  EXPECT_EQ(z.t_max, 40 * z.T_s);
  EXPECT_EQ(z.phi[1], 0);
  // The aliasing scenario lists only one phase, so phase 2 keeps its earlier value of 2.
  EXPECT_EQ(z.phi[2], 2) << "a phase the scenario does not name stays";
}
