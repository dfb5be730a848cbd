/*
 * Turns a computed Zustand into an indented JSON text with one field per line. It writes the rates
 * and settings, the component tables, the three time series over their filled ranges, the
 * extremes, both line tables with their colours, and groups of PAM lines that share a frequency.
 * Every number goes through zahl() at full precision. The groups are formed from spektrallinien()
 * and summed by liniensumme().
 */
#include "signal/daten_json.h"

#include <cstdio>
#include <limits>
#include <vector>

#include "signal/spektrallinien.h"
#include "signal/zahltext.h"

namespace {

std::string zahl(Real x) {
  // As many significant digits as carry every bit of the mantissa back: 21
  // for the 80-bit real.
  return zahltext(x, std::chars_format::general, std::numeric_limits<Real>::max_digits10);
}

std::string farbe(Farbe c) {
  char puffer[16];
  // Writes the colour as a quoted #rrggbb string, two lowercase hex digits per channel.
  std::snprintf(puffer, sizeof puffer, "\"#%02x%02x%02x\"", c.r, c.g, c.b);
  return puffer;
}

template <typename Tab>
std::string reihe(const Tab& t, int von, int bis) {
  // Entries run from von to bis inclusive; bis below von gives [], as f_komp does when n_komp is
  // 0.
  std::string s = "[";
  for (int i = von; i <= bis; ++i) s += (i > von ? ", " : "") + zahl(t[i]);
  return s + "]";
}

template <typename Tab>
std::string linien(const Tab& t, int anzahl) {
  std::string s = "[";
  // Lines are 1-based, and each object starts on a new indented line.
  for (int i = 1; i <= anzahl; ++i) {
    const Linie& l = t[i];
    s += (i > 1 ? ",\n    " : "\n    ") + std::string("{\"f\": ") + zahl(l.f) +
         ", \"A\": " + zahl(l.A) + ", \"farbe\": " + farbe(l.farbe) + "}";
  }
  return s + "]";
}

const char* signalname(const Zustand& z) {
  // rechteck_band is tested first, so it wins if both flags are set; neither flag means one
  // frequency.
  if (z.rechteck_band) return "rechteck_band";
  if (z.dreieck_band) return "dreieck_band";
  return "eine_frequenz";
}

// The groups of spektrum_pam's lines at one frequency, with their sum:
// [{"linien": [j, …], "f": …, "A": …, "phase": …}, …]; empty where no lines
// fall onto each other.
std::string zusammenfallend(const Zustand& z) {
  // With no components there are no lines and so no groups.
  if (z.n_komp < 1) return {};
  const std::vector<Spektrallinie> linien = spektrallinien(z, Spektrum::pam);
  // Each line joins only the first group that holds it and is then marked erledigt. A later line
  // is compared only with the group's first line. Numbers are 1-based places in spektrallinien's
  // list, and f is the first line's.
  std::vector<bool> erledigt(linien.size());
  std::string s;
  for (std::size_t a = 0; a < linien.size(); ++a) {
    if (erledigt[a]) continue;
    std::vector<Spektrallinie> gruppe{linien[a]};
    std::string nummern = std::to_string(a + 1);
    for (std::size_t b = a + 1; b < linien.size(); ++b)
      if (fallen_zusammen(linien[b].f, linien[a].f)) {
        gruppe.push_back(linien[b]);
        nummern += ", " + std::to_string(b + 1);
        erledigt[b] = true;
      }
    if (gruppe.size() < 2) continue;
    const Liniensumme summe = liniensumme(gruppe);
    s += (s.empty() ? "\n    " : ",\n    ") + std::string("{\"linien\": [") + nummern + "], \"f\": " +
         zahl(linien[a].f) + ", \"A\": " + zahl(summe.A) + ", \"phase\": " + zahl(summe.phase) + "}";
  }
  return s.empty() ? s : "[" + s + "]";
}

}  // namespace

std::string daten_json(const Zustand& z) {
  std::string s = "{\n";
  auto feld = [&s](const char* name, const std::string& wert, bool letztes = false) {
    s += std::string("  \"") + name + "\": " + wert + (letztes ? "\n" : ",\n");
  };
  feld("f_s", zahl(z.f_s));
  feld("T_s", zahl(z.T_s));
  feld("f_ein", zahl(z.f_ein));
  feld("f_sperr", zahl(z.f_sperr));
  feld("t_max", zahl(z.t_max));
  feld("signal", std::string("\"") + signalname(z) + "\"");
  feld("phi", reihe(z.phi, 1, 10));
  feld("n_komp", std::to_string(z.n_komp));
  feld("f_komp", reihe(z.f_komp, 1, z.n_komp));
  feld("A_komp", reihe(z.A_komp, 1, z.n_komp));
  feld("dt", zahl(z.dt));
  feld("n_abtast", std::to_string(z.n_abtast));
  feld("u_kont", reihe(z.u_kont, 0, 250));
  feld("u_abtast", reihe(z.u_abtast, 0, z.n_abtast));
  feld("u_rekon", reihe(z.u_rekon, 0, 250));
  feld("u_min", zahl(z.u_min));
  feld("u_max", zahl(z.u_max));
  feld("spektrum_ein", linien(z.spektrum_ein, 2 * z.n_komp));
  feld("spektrum_pam", linien(z.spektrum_pam, z.n_linien));
  const std::string zusammen = zusammenfallend(z);
  // n_linien closes the object when there are no groups, so it then carries no trailing comma.
  feld("n_linien", std::to_string(z.n_linien), zusammen.empty());
  if (!zusammen.empty()) feld("zusammenfallend", zusammen, true);
  return s + "}\n";
}
