#include "web/geraetebefehle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "display/flaeche/geraetepixel.h"
#include "display/flaeche/runden.h"
#include "display/flaeche/stift.h"

namespace {

// The plots' face in the browser: this many pixels high at factor 1, its
// baseline as far below the top of the character cell.
constexpr int SCHRIFTHOEHE = 11;

class Uebersetzung {
 public:
  // gebiet: the designed rectangle whose top left corner becomes the
  // device's (0, 0).
  Uebersetzung(Real k, const Rechteck& gebiet, Real mindestschrift, const Rechteck& teil)
      : k_(k), dx_(gebiet.links), dy_(gebiet.oben),
        geraet_{0, 0, geraetekante(gebiet.rechts - gebiet.links, k), geraetekante(gebiet.unten - gebiet.oben, k)},
        sicht_(geraeteteil(k, gebiet, teil)),
        schrift_(std::max(SCHRIFTHOEHE * k, mindestschrift)) {}

  void linie(int x1, int y1, int x2, int y2, double c, int w) {
    x1 -= dx_, x2 -= dx_, y1 -= dy_, y2 -= dy_;
    if (x1 == x2 || y1 == y2) {
      const auto [l, o, r, u] = linienband(x1, y1, x2, y2, w);
      return feld(geraeteband(l, o, r, u, y1 == y2, std::max(w, 1), k_), c);
    }
    const Real m = stiftmitte(w);
    const auto g = [&](int v) { return static_cast<double>((v + m) * k_); };
    const double breite = static_cast<double>(strichbreite(w, k_));
    const Rechteck huelle{static_cast<int>(std::floor(std::min(g(x1), g(x2)) - breite)),
                          static_cast<int>(std::floor(std::min(g(y1), g(y2)) - breite)),
                          static_cast<int>(std::ceil(std::max(g(x1), g(x2)) + breite)),
                          static_cast<int>(std::ceil(std::max(g(y1), g(y2)) + breite))};
    if (huelle.schnitt(sicht_).leer()) return;
    schreiben(Geraetebefehl::strich, {g(x1), g(y1), g(x2), g(y2), c, breite, w > 1 ? 1.0 : 0.0});
  }

  // The fill, then the outline as four bands, each at least one device
  // pixel thick as a line's band is.
  void rechteck(int x1, int y1, int x2, int y2, double c, int w, std::int32_t fuellung) {
    const Rechteck r = Rechteck::aus_ecken(x1 - dx_, y1 - dy_, x2 - dx_, y2 - dy_);
    if (r.leer()) return;
    if (fuellung >= 0) feld(geraetefeld(r.links, r.oben, r.rechts, r.unten, k_), fuellung);
    const auto baender = umrissbaender(r.links, r.oben, r.rechts, r.unten, std::max(w, 1));
    for (std::size_t i = 0; i < baender.size(); ++i) {
      const auto& [l, o, re, u] = baender[i];
      feld(geraeteband(l, o, re, u, i < 2, std::max(w, 1), k_), c);  // top and bottom lie level
    }
  }

  // The top left of the text's cell at (x, y); moved up where a text larger
  // than designed would cross the bottom edge.
  void schrift(int x, int y, double c, std::int32_t text, const Rechteck& rahmen) {
    // Left out wholly beside the rectangle, as far as the text's generous
    // frame tells, scaled as the text is.
    const Real mass = schrift_ / SCHRIFTHOEHE;
    if (geraetekante(x - dx_, k_) + (rahmen.rechts - x) * mass <= sicht_.links ||
        geraetekante(x - dx_, k_) >= geraet_.rechts)
      return;
    const int hoehe = runden(schrift_);
    int oben = geraetekante(y - dy_, k_);
    if (oben + hoehe > geraet_.unten && oben < geraet_.unten) oben = std::max(0, geraet_.unten - hoehe);
    if (oben + hoehe <= sicht_.oben || oben >= sicht_.unten) return;
    schreiben(Geraetebefehl::schrift, {static_cast<double>(geraetekante(x - dx_, k_)),
                                       static_cast<double>(oben + hoehe), static_cast<double>(geraet_.rechts), 0,
                                       c, static_cast<double>(schrift_), static_cast<double>(text)});
  }

  void beschneiden(int l, int o, int r, int u) {
    const Rechteck g = geraetefeld(l - dx_, o - dy_, r - dx_, u - dy_, k_);
    schreiben(Geraetebefehl::beschneiden, {static_cast<double>(g.links), static_cast<double>(g.oben),
                                           static_cast<double>(g.rechts), static_cast<double>(g.unten)});
  }
  void frei() { schreiben(Geraetebefehl::frei, {}); }

  std::vector<double> aus;

 private:
  void feld(const Rechteck& g, double c) {
    if (g.schnitt(sicht_).leer()) return;
    schreiben(Geraetebefehl::feld, {static_cast<double>(g.links), static_cast<double>(g.oben),
                                    static_cast<double>(g.rechts), static_cast<double>(g.unten), c});
  }
  void schreiben(Geraetebefehl art, std::initializer_list<double> werte) {
    aus.push_back(static_cast<double>(art));
    aus.insert(aus.end(), werte);
    aus.resize(aus.size() + GERAETEBEFEHLSLAENGE - 1 - werte.size(), 0.0);
  }

  Real k_;
  int dx_, dy_;     // the designed rectangle's top left corner
  Rechteck geraet_;  // the rectangle on the device
  Rechteck sicht_;   // the part of it drawn
  Real schrift_;    // the texts' size in device pixels
};

}  // namespace

Rechteck geraeteteil(Real k, const Rechteck& gebiet, const Rechteck& teil) {
  const Rechteck g{0, 0, geraetekante(gebiet.rechts - gebiet.links, k), geraetekante(gebiet.unten - gebiet.oben, k)};
  // A smoothed edge may shade the device pixel beside a mark's designed
  // pixels; two more on every side hold that fringe.
  return geraetefeld(teil.links - gebiet.links, teil.oben - gebiet.oben, teil.rechts - gebiet.links,
                     teil.unten - gebiet.oben, k)
      .erweitert(2)
      .schnitt(g);
}

std::vector<double> geraetebefehle(const Befehlsliste& liste, Real k, const Rechteck& gebiet, Real mindestschrift,
                                   std::optional<Rechteck> teil) {
  Uebersetzung u(k, gebiet, mindestschrift, teil.value_or(gebiet));
  for (int i = 0; i < liste.anzahl(); ++i) {
    const std::int32_t* d = liste.daten.data() + static_cast<std::size_t>(i) * Befehlsliste::BEFEHLSLAENGE;
    const auto [art, x1, y1, x2, y2, c, w, f, t] = std::array{d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7], d[8]};
    switch (static_cast<Befehl>(art)) {
      case Befehl::linie: u.linie(x1, y1, x2, y2, c, w); break;
      case Befehl::rechteck: u.rechteck(x1, y1, x2, y2, c, w, f); break;
      case Befehl::text:
        u.schrift(x1, y1, c, t, Befehlsliste::rahmen(x1, y1, liste.texte[static_cast<std::size_t>(t)]));
        break;
      case Befehl::beschneiden: u.beschneiden(x1, y1, x2, y2); break;
      case Befehl::frei: u.frei(); break;
    }
  }
  return std::move(u.aus);
}
