#include "signal/wertetabelle.h"

#include <algorithm>

#include "signal/texte/vorlesung.h"

Wertetabelle wertetabelle(const Zustand& z) {
  Wertetabelle t;
  for (const Spektrum s : {Spektrum::eingang, Spektrum::pam, Spektrum::ausgang}) {
    std::vector<Spektrallinie> linien = spektrallinien(z, s);
    // Lines at the same frequency keep their table's order: baseband before image.
    std::stable_sort(linien.begin(), linien.end(),
                     [](const Spektrallinie& a, const Spektrallinie& b) { return a.f < b.f; });
    for (const Spektrallinie& l : linien)
      t.linien.push_back({s, l.f / 1000, l.f / z.f_s, l.A, l.phase * 180 / PI, l.herkunft,
                          s == Spektrum::ausgang ? std::optional(l.durchgelassen) : std::nullopt});
  }
  for (int k = 0; k <= z.n_abtast; ++k) t.abtastwerte.push_back({k, k * z.T_s * 1000000, z.u_abtast[k]});
  return t;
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
