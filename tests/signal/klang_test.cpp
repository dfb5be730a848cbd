// The sound of the signals, heard 100 times slower: a line at f kHz sounds at
// 10·f Hz (60 kHz → 600 Hz, the image f_s − 60 kHz = 40 kHz → 400 Hz). The
// input sounds for 1.5 s (66150 samples at 44.1 kHz), then 0.25 s of silence
// (11025), then the output for 1.5 s. Each part is measured here on its own
// with a Hann-windowed discrete Fourier transform on a 5 Hz grid, where all
// lines of these settings lie.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <map>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "signal/berechnen.h"
#include "signal/einstellungen.h"
#include "signal/klang.h"
#include "signal/komponenten.h"
#include "signal/wav.h"

namespace {

constexpr int RATE = 44100, TEIL = 66150, PAUSE = 11025;
constexpr double PI_D = std::numbers::pi;

Zustand einstellen(Signalart art, int fein, int fsperr, const std::vector<int>& grad) {
  Zustand z;
  signalart_setzen(z, art);
  f_ein_setzen(z, fein);
  f_sperr_setzen(z, fsperr);
  for (std::size_t j = 0; j < grad.size(); ++j) z.phi[static_cast<int>(j) + 1] = phase_aus_grad(grad[j]);
  berechnen(z);
  return z;
}

// One part of the sound, times a Hann window.
std::vector<double> gefenstert(const std::vector<std::int16_t>& s, int von) {
  std::vector<double> x(TEIL);
  for (int n = 0; n < TEIL; ++n) x[n] = s[von + n] * 0.5 * (1 - std::cos(2 * PI_D * n / (TEIL - 1)));
  return x;
}

// The amplitude of a cosine at f Hz in the windowed part: its discrete Fourier
// transform at f, times 2 / (sum of the window) = 4 / (TEIL − 1).
double amplitude(const std::vector<double>& x, double f) {
  std::complex<double> summe = 0;
  for (int anfang = 0; anfang < TEIL; anfang += 1024) {
    std::complex<double> zeiger = std::polar(1.0, -2 * PI_D * f * anfang / RATE);
    const std::complex<double> schritt = std::polar(1.0, -2 * PI_D * f / RATE);
    for (int n = anfang; n < std::min(anfang + 1024, TEIL); ++n) {
      summe += x[n] * zeiger;
      zeiger *= schritt;
    }
  }
  return 4 * std::abs(summe) / (TEIL - 1);
}

using Linien = std::map<int, double>;  // Hz → amplitude of the line

struct Fall {
  const char* name;
  Signalart art;
  int fein, fsperr;
  std::vector<int> grad;
  Linien ein, aus;  // worked out by hand
};

Linien band(int von_i, int bis_i, int abstand_hz, bool dreieck) {
  Linien l;
  for (int i = von_i; i <= bis_i; ++i) l[i * abstand_hz] = dreieck ? i / 10.0 : 1;
  return l;
}

std::vector<Fall> faelle() {
  // Triangular band to 70 kHz, cutoff 50.5 kHz: components 7 i kHz with A =
  // i/10; 7 … 49 kHz pass; 56, 63, 70 kHz are stopped but their images at
  // 44, 37, 30 kHz pass.
  Linien dreieck_aus = band(1, 7, 70, true);
  dreieck_aus[440] = 0.8;
  dreieck_aus[370] = 0.9;
  dreieck_aus[300] = 1.0;
  return {
      {"one 60 kHz cosine, cutoff 50.5 kHz: 600 Hz, then the image at 400 Hz", Signalart::eine_frequenz, 12,
       50, {30}, {{600, 1}}, {{400, 1}}},
      {"50 kHz: line and image coincide and both pass, twice as loud", Signalart::eine_frequenz, 10, 50, {0},
       {{500, 1}}, {{500, 2}}},
      {"rectangular band to 40 kHz, cutoff 20.5 kHz: the upper half is missing", Signalart::rechteck_band, 8,
       20, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90}, band(1, 10, 40, false), band(1, 5, 40, false)},
      {"triangular band to 70 kHz, cutoff 50.5 kHz: three images fall into the baseband",
       Signalart::dreieck_band, 14, 50, {5, 15, 25, 35, 45, 55, 65, 75, 85, 95}, band(1, 10, 70, true),
       dreieck_aus},
  };
}

}  // namespace

