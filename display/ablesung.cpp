#include "display/ablesung.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "display/diagramme/skalierung.h"
#include "display/diagramme/spektrumpanels.h"
#include "display/flaeche/zeichenflaeche.h"
#include "signal/spektrallinien.h"
#include "signal/texte/sprache.h"
#include "signal/zahltext.h"

namespace {

using T = SprachText;

const std::string MINUS = "\u2212";

// v with at most `stellen` decimals and at least `mindestens`, trailing zeros
// dropped in between; "." as the decimal separator whatever the locale, and a
// true minus sign. A value that rounds to zero carries no sign.
std::string zahl(Real v, int stellen, int mindestens = 0) {
  std::string s = zahltext(std::fabs(v), std::chars_format::fixed, stellen);
  if (const auto punkt = s.find('.'); punkt != std::string::npos) {
    std::size_t behalten = s.size();
    while (behalten > punkt + 1 + mindestens && s[behalten - 1] == '0') --behalten;
    if (behalten == punkt + 1) --behalten;  // no decimals left: no point either
    s.resize(behalten);
  }
  const bool null = s.find_first_not_of("0.") == std::string::npos;
  return (v < 0 && !null ? MINUS : std::string{}) + s;
}

std::string khz(Real f_hz) { return text(T::ablesung_khz, {zahl(f_hz / 1000, 3)}); }
std::string wert(Real u) { return zahl(u, 4, 4); }
std::string nummer(int n) { return std::to_string(n); }

// A further line of a readout.
void zeile_dazu(std::string& s, const std::string& zeile) {
  s += '\n';
  s += zeile;
}

// ---- Spectrum panels ----

// The pixels a spectral line covers: the pen's footprint around its column,
// from the base line up to its tip (a 1-pixel line leaves its tip pixel out).
struct Linienlage {
  int links, rechts, oben, unten;
};
Linienlage linienlage(int x, int hoehe, int breite, int y_unten) {
  if (breite <= 1) return {x, x, y_unten - hoehe + 1, y_unten};
  const int von = stift_von(breite);
  return {x + von, x + von + breite - 1, y_unten - hoehe + von, y_unten + von + breite - 1};
}

// Each spectrum panel shows one of the three spectra.
using Panel = Spektrum;

// The readout's account of line j: its origin, with the value of f_i or the
// sum that places the image.
std::string herkunft_ablesen(const Zustand& z, Panel p, int j, const Linie& l) {
  if (z.n_komp < 1) return {};  // no components before the first computation
  const Herkunft h = herkunft(z, p, j);
  const int i = h.komponente;
  const std::string fs = zahl(z.f_s / 1000, 3), fk = zahl(z.f_komp[i] / 1000, 3);
  switch (h.art) {
    case Linienart::basisband:
    case Linienart::basisband_negativ:
      return text(T::ablesung_basisband, {herkunft_text(h), nummer(i), khz(z.f_komp[i])});
    case Linienart::spiegel_plus_fs:
      return text(T::ablesung_spiegel_plus_fs, {herkunft_text(h), nummer(i), fs, fk, khz(l.f)});
    case Linienart::spiegel_minus_fs:
      break;
  }
  return text(T::ablesung_spiegel_minus_fs, {herkunft_text(h), nummer(i), fs, fk, khz(l.f)});
}

std::string linientext(const Zustand& z, Panel p, int j, const Linie& l) {
  std::string s = text(T::ablesung_linie, {khz(l.f), zahl(l.f / z.f_s, 3, 2), zahl(l.A, 3)});
  zeile_dazu(s, herkunft_ablesen(z, p, j, l));
  if (p == Panel::ausgang)
    zeile_dazu(s, text(durchgelassen(z, l.f) ? T::ablesung_durchgelassen : T::ablesung_gesperrt,
                       {khz(std::fabs(l.f)), khz(z.f_sperr)}));
  return s;
}

struct Treffer {
  int j;
  bool genau;  // the point lies on the line's own pixels, not just beside them
};

// The lines of one panel under the point.
std::vector<Treffer> linien_unter(const Zustand& z, Panel p, int x, int y) {
  std::vector<Treffer> treffer;
  for (const Linienstelle& s : gezeichnete_linien(z, p)) {
    const Rechteck& r = s.pixel;
    if (y < r.oben - 1 || y > r.unten - 1) continue;
    if (x < r.links - 1 || x > r.rechts) continue;
    treffer.push_back({s.j, r.links <= x && x < r.rechts});
  }
  bool genau = false;
  for (const Treffer& t : treffer) genau = genau || t.genau;
  if (genau) std::erase_if(treffer, [](const Treffer& t) { return !t.genau; });
  return treffer;
}

// Lines under the point that fall onto each other, with their sum; empty
// where none do.
std::string zusammen_ablesen(const Zustand& z, Panel p, const std::vector<Treffer>& treffer) {
  if (z.n_komp < 1 || treffer.size() < 2) return {};
  const std::vector<Spektrallinie> alle = spektrallinien(z, p);
  std::string s;
  std::vector<bool> erledigt(treffer.size());
  for (std::size_t a = 0; a < treffer.size(); ++a) {
    if (erledigt[a]) continue;
    std::vector<Spektrallinie> gruppe{alle[static_cast<std::size_t>(treffer[a].j - 1)]};
    for (std::size_t b = a + 1; b < treffer.size(); ++b) {
      const Spektrallinie& l = alle[static_cast<std::size_t>(treffer[b].j - 1)];
      if (fallen_zusammen(l.f, gruppe.front().f)) {
        gruppe.push_back(l);
        erledigt[b] = true;
      }
    }
    if (gruppe.size() < 2) continue;
    const Liniensumme summe = liniensumme(gruppe);
    s += "\n\n" + text(T::ablesung_zusammen, {nummer(static_cast<int>(gruppe.size())), khz(gruppe.front().f),
                                              zahl(summe.A, 3), zahl(summe.phase * 180 / PI, 1)});
  }
  return s;
}

std::string spektrumablesung(const Zustand& z, Panel p, int x, int y) {
  const std::vector<Treffer> treffer = linien_unter(z, p, x, y);
  const T titel = p == Panel::eingang ? T::name_spektrum_eingang
                  : p == Panel::pam   ? T::name_spektrum_pam
                                      : T::ablesung_spektrum_ausgang;
  if (!treffer.empty()) {
    std::string s = text(titel);
    for (const Treffer& t : treffer) {
      const Linie& l = p == Panel::eingang ? z.spektrum_ein[t.j] : z.spektrum_pam[t.j];
      s += "\n\n" + linientext(z, p, t.j, l);
    }
    s += zusammen_ablesen(z, p, treffer);
    return s;
  }
  if (p != Panel::ausgang) return {};
  const Sperrbaender b = sperrbaender(z);
  const auto in = [x, y](const Rechteck& r) {
    return r.links <= x && x < r.rechts && r.oben <= y && y < r.unten;
  };
  if (in(b.links)) return text(T::ablesung_sperrbereich, {khz(z.f_min), khz(-z.f_sperr), khz(z.f_sperr)});
  if (in(b.rechts)) return text(T::ablesung_sperrbereich, {khz(z.f_sperr), khz(z.f_max), khz(z.f_sperr)});
  return {};
}

// ---- Time panels ----

std::string zeitablesung(const Zustand& z, int zeile, int i, int x) {
  // The time panels' titles, as drawn above them.
  const T titel[3] = {T::titel_zeit_eingang, T::titel_zeit_pam, T::titel_zeit_ausgang};
  const Real t = i * z.dt;
  std::string s = text(T::ablesung_gitterpunkt, {text(titel[zeile]), nummer(i), zahl(t * 1e6L, 3), zahl(t / z.T_s, 3)});
  if (zeile != 1) {
    zeile_dazu(s, text(T::ablesung_wert, {wert(zeile == 0 ? z.u_kont[i] : z.u_rekon[i])}));
    return s;
  }
  zeile_dazu(s, text(T::ablesung_eingangswert, {wert(z.u_kont[i])}));
  // The impulse stroke is 3 pixels wide, centred on its column.
  for (int k = 0; k <= z.n_abtast; ++k) {
    const int xk = abtast_x(z, k);
    if (x < xk + stift_von(3) || x > xk + stift_von(3) + 2) continue;
    zeile_dazu(s, text(T::ablesung_impuls, {nummer(k), zahl(k * z.T_s * 1e6L, 3), wert(z.u_abtast[k])}));
  }
  return s;
}

}  // namespace

