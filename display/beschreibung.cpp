/*
 * Builds the spoken account of the six plots: their names and frames, a summary sentence for each,
 * the elements a user can step through with their readouts, and status messages. Sentences come
 * from language templates filled by text and einsetzen, with numbers from sprechzahl and
 * sprech_khz. Spectral facts come from spektrallinien, while element boxes and readouts come from
 * gezeichnete_linien and ablesung, so what is said matches what is painted. Several helpers return
 * an empty or plain answer while n_komp is below 1, before the first computation.
 */
#include "display/beschreibung.h"

#include <algorithm>
#include <cmath>

#include "display/ablesung.h"
#include "display/diagramme/skalierung.h"
#include "display/sprechtext.h"
#include "signal/spektrallinien.h"
#include "signal/texte/sprache.h"

namespace {

using T = SprachText;

// "%1 Linie" or "%1 Linien", whichever goes with n in the language in force,
// with n put in.
std::string anzahl(int n, T einzahl, T mehrzahl_form) {
  // mehrzahl picks the form that goes with n, and einsetzen puts n in for %1.
  return einsetzen(mehrzahl(n, einzahl, mehrzahl_form), {std::to_string(n)});
}

// A sentence after another.
std::string dazu(const std::string& satz, const std::string& weiterer) { return satz + " " + weiterer; }

// Baseband lines, negative ones included, are not images.
bool spiegel(const Herkunft& h) {
  return h.art == Linienart::spiegel_plus_fs || h.art == Linienart::spiegel_minus_fs;
}

// The positive image lines at f_s − f_i that lie at or below f_s/2, where the
// baseband belongs: each stands for a component above half the sampling
// frequency. Only those the low-pass passes, if asked.
std::vector<Spektrallinie> aliaslinien(const Zustand& z, bool nur_durchgelassene) {
  // Sorted by rising frequency, so spiegelsatz names the lowest one. With f_s at 100 kHz, a
  // component at 60 kHz gives an image at 40 kHz, which is at or below 50 kHz and so is kept.
  std::vector<Spektrallinie> a;
  if (z.n_komp < 1) return a;
  for (const Spektrallinie& l : spektrallinien(z, Spektrum::pam))
    if (l.herkunft.art == Linienart::spiegel_plus_fs && l.f <= z.f_s / 2 &&
        (!nur_durchgelassene || l.durchgelassen))
      a.push_back(l);
  std::sort(a.begin(), a.end(), [](const auto& x, const auto& y) { return x.f < y.f; });
  return a;
}

// Where the image line l falls onto a baseband line (a component at f_s/2):
// which, and the sum of the two; empty otherwise.
std::string zusammensatz(const Zustand& z, const Spektrallinie& l) {
  // Only positive baseband lines join, and gruppe[1] is the first of them, whose component the
  // sentence names.
  const std::vector<Spektrallinie> pam = spektrallinien(z, Spektrum::pam);
  std::vector<Spektrallinie> gruppe{l};
  for (const Spektrallinie& b : pam)
    if (b.herkunft.art == Linienart::basisband && fallen_zusammen(b.f, l.f)) gruppe.push_back(b);
  if (gruppe.size() < 2) return {};
  const Liniensumme summe = liniensumme(gruppe);
  return text(T::spiegelsatz_zusammen, {std::to_string(gruppe[1].herkunft.komponente), sprechzahl(summe.A),
                                        sprechzahl(summe.phase * 180 / PI, 1)});
}

// "Linie bei 40 Kilohertz ist die Spiegellinie von 60 Kilohertz", and how
// many more there are; where that line falls onto a baseband line, the sum.
std::string spiegelsatz(const Zustand& z, const std::vector<Spektrallinie>& a) {
  // a must not be empty; every caller checks that first. With three aliases, weitere is 2, and the
  // form is chosen for 2.
  const Spektrallinie& l = a.front();
  const std::string linie = sprech_khz(l.f), von = sprech_khz(z.f_komp[l.herkunft.komponente]);
  if (a.size() == 1) return text(T::spiegelsatz, {linie, von}) + zusammensatz(z, l);
  const int weitere = static_cast<int>(a.size()) - 1;
  return einsetzen(mehrzahl(weitere, T::spiegelsatz_eine_weitere, T::spiegelsatz_weitere),
                   {linie, von, std::to_string(weitere)}) +
         zusammensatz(z, l);
}

// The output equals the input when the low-pass passes every baseband line
// and no image line.
bool ausgang_gleich_eingang(const Zustand& z) {
  // A line breaks equality when it is a baseband line that is blocked, or an image line that is
  // passed: in both cases durchgelassen equals spiegel.
  if (z.n_komp < 1) return true;
  for (const Spektrallinie& l : spektrallinien(z, Spektrum::pam))
    if (l.durchgelassen == spiegel(l.herkunft)) return false;
  return true;
}

int gesperrte_basislinien(const Zustand& z) {
  // Adds one for each baseband line, negative ones included, that the low-pass blocks.
  int n = 0;
  if (z.n_komp < 1) return n;
  for (const Spektrallinie& l : spektrallinien(z, Spektrum::pam))
    n += !spiegel(l.herkunft) && !l.durchgelassen;
  return n;
}

std::string zeitbereich(const Zustand& z) {
  return text(T::zeitbereich, {sprechzahl(z.t_max * 1e6L, 1), sprechzahl(z.t_max / z.T_s, 1)});
}

std::string eingangsart(const Zustand& z) {
  // Components count from 1. A single one is a cosine; more form a band from f_komp[1] to
  // f_komp[n_komp].
  if (z.n_komp <= 1) return text(T::eingang_kosinus, {sprech_khz(z.f_komp[1])});
  return text(z.dreieck_band ? T::eingang_dreieckband : T::eingang_rechteckband,
              {std::to_string(z.n_komp), sprech_khz(z.f_komp[1]), sprech_khz(z.f_komp[z.n_komp])});
}

std::string ausgangssatz(const Zustand& z) {
  // Checks run in order: output equal to input, then aliases the low-pass passes, then blocked
  // baseband lines. Only when none of these holds does the sentence say images pass.
  if (ausgang_gleich_eingang(z)) return text(T::ausgang_gleich);
  const std::vector<Spektrallinie> alias = aliaslinien(z, true);
  if (!alias.empty()) return text(T::ausgang_aliasing, {spiegelsatz(z, alias)});
  const int gesperrt = gesperrte_basislinien(z);
  if (gesperrt > 0)
    return text(T::ausgang_gesperrt, {anzahl(gesperrt, T::anzahl_basisbandlinie, T::anzahl_basisbandlinien)});
  return text(T::ausgang_spiegel_durch);
}

// Any other value, a time plot included, maps to the output spectrum, so callers pass spectra
// only; zeitzeile and spektrumzeile likewise fall back to row 2.
Spektrum spektrum_von(Diagramm d) {
  return d == Diagramm::eingang_spektrum ? Spektrum::eingang
         : d == Diagramm::pam_spektrum   ? Spektrum::pam
                                         : Spektrum::ausgang;
}

int zeitzeile(Diagramm d) {
  return d == Diagramm::eingang_zeit ? 0 : d == Diagramm::pam_zeit ? 1 : 2;
}

int spektrumzeile(Diagramm d) {
  return d == Diagramm::eingang_spektrum ? 0 : d == Diagramm::pam_spektrum ? 1 : 2;
}

bool zeitdiagramm(Diagramm d) {
  return d == Diagramm::eingang_zeit || d == Diagramm::pam_zeit || d == Diagramm::ausgang_zeit;
}

}  // namespace

