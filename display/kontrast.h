#pragma once
#include <span>
#include <string_view>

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

// The controls' own colours in the high-contrast scheme, the page's and the
// window's (the browser edition's panels keep their designed colours, whose
// black texts already stand out by 4.5:1; the window's panels take grund):
// named roles for a light (hell) or dark scheme, each pair of text and what
// lies behind it at least 4.5:1, each border, thumb and focus ring at least
// 3:1 against what lies next to it (WCAG 2.1 AA).
struct Seitenfarbe {
  const char* name;  // the role: grund, schrift, knopf, knopfschrift, rand, daumen, spur, verweis, fokus
  Farbe farbe;
};
std::span<const Seitenfarbe> seitenfarben(bool hell);
// One role of that table by its name; black for a name it does not have.
Farbe seitenfarbe(bool hell, std::string_view name);

// The window's focus ring in the designed scheme: a navy ring with a white
// line outside it. The navy stands out by 3:1 from every light panel (the
// purple and the green panel, the blue explanation, the white time range,
// the window's grey), the white from the black of the dark scheme, and the
// two from each other.
inline constexpr Farbe FOKUS_ENTWURF{0, 0, 128};
inline constexpr Farbe FOKUS_ENTWURF_AUSSEN{255, 255, 255};