std::vector<Linienstelle> gezeichnete_linien(const Zustand& z, Spektrum p) {
  const Spektrumzeile& zeile =
      p == Panel::eingang ? EINGANGSSPEKTRUM : p == Panel::pam ? PAMSPEKTRUM : AUSGANGSSPEKTRUM;
  const int eintraege = p == Panel::eingang ? eingangsspektrum_eintraege(z)
                        : p == Panel::pam   ? PAMSPEKTRUM_EINTRAEGE
                                            : ausgangsspektrum_eintraege(z);
  std::vector<Linienstelle> stellen;
  for (int j = 1; j <= eintraege; ++j) {
    const Linie& l = p == Panel::eingang ? z.spektrum_ein[j] : z.spektrum_pam[j];
    if (!im_bereich(z, l.f)) continue;
    const int hoehe = linien_hoehe(z, l.A, zeile.spanne);
    if (hoehe <= 0) continue;  // an empty entry paints nothing
    const Stift stift = p == Panel::eingang ? eingangslinie_stift(l)
                        : p == Panel::pam   ? pamlinie_stift(l)
                                            : ausgangslinie_stift(z, l);
    const Linienlage lage = linienlage(frequenz_x(z, l.f), hoehe, stift.breite, zeile.y_unten());
    stellen.push_back({j, {lage.links, lage.oben, lage.rechts + 1, lage.unten + 1}});
  }
  return stellen;
}