std::string diagrammname(Diagramm d) {
  switch (d) {
    case Diagramm::eingang_zeit: return text(T::name_zeit_eingang);
    case Diagramm::pam_zeit: return text(T::name_zeit_pam);
    case Diagramm::ausgang_zeit: return text(T::name_zeit_ausgang);
    case Diagramm::eingang_spektrum: return text(T::name_spektrum_eingang);
    case Diagramm::pam_spektrum: return text(T::name_spektrum_pam);
    // Falls through to the return below, so every path yields a name.
    case Diagramm::ausgang_spektrum: break;
  }
  return text(T::name_spektrum_ausgang);
}

Rechteck diagrammrahmen(Diagramm d) {
  if (zeitdiagramm(d)) {
    const int oben = ZEILE_Y_OBEN[zeitzeile(d)];
    return {ZEITSPALTE.x_links, oben, ZEITSPALTE.x_rechts, oben + ZEITSPALTE.hoehe + ZEITSPALTE.abstand};
  }
  const int oben = ZEILE_Y_OBEN[spektrumzeile(d)];
  // The 10 extra columns match the spectrum area that ablesung accepts.
  return {SPEKTRUMSPALTE.x_links, oben, SPEKTRUMSPALTE.x_rechts + 10,
          oben + SPEKTRUMSPALTE.hoehe + SPEKTRUMSPALTE.abstand};
}

