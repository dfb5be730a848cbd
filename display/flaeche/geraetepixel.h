#pragma once
#include <cmath>

#include "display/flaeche/runden.h"
#include "signal/real.h"

// Designed pixels (the window at factor 1) and the device's pixels of a
// surface k times as fine: the one place where the one becomes the other.

// A designed edge on the device: the nearest device pixel edge.
inline int geraetekante(Real v, Real k) { return runden(v * k); }

// The device's span [geraet_von, geraet_bis) sure to hold everything a
// designed span [von, bis) paints, whatever the rounding of its edges: one
// pixel more on either side.
inline int geraet_von(int von, Real k) { return static_cast<int>(std::floor(von * k)) - 1; }
inline int geraet_bis(int bis, Real k) { return static_cast<int>(std::ceil(bis * k)) + 1; }

// The designed pixel under a device pixel.
inline int entwurfspixel(int geraet, Real k) { return static_cast<int>(std::floor(geraet / k)); }