std::string ablesung(const Zustand& z, int x, int y) {
  for (int zeile = 0; zeile < 3; ++zeile) {
    // Time panels: columns of grid points 0 … 250; the 3-pixel curves and the
    // 5-pixel tip marks reach two rows past the data rows.
    const int y_unten = ZEILE_Y_OBEN[zeile] + ZEITSPALTE.hoehe;
    if (x >= gitter_x(0) && x <= gitter_x(250) && y >= y_unten - ZEITSPANNE - 2 && y <= y_unten + 2)
      return zeitablesung(z, zeile, x - gitter_x(0), x);
  }
  const Panel panels[3] = {Panel::eingang, Panel::pam, Panel::ausgang};
  const Spektrumzeile* zeilen[3] = {&EINGANGSSPEKTRUM, &PAMSPEKTRUM, &AUSGANGSSPEKTRUM};
  for (int zeile = 0; zeile < 3; ++zeile)
    if (y >= zeilen[zeile]->y_oben && y <= zeilen[zeile]->y_unten() + 1 && x >= SPEKTRUMSPALTE.x_links &&
        x <= SPEKTRUMSPALTE.x_rechts + 10)
      return spektrumablesung(z, panels[zeile], x, y);
  return {};
}

std::string ablesung_nahe(const Zustand& z, int x, int y, int radius) {
  const long long r2 = static_cast<long long>(radius) * radius;
  const auto abstand2 = [](int dx, int dy) { return static_cast<long long>(dx) * dx + static_cast<long long>(dy) * dy; };
  // The lines first: the nearest pixel of each line's rectangle.
  long long bester = r2 + 1;
  int bx = 0, by = 0;
  for (Panel p : {Panel::eingang, Panel::pam, Panel::ausgang})
    for (const Linienstelle& s : gezeichnete_linien(z, p)) {
      const int nx = std::clamp(x, s.pixel.links, s.pixel.rechts - 1);
      const int ny = std::clamp(y, s.pixel.oben, s.pixel.unten - 1);
      if (const long long d = abstand2(nx - x, ny - y); d < bester) {
        bester = d;
        bx = nx;
        by = ny;
      }
    }
  if (bester <= r2) return ablesung(z, bx, by);
  // Then the point itself and its neighbours, nearest first.
  std::vector<std::pair<int, int>> versatz;
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx)
      if (abstand2(dx, dy) <= r2) versatz.emplace_back(dx, dy);
  std::stable_sort(versatz.begin(), versatz.end(), [&](const auto& a, const auto& b) {
    return abstand2(a.first, a.second) < abstand2(b.first, b.second);
  });
  for (const auto& [dx, dy] : versatz)
    if (std::string s = ablesung(z, x + dx, y + dy); !s.empty()) return s;
  return {};
}
