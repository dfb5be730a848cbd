#include "display/diagramme/zeitpanels.h"

#include "display/diagramme/achse.h"
#include "display/kontrast.h"
#include "display/diagramme/skalierung.h"
#include "display/flaeche/zeichenflaeche.h"
#include "signal/texte/sprache.h"

namespace {

constexpr int HOEHE = ZEITSPALTE.hoehe;

// Axes along the zero line and at x = 15, the axis letter (the variable,
// the same in every language) and the title.
void achsenteil(const Zeithoehen& h, Zeichenflaeche& fl, int y_oben, std::string_view buchstabe, SprachText titel) {
  const int y_unten = y_oben + HOEHE;
  const int y_null = y_unten - h.null;
  achse_waagrecht(fl, ZEITSPALTE.x_links, y_null, ZEITSPALTE.x_rechts);
  fl.TextOut(274, y_null + 7, buchstabe);
  achse_senkrecht(fl, ZEITSPALTE.ursprung_x(), y_unten, y_oben);
  fl.TextOut(30, y_oben - 4, text(titel));
}

// The point at column x and height h above the base line y_unten.
Feinpunkt punkt(int x, int y_unten, Hoehe h) {
  return {{x, y_unten - h.pixel}, {static_cast<double>(x), y_unten - h.genau}};
}

// One polyline through all 251 grid points, with the pen in force; hoehen
// holds the points' heights above the base line.
void kurve(Zeichenflaeche& fl, int y_unten, const std::array<Hoehe, 251>& hoehen) {
  fl.fein_bewegen(punkt(gitter_x(0), y_unten, hoehen[0]));
  for (int i = 0; i <= 250; ++i) fl.fein_linie(punkt(gitter_x(i), y_unten, hoehen[i]));
}

Hoehe hoehe(const Zustand& z, Real u) {
  const Real h = zeit_hoehe_genau(z, u);
  return {runden(h), static_cast<double>(h)};
}

}  // namespace

Zeithoehen zeithoehen(const Zustand& z) {
  Zeithoehen h;
  h.null = zeit_hoehe(z, 0);
  for (int i = 0; i <= 250; ++i) h.kont[i] = hoehe(z, z.u_kont[i]);
  for (int k = 0; k <= z.n_abtast; ++k) h.abtast[k] = hoehe(z, z.u_abtast[k]);
  for (int i = 0; i <= 250; ++i) h.rekon[i] = hoehe(z, z.u_rekon[i]);
  return h;
}

void eingangspanel_zeichnen(const Zustand& z, const Zeithoehen& h, Zeichenflaeche& fl, int y_oben) {
  achsenteil(h, fl, y_oben, "t", SprachText::titel_zeit_eingang);
  stift_setzen(fl, anzeigefarbe(z, fl, z.farbe_ein), 3);
  kurve(fl, y_oben + HOEHE, h.kont);
  stift_setzen(fl, anzeigefarbe(z, fl, z.farbe_vordergrund), 1);
}

void pampanel_zeichnen(const Zustand& z, const Zeithoehen& h, Zeichenflaeche& fl, int y_oben) {
  const int y_unten = y_oben + HOEHE;
  achsenteil(h, fl, y_oben, "k", SprachText::titel_zeit_pam);
  const int y_null = y_unten - h.null;
  stift_setzen(fl, anzeigefarbe(z, fl, z.farbe_pam), 3);
  for (int k = 0; k <= z.n_abtast; ++k) {
    // The impulse stands on its sampling column and rises from the zero
    // line, both on designed pixels like the axes; its height is exact.
    const Feinpunkt spitze = punkt(abtast_x(z, k), y_unten, h.abtast[k]);
    const auto versetzt = [&](int d) {
      return Feinpunkt{{spitze.pixel.x + d, spitze.pixel.y + d}, {spitze.genau.x + d, spitze.genau.y + d}};
    };
    fl.MoveTo(spitze.pixel.x, y_null);
    fl.fein_linie(spitze);
    fl.fein_rechteck(versetzt(-1), versetzt(2));  // its tip: a 5 × 5 square with the 3-pixel pen
  }
  stift_setzen(fl, anzeigefarbe(z, fl, z.farbe_vordergrund), 1);
  kurve(fl, y_unten, h.kont);
  stift_setzen(fl, anzeigefarbe(z, fl, z.farbe_vordergrund), 1);
}

void ausgangspanel_zeichnen(const Zustand& z, const Zeithoehen& h, Zeichenflaeche& fl, int y_oben) {
  achsenteil(h, fl, y_oben, "t", SprachText::titel_zeit_ausgang);
  stift_setzen(fl, anzeigefarbe(z, fl, FARBE_REKONSTRUIERT), 3);
  kurve(fl, y_oben + HOEHE, h.rekon);
  stift_setzen(fl, anzeigefarbe(z, fl, z.farbe_vordergrund), 1);
}
