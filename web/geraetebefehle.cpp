#include "web/geraetebefehle.h"

#include <algorithm>
#include <array>

#include "display/flaeche/geraetepixel.h"
#include "display/flaeche/runden.h"
#include "display/flaeche/stift.h"

namespace {

// The plots' face in the browser: this many pixels high at factor 1, its
// baseline as far below the top of the character cell.
constexpr int SCHRIFTHOEHE = 11;

class Uebersetzung {
 public:
  explicit Uebersetzung(Real k) : k_(k) {}

  void linie(int x1, int y1, int x2, int y2, double c, int w) {
    if (x1 == x2 || y1 == y2) {
      const auto [l, o, r, u] = linienband(x1, y1, x2, y2, w);
      return feld(geraeteband(l, o, r, u, y1 == y2, std::max(w, 1), k_), c);
    }
    const Real m = stiftmitte(w);
    const auto g = [&](int v) { return static_cast<double>((v + m) * k_); };
    schreiben(Geraetebefehl::strich, {g(x1), g(y1), g(x2), g(y2), c, static_cast<double>(strichbreite(w, k_)),
                                      w > 1 ? 1.0 : 0.0});
  }

  // The fill, then the outline as four bands.
  void rechteck(int x1, int y1, int x2, int y2, double c, int w, std::int32_t fuellung) {
    const Rechteck r = Rechteck::aus_ecken(x1, y1, x2, y2);
    if (r.leer()) return;
    if (fuellung >= 0) feld(geraetefeld(r.links, r.oben, r.rechts, r.unten, k_), fuellung);
    for (const auto& [l, o, re, u] : umrissbaender(r.links, r.oben, r.rechts, r.unten, std::max(w, 1)))
      feld(geraetefeld(l, o, re, u, k_), c);
  }

  // The top left of the text's cell at (x, y).
  void schrift(int x, int y, double c, std::int32_t text) {
    schreiben(Geraetebefehl::schrift, {static_cast<double>(geraetekante(x, k_)),
                                       static_cast<double>(geraetekante(y, k_) + runden(SCHRIFTHOEHE * k_)), 0, 0,
                                       c, static_cast<double>(SCHRIFTHOEHE * k_), static_cast<double>(text)});
  }

  void beschneiden(int l, int o, int r, int u) {
    const Rechteck g = geraetefeld(l, o, r, u, k_);
    schreiben(Geraetebefehl::beschneiden, {static_cast<double>(g.links), static_cast<double>(g.oben),
                                           static_cast<double>(g.rechts), static_cast<double>(g.unten)});
  }
  void frei() { schreiben(Geraetebefehl::frei, {}); }

  std::vector<double> aus;

 private:
  void feld(const Rechteck& g, double c) {
    if (g.leer()) return;
    schreiben(Geraetebefehl::feld, {static_cast<double>(g.links), static_cast<double>(g.oben),
                                    static_cast<double>(g.rechts), static_cast<double>(g.unten), c});
  }
  void schreiben(Geraetebefehl art, std::initializer_list<double> werte) {
    aus.push_back(static_cast<double>(art));
    aus.insert(aus.end(), werte);
    aus.resize(aus.size() + GERAETEBEFEHLSLAENGE - 1 - werte.size(), 0.0);
  }

  Real k_;
};

}  // namespace

std::vector<double> geraetebefehle(const Befehlsliste& liste, Real k) {
  Uebersetzung u(k);
  for (int i = 0; i < liste.anzahl(); ++i) {
    const std::int32_t* d = liste.daten.data() + static_cast<std::size_t>(i) * Befehlsliste::BEFEHLSLAENGE;
    const auto [art, x1, y1, x2, y2, c, w, f, t] = std::array{d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7], d[8]};
    switch (static_cast<Befehl>(art)) {
      case Befehl::linie: u.linie(x1, y1, x2, y2, c, w); break;
      case Befehl::rechteck: u.rechteck(x1, y1, x2, y2, c, w, f); break;
      case Befehl::text: u.schrift(x1, y1, c, t); break;
      case Befehl::beschneiden: u.beschneiden(x1, y1, x2, y2); break;
      case Befehl::frei: u.frei(); break;
    }
  }
  return std::move(u.aus);
}
