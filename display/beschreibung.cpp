#include "display/beschreibung.h"

#include <algorithm>
#include <cmath>

#include "display/ablesung.h"
#include "display/diagramme/skalierung.h"
#include "display/sprechtext.h"
#include "signal/spektrallinien.h"

namespace {

std::string zahlwort(int n, const char* einzahl, const char* mehrzahl) {
  return std::to_string(n) + " " + (n == 1 ? einzahl : mehrzahl);
}

bool spiegel(const Herkunft& h) {
  return h.art == Linienart::spiegel_plus_fs || h.art == Linienart::spiegel_minus_fs;
}

// The positive image lines at f_s − f_i that lie at or below f_s/2, where the
// baseband belongs: each stands for a component above half the sampling
// frequency. Only those the low-pass passes, if asked.
std::vector<Spektrallinie> aliaslinien(const Zustand& z, bool nur_durchgelassene) {
  std::vector<Spektrallinie> a;
  if (z.n_komp < 1) return a;
  for (const Spektrallinie& l : spektrallinien(z, Spektrum::pam))
    if (l.herkunft.art == Linienart::spiegel_plus_fs && l.f <= z.f_s / 2 &&
        (!nur_durchgelassene || l.durchgelassen))
      a.push_back(l);
  std::sort(a.begin(), a.end(), [](const auto& x, const auto& y) { return x.f < y.f; });
  return a;
}

// "Linie bei 40 Kilohertz ist die Spiegellinie von 60 Kilohertz", and how
// many more there are.
std::string spiegelsatz(const Zustand& z, const std::vector<Spektrallinie>& a) {
  const Spektrallinie& l = a.front();
  std::string s = "Linie bei " + sprech_khz(l.f) + " ist die Spiegellinie von " +
                  sprech_khz(z.f_komp[l.herkunft.komponente]);
  if (a.size() > 1) s += ", dazu " + zahlwort(static_cast<int>(a.size()) - 1, "weitere", "weitere");
  return s;
}

// The output equals the input when the low-pass passes every baseband line
// and no image line.
bool ausgang_gleich_eingang(const Zustand& z) {
  if (z.n_komp < 1) return true;
  for (const Spektrallinie& l : spektrallinien(z, Spektrum::pam))
    if (l.durchgelassen == spiegel(l.herkunft)) return false;
  return true;
}

int gesperrte_basislinien(const Zustand& z) {
  int n = 0;
  if (z.n_komp < 1) return n;
  for (const Spektrallinie& l : spektrallinien(z, Spektrum::pam))
    n += !spiegel(l.herkunft) && !l.durchgelassen;
  return n;
}

std::string zeitbereich(const Zustand& z) {
  return "von 0 bis " + sprechzahl(z.t_max * 1e6L, 1) + " Mikrosekunden, " +
         sprechzahl(z.t_max / z.T_s, 1) + " Abtastperioden";
}

std::string eingangsart(const Zustand& z) {
  if (z.n_komp <= 1) return "eine Kosinusschwingung mit " + sprech_khz(z.f_komp[1]);
  return std::string("ein ") + (z.dreieck_band ? "dreieckförmiges" : "rechteckförmiges") + " Band aus " +
         std::to_string(z.n_komp) + " Kosinusschwingungen von " + sprech_khz(z.f_komp[1]) + " bis " +
         sprech_khz(z.f_komp[z.n_komp]);
}

std::string ausgangssatz(const Zustand& z) {
  if (ausgang_gleich_eingang(z)) return "gleich dem Eingangssignal";
  const std::vector<Spektrallinie> alias = aliaslinien(z, true);
  if (!alias.empty())
    return "nicht gleich dem Eingangssignal: Aliasing, " + spiegelsatz(z, alias);
  const int gesperrt = gesperrte_basislinien(z);
  if (gesperrt > 0)
    return "nicht gleich dem Eingangssignal: der Tiefpass sperrt " +
           zahlwort(gesperrt, "Basisbandlinie", "Basisbandlinien");
  return "nicht gleich dem Eingangssignal: der Tiefpass lässt Spiegellinien durch";
}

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
    case Diagramm::eingang_zeit: return "Eingangssignal über der Zeit";
    case Diagramm::pam_zeit: return "PAM-Signal über der Zeit";
    case Diagramm::ausgang_zeit: return "Rekonstruiertes Ausgangssignal über der Zeit";
    case Diagramm::eingang_spektrum: return "Linienspektrum des Eingangssignals";
    case Diagramm::pam_spektrum: return "Linienspektrum des PAM-Signals";
    case Diagramm::ausgang_spektrum: break;
  }
  return "Linienspektrum des Ausgangssignals";
}

