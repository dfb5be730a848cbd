#include "signal/berechnen.h"

#include <cmath>
#include <vector>

#include "signal/arbeiter.h"
#include "signal/komponenten.h"
#include "signal/spektrallinien.h"

namespace {

// The tables of cosine terms each series sums, in the order they are summed.
// A reconstruction line that does not pass has none.
struct Reihen {
  std::vector<const std::vector<Real>*> kont, abtast, rekon;
};

// Asks the speicher for every term the three series need: the input's terms
// on the grid and at the sampling instants, and the passing
// lines of the reconstruction, whose baseband terms are the very
// input terms on the grid. The reconstruction sums the positive PAM lines
// 1 … 2 n_komp that the ideal low-pass passes, each with its line's phase: an
// image at f_s − f carries the negated phase of its baseband line, so the
// output goes through the samples whenever one line of each pair passes.
Reihen terme_anfordern(Zustand& z) {
  Reihen r;
  const int n = z.n_komp;
  for (int j = 1; j <= n; ++j)
    r.kont.push_back(&z.terme.anfordern(z.A_komp[j], z.f_komp[j], z.phi[j], z.dt, 251));
  for (int j = 1; j <= n; ++j)
    r.abtast.push_back(&z.terme.anfordern(z.A_komp[j], z.f_komp[j], z.phi[j], z.T_s, z.n_abtast + 1));
  for (int j = 1; j <= 2 * n; ++j) {
    const Linie& l = z.spektrum_pam[j];
    if (!durchgelassen(z, l.f)) {
      r.rekon.push_back(nullptr);
      continue;
    }
    const Real phase = linienphase(z, herkunft(z, Spektrum::pam, j));
    r.rekon.push_back(&z.terme.anfordern(l.A, l.f, phase, z.dt, 251));
  }
  return r;
}

// Entry i of a series is ((0 + t_1[i]) + t_2[i]) + …, the terms in
// ascending j as written. Four entries are summed side by side, each in that
// order, so that their additions overlap. The series' entries
// 0 … anzahl − 1 lie one after the other; the last is checked first.
void summe(const std::vector<const std::vector<Real>*>& tabellen, int anzahl,
           Tabelle<Real, 0, 300>& reihe) {
  static_cast<void>(reihe[anzahl - 1]);
  Real* const u = &reihe[0];
  int i = 0;
  for (; i + 4 <= anzahl; i += 4) {
    Real s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    for (const std::vector<Real>* t : tabellen) {
      if (!t) continue;
      const Real* const w = t->data() + i;
      s0 += w[0];
      s1 += w[1];
      s2 += w[2];
      s3 += w[3];
    }
    u[i] = s0;
    u[i + 1] = s1;
    u[i + 2] = s2;
    u[i + 3] = s3;
  }
  for (; i < anzahl; ++i) {
    Real s = 0;
    for (const std::vector<Real>* t : tabellen)
      if (t) s += (*t)[static_cast<std::size_t>(i)];
    u[i] = s;
  }
}

void summieren(Zustand& z, const Reihen& r) {
  summe(r.kont, 251, z.u_kont);
  summe(r.abtast, z.n_abtast + 1, z.u_abtast);
  summe(r.rekon, 251, z.u_rekon);
}

// The two-sided spectrum of the input.
void spektrum_ein_setzen(Zustand& z) {
  for (int j = 1; j <= 40; ++j) {
    z.spektrum_ein[j].f = 0;
    z.spektrum_ein[j].A = 0;
  }
  const Farbe c = z.farbe_linie;
  if (z.n_komp == 1) {
    z.spektrum_ein[1] = {-z.f_ein, 1, c};
    z.spektrum_ein[2] = {z.f_ein, 1, c};
    return;
  }
  for (int i = 1; i <= 10; ++i) {
    z.spektrum_ein[i] = {z.f_komp[i], z.A_komp[i], c};
    z.spektrum_ein[10 + i] = {-z.f_komp[i], z.A_komp[i], c};
  }
}

// The PAM spectrum in four blocks of n_komp lines: positive baseband,
// images next to +f_s, negative baseband, images next to -f_s.
void spektrum_pam_setzen(Zustand& z) {
  for (int j = 1; j <= 40; ++j) {
    z.spektrum_pam[j].f = 0;
    z.spektrum_pam[j].A = 0;
  }
  const int n = z.n_komp;
  for (int i = 1; i <= n; ++i) {
    const Real f = z.f_komp[i];
    const Real a = z.A_komp[i];
    z.spektrum_pam[i] = {f, a, z.farbe_linie};
    z.spektrum_pam[n + i] = {z.f_s - f, a, FARBE_SPIEGEL};
    z.spektrum_pam[2 * n + i] = {-f, a, z.farbe_linie};
    z.spektrum_pam[3 * n + i] = {f - z.f_s, a, FARBE_SPIEGEL};
  }
  z.n_linien = 4 * n;
}

// Common extremes over all 251 entries of the three series.
void extreme_setzen(Zustand& z) {
  z.u_min = 1e10L;
  z.u_max = -1e10L;
  for (int i = 0; i <= 250; ++i)
    for (Real u : {z.u_kont[i], z.u_abtast[i], z.u_rekon[i]})
      if (u < z.u_min) z.u_min = u;
  for (int i = 0; i <= 250; ++i)
    for (Real u : {z.u_kont[i], z.u_abtast[i], z.u_rekon[i]})
      if (u > z.u_max) z.u_max = u;
}

}  // namespace

void berechnen(Zustand& z, const std::function<void(const Zustand&)>& waehrenddessen) {
  komponenten_setzen(z);
  z.dt = z.t_max / 250;
  z.n_abtast = static_cast<std::int32_t>(std::nearbyint(z.t_max / z.T_s));
  spektrum_ein_setzen(z);
  spektrum_pam_setzen(z);
  z.A_min = 0;
  z.A_max = 1;
  const Reihen reihen = terme_anfordern(z);
  const Zustand& lesbar = z;
  z.terme.ausrechnen(arbeiter(), waehrenddessen ? std::function<void()>([&] { waehrenddessen(lesbar); })
                                                : std::function<void()>());
  summieren(z, reihen);
  extreme_setzen(z);
  z.terme.aufraeumen();
}
