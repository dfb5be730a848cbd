#include "display/ablauf/zeichnen.h"

#include "display/flaeche/zeichenflaeche.h"
#include "display/ablauf/teile.h"
#include "signal/berechnen.h"

namespace {

// The spectra, which need none of the series, painted first.
constexpr Teil SPEKTREN[] = {Teil::eingangsspektrum, Teil::pamspektrum, Teil::ausgangsspektrum};
// The time column: the separators and the panels that show the series.
constexpr Teil ZEITSPALTE_TEILE[] = {Teil::trennlinie_oben, Teil::eingang, Teil::trennlinie_mitte,
                                     Teil::pam, Teil::ausgang};

}  // namespace

// The background and the spectra are painted while the helper threads compute
// the cosine terms, the time column once the series are there. The spectra
// and the time column never paint the same pixel (tests/display/ablauf/teile_test),
// so the picture is that of painting the parts in their order; the surface
// is left at the point where the last spectrum ended, as then.
void zeichnen(Zustand& z, Zeichenflaeche& fl) {
  fl.anfangen();
  Lagen l;
  Punkt ende_spektren;
  berechnen(z, [&](const Zustand& bisher) {
    l.spektrum = spektrumlagen(bisher);
    teil_zeichnen(Teil::grund, bisher, l, fl);
    for (Teil t : SPEKTREN) teil_zeichnen(t, bisher, l, fl);
    ende_spektren = fl.position();
  });
  l.zeit = zeithoehen(z);
  for (Teil t : ZEITSPALTE_TEILE) teil_zeichnen(t, z, l, fl);
  fl.MoveTo(ende_spektren.x, ende_spektren.y);
  abschluss_setzen(z, fl);
  fl.abschliessen();
}
