#include "display/gleichstaende.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "signal/einstellungen.h"

namespace {

struct Abtastspalte {
  int faktor, k, x;
};
struct Linienhoehe {
  int spanne;
  long long doppelt;
  int hoehe;
};
#include "gleichstaende.inc"  // ABTASTSPALTEN, LINIENHOEHEN, both sorted

// How far a value may lie from a tie and still be taken for it: far above
// the rounding error of any of the rules' types, far below the distance
// between two values the settings give.
constexpr Real NAEHE = 1e-6L;

}  // namespace

std::optional<std::int32_t> geschriebene_abtastspalte(const Zustand& z, int k) {
  const auto faktor = static_cast<int>(std::nearbyint(z.t_max / z.T_s));
  if (z.t_max != z.T_s * faktor) return std::nullopt;  // as t_max_setzen sets it
  const auto it = std::lower_bound(std::begin(ABTASTSPALTEN), std::end(ABTASTSPALTEN), std::pair{faktor, k},
                                   [](const Abtastspalte& a, std::pair<int, int> s) {
                                     return std::pair{a.faktor, a.k} < s;
                                   });
  if (it == std::end(ABTASTSPALTEN) || it->faktor != faktor || it->k != k) return std::nullopt;
  return it->x;
}

std::optional<std::int32_t> geschriebene_linienhoehe(int S, Real v) {
  const Real d = std::nearbyint(2 * v);
  if (std::fabs(2 * v - d) > NAEHE) return std::nullopt;
  const auto doppelt = static_cast<long long>(d);
  const auto it = std::lower_bound(std::begin(LINIENHOEHEN), std::end(LINIENHOEHEN), std::pair{S, doppelt},
                                   [](const Linienhoehe& h, std::pair<int, long long> s) {
                                     return std::pair{h.spanne, h.doppelt} < s;
                                   });
  if (it == std::end(LINIENHOEHEN) || it->spanne != S || it->doppelt != doppelt) return std::nullopt;
  return it->hoehe;
}
