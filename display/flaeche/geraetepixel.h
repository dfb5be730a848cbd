#pragma once
#include <algorithm>
#include <cmath>

#include "display/flaeche/rechteck.h"
#include "display/flaeche/runden.h"
#include "signal/real.h"

// Designed pixels (the window at factor 1) and the device's pixels of a
// surface k times as fine: the one place where the one becomes the other.

// A designed edge on the device: the nearest device pixel edge.
inline int geraetekante(Real v, Real k) { return runden(v * k); }

// The device's pixels of the designed area [links, rechts) × [oben, unten):
// every edge on its nearest device edge, so neighbouring areas share theirs.
inline Rechteck geraetefeld(Real links, Real oben, Real rechts, Real unten, Real k) {
  return {geraetekante(links, k), geraetekante(oben, k), geraetekante(rechts, k), geraetekante(unten, k)};
}

// Every mark covers at least one device pixel: the device thickness of a band
// w designed pixels thick, and the device width of a stroke w designed
// pixels wide.
inline int geraetedicke(int w, Real k) { return std::max(1, runden(w * k)); }
inline Real strichbreite(int w, Real k) { return std::max(Real{1}, w * k); }

// The device's pixels of a line's band (linienband in stift.h) drawn with a
// pen w pixels wide: along the line the edges rounded, across it the pen's
// thickness wherever the line lies, so lines of one pen look alike.
inline Rechteck geraeteband(Real links, Real oben, Real rechts, Real unten, bool waagrecht, int w, Real k) {
  const int l = geraetekante(links, k), o = geraetekante(oben, k);
  if (waagrecht) return {l, o, geraetekante(rechts, k), o + geraetedicke(w, k)};
  return {l, o, l + geraetedicke(w, k), geraetekante(unten, k)};
}

// The device's span [geraet_von, geraet_bis) sure to hold everything a
// designed span [von, bis) paints, whatever the rounding of its edges: one
// pixel more on either side.
inline int geraet_von(int von, Real k) { return static_cast<int>(std::floor(von * k)) - 1; }
inline int geraet_bis(int bis, Real k) { return static_cast<int>(std::ceil(bis * k)) + 1; }

// The designed pixel under a device pixel.
inline int entwurfspixel(int geraet, Real k) { return static_cast<int>(std::floor(geraet / k)); }
