#pragma once
class Zeichenflaeche;

// An axis with its arrowhead, drawn with the pen in force: the shaft, then the
// two arrow strokes from the tip, 6 pixels back and 6 to each side.
void achse_waagrecht(Zeichenflaeche& fl, int x_links, int y, int x_spitze);
void achse_senkrecht(Zeichenflaeche& fl, int x, int y_unten, int y_spitze);
