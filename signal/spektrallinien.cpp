/*
 * Turns the state's line tables into lines that carry their origin, their phase and whether the
 * ideal low-pass passes them, and adds up lines that fall together. herkunft maps a table entry to
 * a component and a kind, linienphase takes the sign of that component's phase from the kind, and
 * spektrallinien walks a table calling both for each entry; liniensumme works on whatever lines
 * the caller gathered.
 */
#include "signal/spektrallinien.h"

#include <complex>

#include "signal/texte/sprache.h"

Herkunft herkunft(const Zustand& z, Spektrum s, int j) {
  const int n = z.n_komp;
  // Entries repeat in blocks of n_komp, so with n = 3 entry j = 5 is component (4 % 3) + 1 = 2.
  const int i = (j - 1) % n + 1;
  if (s == Spektrum::eingang)
    // One cosine: −f, +f. A band: +f_1 … +f_10, then −f_1 … −f_10.
    return {i, z.spektrum_ein[j].f < 0 ? Linienart::basisband_negativ : Linienart::basisband};
  // Blocks of n lines: +baseband, images at f_s − f, −baseband, images at f − f_s.
  constexpr Linienart BLOECKE[4] = {Linienart::basisband, Linienart::spiegel_plus_fs,
                                    Linienart::basisband_negativ, Linienart::spiegel_minus_fs};
  // The block is (j − 1) / n: for n = 3 and j = 5 it is 1, an image next to +f_s; j must stay at
  // most 4 n so the index stays within the four blocks.
  return {i, BLOECKE[(j - 1) / n]};
}

std::string herkunft_text(const Herkunft& h) {
  const std::string i = std::to_string(h.komponente);
  switch (h.art) {
    case Linienart::basisband:
      return text(SprachText::herkunft_basisband, {i});
    case Linienart::basisband_negativ:
      return text(SprachText::herkunft_basisband_negativ, {i});
    case Linienart::spiegel_plus_fs:
      return text(SprachText::herkunft_spiegel_plus_fs, {i});
    case Linienart::spiegel_minus_fs:
      break;
  }
  return text(SprachText::herkunft_spiegel_minus_fs, {i});
}

Real linienphase(const Zustand& z, const Herkunft& h) {
  const Real phi = z.phi[h.komponente];
  return h.art == Linienart::basisband || h.art == Linienart::spiegel_minus_fs ? phi : -phi;
}

std::vector<Spektrallinie> spektrallinien(const Zustand& z, Spektrum s) {
  const bool eingang = s == Spektrum::eingang;
  // The input table holds a plus and a minus line for each component; the PAM and output spectra
  // both read the n_linien entries of the PAM table.
  const int anzahl = eingang ? 2 * z.n_komp : z.n_linien;
  std::vector<Spektrallinie> linien;
  linien.reserve(static_cast<std::size_t>(anzahl));
  for (int j = 1; j <= anzahl; ++j) {
    const Linie& l = eingang ? z.spektrum_ein[j] : z.spektrum_pam[j];
    const Herkunft h = herkunft(z, s, j);
    linien.push_back({l.f, l.A, linienphase(z, h), h, durchgelassen(z, l.f)});
  }
  return linien;
}

Liniensumme liniensumme(const std::vector<Spektrallinie>& linien) {
  std::complex<Real> summe;
  Real betraege = 0;
  for (const Spektrallinie& l : linien) {
    summe += std::polar(l.A, l.phase);
    betraege += l.A;
  }
  // What rounding leaves of a cancelled part is no part of the sum.
  const Real rest = betraege * 1e-12L;
  // Two lines of A = 1 at phases 0 and π leave an imaginary part of about 1e-16; the limit is 2 ×
  // 1e-12, so it is zeroed and the sum comes out as {0, 0}.
  const Real re = std::fabs(summe.real()) < rest ? 0 : summe.real();
  const Real im = std::fabs(summe.imag()) < rest ? 0 : summe.imag();
  if (re == 0 && im == 0) return {0, 0};
  return {std::hypot(re, im), std::atan2(im, re)};
}
