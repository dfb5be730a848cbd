/*
 * Formats f_ein and f_sperr in kilohertz: f_ein rounded to a whole number, f_sperr with two
 * decimals, e.g. 50500 Hz as "50.50".
 */
#include "signal/wertanzeige.h"

#include <cmath>
#include <cstdio>

std::string f_ein_anzeige(const Zustand& z) {
  return std::to_string(static_cast<long>(std::nearbyint(z.f_ein / 1000)));
}

std::string f_sperr_anzeige(const Zustand& z) {
  char s[32];
  std::snprintf(s, sizeof s, "%.2f", static_cast<double>(z.f_sperr / 1000));
  return s;
}