TEST(Klang, EachPartSoundsTheLinesOfItsSpectrumAtOneGain) {
  for (const Fall& fall : faelle()) {
    SCOPED_TRACE(fall.name);
    const Zustand z = einstellen(fall.art, fall.fein, fall.fsperr, fall.grad);
    const std::vector<std::int16_t> s = klang(z);
    ASSERT_EQ(s.size(), std::size_t{2 * TEIL + PAUSE});

    // The gain: the first input line's measured amplitude over its own.
    const std::vector<double> ein = gefenstert(s, 0), aus = gefenstert(s, TEIL + PAUSE);
    const auto [f0, a0] = *fall.ein.begin();
    const double g = amplitude(ein, f0) / a0;
    ASSERT_GT(g, 1000);
    for (const auto& [x, linien] : {std::pair{&ein, fall.ein}, std::pair{&aus, fall.aus}})
      for (int f = 5; f <= 1000; f += 5) {
        const double erwartet = linien.contains(f) ? g * linien.at(f) : 0;
        ASSERT_NEAR(amplitude(*x, f), erwartet, 0.003 * g) << (x == &ein ? "input " : "output ") << f << " Hz";
      }
  }
}

TEST(Klang, LoudButNeverClipped) {
  for (const Fall& fall : faelle()) {
    SCOPED_TRACE(fall.name);
    const std::vector<std::int16_t> s = klang(einstellen(fall.art, fall.fein, fall.fsperr, fall.grad));
    int groesste = 0;
    for (std::int16_t p : s) groesste = std::max(groesste, std::abs(static_cast<int>(p)));
    EXPECT_LT(groesste, 32767);
    EXPECT_GT(groesste, 0.8 * 32767);
  }
}

TEST(Klang, SilenceBetweenTheParts) {
  const Fall fall = faelle()[2];
  const std::vector<std::int16_t> s = klang(einstellen(fall.art, fall.fein, fall.fsperr, fall.grad));
  for (int n = TEIL; n < TEIL + PAUSE; ++n) ASSERT_EQ(s[n], 0) << n;
}

// One 60 kHz cosine at 30°, cutoff 50.5 kHz: the input is
// g cos(2π·600 Hz·t + 30°), the output the image at f_s − f with the negated
// phase, g cos(2π·400 Hz·t − 30°). Each part starts from silence and returns
// to it: zero at its ends, under a fifth of full level in its first and last
// millisecond, the whole tone from 10 ms in.
TEST(Klang, PartsFadeInAndOutAndFollowTheCosineBetween) {
  const std::vector<std::int16_t> s = klang(einstellen(Signalart::eine_frequenz, 12, 50, {30}));
  const struct {
    int von;
    double f, phase;
  } teile[2] = {{0, 600, PI_D / 6}, {TEIL + PAUSE, 400, -PI_D / 6}};
  for (const auto& t : teile) {
    SCOPED_TRACE(t.f);
    auto ton = [&](int n) { return std::cos(2 * PI_D * t.f * n / RATE + t.phase); };
    // The level g by least squares over the middle of the part.
    double sc = 0, cc = 0;
    for (int n = 441; n < TEIL - 441; ++n) {
      sc += s[t.von + n] * ton(n);
      cc += ton(n) * ton(n);
    }
    const double g = sc / cc;
    for (int n = 441; n < TEIL - 441; ++n) ASSERT_NEAR(s[t.von + n], g * ton(n), 1.0) << n;
    EXPECT_EQ(s[t.von], 0);
    EXPECT_EQ(s[t.von + TEIL - 1], 0);
    for (int n = 0; n < 441; ++n) {
      for (const int m : {n, TEIL - 1 - n}) {
        ASSERT_LE(std::abs(s[t.von + m]), std::abs(g * ton(m)) + 1) << m;
        if (n < 44) {
          ASSERT_LE(std::abs(s[t.von + m]), g / 5) << m;
        }
      }
    }
  }
}

TEST(Klang, NothingPassesSilentOutput) {
  // 5 kHz cosine, cutoff 1.5 kHz: the low-pass stops every line.
  const std::vector<std::int16_t> s = klang(einstellen(Signalart::eine_frequenz, 1, 1, {0}));
  for (int n = TEIL; n < 2 * TEIL + PAUSE; ++n) ASSERT_EQ(s[n], 0) << n;
  EXPECT_GT(std::abs(s[TEIL / 2]), 0) << "the input still sounds";
}

TEST(Wav, HeaderAndSamplesByteForByte) {
  const std::string erwartet(
      "RIFF" "\x2a\x00\x00\x00" "WAVE"                     // 36 + 6 bytes follow
      "fmt " "\x10\x00\x00\x00" "\x01\x00" "\x01\x00"      // 16-byte fmt chunk, PCM, mono
      "\x44\xac\x00\x00" "\x88\x58\x01\x00"                 // 44100 Hz, 88200 bytes/s
      "\x02\x00" "\x10\x00"                                 // 2 bytes per frame, 16 bits
      "data" "\x06\x00\x00\x00"                             // 6 bytes of samples
      "\x01\x00" "\xfe\xff" "\xff\x7f",                     // 1, −2, 32767
      50);
  EXPECT_EQ(wav_datei({1, -2, 32767}, 44100), erwartet);
}

