/*
 * Builds the input's component table from the signal kind and f_ein, seeds the random generator
 * from the clock, and converts phases between whole degrees and radians.
 */
#include "signal/komponenten.h"

#include <chrono>
#include <cmath>

void komponenten_setzen(Zustand& z) {
  for (int i = 0; i <= 250; ++i) {
    z.u_kont[i] = 0;
    z.u_abtast[i] = 0;
  }
  for (int i = 1; i <= 10; ++i) {
    z.A_komp[i] = 0;
    z.f_komp[i] = 0;
  }
  if (z.eine_frequenz) {
    z.A_komp[1] = 1;
    z.f_komp[1] = z.f_ein;
    z.n_komp = 1;
  } else if (z.dreieck_band) {
    for (int i = 1; i <= 10; ++i) {
      // There are ten equally spaced lines up to f_ein: at f_ein = 20000 Hz they are 2000, 4000 …
      // 20000 Hz, and the triangle band's amplitudes rise 0.1 … 1.0.
      z.f_komp[i] = i * z.f_ein / 10;
      z.A_komp[i] = i * 0.1L;
    }
    z.n_komp = 10;
  } else if (z.rechteck_band) {
    for (int i = 1; i <= 10; ++i) {
      z.f_komp[i] = i * z.f_ein / 10;
      z.A_komp[i] = 1;
    }
    z.n_komp = 10;
  }
}

Zufallsgenerator zufallsgenerator_aus_uhr() {
  auto jetzt = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  return Zufallsgenerator(static_cast<Zufallsgenerator::result_type>(jetzt));
}

Real phase_aus_grad(int d) { return d * PI / 180; }

int grad_aus_phase(Real phi) { return static_cast<int>(std::nearbyint(phi * 180 / PI)); }

void zufalls_phasen(Zustand& z, Zufallsgenerator& gen) {
  std::uniform_int_distribution<int> grad(0, 179);
  for (int j = 1; j <= 10; ++j) z.phi[j] = phase_aus_grad(grad(gen));
}
