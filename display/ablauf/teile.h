#pragma once
#include "display/diagramme/spektrumpanels.h"
#include "display/diagramme/zeitpanels.h"
#include "signal/zustand.h"

class Zeichenflaeche;

// The parts of the picture in the order the redraw paints them. Each begins
// with an operation that ends whatever drawing the part before left open, so
// a part paints the same whether or not the parts before it ran.
enum class Teil { grund, trennlinie_oben, eingang, trennlinie_mitte, pam, ausgang,
                  eingangsspektrum, pamspektrum, ausgangsspektrum };
inline constexpr int TEILE = 9;

// What the redraw rounds once and the parts share.
struct Lagen {
  Zeithoehen zeit;
  Spektrumlagen spektrum;
};
Lagen lagen(const Zustand& z);

// Paints one part with the drawing state the parts before it left.
void teil_zeichnen(Teil t, const Zustand& z, const Lagen& l, Zeichenflaeche& fl);

// The drawing state the redraw leaves after its last part.
void abschluss_setzen(const Zustand& z, Zeichenflaeche& fl);
