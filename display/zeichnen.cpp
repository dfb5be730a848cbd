/*
 * Full redraw: computes the state, then paints every part in order between anfangen and
 * abschliessen.
 */
#include "display/zeichnen.h"

#include "display/flaeche/zeichenflaeche.h"
#include "display/teile.h"
#include "signal/berechnen.h"

void zeichnen(Zustand& z, Zeichenflaeche& fl) {
  berechnen(z);
  fl.anfangen();
  const Lagen l = lagen(z);
  for (int t = 0; t < TEILE; ++t) teil_zeichnen(static_cast<Teil>(t), z, l, fl);
  abschluss_setzen(z, fl);
  fl.abschliessen();
}
