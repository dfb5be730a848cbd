/*
 * Builds the table of values from a computed state: the lines of each of the three spectra sorted
 * by frequency, with a sum row after each group of coinciding lines, then the samples. It also
 * writes the setting caption and the spectra's names from the vorlesung texts.
 */
#include "signal/wertetabelle.h"

#include <algorithm>

#include "signal/schreibweise.h"
#include "signal/texte/vorlesung.h"
#include "signal/zahltext.h"

Wertetabelle wertetabelle(const Zustand& z) {
  Wertetabelle t;
  t.befehlszeile = befehlszeile_einstellung(z);
  for (const Spektrum s : {Spektrum::eingang, Spektrum::pam, Spektrum::ausgang}) {
    std::vector<Spektrallinie> linien = spektrallinien(z, s);
    // Lines at the same frequency keep their table's order: baseband before image.
    std::stable_sort(linien.begin(), linien.end(),
                     [](const Spektrallinie& a, const Spektrallinie& b) { return a.f < b.f; });
    const auto zeile = [&](const Spektrallinie& l) {
      // f goes to kHz and to a fraction of f_s, and the phase from radians to degrees.
      // durchgelassen is kept for the output spectrum only.
      t.linien.push_back({s, l.f / 1000, l.f / z.f_s, l.A, l.phase * 180 / PI, l.herkunft,
                          s == Spektrum::ausgang ? std::optional(l.durchgelassen) : std::nullopt});
    };
    // A run holds the lines that fallen_zusammen with its first line. bis ends the run and is
    // always past i, so i advances by at least one each pass.
    for (std::size_t i = 0; i < linien.size();) {
      std::size_t bis = i + 1;
      while (bis < linien.size() && fallen_zusammen(linien[bis].f, linien[i].f)) ++bis;
      std::vector<Spektrallinie> gruppe(linien.begin() + static_cast<std::ptrdiff_t>(i),
                                        linien.begin() + static_cast<std::ptrdiff_t>(bis));
      for (const Spektrallinie& l : gruppe) zeile(l);
      // Each line of a group keeps its own row. Only a group of two or more gets one more row,
      // with liniensumme's A and phase, the first line's other fields, and zusammen set to the
      // group's size.
      if (gruppe.size() > 1) {
        const Liniensumme summe = liniensumme(gruppe);
        Spektrallinie l = gruppe.front();
        l.A = summe.A;
        l.phase = summe.phase;
        zeile(l);
        t.linien.back().zusammen = static_cast<int>(gruppe.size());
      }
      i = bis;
    }
  }
  // k runs to n_abtast inclusive, giving n_abtast + 1 rows. t is k · T_s in µs: at T_s = 10 µs, k
  // = 3 gives 30.
  for (int k = 0; k <= z.n_abtast; ++k) t.abtastwerte.push_back({k, k * z.T_s * 1000000, z.u_abtast[k]});
  return t;
}

std::string wertetabelle_einstellung(const Zustand& z) {
  const VorlesungsText art = z.rechteck_band  ? VorlesungsText::werte_einstellung_rechteck
                             : z.dreieck_band ? VorlesungsText::werte_einstellung_dreieck
                                              : VorlesungsText::werte_einstellung_eine;
  // f ein in kHz with as many digits as it has (a multiple of 5 kHz), f sperr with two decimals.
  return text(art, {zahltext(z.f_ein / 1000, std::chars_format::general, 6),
                    zahltext(z.f_sperr / 1000, std::chars_format::fixed, 2), std::to_string(z.n_abtast + 1),
                    std::to_string(z.n_abtast)});
}

// The catalogue's texts live as long as the program.
const char* spektrum_name(Spektrum s) {
  switch (s) {
    case Spektrum::eingang:
      return text(VorlesungsText::tabelle_eingangsspektrum).c_str();
    case Spektrum::pam:
      return text(VorlesungsText::tabelle_pamspektrum).c_str();
    case Spektrum::ausgang:
      break;
  }
  return text(VorlesungsText::tabelle_ausgangsspektrum).c_str();
}
