#include "display/ablesung.h"

#include <cmath>
#include <vector>

#include "display/diagramme/skalierung.h"
#include "display/diagramme/spektrumpanels.h"
#include "display/flaeche/zeichenflaeche.h"
#include "signal/spektrallinien.h"
#include "signal/zahltext.h"

namespace {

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

std::string khz(Real f_hz) { return zahl(f_hz / 1000, 3) + " kHz"; }
std::string wert(Real u) { return zahl(u, 4, 4); }
std::string nummer(int n) { return std::to_string(n); }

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
  const std::string fi = "f_" + nummer(i);
  const std::string fs = zahl(z.f_s / 1000, 3), fk = zahl(z.f_komp[i] / 1000, 3);
  switch (h.art) {
    case Linienart::basisband:
    case Linienart::basisband_negativ:
      return herkunft_text(h) + " (" + fi + " = " + khz(z.f_komp[i]) + ")";
    case Linienart::spiegel_plus_fs:
      return herkunft_text(h) + ": f_s " + MINUS + " " + fi + " = " + fs + " " + MINUS + " " + fk + " = " +
             khz(l.f);
    case Linienart::spiegel_minus_fs:
      break;
  }
  return herkunft_text(h) + ": " + fi + " " + MINUS + " f_s = " + fk + " " + MINUS + " " + fs + " = " +
         khz(l.f);
}

std::string linientext(const Zustand& z, Panel p, int j, const Linie& l) {
  std::string s = "f = " + khz(l.f) + " = " + zahl(l.f / z.f_s, 3, 2) + " f_s, Amplitude " + zahl(l.A, 3) +
                  "\n" + herkunft_ablesen(z, p, j, l);
  if (p == Panel::ausgang) {
    const std::string grenze = "f_sperr = " + khz(z.f_sperr);
    const std::string betrag = "|f| = " + khz(std::fabs(l.f));
    s += durchgelassen(z, l.f) ? "\nvom Tiefpass durchgelassen: " + betrag + " < " + grenze
                               : "\nvom Tiefpass gesperrt: " + betrag + " \u2265 " + grenze;
  }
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

std::string spektrumablesung(const Zustand& z, Panel p, int x, int y) {
  const std::vector<Treffer> treffer = linien_unter(z, p, x, y);
  const char* titel = p == Panel::eingang ? "Linienspektrum des Eingangssignals"
                      : p == Panel::pam   ? "Linienspektrum des PAM-Signals"
                                          : "Linienspektrum des rekonstruierten Signals";
  if (!treffer.empty()) {
    std::string s = titel;
    for (const Treffer& t : treffer) {
      const Linie& l = p == Panel::eingang ? z.spektrum_ein[t.j] : z.spektrum_pam[t.j];
      s += "\n\n" + linientext(z, p, t.j, l);
    }
    return s;
  }
  if (p != Panel::ausgang) return {};
  const Sperrbaender b = sperrbaender(z);
  const auto in = [x, y](const Rechteck& r) {
    return r.links <= x && x < r.rechts && r.oben <= y && y < r.unten;
  };
  const std::string grenze = "(|f| \u2265 f_sperr = " + khz(z.f_sperr) + ")";
  if (in(b.links))
    return std::string("Sperrbereich des idealen Tiefpasses\nf = ") + khz(z.f_min) + " \u2026 " +
           khz(-z.f_sperr) + " " + grenze;
  if (in(b.rechts))
    return std::string("Sperrbereich des idealen Tiefpasses\nf = ") + khz(z.f_sperr) + " \u2026 " +
           khz(z.f_max) + " " + grenze;
  return {};
}

// ---- Time panels ----

std::string zeitablesung(const Zustand& z, int zeile, int i, int x) {
  const char* titel[3] = {"u zeitkontinuierlich (t)", "u zeitdiskret [k]", "u rekonstruiert (t)"};
  const Real t = i * z.dt;
  std::string s = std::string(titel[zeile]) + ", Gitterpunkt " + nummer(i) + "\nt = " + zahl(t * 1e6L, 3) +
                  " \u00b5s = " + zahl(t / z.T_s, 3) + " T_s";
  if (zeile == 0) return s + "\nu = " + wert(z.u_kont[i]);
  if (zeile == 2) return s + "\nu = " + wert(z.u_rekon[i]);
  s += "\nEingangssignal u = " + wert(z.u_kont[i]);
  // The impulse stroke is 3 pixels wide, centred on its column.
  for (int k = 0; k <= z.n_abtast; ++k) {
    const int xk = abtast_x(z, k);
    if (x < xk + stift_von(3) || x > xk + stift_von(3) + 2) continue;
    s += "\nImpuls k = " + nummer(k) + " bei t = " + zahl(k * z.T_s * 1e6L, 3) + " \u00b5s: u[" + nummer(k) +
         "] = " + wert(z.u_abtast[k]);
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
