// The lecture tools for the page: the sweep's paces, turning rule and
// notices, the sound's sample rate, the table of values with its text and
// CSV forms, and the page's own keys. Each reads the module's state as the
// last mr_zeichnen left it.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "display/durchlaufansage.h"
#include "signal/durchlauf.h"
#include "signal/json_text.h"
#include "signal/klang.h"
#include "signal/tastentabelle.h"
#include "signal/wertetabelle.h"
#include "signal/wertetabelle_csv.h"
#include "signal/zustand.h"

// The module's state (web/schnittstelle.cpp).
const Zustand& programm_zustand();

namespace {

// What the functions below hand out; valid until the next call of any of them.
struct Werkzeuge {
  std::string text;
};

Werkzeuge& werkzeuge() {
  static Werkzeuge w;
  return w;
}

const char* behalten(std::string s) {
  werkzeuge().text = std::move(s);
  return werkzeuge().text.c_str();
}

std::string json_liste(const std::vector<std::string>& l) {
  std::string s = "[";
  for (std::size_t i = 0; i < l.size(); ++i) s += (i ? "," : "") + json_text(l[i]);
  return s + "]";
}

Durchlaufregler regler(int r) { return r == 1 ? Durchlaufregler::fsperr : Durchlaufregler::fein; }

}  // namespace

extern "C" {

// ---- The sweep (signal/durchlauf.h). Regler: 0 f ein, 1 f sperr.

// {"takte": [ms per step, slowest first], "start": index of the first pace}
EMSCRIPTEN_KEEPALIVE const char* mr_durchlauf_takte() {
  std::string s = "{\"takte\":[";
  for (int i = 0; i < DURCHLAUF_TAKTE_ANZAHL; ++i) s += (i ? "," : "") + std::to_string(DURCHLAUF_TAKTE[i]);
  return behalten(s + "],\"start\":" + std::to_string(DURCHLAUF_TAKT_START) + "}");
}
EMSCRIPTEN_KEEPALIVE int mr_durchlauf_startrichtung(int wert, int maximum) {
  return durchlauf_startrichtung(wert, maximum);
}
EMSCRIPTEN_KEEPALIVE int mr_durchlauf_richtung(int wert, int minimum, int maximum, int richtung) {
  return durchlauf_richtung(wert, minimum, maximum, richtung);
}

// The notices a screen reader hears (display/durchlaufansage.h).
EMSCRIPTEN_KEEPALIVE const char* mr_durchlauf_ansage_start(int r, int takt) {
  return behalten(durchlauf_ansage_start(regler(r), takt));
}
EMSCRIPTEN_KEEPALIVE const char* mr_durchlauf_ansage_tempo(int takt) {
  return behalten(durchlauf_ansage_tempo(takt));
}
EMSCRIPTEN_KEEPALIVE const char* mr_durchlauf_ansage_stopp(int r) {
  return behalten(durchlauf_ansage_stopp(programm_zustand(), regler(r)));
}

// ---- The sound's sample rate; its samples and WAV file at the chosen
// slow-down are in vorlesung_seite.cpp.
EMSCRIPTEN_KEEPALIVE int mr_klang_abtastrate() { return KLANG_ABTASTRATE; }
EMSCRIPTEN_KEEPALIVE const char* mr_werkzeug_bytes() { return werkzeuge().text.data(); }

// ---- The table of values. The CSV file as `--tabelle` writes it (bytes in
// mr_werkzeug_bytes), the text the "Werte" window copies, and the table as
// JSON: {"einstellung": the setting line above the tables, "kopf": [column
// names], "rechts": [whether each column is set right-aligned],
// "linienspalten": n, "abtastspalte": i, "linien": [[fields of a line's
// row]], "abtastwerte": [[fields of a sample's row]]}, the fields exactly as
// the CSV holds them.
EMSCRIPTEN_KEEPALIVE int mr_werte_csv() {
  werkzeuge().text = wertetabelle_csv(wertetabelle(programm_zustand()));
  return static_cast<int>(werkzeuge().text.size());
}
EMSCRIPTEN_KEEPALIVE const char* mr_werte_text() {
  return behalten(wertetabelle_text(wertetabelle(programm_zustand())));
}
EMSCRIPTEN_KEEPALIVE const char* mr_werte_json() {
  const Wertetabelle t = wertetabelle(programm_zustand());
  const std::vector<std::vector<std::string>> felder = wertetabelle_felder(t);
  const std::vector<std::string> kopf = wertetabelle_kopf();
  const auto teil = [](const std::vector<std::string>& f, std::size_t von, std::size_t bis) {
    return std::vector<std::string>(f.begin() + static_cast<std::ptrdiff_t>(von),
                                    f.begin() + static_cast<std::ptrdiff_t>(std::min(bis, f.size())));
  };
  const std::size_t trenn = WERTE_LINIENSPALTEN, abtast = WERTE_ABTASTSPALTE;
  std::string linien = "[", abtastwerte = "[";
  for (std::size_t i = 0; i < felder.size(); ++i) {
    if (i < t.linien.size()) linien += (i ? "," : "") + json_liste(teil(felder[i], 0, trenn));
    else abtastwerte += (i > t.linien.size() ? "," : "") + json_liste(teil(felder[i], abtast, kopf.size()));
  }
  std::string rechts = "[";
  for (std::size_t i = 0; i < kopf.size(); ++i)
    rechts += std::string(i ? "," : "") + (wertetabelle_rechts(i) ? "true" : "false");
  return behalten("{\"einstellung\":" + json_text(wertetabelle_einstellung(programm_zustand())) +
                  ",\"kopf\":" + json_liste(kopf) + ",\"rechts\":" + rechts + "]" + ",\"linienspalten\":" + std::to_string(trenn) +
                  ",\"abtastspalte\":" + std::to_string(abtast) + ",\"linien\":" + linien +
                  "],\"abtastwerte\":" + abtastwerte + "]}");
}

// ---- The page's keys: {"durchlauf_fein": ["D"], …}, the page column of the
// key table for the commands the page's tools bind.
EMSCRIPTEN_KEEPALIVE const char* mr_seitentasten() {
  const struct {
    const char* name;
    Befehl befehl;
  } befehle[] = {{"durchlauf_fein", Befehl::durchlauf_fein},
                 {"durchlauf_fsperr", Befehl::durchlauf_fsperr},
                 {"langsamer", Befehl::langsamer},
                 {"schneller", Befehl::schneller},
                 {"anhoeren", Befehl::anhoeren},
                 {"werte", Befehl::werte}};
  std::string s = "{";
  for (const auto& b : befehle) {
    std::vector<std::string> tasten;
    for (const Tastenzeile& zeile : tastentabelle())
      for (const Kuerzel& k : zeile.kuerzel)
        if (k.befehl == b.befehl) tasten = k.seite;
    s += (s.size() > 1 ? ",\"" : "\"") + std::string(b.name) + "\":" + json_liste(tasten);
  }
  return behalten(s + "}");
}

}  // extern "C"
