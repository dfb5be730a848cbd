#pragma once
#include <algorithm>

// A half-open pixel rectangle: columns links … rechts − 1, rows oben … unten − 1.
struct Rechteck {
  int links = 0, oben = 0, rechts = 0, unten = 0;

  // The rectangle between two corners given in either order; the larger
  // coordinates are exclusive.
  static constexpr Rechteck aus_ecken(int x1, int y1, int x2, int y2) {
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  }

  constexpr bool leer() const { return rechts <= links || unten <= oben; }

  // The part of this rectangle that also lies in r.
  constexpr Rechteck schnitt(const Rechteck& r) const {
    return {std::max(links, r.links), std::max(oben, r.oben), std::min(rechts, r.rechts),
            std::min(unten, r.unten)};
  }

  // The smallest rectangle holding both.
  constexpr Rechteck umfassend(const Rechteck& r) const {
    return {std::min(links, r.links), std::min(oben, r.oben), std::max(rechts, r.rechts),
            std::max(unten, r.unten)};
  }

  // Every side moved outward by d.
  constexpr Rechteck erweitert(int d) const { return {links - d, oben - d, rechts + d, unten + d}; }

  constexpr long long flaeche() const {
    return leer() ? 0 : static_cast<long long>(rechts - links) * (unten - oben);
  }

  friend constexpr bool operator==(const Rechteck&, const Rechteck&) = default;
};
