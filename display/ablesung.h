#pragma once
#include <string>
#include <vector>

#include "display/flaeche/rechteck.h"
#include "signal/spektrallinien.h"

#include "signal/zustand.h"

// What lies at the point (x, y) of the plots, in designed coordinates (the
// 1016 × 706 client area at factor 1), as text of one or more lines in UTF-8
// (signal/texte/sprache.inc), numbers with the screen's designed point; empty
// on background. Reads the state as berechnen left it and places
// everything by the same rules as the drawing.
//
// - Spectrum panels: every line whose drawn pixels lie within one column of
//   the point, between one row above its tip and the base line. Where the
//   point lies on the drawn pixels of some lines, only those. In the output
//   spectrum, off the lines, a shaded stop band.
// - Time panels: the grid point of the column under the point, anywhere from
//   two rows above the highest to two rows below the lowest data row; in the
//   PAM panel also every impulse whose 3-pixel stroke covers that column.
std::string ablesung(const Zustand& z, int x, int y);

// The readout of the element nearest the point (x, y) within radius designed
// pixels (Euclidean distance between pixels), for a tap, which a finger
// cannot place on a line one pixel wide:
// - a spectral line whose drawn pixels lie within the radius comes first:
//   of those the nearest (the first of the three panels and of its table on
//   a tie), read at its pixel nearest the point;
// - else what lies at the point itself (a time panel, a stop band);
// - else the nearest point within the radius that has a readout (rows then
//   columns on a tie).
// Empty where nothing lies within the radius.
std::string ablesung_nahe(const Zustand& z, int x, int y, int radius);

// A line a spectrum panel paints: entry j of its table (spektrum_ein for the
// input, spektrum_pam otherwise) and the pixels its pen covers, from the base
// line up to its tip.
struct Linienstelle {
  int j;
  Rechteck pixel;
};
// The lines of one spectrum panel that are painted, in the order of its table.
std::vector<Linienstelle> gezeichnete_linien(const Zustand& z, Spektrum p);
