#include "display/ablauf/neuzeichnen.h"

#include <memory>
#include <optional>
#include <utility>

#include "display/flaeche/zeichenflaeche.h"
#include "display/diagramme/skalierung.h"
#include "display/ablauf/teile.h"
#include "signal/arbeiter.h"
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
  // Where the surface can be shared, both cores paint: each the bereiche (or
  // all of the picture) within its strip of columns (split below, between
  // the time plots and the spectra), under a clip, so every pixel still gets
  // every operation that reaches it in the redraw's order.
  const auto malen = [&](Zeichenflaeche& s, std::optional<Rechteck> streifen) {
    if (ganz) {
      if (streifen) s.beschneiden(*streifen);
      for (int t = 0; t < TEILE; ++t) neu.abspielen(t, s);
    } else {
      for (const Rechteck& b : bereiche) {
        const Rechteck r = streifen ? b.schnitt(*streifen) : b;
        if (r.leer()) continue;
        s.beschneiden(r);
        for (int t = 0; t < TEILE; ++t)
          if (!reichweiten[static_cast<std::size_t>(t)].schnitt(r).leer()) neu.abspielen(t, s);
      }
    }
    s.beschneiden(std::nullopt);
  };
  std::unique_ptr<Zeichenflaeche> zweite = arbeiter().stuecke() > 1 ? fl.zweite() : nullptr;
  if (!zweite) {
    malen(fl, std::nullopt);
  } else {
    // The time column and the rest, split at a column that no smoothed
    // stroke or text crosses (only level lines and rectangles of whole
    // device pixels do): a smoothed edge that a clip cuts may come out a
    // shade different. Together the halves reach past the picture, so they
    // hold every device pixel, and share the device edge of the split.
    constexpr int TRENNSPALTE = 287, RAND = 16;
    static_assert(ZEITSPALTE.x_rechts + 6 < TRENNSPALTE && TRENNSPALTE <= SPEKTRUMSPALTE.ursprung_x() - 13);
    const Rechteck haelften[2] = {
        {-RAND, -RAND, TRENNSPALTE, Zeichenflaeche::HOEHE + RAND},
        {TRENNSPALTE, -RAND, Zeichenflaeche::BREITE + RAND, Zeichenflaeche::HOEHE + RAND}};
    arbeiter().verteilen(2, [&](int i) {
      Zeichenflaeche& s = i == 0 ? fl : *zweite;
      malen(s, haelften[i]);
      if (i == 1) s.abschliessen();
    });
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