std::string diagrammbeschreibung(const Zustand& z, Diagramm d) {
  const std::string titel = diagrammname(d);
  switch (d) {
    case Diagramm::eingang_zeit:
      return text(T::beschreibung_zeit_eingang, {titel, eingangsart(z), zeitbereich(z)});
    case Diagramm::pam_zeit:
      return text(T::beschreibung_zeit_pam, {titel, anzahl(z.n_abtast + 1, T::anzahl_abtastwert, T::anzahl_abtastwerte),
                                             sprechzahl(z.T_s * 1e6L)});
    case Diagramm::ausgang_zeit:
      return text(T::beschreibung_zeit_ausgang, {titel, ausgangssatz(z)});
    case Diagramm::eingang_spektrum: {
      const auto linien = gezeichnete_linien(z, Spektrum::eingang);
      Real f_hoch = 0;
      // The range is given symmetrically from −f_hoch to f_hoch; with no drawn lines, both ends
      // are 0.
      for (const Linienstelle& s : linien) f_hoch = std::max(f_hoch, std::fabs(z.spektrum_ein[s.j].f));
      return text(T::beschreibung_spektrum_eingang,
                  {titel, anzahl(static_cast<int>(linien.size()), T::anzahl_linie, T::anzahl_linien),
                   sprech_khz(-f_hoch), sprech_khz(f_hoch)});
    }
    case Diagramm::pam_spektrum: {
      const auto linien = gezeichnete_linien(z, Spektrum::pam);
      const std::string s = text(T::beschreibung_spektrum_pam,
                                 {titel, anzahl(static_cast<int>(linien.size()), T::anzahl_linie, T::anzahl_linien)});
      // The PAM spectrum names all images at or below f_s/2, while the output spectrum names only
      // those the low-pass passes.
      const auto alias = aliaslinien(z, false);
      if (alias.empty()) return s;
      return dazu(s, text(T::satz_aliasing, {spiegelsatz(z, alias)}));
    }
    case Diagramm::ausgang_spektrum:
      break;
  }
  int durch = 0, gesperrt = 0;
  for (const Linienstelle& s : gezeichnete_linien(z, Spektrum::ausgang))
    (durchgelassen(z, z.spektrum_pam[s.j].f) ? durch : gesperrt) += 1;
  const std::string s = text(T::beschreibung_spektrum_ausgang, {titel, sprech_khz(z.f_sperr),
                                                                anzahl(durch, T::anzahl_linie, T::anzahl_linien),
                                                                std::to_string(gesperrt)});
  const auto alias = aliaslinien(z, true);
  if (alias.empty()) return s;
  return dazu(s, text(T::satz_aliasing_ausgang, {spiegelsatz(z, alias)}));
}

