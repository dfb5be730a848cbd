#pragma once
#include <cmath>
#include <cstdint>

#include "display/flaeche/runden.h"
#include "signal/zustand.h"

// Two rules depend on the setting alone and give, for some settings, a value
// whose exact result is a rounding tie: a sampling instant's column (a whole
// number, truncated) and the triangle band's input lines (a half, rounded).
// The 80-bit type decides those ties by its own rounding error. Where Real is
// another type (the web edition), the decisions come from tables the 80-bit
// build wrote, so every pixel stays as on the desktop.
#ifdef MUSTROLAN_GLEICHSTAENDE
#include "display/gleichstaende.h"
#else
#include <limits>
static_assert(std::numeric_limits<Real>::digits == 64,
              "without the 80-bit type the rules need the written ties (MUSTROLAN_GLEICHSTAENDE)");
#endif

// The rules that turn times, values, frequencies and amplitudes into pixels.
// Every rule runs in the 80-bit real type in the order it is written: first the
// two differences, then their quotient, then the product with the span.

// Drops the fraction, toward zero.
inline std::int32_t abschneiden(Real v) { return static_cast<std::int32_t>(v); }

// Layout of one plot column; the rows differ only in y_oben.
struct Spalte {
  int x_links, x_rechts, hoehe, abstand;
  constexpr int ursprung_x() const { return x_links + 5; }
};
inline constexpr Spalte ZEITSPALTE{10, 280, 210, 25};
inline constexpr Spalte SPEKTRUMSPALTE{300, 760, 190, 45};
inline constexpr int ZEILE_Y_OBEN[3] = {15, 250, 485};

// Time panels: pixels between the lowest and the highest value (hoehe − 10).
inline constexpr int ZEITSPANNE = 200;
// Time panels: height of value u above the base line, on that span, and the
// row it lies in.
inline Real zeit_hoehe_genau(const Zustand& z, Real u) {
  return (u - z.u_min) / (z.u_max - z.u_min) * ZEITSPANNE;
}
inline std::int32_t zeit_hoehe(const Zustand& z, Real u) { return runden(zeit_hoehe_genau(z, u)); }
inline std::int32_t zeit_y(const Zustand& z, int y_unten, Real u) {
  return y_unten - zeit_hoehe(z, u);
}
// Display grid point i.
inline std::int32_t gitter_x(int i) { return 15 + i; }
// Sampling instant k, truncated.
inline std::int32_t abtast_x(const Zustand& z, int k) {
#ifdef MUSTROLAN_GLEICHSTAENDE
  if (const auto x = geschriebene_abtastspalte(z, k)) return *x;
#endif
  return 15 + abschneiden(k * z.T_s / z.t_max * 250);
}
// Spectrum panels: column of frequency f.
inline std::int32_t frequenz_x(const Zustand& z, Real f) {
  return 305 + runden((f - z.f_min) / (z.f_max - z.f_min) * 450);
}
// Spectrum panels: pixel height of amplitude A on the span S.
inline std::int32_t linien_hoehe(const Zustand& z, Real A, int S) {
  const Real v = (A - z.A_min) / (z.A_max - z.A_min) * S;
#ifdef MUSTROLAN_GLEICHSTAENDE
  if (const auto h = geschriebene_linienhoehe(S, v)) return *h;
#endif
  return runden(v);
}
