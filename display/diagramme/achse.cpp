/*
 * Draws an axis as its shaft, then two arrow strokes from the tip, 6 pixels back and 6 to each
 * side.
 */
#include "display/diagramme/achse.h"

#include "display/flaeche/zeichenflaeche.h"

void achse_waagrecht(Zeichenflaeche& fl, int x_links, int y, int x_spitze) {
  fl.MoveTo(x_links, y);
  fl.LineTo(x_spitze, y);
  // Each arrow stroke starts with its own MoveTo at the tip, so neither depends on where the
  // previous LineTo left the pen.
  fl.MoveTo(x_spitze, y);
  fl.LineTo(x_spitze - 6, y + 6);
  fl.MoveTo(x_spitze, y);
  fl.LineTo(x_spitze - 6, y - 6);
}

void achse_senkrecht(Zeichenflaeche& fl, int x, int y_unten, int y_spitze) {
  fl.MoveTo(x, y_unten);
  fl.LineTo(x, y_spitze);
  fl.MoveTo(x, y_spitze);
  fl.LineTo(x - 6, y_spitze + 6);
  fl.MoveTo(x, y_spitze);
  fl.LineTo(x + 6, y_spitze + 6);
}
