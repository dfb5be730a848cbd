#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "signal/real.h"
#include "display/flaeche/rechteck.h"
#include "web/befehlsliste.h"

// The kinds of operation on the device, as the page reads them (befehle.js,
// written from these by befehle_schreiben).
enum class Geraetebefehl : std::int32_t { feld = 1, strich = 2, schrift = 3, beschneiden = 4, frei = 5 };
constexpr int GERAETEBEFEHLSLAENGE = 8;

// The operations of a redraw in the pixels of a device k times as fine, by
// the surfaces' rules (display/flaeche/stift.h, geraetepixel.h), so the page
// only paints them. Each GERAETEBEFEHLSLAENGE numbers: art (Geraetebefehl),
// a, b, c, d, colour (0xRRGGBB), breite, zusatz; unused places hold 0.
//   feld         a … d: left, top, right, bottom (whole device pixels)
//   strich       from (a, b) to (c, d), through the pen's middle; breite the
//                stroke's width, zusatz 1 for round ends (a pen wider than 1)
//   schrift      at (a, b), b the baseline; breite the size in device pixels,
//                zusatz the text (index into the list's texte); c the right
//                edge it stays left of: a text wider than c − a starts at
//                c minus its width (not left of 0)
//   beschneiden  to a … d: left, top, right, bottom (whole device pixels)
//   frei         the clip ends
// Level and upright lines and rectangles become fields of whole device
// pixels, slanted lines strokes; every mark covers at least one device pixel,
// also on a device coarser than designed (k < 1).
//
// gebiet: the designed rectangle drawn, its top left corner at the device's
// (0, 0); operations wholly outside it are left out (the whole plots for the
// whole picture). Texts are at least mindestschrift device pixels high (so a
// small picture keeps readable captions); one so enlarged moves up where it
// would cross the rectangle's bottom edge, and left at its right edge (c).
// teil: only the operations that paint within this designed part of gebiet
// (its device pixels, geraeteteil), for a redraw of a changed part clipped
// to it; they paint those pixels as the whole would.
std::vector<double> geraetebefehle(const Befehlsliste& liste, Real k, const Rechteck& gebiet, Real mindestschrift,
                                   std::optional<Rechteck> teil = std::nullopt);

// The device pixels of the designed part teil of gebiet on that device, two
// more on every side for the smoothing's fringe, within gebiet: the clip of
// such a redraw.
Rechteck geraeteteil(Real k, const Rechteck& gebiet, const Rechteck& teil);
