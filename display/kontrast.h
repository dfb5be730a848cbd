#pragma once
#include <span>

#include "signal/farbe.h"
#include "signal/zustand.h"

class Zeichenflaeche;

// The high-contrast scheme: a mapping of the colours the plots are drawn
// with, applied on the way to the screen; the state keeps its designed
// colours. Its light variant (hell) goes with the white background, its dark
// one with the black. Every plot element stands out from what lies behind it
// by at least 3:1, every text by at least 4.5:1 (WCAG 2.1 AA). A colour the
// mapping does not know stays as it is.
Farbe kontrastfarbe(Farbe entwurf, bool hell);

// The colour the plots show on fl for a designed colour: as designed, or with
// fl.hoher_kontrast its counterpart for the background in force.
Farbe anzeigefarbe(const Zustand& z, const Zeichenflaeche& fl, Farbe entwurf);

// The page's own colours in the high-contrast scheme (the browser edition's
// panels keep their designed colours, whose black texts already stand out by
// 4.5:1): named roles for a light (hell) or dark page, each pair of text and
// what lies behind it at least 4.5:1, each border, thumb and focus ring at
// least 3:1 against what lies next to it (WCAG 2.1 AA).
struct Seitenfarbe {
  const char* name;  // the role: grund, schrift, knopf, knopfschrift, rand, daumen, spur, verweis
  Farbe farbe;
};
std::span<const Seitenfarbe> seitenfarben(bool hell);
