// The page's help, its scenarios and the hint of B_phi: the functions the
// page calls for them, all from the core's texts and rules.
#include <emscripten/emscripten.h>

#include <string>

#include "display/hilfe.h"
#include "signal/bedienelemente.h"
#include "signal/json_text.h"
#include "signal/schreibweise.h"
#include "signal/szenarien.h"
#include "web/programm.h"

extern "C" {

// The help as HTML for the page (its own keys), the colour legend in the
// scheme of the last mr_einstellen, with kontrast the high-contrast one.
EMSCRIPTEN_KEEPALIVE const char* mr_hilfe(int kontrast) {
  Programm& p = programm();
  p.text = hilfe_html(p.z, kontrast != 0, Hilfeziel::seite);
  return p.text.c_str();
}

// The scenarios in their order: [{"name": …, "titel": …, "satz": …}, …].
EMSCRIPTEN_KEEPALIVE const char* mr_szenarien() {
  Programm& p = programm();
  p.text = "[";
  for (const Szenario& s : szenarien()) {
    if (p.text.size() > 1) p.text += ',';
    p.text += "{\"name\":" + json_text(s.name) + ",\"titel\":" + json_text(s.titel) + ",\"satz\":" +
              json_text(s.satz) + '}';
  }
  p.text += ']';
  return p.text.c_str();
}

// Sets the scenario number i (from 0) over the module's setting, as the
// window's menu does (what the scenario leaves, such as the background, stays),
// and returns the address of the setting that results: "#signal=eine&…".
EMSCRIPTEN_KEEPALIVE const char* mr_szenario_waehlen(int i) {
  Programm& p = programm();
  const auto liste = szenarien();
  if (i >= 0 && static_cast<std::size_t>(i) < liste.size()) szenario_anwenden(p.z, liste[static_cast<std::size_t>(i)]);
  p.befehle_aktuell = false;
  p.text = adresse_schreiben(einstellungen_aus_zustand(p.z));
  return p.text.c_str();
}

// The hint of B_phi with the phases the module holds, as the window's.
EMSCRIPTEN_KEEPALIVE const char* mr_b_phi_kurzinfo() {
  Programm& p = programm();
  p.text = bedientext(Bedienelement::B_phi, Textart::kurzinfo, Oberflaeche::seite, p.z).value_or("");
  return p.text.c_str();
}

}  // extern "C"
