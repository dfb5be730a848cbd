#pragma once
#include <array>

#include "display/diagramme/skalierung.h"
#include "display/flaeche/rechteck.h"
#include "display/flaeche/zeichenflaeche.h"

// The plots' area of the client area: columns 0 … 779 (the controls stand
// right of it), all rows.
inline constexpr int DIAGRAMMBREITE = 780;

// Each plot's own rectangle of the designed plots, with its title, axes and
// captions: the six in reading order (input, PAM, output; each time, then
// spectrum). The rows part at the 2-pixel separators 15 pixels below the time
// panels (rows y − 1 and y), the columns halfway between the two plot
// columns; the frame's left and top edge belong to none. A picture of one
// plot alone shows this rectangle.
constexpr std::array<Rechteck, 6> diagrammgebiete() {
  constexpr int spalte = (ZEITSPALTE.x_rechts + SPEKTRUMSPALTE.x_links) / 2;
  constexpr auto trenner = [](int zeile) { return ZEILE_Y_OBEN[zeile] + ZEITSPALTE.hoehe + 15; };
  constexpr int oben[3] = {1, trenner(0) + 1, trenner(1) + 1};
  constexpr int unten[3] = {trenner(0) - 1, trenner(1) - 1, Zeichenflaeche::HOEHE};
  std::array<Rechteck, 6> g{};
  for (int z = 0; z < 3; ++z) {
    g[2 * z] = {1, oben[z], spalte, unten[z]};
    g[2 * z + 1] = {spalte, oben[z], DIAGRAMMBREITE, unten[z]};
  }
  return g;
}
