#pragma once
#include <array>

// A pen w pixels wide (w > 1) covers the offsets stift_von(w) … stift_von(w) + w − 1
// around every pixel of a line: −1 … 0 for width 2, −1 … 1 for width 3.
constexpr int stift_von(int breite) { return -(breite / 2); }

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
