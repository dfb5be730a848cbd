#include "display/zeitpanels.h"

#include "display/achse.h"
#include "display/skalierung.h"
#include "display/flaeche/zeichenflaeche.h"

namespace {

constexpr int HOEHE = ZEITSPALTE.hoehe;

// Axes along the zero line and at x = 15, the axis letter and the title.
void achsenteil(const Zeithoehen& h, Zeichenflaeche& fl, int y_oben, std::string_view buchstabe,
                std::string_view titel) {
  const int y_unten = y_oben + HOEHE;
  const int y_null = y_unten - h.null;
  achse_waagrecht(fl, ZEITSPALTE.x_links, y_null, ZEITSPALTE.x_rechts);
  fl.TextOut(274, y_null + 7, buchstabe);
  achse_senkrecht(fl, ZEITSPALTE.ursprung_x(), y_unten, y_oben);
  fl.TextOut(30, y_oben - 4, titel);
}

// One polyline through all 251 grid points, with the pen in force; hoehen
// holds the points' heights above the base line.
void kurve(Zeichenflaeche& fl, int y_unten, const std::array<int, 251>& hoehen) {
  fl.MoveTo(gitter_x(0), y_unten - hoehen[0]);
  for (int i = 0; i <= 250; ++i) fl.LineTo(gitter_x(i), y_unten - hoehen[i]);
}

}  // namespace

Zeithoehen zeithoehen(const Zustand& z) {
  Zeithoehen h;
  h.null = zeit_hoehe(z, 0);
  for (int i = 0; i <= 250; ++i) h.kont[i] = zeit_hoehe(z, z.u_kont[i]);
  for (int k = 0; k <= z.n_abtast; ++k) h.abtast[k] = zeit_hoehe(z, z.u_abtast[k]);
  for (int i = 0; i <= 250; ++i) h.rekon[i] = zeit_hoehe(z, z.u_rekon[i]);
  return h;
}

void eingangspanel_zeichnen(const Zustand& z, const Zeithoehen& h, Zeichenflaeche& fl, int y_oben) {
  achsenteil(h, fl, y_oben, "t", "u zeitkontinuierlich (t)");
  stift_setzen(fl, z.farbe_ein, 3);
  kurve(fl, y_oben + HOEHE, h.kont);
  stift_setzen(fl, z.farbe_vordergrund, 1);
}

void pampanel_zeichnen(const Zustand& z, const Zeithoehen& h, Zeichenflaeche& fl, int y_oben) {
  const int y_unten = y_oben + HOEHE;
  achsenteil(h, fl, y_oben, "k", "u zeitdiskret [k]");
  const int y_null = y_unten - h.null;
  stift_setzen(fl, z.farbe_pam, 3);
  for (int k = 0; k <= z.n_abtast; ++k) {
    const int x = abtast_x(z, k);
    const int y = y_unten - h.abtast[k];
    fl.MoveTo(x, y_null);  // the impulse from the zero line
    fl.LineTo(x, y);
    fl.Rectangle(x - 1, y - 1, x + 2, y + 2);  // its tip: a 5 × 5 square with the 3-pixel pen
  }
  stift_setzen(fl, z.farbe_vordergrund, 1);
  kurve(fl, y_unten, h.kont);
  stift_setzen(fl, z.farbe_vordergrund, 1);
}

void ausgangspanel_zeichnen(const Zustand& z, const Zeithoehen& h, Zeichenflaeche& fl, int y_oben) {
  achsenteil(h, fl, y_oben, "t", "u rekonstruiert (t)");
  stift_setzen(fl, FARBE_REKONSTRUIERT, 3);
  kurve(fl, y_oben + HOEHE, h.rekon);
  stift_setzen(fl, z.farbe_vordergrund, 1);
}