TEST(Wav, TheSoundAsAFile) {
  const Zustand z = einstellen(Signalart::eine_frequenz, 12, 50, {30});
  const std::vector<std::int16_t> s = klang(z);
  const std::string wav = wav_datei(s, KLANG_ABTASTRATE);
  // 143325 samples: 286650 = 0x45fba bytes of data, 0x45fde after "RIFF" and its size.
  ASSERT_EQ(wav.size(), 44u + 286650u);
  EXPECT_EQ(wav.substr(0, 44), std::string("RIFF" "\xde\x5f\x04\x00" "WAVEfmt " "\x10\x00\x00\x00"
                                           "\x01\x00\x01\x00" "\x44\xac\x00\x00" "\x88\x58\x01\x00"
                                           "\x02\x00\x10\x00" "data" "\xba\x5f\x04\x00",
                                           44));
  const std::size_t n = 1000;  // a sample from the middle of the input, little-endian
  const auto lo = static_cast<unsigned char>(wav[44 + 2 * n]), hi = static_cast<unsigned char>(wav[45 + 2 * n]);
  EXPECT_EQ(static_cast<std::int16_t>(lo | hi << 8), s[n]);
}

// The chosen slow-down divides every frequency and keeps the parts' lengths:
// at 25 the 60 kHz input sounds at 2400 Hz and its image at 40 kHz at
// 1600 Hz; at 400 at 150 and 100 Hz.
TEST(Klang, VerlangsamungTeiltJedeFrequenz) {
  const Zustand z = einstellen(Signalart::eine_frequenz, 12, 50, {0});
  for (const auto& [faktor, f_ein, f_aus] : {std::tuple{25, 2400, 1600}, std::tuple{400, 150, 100}}) {
    SCOPED_TRACE(faktor);
    const std::vector<std::int16_t> s = klang(z, faktor);
    ASSERT_EQ(s.size(), std::size_t{2 * TEIL + PAUSE});
    const std::vector<double> ein = gefenstert(s, 0), aus = gefenstert(s, TEIL + PAUSE);
    const double g = amplitude(ein, f_ein);
    ASSERT_GT(g, 1000);
    EXPECT_NEAR(amplitude(aus, f_aus), g, 0.003 * g);
    EXPECT_LT(amplitude(ein, 600), 0.003 * g) << "not the 100-fold pitch";
    EXPECT_LT(amplitude(aus, f_ein), 0.003 * g);
  }
}

// At the standard slow-down the file is the 44-byte header and the samples,
// as it always was; any other factor adds a LIST INFO chunk after the
// samples whose comment is the option that gives it.
TEST(Wav, VerlangsamungImKommentar) {
  const Zustand z = einstellen(Signalart::eine_frequenz, 12, 50, {30});
  EXPECT_EQ(klang_wav(z), wav_datei(klang(z), 44100));
  EXPECT_EQ(klang_wav(z, 100), wav_datei(klang(z), 44100));
  EXPECT_EQ(klang_wav(z).size(), 44u + 286650u);

  const std::string wav = klang_wav(z, 200);
  const std::string daten = wav_datei(klang(z, 200), 44100).substr(8, 36 + 286650);
  // "--verlangsamung 200" has 19 characters: 20 with its zero, even already.
  const std::string liste("LIST" "\x20\x00\x00\x00" "INFO" "ICMT" "\x14\x00\x00\x00"
                          "--verlangsamung 200" "\x00", 40);
  ASSERT_EQ(wav.size(), 44u + 286650u + 40u);
  EXPECT_EQ(wav.substr(0, 8), std::string("RIFF" "\x06\x60\x04\x00", 8)) << "0x45fde + 40";
  EXPECT_EQ(wav.substr(8, 36 + 286650), daten);
  EXPECT_EQ(wav.substr(44 + 286650), liste);
  // An odd length with its zero gets a pad byte the size leaves out.
  const std::string kurz = klang_wav(z, 25);
  EXPECT_EQ(kurz.substr(44 + 286650), std::string("LIST" "\x20\x00\x00\x00" "INFO" "ICMT" "\x13\x00\x00\x00"
                                                  "--verlangsamung 25" "\x00\x00", 40));
}
