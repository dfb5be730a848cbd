#pragma once
#include <vector>

#include "display/ablauf/aufnahme.h"
#include "display/flaeche/rechteck.h"
#include "signal/zustand.h"

class Zeichenflaeche;

// What the last redraw on a surface painted, part by part.
struct Zeichenstand {
  const Zeichenflaeche* flaeche = nullptr;  // none: the next redraw paints everything
  Aufnahme aufnahme;
  std::vector<Rechteck> reichweiten;  // designed pixels each part can have painted
  Aufnahme neu;  // the redraw under way

  // The next redraw paints everything, as on a new surface; for a surface
  // that changed size, scale or device, or was painted by other means.
  void vergessen() { flaeche = nullptr; }
};

// The redraw that repaints only what changed: recomputes the state, records
// the operations of every part and paints, confined to the changed area, the
// parts that reach into it. The surface ends up with exactly the pixels and
// the drawing state that zeichnen(z, fl) leaves. Returns the designed
// rectangles whose pixels may have changed; all of the picture when stand
// holds no earlier redraw on fl or the background changed.
std::vector<Rechteck> neu_zeichnen(Zustand& z, Zeichenflaeche& fl, Zeichenstand& stand);