std::vector<Diagrammelement> diagrammelemente(const Zustand& z, Diagramm d) {
  std::vector<Diagrammelement> e;
  if (z.n_komp < 1) return e;  // nothing computed yet
  if (zeitdiagramm(d)) {
    const int zeile = zeitzeile(d);
    const int y_unten = ZEILE_Y_OBEN[zeile] + ZEITSPALTE.hoehe;
    // The readout is taken on the panel's bottom row, inside ablesung's time area, whose text
    // depends only on the column; for the PAM panel that column is the impulse's, so its impulse
    // is named. The box is 5 × 5 pixels around the plotted point.
    const auto punkt = [&](int x, Real u) {
      const int y = zeit_y(z, y_unten, u);
      e.push_back({ablesung(z, x, y_unten), {x - 2, y - 2, x + 3, y + 3}});
    };
    if (d == Diagramm::pam_zeit)
      for (int k = 0; k <= z.n_abtast; ++k) punkt(abtast_x(z, k), z.u_abtast[k]);
    else
      for (int i = 0; i <= 250; ++i) punkt(gitter_x(i), d == Diagramm::eingang_zeit ? z.u_kont[i] : z.u_rekon[i]);
    return e;
  }
  const Spektrum s = spektrum_von(d);
  std::vector<Linienstelle> linien = gezeichnete_linien(z, s);
  // Left to right on screen; on a tie, stable_sort keeps table order.
  std::stable_sort(linien.begin(), linien.end(),
                   [](const Linienstelle& a, const Linienstelle& b) { return a.pixel.links < b.pixel.links; });
  // Lines that fall onto each other are one element: read where the pixels
  // of all of them lie, it names each and their sum.
  const auto frequenz = [&](const Linienstelle& l) {
    return s == Spektrum::eingang ? z.spektrum_ein[l.j].f : z.spektrum_pam[l.j].f;
  };
  // Each group runs over neighbours in sorted order whose frequency falls onto the first line of
  // the group. r becomes their union, and y_unten − 1 is the last row above the lowest exclusive
  // bottom edge.
  for (std::size_t i = 0; i < linien.size();) {
    Rechteck r = linien[i].pixel;
    int x = r.links, y_unten = r.unten;
    std::size_t bis = i + 1;
    for (; bis < linien.size() && fallen_zusammen(frequenz(linien[bis]), frequenz(linien[i])); ++bis) {
      const Rechteck& p = linien[bis].pixel;
      r = {std::min(r.links, p.links), std::min(r.oben, p.oben), std::max(r.rechts, p.rechts),
           std::max(r.unten, p.unten)};
      x = std::max(x, p.links);
      y_unten = std::min(y_unten, p.unten);
    }
    e.push_back({ablesung(z, x, y_unten - 1), r});
    i = bis;
  }
  return e;
}

std::string meldung_spektrum(const Zustand& z) {
  const auto alias = aliaslinien(z, true);
  // Passed aliases take precedence over the output sentence.
  if (!alias.empty()) return text(T::meldung_aliasing, {spiegelsatz(z, alias)});
  return text(T::meldung_ausgang, {ausgangssatz(z)});
}

std::string meldung_zeitbereich(const Zustand& z) {
  // Gives the span in sampling periods first, then in microseconds, the reverse of zeitbereich.
  return text(T::meldung_zeitbereich, {sprechzahl(z.t_max / z.T_s, 1), sprechzahl(z.t_max * 1e6L, 1)});
}

std::string meldung_phasen(const Zustand& z) {
  return text(T::meldung_phasen, {anzahl(z.n_komp, T::anzahl_komponente, T::anzahl_komponenten)});
}

std::string meldung_farbschema(const Zustand& z, bool kontrast) {
  // There are four messages, chosen by the contrast flag and the background colour.
  if (kontrast) return text(z.hintergrund_weiss ? T::meldung_kontrast_hell : T::meldung_kontrast_dunkel);
  return text(z.hintergrund_weiss ? T::meldung_farbschema_hell : T::meldung_farbschema_dunkel);
}

std::string meldung_kontrast(bool an) { return text(an ? T::meldung_kontrast_ein : T::meldung_kontrast_aus); }