Rechteck diagrammrahmen(Diagramm d) {
  if (zeitdiagramm(d)) {
    const int oben = ZEILE_Y_OBEN[zeitzeile(d)];
    return {ZEITSPALTE.x_links, oben, ZEITSPALTE.x_rechts, oben + ZEITSPALTE.hoehe + ZEITSPALTE.abstand};
  }
  const int oben = ZEILE_Y_OBEN[spektrumzeile(d)];
  return {SPEKTRUMSPALTE.x_links, oben, SPEKTRUMSPALTE.x_rechts + 10,
          oben + SPEKTRUMSPALTE.hoehe + SPEKTRUMSPALTE.abstand};
}

std::string diagrammbeschreibung(const Zustand& z, Diagramm d) {
  std::string titel = diagrammname(d);
  titel += ": ";
  switch (d) {
    case Diagramm::eingang_zeit:
      return titel + eingangsart(z) + ", gezeigt " + zeitbereich(z) + ".";
    case Diagramm::pam_zeit:
      return titel + zahlwort(z.n_abtast + 1, "Abtastwert", "Abtastwerte") + " im Abstand von " +
             sprechzahl(z.T_s * 1e6L) + " Mikrosekunden, dünn darüber das Eingangssignal.";
    case Diagramm::ausgang_zeit:
      return titel + ausgangssatz(z) + ".";
    case Diagramm::eingang_spektrum: {
      const auto linien = gezeichnete_linien(z, Spektrum::eingang);
      Real f_hoch = 0;
      for (const Linienstelle& s : linien) f_hoch = std::max(f_hoch, std::fabs(z.spektrum_ein[s.j].f));
      return titel + zahlwort(static_cast<int>(linien.size()), "Linie", "Linien") + " von " +
             sprech_khz(-f_hoch) + " bis " + sprech_khz(f_hoch) + ".";
    }
    case Diagramm::pam_spektrum: {
      const auto linien = gezeichnete_linien(z, Spektrum::pam);
      std::string s = titel + zahlwort(static_cast<int>(linien.size()), "Linie", "Linien") +
                      ": die Basisbandlinien und ihre Spiegellinien neben plus und minus f s.";
      const auto alias = aliaslinien(z, false);
      if (!alias.empty()) s += " Aliasing: " + spiegelsatz(z, alias) + ".";
      return s;
    }
    case Diagramm::ausgang_spektrum:
      break;
  }
  int durch = 0, gesperrt = 0;
  for (const Linienstelle& s : gezeichnete_linien(z, Spektrum::ausgang))
    (durchgelassen(z, z.spektrum_pam[s.j].f) ? durch : gesperrt) += 1;
  std::string s = titel + "idealer Tiefpass mit f sperr " + sprech_khz(z.f_sperr) + ", " +
                  zahlwort(durch, "Linie", "Linien") + " durchgelassen, " + std::to_string(gesperrt) +
                  " gesperrt.";
  const auto alias = aliaslinien(z, true);
  if (!alias.empty()) s += " " + spiegelsatz(z, alias) + ", Aliasing.";
  return s;
}

std::vector<Diagrammelement> diagrammelemente(const Zustand& z, Diagramm d) {
  std::vector<Diagrammelement> e;
  if (z.n_komp < 1) return e;  // nothing computed yet
  if (zeitdiagramm(d)) {
    const int zeile = zeitzeile(d);
    const int y_unten = ZEILE_Y_OBEN[zeile] + ZEITSPALTE.hoehe;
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
  std::stable_sort(linien.begin(), linien.end(),
                   [](const Linienstelle& a, const Linienstelle& b) { return a.pixel.links < b.pixel.links; });
  for (const Linienstelle& l : linien)
    e.push_back({ablesung(z, l.pixel.links, l.pixel.unten - 1), l.pixel});
  return e;
}

std::string meldung_spektrum(const Zustand& z) {
  const auto alias = aliaslinien(z, true);
  if (!alias.empty()) return "Ausgangsspektrum: " + spiegelsatz(z, alias) + ", Aliasing.";
  if (ausgang_gleich_eingang(z)) return "Ausgangssignal gleich dem Eingangssignal.";
  return "Ausgangssignal " + ausgangssatz(z) + ".";
}

std::string meldung_zeitbereich(const Zustand& z) {
  return "Zeitbereich " + sprechzahl(z.t_max / z.T_s, 1) + " Abtastperioden, " +
         sprechzahl(z.t_max * 1e6L, 1) + " Mikrosekunden.";
}

std::string meldung_phasen(const Zustand& z) {
  return "Neue Phasenwinkel für " + zahlwort(z.n_komp, "Komponente", "Komponenten") +
         ": die Zeitsignale ändern ihre Form, die Linienspektren bleiben gleich.";
}

std::string meldung_farbschema(const Zustand& z, bool kontrast) {
  return std::string(kontrast ? "Hoher Kontrast, " : "Farbschema ") +
         (z.hintergrund_weiss ? "heller Hintergrund." : "dunkler Hintergrund.");
}

std::string meldung_kontrast(bool an) { return an ? "Hoher Kontrast ein." : "Hoher Kontrast aus."; }
