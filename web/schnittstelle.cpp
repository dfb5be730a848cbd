// The functions the page calls: one state, one raster surface at factor 1 and
// the redraw that repaints what changed, as in the desktop's window.
#include <emscripten/emscripten.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "display/ablesung.h"
#include "display/beschreibung.h"
#include "display/sprechtext.h"
#include "display/diagramme/gebiete.h"
#include "display/flaeche/bmp_format.h"
#include "display/flaeche/rasterflaeche.h"
#include "display/flaeche/stift.h"
#include "display/ablauf/neuzeichnen.h"
#include "display/ablauf/zeichnen.h"
#include "signal/bedienelemente.h"
#include "signal/einstellungen.h"
#include "signal/farbschema.h"
#include "signal/json_text.h"
#include "signal/komponenten.h"
#include "signal/schreibweise.h"
#include "signal/texte.h"
#include "signal/wertanzeige.h"
#include "web/befehlsliste.h"
#include "web/geraetebefehle.h"
#include "web/programm.h"

Programm& programm() {
  static Programm p;
  return p;
}

namespace {

// The canvas wants R, G, B, A bytes; the bitmap holds 0xffRRGGBB words.
void rgba_kopieren(Programm& p, Rechteck r) {
  r = r.schnitt({0, 0, DIAGRAMMBREITE, Zeichenflaeche::HOEHE});
  const Bild& b = p.fl.bild();
  for (int y = r.oben; y < r.unten; ++y) {
    const std::uint32_t* q = b.pixeldaten() + y * b.zeilenlaenge();
    std::uint8_t* z = p.rgba.data() + (static_cast<std::size_t>(y) * DIAGRAMMBREITE + r.links) * 4;
    for (int x = r.links; x < r.rechts; ++x, z += 4) {
      const std::uint32_t w = q[x];
      z[0] = static_cast<std::uint8_t>(w >> 16);
      z[1] = static_cast<std::uint8_t>(w >> 8);
      z[2] = static_cast<std::uint8_t>(w);
      z[3] = 255;
    }
  }
}

}  // namespace

// The state, for the page's other functions (werkzeuge_seite.cpp).
const Zustand& programm_zustand() { return programm().z; }

