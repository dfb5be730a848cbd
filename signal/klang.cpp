#include "signal/klang.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "signal/schreibweise.h"
#include "signal/spektrallinien.h"
#include "signal/wav.h"

namespace {

// One positive line as a cosine over the sound's samples.
struct Ton {
  double schritt;  // radians per sample
  double phase;
  double A;
};

std::vector<Ton> toene(const Zustand& z, Spektrum s, int verlangsamung) {
  std::vector<Ton> t;
  for (const Spektrallinie& l : spektrallinien(z, s)) {
    if (!(l.f > 0)) continue;  // the negative lines mirror the positive ones
    if (s == Spektrum::ausgang && !l.durchgelassen) continue;
    const double f = static_cast<double>(l.f) / verlangsamung;
    t.push_back({2 * std::numbers::pi * f / KLANG_ABTASTRATE, static_cast<double>(l.phase),
                 static_cast<double>(l.A)});
  }
  return t;
}

// The sum of the tones over one part. Each tone turns a pointer by its step
// from sample to sample; every 1024 samples the pointer is set anew from the
// cosine and sine, so its rounding errors cannot build up.
std::vector<double> teil(const std::vector<Ton>& toene) {
  constexpr int BLOCK = 1024;
  std::vector<double> u(KLANG_TEIL, 0.0);
  for (const Ton& t : toene) {
    const std::complex<double> drehung = std::polar(1.0, t.schritt);
    for (int anfang = 0; anfang < KLANG_TEIL; anfang += BLOCK) {
      std::complex<double> zeiger = std::polar(t.A, t.schritt * anfang + t.phase);
      const int ende = std::min(anfang + BLOCK, KLANG_TEIL);
      for (int n = anfang; n < ende; ++n) {
        u[n] += zeiger.real();
        zeiger *= drehung;
      }
    }
  }
  return u;
}

// A raised-cosine fade over KLANG_BLENDE samples at each end of a part, from
// zero at its first and last sample.
double blende(int n) {
  const int rand = std::min(n, KLANG_TEIL - 1 - n);
  if (rand >= KLANG_BLENDE) return 1;
  return 0.5 * (1 - std::cos(std::numbers::pi * rand / KLANG_BLENDE));
}

double spitze(const std::vector<double>& u) {
  double m = 0;
  for (double x : u) m = std::max(m, std::fabs(x));
  return m;
}

}  // namespace

std::vector<std::int16_t> klang(const Zustand& z, int verlangsamung) {
  const std::vector<double> ein = teil(toene(z, Spektrum::eingang, verlangsamung));
  const std::vector<double> aus = teil(toene(z, Spektrum::ausgang, verlangsamung));
  const double groesste = std::max(spitze(ein), spitze(aus));
  const double verstaerkung = groesste > 0 ? KLANG_VOLL / groesste : 0;

  std::vector<std::int16_t> proben(KLANG_PROBEN, 0);
  auto schreiben = [&](const std::vector<double>& u, int anfang) {
    for (int n = 0; n < KLANG_TEIL; ++n)
      proben[anfang + n] = static_cast<std::int16_t>(std::lround(verstaerkung * u[n] * blende(n)));
  };
  schreiben(ein, 0);
  schreiben(aus, KLANG_TEIL + KLANG_PAUSE);
  return proben;
}

std::string klang_wav(const Zustand& z, int verlangsamung) {
  std::string kommentar;
  if (verlangsamung != KLANG_ZEITLUPE) {
    Einstellungen e;
    e.verlangsamung = verlangsamung;
    kommentar = optionen_schreiben(e);
  }
  return wav_datei(klang(z, verlangsamung), KLANG_ABTASTRATE, kommentar);
}
