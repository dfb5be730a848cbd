#include "display/neuzeichnen.h"

#include <optional>
#include <utility>

#include "display/flaeche/zeichenflaeche.h"
#include "display/teile.h"
#include "signal/berechnen.h"

namespace {

// Two rectangles are joined where the rectangle around both holds at most
// this many pixels that neither holds: painting them once costs less than
// another pass over the parts.
constexpr long long VERSCHNITT = 4096;

// Where the changed rectangles hold more than this share of the picture, one
// pass over all parts costs less than a pass per rectangle.
constexpr long long GANZ_AB = Zeichenflaeche::BREITE * Zeichenflaeche::HOEHE / 2;

// Joins rectangles while that pays, so that few passes paint few pixels.
void zusammenfassen(std::vector<Rechteck>& r) {
  for (bool weiter = true; weiter;) {
    weiter = false;
    for (std::size_t i = 0; i < r.size() && !weiter; ++i)
      for (std::size_t j = i + 1; j < r.size() && !weiter; ++j) {
        const Rechteck u = r[i].umfassend(r[j]);
        if (u.flaeche() > r[i].flaeche() + r[j].flaeche() - r[i].schnitt(r[j]).flaeche() + VERSCHNITT)
          continue;
        r[i] = u;
        r.erase(r.begin() + static_cast<std::ptrdiff_t>(j));
        weiter = true;
      }
  }
}

}  // namespace

// A pixel outside the changed parts' old and new reach is painted by the
// same operations in the same order as before, so it keeps its colour. On a
// surface where each operation paints on its own (deckend), the same holds
// outside the reach of the changed operations of a part of unchanged length. A
// pixel inside gets, under the clip, every operation that reaches it, in the
// redraw's order, starting with the background: the colour a full redraw gives.
std::vector<Rechteck> neu_zeichnen(Zustand& z, Zeichenflaeche& fl, Zeichenstand& stand) {
  berechnen(z);
  Aufnahme& neu = stand.neu;
  neu.beginnen(fl);
  const Lagen l = lagen(z);
  for (int t = 0; t < TEILE; ++t) {
    neu.teil_beginnen();
    teil_zeichnen(static_cast<Teil>(t), z, l, neu);
  }
  abschluss_setzen(z, neu);

  const bool alles = stand.flaeche != &fl || !neu.teile_getrennt() ||
                     !neu.teil_gleich(static_cast<int>(Teil::grund), stand.aufnahme);
  std::vector<Rechteck> reichweiten(TEILE);
  std::vector<Rechteck> bereiche;
  for (int t = 0; t < TEILE; ++t) {
    const auto i = static_cast<std::size_t>(t);
    if (!alles && neu.teil_gleich(t, stand.aufnahme)) {
      reichweiten[i] = stand.reichweiten[i];
      continue;
    }
    reichweiten[i] = neu.reichweite(t, fl);
    if (alles) continue;
    if (fl.deckend() && neu.gleich_lang(t, stand.aufnahme)) {
      neu.geaenderte_reichweiten(t, stand.aufnahme, fl, VERSCHNITT, bereiche);
      continue;
    }
    const Rechteck &jetzt = reichweiten[i], &vorher = stand.reichweiten[i];
    if (jetzt.leer() && vorher.leer()) continue;
    bereiche.push_back(jetzt.leer() ? vorher : vorher.leer() ? jetzt : jetzt.umfassend(vorher));
  }
  zusammenfassen(bereiche);
  long long geaendert = 0;
  for (const Rechteck& r : bereiche) geaendert += r.flaeche();
  const bool ganz = alles || geaendert > GANZ_AB;

  fl.anfangen();
  if (ganz) {
    for (int t = 0; t < TEILE; ++t) neu.abspielen(t, fl);
  } else {
    for (const Rechteck& r : bereiche) {
      fl.beschneiden(r);
      for (int t = 0; t < TEILE; ++t)
        if (!reichweiten[static_cast<std::size_t>(t)].schnitt(r).leer()) neu.abspielen(t, fl);
    }
    fl.beschneiden(std::nullopt);
  }
  fl.zustand_uebernehmen(neu);
  fl.abschliessen();

  std::swap(stand.aufnahme, stand.neu);
  stand.reichweiten = std::move(reichweiten);
  stand.flaeche = &fl;
  // Painted whole because most of it changed, the picture still changed only
  // inside the rectangles: outside them every operation painted as before.
  if (alles) return {Rechteck{0, 0, Zeichenflaeche::BREITE, Zeichenflaeche::HOEHE}};
  return bereiche;
}
