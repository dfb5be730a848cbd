#pragma once
#include <algorithm>
#include <array>

// A pen w pixels wide (w > 1) covers the offsets stift_von(w) … stift_von(w) + w − 1
// around every pixel of a line: −1 … 0 for width 2, −1 … 1 for width 3.
constexpr int stift_von(int breite) { return -(breite / 2); }

// The middle of that footprint from the pixel's top left corner: the pixel's
// centre for an odd width, its corner for an even one. A stroke between pixels
// runs through these points.
constexpr double stiftmitte(int breite) { return stift_von(breite) + breite / 2.0; }

// The band [links, rechts) × [oben, unten) that a level or upright line from
// (x1, y1) to (x2, y2), not of zero length, covers with a pen w pixels wide:
// a 1-pixel line from its start pixel up to its end pixel, which it leaves
// out; a wider one the pen's footprint over both end points.
template <class T>
std::array<T, 4> linienband(T x1, T y1, T x2, T y2, int w) {
  if (w > 1) {
    const int von = stift_von(w);
    return {std::min(x1, x2) + von, std::min(y1, y2) + von, std::max(x1, x2) + von + w,
            std::max(y1, y2) + von + w};
  }
  if (y1 == y2) return {x1 < x2 ? x1 : x2 + 1, y1, x1 < x2 ? x2 : x1 + 1, y1 + 1};
  return {x1, y1 < y2 ? y1 : y2 + 1, x1 + 1, y1 < y2 ? y2 : y1 + 1};
}

// The four bands (left, top, right, bottom; right and bottom exclusive) that
// a pen w pixels wide paints as the outline of the rectangle [links, rechts)
// × [oben, unten): along the smaller x and y and the larger x − 1 and y − 1,
// centred on those lines as the pen is. In the order top, bottom, left, right.
template <class T>
std::array<std::array<T, 4>, 4> umrissbaender(T links, T oben, T rechts, T unten, int w) {
  const int von = stift_von(w);
  const T l = links + von, o = oben + von;             // outer corner, top left
  const T re = rechts - 1 + von, u = unten - 1 + von;  // band start, right and bottom
  return {{{l, o, re + w, o + w}, {l, u, re + w, u + w}, {l, o, l + w, u + w}, {re, o, re + w, u + w}}};
}
