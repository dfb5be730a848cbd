#include "signal/berechnen.h"

#include <cmath>

#include "signal/komponenten.h"

namespace {

// The input on the display grid (step 3) and at the sampling instants (step 4).
void eingang_berechnen(Zustand& z) {
  for (int i = 0; i <= 250; ++i) {
    z.u_kont[i] = 0;
    for (int j = 1; j <= z.n_komp; ++j)
      z.u_kont[i] += z.A_komp[j] * std::cos(ZWEI_PI * z.f_komp[j] * i * z.dt + z.phi[j]);
  }
  z.n_abtast = static_cast<std::int32_t>(std::nearbyint(z.t_max / z.T_s));
  for (int k = 0; k <= z.n_abtast; ++k) {
    z.u_abtast[k] = 0;
    for (int j = 1; j <= z.n_komp; ++j)
      z.u_abtast[k] += z.A_komp[j] * std::cos(ZWEI_PI * z.f_komp[j] * k * z.T_s + z.phi[j]);
  }
}

// Step 5: the two-sided spectrum of the input.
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

// Step 6: the PAM spectrum in four blocks of n_komp lines: positive baseband,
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

// Step 8: the ideal low-pass passes the positive lines strictly below the
// cutoff. An image at f_s - f carries the negated phase of its baseband line,
// so the output goes through the samples whenever one line of each pair passes.
void rekonstruieren(Zustand& z) {
  const int n = z.n_komp;
  for (int i = 0; i <= 250; ++i) {
    z.u_rekon[i] = 0;
    for (int j = 1; j <= 2 * n; ++j) {
      const Linie& l = z.spektrum_pam[j];
      if (!(z.f_sperr > l.f)) continue;
      const Real phase = j <= n ? z.phi[j] : -z.phi[j - n];
      z.u_rekon[i] += l.A * std::cos(ZWEI_PI * l.f * i * z.dt + phase);
    }
  }
}

// Step 9: common extremes over all 251 entries of the three series.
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

void berechnen(Zustand& z) {
  komponenten_setzen(z);
  z.dt = z.t_max / 250;
  eingang_berechnen(z);
  spektrum_ein_setzen(z);
  spektrum_pam_setzen(z);
  z.A_min = 0;
  z.A_max = 1;
  rekonstruieren(z);
  extreme_setzen(z);
}
