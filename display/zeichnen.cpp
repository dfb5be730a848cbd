#include "display/zeichnen.h"

#include "display/skalierung.h"
#include "display/spektrumpanels.h"
#include "display/flaeche/zeichenflaeche.h"
#include "display/zeitpanels.h"
#include "signal/berechnen.h"

namespace {

// The window's outer size: the clearing rectangle and the frame reach past the
// client area, so only the frame's left and top edges show.
constexpr int FENSTER_BREITE = 1024, FENSTER_HOEHE = 740;

// A 2-pixel separator across the whole window, 15 pixels below a time panel.
void trennlinie(const Zustand& z, Zeichenflaeche& fl, int y_unten) {
  stift_setzen(fl, z.farbe_vordergrund, 2);
  fl.MoveTo(0, y_unten + 15);
  fl.LineTo(FENSTER_BREITE, y_unten + 15);
  stift_setzen(fl, z.farbe_vordergrund, 1);
}

}  // namespace

void zeichnen(Zustand& z, Zeichenflaeche& fl) {
  berechnen(z);
  fl.anfangen();
  fl.fensterfarbe = z.farbe_hintergrund;

  fl.pinselfarbe = z.farbe_hintergrund;
  fl.stiftfarbe = z.farbe_hintergrund;
  fl.pinselstil = Zeichenflaeche::Pinselstil::voll;
  fl.Rectangle(0, 0, FENSTER_BREITE, FENSTER_HOEHE);
  fl.stiftfarbe = z.farbe_vordergrund;
  fl.pinselstil = Zeichenflaeche::Pinselstil::leer;
  fl.Rectangle(0, 0, FENSTER_BREITE, FENSTER_HOEHE);

  const int h = ZEITSPALTE.hoehe;
  const Zeithoehen hoehen = zeithoehen(z);
  trennlinie(z, fl, ZEILE_Y_OBEN[0] + h);
  eingangspanel_zeichnen(z, hoehen, fl, ZEILE_Y_OBEN[0]);
  trennlinie(z, fl, ZEILE_Y_OBEN[1] + h);
  pampanel_zeichnen(z, hoehen, fl, ZEILE_Y_OBEN[1]);
  ausgangspanel_zeichnen(z, hoehen, fl, ZEILE_Y_OBEN[2]);

  const Spektrumlagen lagen = spektrumlagen(z);
  eingangsspektrum_zeichnen(z, lagen, fl);
  pamspektrum_zeichnen(z, lagen, fl);
  ausgangsspektrum_zeichnen(z, lagen, fl);

  stift_setzen(fl, z.farbe_vordergrund, 1);
  fl.pinselstil = Zeichenflaeche::Pinselstil::leer;
  fl.abschliessen();
}
