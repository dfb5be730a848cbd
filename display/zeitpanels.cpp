#include "display/zeitpanels.h"

#include "display/achse.h"
#include "display/skalierung.h"
#include "display/zeichenflaeche.h"

namespace {

constexpr int HOEHE = ZEITSPALTE.hoehe;

// Axes along the zero line and at x = 15, the axis letter and the title.
void achsenteil(const Zustand& z, Zeichenflaeche& fl, int y_oben, const QString& buchstabe,
                const QString& titel) {
  const int y_unten = y_oben + HOEHE;
  const int y_null = zeit_y(z, y_unten, 0);
  achse_waagrecht(fl, ZEITSPALTE.x_links, y_null, ZEITSPALTE.x_rechts);
  fl.TextOut(274, y_null + 7, buchstabe);
  achse_senkrecht(fl, ZEITSPALTE.ursprung_x(), y_unten, y_oben);
  fl.TextOut(30, y_oben - 4, titel);
}

// One polyline through all 251 grid points of u, with the pen in force.
void kurve(const Zustand& z, Zeichenflaeche& fl, int y_unten, const Tabelle<Real, 0, 300>& u) {
  fl.MoveTo(gitter_x(0), zeit_y(z, y_unten, u[0]));
  for (int i = 0; i <= 250; ++i) fl.LineTo(gitter_x(i), zeit_y(z, y_unten, u[i]));
}

}  // namespace

void eingangspanel_zeichnen(const Zustand& z, Zeichenflaeche& fl, int y_oben) {
  achsenteil(z, fl, y_oben, QStringLiteral("t"), QStringLiteral("u zeitkontinuierlich (t)"));
  stift_setzen(fl, z.farbe_ein, 3);
  kurve(z, fl, y_oben + HOEHE, z.u_kont);
  stift_setzen(fl, z.farbe_vordergrund, 1);
}

void pampanel_zeichnen(const Zustand& z, Zeichenflaeche& fl, int y_oben) {
  const int y_unten = y_oben + HOEHE;
  achsenteil(z, fl, y_oben, QStringLiteral("k"), QStringLiteral("u zeitdiskret [k]"));
  const int y_null = zeit_y(z, y_unten, 0);
  stift_setzen(fl, z.farbe_pam, 3);
  for (int k = 0; k <= z.n_abtast; ++k) {
    const int x = abtast_x(z, k);
    const int y = zeit_y(z, y_unten, z.u_abtast[k]);
    fl.MoveTo(x, y_null);  // the impulse from the zero line
    fl.LineTo(x, y);
    fl.Rectangle(x - 1, y - 1, x + 2, y + 2);  // its tip: a 5 × 5 square with the 3-pixel pen
  }
  stift_setzen(fl, z.farbe_vordergrund, 1);
  kurve(z, fl, y_unten, z.u_kont);
  stift_setzen(fl, z.farbe_vordergrund, 1);
}

void ausgangspanel_zeichnen(const Zustand& z, Zeichenflaeche& fl, int y_oben) {
  achsenteil(z, fl, y_oben, QStringLiteral("t"), QStringLiteral("u rekonstruiert (t)"));
  stift_setzen(fl, FARBE_REKONSTRUIERT, 3);
  kurve(z, fl, y_oben + HOEHE, z.u_rekon);
  stift_setzen(fl, z.farbe_vordergrund, 1);
}
