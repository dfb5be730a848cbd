// The plots for a screen reader and the keyboard, and the high-contrast
// colours of the page: what the desktop's accessibility layer takes from the
// core, for the page.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <string>

#include "display/beschreibung.h"
#include "display/diagrammwahl.h"
#include "display/durchlaufansage.h"
#include "display/kontrast.h"
#include "display/sprechtext.h"
#include "signal/json_text.h"

const Zustand& seitenzustand();  // schnittstelle.cpp

namespace {

std::string& ausgabe() {
  static std::string s;
  return s;
}

Diagramm diagramm(int d) { return DIAGRAMME[d >= 0 && d < 6 ? static_cast<std::size_t>(d) : 0]; }

}  // namespace

extern "C" {

// Plot d (0 … 5 in reading order): its name, and what it shows now (the
// sentence starts with the name).
EMSCRIPTEN_KEEPALIVE const char* mr_diagrammname(int d) {
  ausgabe() = diagrammname(diagramm(d));
  return ausgabe().c_str();
}
EMSCRIPTEN_KEEPALIVE const char* mr_diagrammbeschreibung(int d) {
  ausgabe() = diagrammbeschreibung(seitenzustand(), diagramm(d));
  return ausgabe().c_str();
}

// Plot d's elements from left to right, as the desktop's screen reader steps
// through them: [{"name": the spoken readout, "rahmen": [links, oben,
// rechts, unten] in designed pixels}, …].
EMSCRIPTEN_KEEPALIVE const char* mr_diagrammelemente(int d) {
  std::string& s = ausgabe();
  s = "[";
  for (const Diagrammelement& e : diagrammelemente(seitenzustand(), diagramm(d))) {
    if (s.size() > 1) s += ',';
    s += "{\"name\":" + json_text(sprechtext(e.ablesung)) + ",\"rahmen\":[" + std::to_string(e.rahmen.links) + ',' +
         std::to_string(e.rahmen.oben) + ',' + std::to_string(e.rahmen.rechts) + ',' +
         std::to_string(e.rahmen.unten) + "]}";
  }
  s += ']';
  return s.c_str();
}

// The selection (diagramm d, element i; −1 the plot as a whole) after a key
// of the plots (taste: Diagrammtaste hoch 0 … ende 7; −1 none, the selection
// only kept within the plots and elements as they are now), as
// d × 1000000 + i + 1.
EMSCRIPTEN_KEEPALIVE int mr_diagrammwahl(int d, int i, int taste) {
  const auto anzahl = [](int n) {
    return static_cast<int>(diagrammelemente(seitenzustand(), diagramm(n)).size());
  };
  const Diagrammwahl w = taste >= 0 && taste <= static_cast<int>(Diagrammtaste::ende)
                             ? diagrammwahl_nach({d, i}, static_cast<Diagrammtaste>(taste), anzahl)
                             : diagrammwahl(d, i, anzahl);
  return w.diagramm * 1000000 + w.element + 1;
}

// The short notice after an action, as the desktop speaks it: art 0 signal
// kind; 1 the time range; 2 new random phases; 3 the colour scheme; 4 the
// high-contrast scheme switched; 5 f_ein, 6 f_sperr moved by hand (the new
// value first). kontrast: whether it is on.
EMSCRIPTEN_KEEPALIVE const char* mr_meldung_nach(int art, int kontrast) {
  const Zustand& z = seitenzustand();
  switch (art) {
    case 1: ausgabe() = meldung_zeitbereich(z); break;
    case 2: ausgabe() = meldung_phasen(z); break;
    case 3: ausgabe() = meldung_farbschema(z, kontrast != 0); break;
    case 4: ausgabe() = meldung_kontrast(kontrast != 0); break;
    case 5: ausgabe() = regler_ansage(z, Durchlaufregler::fein); break;
    case 6: ausgabe() = regler_ansage(z, Durchlaufregler::fsperr); break;
    default: ausgabe() = meldung_spektrum(z); break;
  }
  return ausgabe().c_str();
}

// The page's colours in the high-contrast scheme for a light (hell != 0) or
// dark page: {"grund": "#ffffff", …}.
EMSCRIPTEN_KEEPALIVE const char* mr_seitenfarben(int hell) {
  std::string& s = ausgabe();
  s = "{";
  for (const Seitenfarbe& f : seitenfarben(hell != 0)) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", f.farbe.r, f.farbe.g, f.farbe.b);
    if (s.size() > 1) s += ',';
    s += json_text(f.name) + ":" + json_text(hex);
  }
  s += '}';
  return s.c_str();
}

}  // extern "C"