extern "C" {

// The setting as the controls hold it: signal kind 0 … 2 (RG_ein), SB_fein
// 1 … 16, SB_fsperr 1 … 80, CB_tmax 0 … 7, the colour scheme.
EMSCRIPTEN_KEEPALIVE void mr_einstellen(int art, int fein, int fsperr, int tmax, int weiss) {
  Programm& p = programm();
  signalart_setzen(p.z, static_cast<Signalart>(art));
  f_ein_setzen(p.z, fein);
  f_sperr_setzen(p.z, fsperr);
  t_max_setzen(p.z, tmax);
  if ((weiss != 0) != p.z.hintergrund_weiss) farbschema_setzen(p.z, weiss != 0);
  p.fl.schriftfarbe = p.z.farbe_vordergrund;
  p.befehle_aktuell = false;
}

// phi[j], j = 1 … 10, in whole degrees.
EMSCRIPTEN_KEEPALIVE void mr_phase(int j, int grad) {
  if (j >= 1 && j <= 10) programm().z.phi[j] = phase_aus_grad(grad);
  programm().befehle_aktuell = false;
}
EMSCRIPTEN_KEEPALIVE int mr_phase_grad(int j) {
  return j >= 1 && j <= 10 ? grad_aus_phase(programm().z.phi[j]) : 0;
}
// New random phases, as the button "Zufällige Phasenwinkel" draws them.
EMSCRIPTEN_KEEPALIVE void mr_zufallsphasen(unsigned saat) {
  Zufallsgenerator gen(saat);
  zufalls_phasen(programm().z, gen);
  programm().befehle_aktuell = false;
}

// Drops every kept cosine term: the next redraw computes all anew (bench.html).
EMSCRIPTEN_KEEPALIVE void mr_terme_leeren() {
  programm().z.terme.leeren();
  programm().befehle_aktuell = false;
}

// Redraws and brings the changed part of the plots into the RGBA buffer;
// returns how many rectangles changed (mr_gebiete holds them).
EMSCRIPTEN_KEEPALIVE int mr_zeichnen() {
  Programm& p = programm();
  const std::vector<Rechteck> neu = neu_zeichnen(p.z, p.fl, p.stand);
  p.gebiete.clear();
  for (const Rechteck& r : neu) {
    rgba_kopieren(p, r);
    p.gebiete.insert(p.gebiete.end(), {r.links, r.oben, r.rechts, r.unten});
  }
  return static_cast<int>(neu.size());
}
EMSCRIPTEN_KEEPALIVE const int* mr_gebiete() { return programm().gebiete.data(); }

// The plots' 780 × 706 pixels as R, G, B, A bytes, row after row.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* mr_rgba() { return programm().rgba.data(); }

// The plots at factor 1 as a 24-bit BMP file, as the desktop writes it;
// returns its size in bytes, mr_bmp_daten holds it.
EMSCRIPTEN_KEEPALIVE int mr_bmp() {
  Programm& p = programm();
  const Bild& b = p.fl.bild();
  p.bmp = bmp_kodieren(b.pixeldaten(), DIAGRAMMBREITE, Zeichenflaeche::HOEHE, b.zeilenlaenge(), 24);
  return static_cast<int>(p.bmp.size());
}
EMSCRIPTEN_KEEPALIVE const std::uint8_t* mr_bmp_daten() { return programm().bmp.data(); }

// The readout at the designed point (x, y), UTF-8, empty on background.
EMSCRIPTEN_KEEPALIVE const char* mr_ablesung(int x, int y) {
  Programm& p = programm();
  p.text = ablesung(p.z, x, y);
  return p.text.c_str();
}

// The readout of the element nearest the designed point (x, y) within radius
// designed pixels, for a tap (ablesung_nahe); empty where there is none.
EMSCRIPTEN_KEEPALIVE const char* mr_ablesung_nahe(int x, int y, int radius) {
  Programm& p = programm();
  p.text = ablesung_nahe(p.z, x, y, radius);
  return p.text.c_str();
}

// The six plots' own rectangles of the designed plots (diagrammgebiete), in
// reading order: 6 × links, oben, rechts, unten.
EMSCRIPTEN_KEEPALIVE const int* mr_diagrammgebiete() {
  static const std::array<int, 24> werte = [] {
    std::array<int, 24> w{};
    const auto g = diagrammgebiete();
    for (std::size_t i = 0; i < g.size(); ++i) {
      w[4 * i] = g[i].links;
      w[4 * i + 1] = g[i].oben;
      w[4 * i + 2] = g[i].rechts;
      w[4 * i + 3] = g[i].unten;
    }
    return w;
  }();
  return werte.data();
}

// The six plots in words, as the desktop gives them to a screen reader: what
// each plot shows now, its name first, one line each (UTF-8).
EMSCRIPTEN_KEEPALIVE const char* mr_beschreibung() {
  Programm& p = programm();
  p.text.clear();
  for (Diagramm d : DIAGRAMME) p.text += diagrammbeschreibung(p.z, d) + "\n";
  return p.text.c_str();
}

// What the last change of signal kind, f_ein or f_sperr did, in one sentence.
EMSCRIPTEN_KEEPALIVE const char* mr_meldung() {
  Programm& p = programm();
  p.text = meldung_spektrum(p.z);
  return p.text.c_str();
}

// The operations of a whole redraw of the current setting in designed
// pixels (see befehlsliste.h); returns how many, mr_befehlsdaten holds them.
EMSCRIPTEN_KEEPALIVE int mr_befehle() {
  Programm& p = programm();
  p.befehle.leeren();
  p.befehle.schriftfarbe = p.fl.schriftfarbe;
  zeichnen(p.z, p.befehle);
  p.befehle_aktuell = true;
  return p.befehle.anzahl();
}
EMSCRIPTEN_KEEPALIVE const std::int32_t* mr_befehlsdaten() { return programm().befehle.daten.data(); }

// The operations of the designed rectangle links … unten (right and bottom
// exclusive) in the pixels of a device of its own k times as fine, texts at
// least mindestschrift device pixels high (see geraetebefehle.h); returns how
// many, mr_geraetebefehlsdaten holds them. One redraw serves every rectangle
// until the setting changes.
EMSCRIPTEN_KEEPALIVE int mr_geraetebefehle_gebiet(double k, int links, int oben, int rechts, int unten,
                                                  double mindestschrift) {
  Programm& p = programm();
  if (!p.befehle_aktuell) mr_befehle();
  p.geraet = geraetebefehle(p.befehle, k, {links, oben, rechts, unten}, mindestschrift);
  return static_cast<int>(p.geraet.size() / GERAETEBEFEHLSLAENGE);
}

// Of those only the operations that paint within the designed part teil_…
// of the rectangle, for a redraw of what changed, clipped to that part's
// device pixels, which mr_geraeteteil then holds (links, oben, rechts, unten).
EMSCRIPTEN_KEEPALIVE int mr_geraetebefehle_teil(double k, int links, int oben, int rechts, int unten,
                                                double mindestschrift, int teil_links, int teil_oben,
                                                int teil_rechts, int teil_unten) {
  Programm& p = programm();
  if (!p.befehle_aktuell) mr_befehle();
  const Rechteck gebiet{links, oben, rechts, unten}, teil{teil_links, teil_oben, teil_rechts, teil_unten};
  p.geraet = geraetebefehle(p.befehle, k, gebiet, mindestschrift, teil);
  const Rechteck g = geraeteteil(k, gebiet, teil);
  p.teil = {g.links, g.oben, g.rechts, g.unten};
  return static_cast<int>(p.geraet.size() / GERAETEBEFEHLSLAENGE);
}
EMSCRIPTEN_KEEPALIVE const int* mr_geraeteteil() { return programm().teil.data(); }

// The whole plots so.
EMSCRIPTEN_KEEPALIVE int mr_geraetebefehle(double k) {
  return mr_geraetebefehle_gebiet(k, 0, 0, DIAGRAMMBREITE, Zeichenflaeche::HOEHE, 0);
}
EMSCRIPTEN_KEEPALIVE const double* mr_geraetebefehlsdaten() { return programm().geraet.data(); }

// Where a stroke of a pen w pixels wide runs, from the top left corner of
// its designed pixel (stift.h): for a picture that draws strokes itself (SVG).
EMSCRIPTEN_KEEPALIVE double mr_stiftmitte(int w) { return stiftmitte(w); }
EMSCRIPTEN_KEEPALIVE const char* mr_befehlstext(int i) {
  const auto& t = programm().befehle.texte;
  return i >= 0 && static_cast<std::size_t>(i) < t.size() ? t[static_cast<std::size_t>(i)].c_str() : "";
}

// ---- Texts and settings for the page. Text goes in through mr_puffer: the
// page writes its UTF-8 bytes there and passes the pointer on, e.g.
//   const b = new TextEncoder().encode(location.hash);
//   const p = M._mr_puffer(b.length);  // HEAPU8 only after it: memory may grow
//   M.HEAPU8.set(b, p);
//   const json = JSON.parse(M.UTF8ToString(M._mr_adresse_lesen(p)));
// Every function returns UTF-8 that stays valid until the next call.

// Fresh room for n bytes and a closing zero, all zero, valid until the next
// call of mr_puffer.
EMSCRIPTEN_KEEPALIVE char* mr_puffer(int n) {
  std::string& e = programm().eingabe;
  e.assign(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
  return e.data();
}

// The address read through the settings' grammar (with or without "#"):
// {"signal": 0 … 2, "f-ein": SB_fein, "f-sperr": SB_fsperr, "t-max": CB_tmax,
//  "phasen": [ten whole degrees], "schwarz": true|false, "kontrast": true|false,
//  "szenario": the scenario's name or null,
//  "fehler": ["one German line per bad key", …]}, each setting the
// address leaves out (or gets wrong) at the start setting's position.
EMSCRIPTEN_KEEPALIVE const char* mr_adresse_lesen(const char* adresse) {
  Programm& p = programm();
  const Adresse a = adresse_lesen(adresse ? adresse : "");
  const Einstellungen start = einstellungen_aus_zustand(Zustand{});
  Einstellungen e = a.einstellungen;
  e.ergaenzen(start);
  std::vector<int> phasen = *start.phasen_grad;
  for (std::size_t j = 0; j < e.phasen_grad->size() && j < phasen.size(); ++j) phasen[j] = (*e.phasen_grad)[j];
  p.text = "{\"signal\":" + std::to_string(static_cast<int>(*e.signal)) +
           ",\"f-ein\":" + std::to_string(*e.fein_position) + ",\"f-sperr\":" + std::to_string(*e.fsperr_position) +
           ",\"t-max\":" + std::to_string(*e.tmax_index) + ",\"phasen\":[";
  for (std::size_t j = 0; j < phasen.size(); ++j) {
    if (j) p.text += ',';
    p.text += std::to_string(phasen[j]);
  }
  p.text += std::string("],\"schwarz\":") + (e.schwarz ? "true" : "false") +
            ",\"kontrast\":" + (e.kontrast ? "true" : "false") +
            ",\"szenario\":" + (a.szenario ? json_text(a.szenario->name) : std::string("null")) + ",\"fehler\":[";
  for (std::size_t i = 0; i < a.fehler.size(); ++i) {
    if (i) p.text += ',';
    p.text += json_text(a.fehler[i]);
  }
  p.text += "]}";
  return p.text.c_str();
}

// The address for control positions as mr_einstellen takes them, with the
// phases and the contrast the module holds (mr_phase, mr_zufallsphasen,
// mr_kontrast): "#signal=eine&…".
EMSCRIPTEN_KEEPALIVE const char* mr_adresse_schreiben(int art, int fein, int fsperr, int tmax, int weiss) {
  Programm& p = programm();
  Einstellungen e = einstellungen_aus_zustand(p.z);
  e.signal = static_cast<Signalart>(art);
  e.fein_position = fein;
  e.fsperr_position = fsperr;
  e.tmax_index = tmax;
  e.schwarz = weiss == 0;
  e.kontrast = p.fl.hoher_kontrast;
  if (p.verlangsamung != VERLANGSAMUNG_STANDARD) e.verlangsamung = p.verlangsamung;
  p.text = adresse_schreiben(e);
  return p.text.c_str();
}

// The value label beside a scroll bar as the window shows it (welcher 0:
// SB_fein, 1: SB_fsperr) for the bar's position ("50.50"), or with gesprochen
// the value as a voice reads it ("50,5 Kilohertz"), the bar's value text for
// a screen reader.
EMSCRIPTEN_KEEPALIVE const char* mr_wertanzeige(int welcher, int position, int gesprochen) {
  Programm& p = programm();
  Zustand z;
  if (welcher == 0) f_ein_setzen(z, position);
  else f_sperr_setzen(z, position);
  const Real f = welcher == 0 ? z.f_ein : z.f_sperr;
  p.text = gesprochen ? sprech_khz(f) : welcher == 0 ? f_ein_anzeige(z) : f_sperr_anzeige(z);
  return p.text.c_str();
}

// The module's setting as the desktop's command line writes it in a
// figure's metadata ("--signal eine --f-ein 5 … --phasen 0[ --schwarz]
// [ --kontrast]"), to follow "mustrolan ".
EMSCRIPTEN_KEEPALIVE const char* mr_optionen() {
  Programm& p = programm();
  Einstellungen e = einstellungen_aus_zustand(p.z, Phasenform::kurz);
  e.kontrast = p.fl.hoher_kontrast;
  p.text = optionen_schreiben(e);
  return p.text.c_str();
}

// Any text of the catalogue by its name ("bedienung.label1"); empty for a
// name it does not know.
EMSCRIPTEN_KEEPALIVE const char* mustrolan_text(const char* name) {
  const auto k = text_nach_name(name ? name : "");
  return k ? text(*k).c_str() : "";
}

// The table of the controls and settings, with the page's texts, as JSON
// (see bedienelemente_json in signal/bedienelemente.h).
EMSCRIPTEN_KEEPALIVE const char* mr_bedienelemente() {
  Programm& p = programm();
  p.text = bedienelemente_json();
  return p.text.c_str();
}

// The high-contrast scheme on (an != 0) or off, as the desktop's --kontrast
// sets it: on the raster surface and on the device operations of the smooth
// path; after a switch the next redraw paints everything.
EMSCRIPTEN_KEEPALIVE void mr_kontrast(int an) {
  Programm& p = programm();
  if (p.fl.hoher_kontrast == (an != 0)) return;
  p.fl.hoher_kontrast = p.befehle.hoher_kontrast = an != 0;
  p.stand.vergessen();
  p.befehle_aktuell = false;
}
EMSCRIPTEN_KEEPALIVE int mr_kontrast_an() { return programm().fl.hoher_kontrast ? 1 : 0; }

}  // extern "C"

// The module's state for the page's other exports (zugang_seite.cpp).
const Zustand& seitenzustand() { return programm().z; }
