#include "display/ablauf/teile.h"

#include "display/kontrast.h"
#include "display/diagramme/skalierung.h"
#include "display/flaeche/zeichenflaeche.h"

namespace {

// The clearing rectangle and the frame have the window's outer size: they
// reach past the client area, so only the frame's left and top edges show.
constexpr int FENSTER_BREITE = Zeichenflaeche::FENSTER_BREITE, FENSTER_HOEHE = Zeichenflaeche::FENSTER_HOEHE;

// The background in the window colour and the frame in the foreground colour.
void grund(const Zustand& z, Zeichenflaeche& fl) {
  const Farbe hinten = anzeigefarbe(z, fl, z.farbe_hintergrund);
  fl.fensterfarbe = hinten;
  fl.pinselfarbe = hinten;
  fl.stiftfarbe = hinten;
  fl.pinselstil = Zeichenflaeche::Pinselstil::voll;
  fl.Rectangle(0, 0, FENSTER_BREITE, FENSTER_HOEHE);
  fl.stiftfarbe = anzeigefarbe(z, fl, z.farbe_vordergrund);
  fl.pinselstil = Zeichenflaeche::Pinselstil::leer;
  fl.Rectangle(0, 0, FENSTER_BREITE, FENSTER_HOEHE);
}

// A 2-pixel separator across the whole window, 15 pixels below a time panel.
void trennlinie(const Zustand& z, Zeichenflaeche& fl, int y_unten) {
  stift_setzen(fl, anzeigefarbe(z, fl, z.farbe_vordergrund), 2);
  fl.MoveTo(0, y_unten + 15);
  fl.LineTo(FENSTER_BREITE, y_unten + 15);
  stift_setzen(fl, anzeigefarbe(z, fl, z.farbe_vordergrund), 1);
}

}  // namespace

Lagen lagen(const Zustand& z) { return {zeithoehen(z), spektrumlagen(z)}; }

void teil_zeichnen(Teil t, const Zustand& z, const Lagen& l, Zeichenflaeche& fl) {
  const int h = ZEITSPALTE.hoehe;
  switch (t) {
    case Teil::grund: return grund(z, fl);
    case Teil::trennlinie_oben: return trennlinie(z, fl, ZEILE_Y_OBEN[0] + h);
    case Teil::eingang: return eingangspanel_zeichnen(z, l.zeit, fl, ZEILE_Y_OBEN[0]);
    case Teil::trennlinie_mitte: return trennlinie(z, fl, ZEILE_Y_OBEN[1] + h);
    case Teil::pam: return pampanel_zeichnen(z, l.zeit, fl, ZEILE_Y_OBEN[1]);
    case Teil::ausgang: return ausgangspanel_zeichnen(z, l.zeit, fl, ZEILE_Y_OBEN[2]);
    case Teil::eingangsspektrum: return eingangsspektrum_zeichnen(z, l.spektrum, fl);
    case Teil::pamspektrum: return pamspektrum_zeichnen(z, l.spektrum, fl);
    case Teil::ausgangsspektrum: return ausgangsspektrum_zeichnen(z, l.spektrum, fl);
  }
}

void abschluss_setzen(const Zustand& z, Zeichenflaeche& fl) {
  stift_setzen(fl, anzeigefarbe(z, fl, z.farbe_vordergrund), 1);
  fl.pinselstil = Zeichenflaeche::Pinselstil::leer;
}
