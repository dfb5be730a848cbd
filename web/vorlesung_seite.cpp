// The lecture tools the page shares with the window's context menu: the
// phases typed in degrees, read by the settings' grammar as --phasen reads
// them, and the sound's slow-down, with the sound and its WAV file at that
// factor as F8 plays and `--klang --verlangsamung N` writes them.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <string>
#include <vector>

#include "signal/einstellungen.h"
#include "signal/json_text.h"
#include "signal/klang.h"
#include "signal/schreibweise.h"
#include "web/programm.h"

namespace {

struct Vorlesung {
  std::string text;  // a text or the WAV file handed out; valid until the next call
  std::vector<std::int16_t> proben;
};

Vorlesung& vorlesung() {
  static Vorlesung v;
  return v;
}

const char* behalten(std::string s) {
  vorlesung().text = std::move(s);
  return vorlesung().text.c_str();
}

// Reads a value of a setting typed on the page, under the option's name as
// its error line gives it; "" where it reads.
std::string lesen(Einstellung art, const char* wert, Einstellungen& e) {
  const Einstellungsart& a = einstellungsart(art);
  return wert_lesen(art, wert ? wert : "", e, a.option).value_or("");
}

}  // namespace

extern "C" {

// The phases as the page's entry takes them ("90,90"): set in the module's
// state as --phasen sets them (the others stay), or nothing changed and
// --phasen's error line returned. "" when they were set.
EMSCRIPTEN_KEEPALIVE const char* mr_phasen_setzen(const char* text) {
  Einstellungen e;
  std::string fehler = lesen(Einstellung::phasen, text, e);
  if (fehler.empty()) {
    Programm& p = programm();
    e.phasen_anwenden(p.z);
    p.befehle_aktuell = false;
  }
  return behalten(std::move(fehler));
}

// The phases the module holds, as the entry shows them: "7,8,9".
EMSCRIPTEN_KEEPALIVE const char* mr_phasen_text() {
  return behalten(phasen_text(programm().z, Phasenform::kurz));
}

// The slow-down: set from its text (as --verlangsamung reads it; "" when
// set, else the error line), read back, and the menu's choices as JSON.
EMSCRIPTEN_KEEPALIVE const char* mr_verlangsamung_setzen(const char* text) {
  Einstellungen e;
  std::string fehler = lesen(Einstellung::verlangsamung, text, e);
  if (fehler.empty()) programm().verlangsamung = *e.verlangsamung;
  return behalten(std::move(fehler));
}
EMSCRIPTEN_KEEPALIVE int mr_verlangsamung() { return programm().verlangsamung; }
// The slow-down an address names (verlangsamung=N, as --verlangsamung), set;
// an address without it, or with a wrong one, gives the start value, as every
// other key of the address. Returns the factor in force.
EMSCRIPTEN_KEEPALIVE int mr_adresse_verlangsamung(const char* adresse) {
  programm().verlangsamung =
      adresse_lesen(adresse ? adresse : "").einstellungen.verlangsamung.value_or(VERLANGSAMUNG_STANDARD);
  return programm().verlangsamung;
}
EMSCRIPTEN_KEEPALIVE const char* mr_verlangsamungen() {
  std::string s = "[";
  for (int f : KLANG_VERLANGSAMUNGEN) s += (s.size() > 1 ? "," : "") + std::to_string(f);
  return behalten(s + "]");
}

// The sound at the slow-down: its samples (mr_klang_langsam_daten holds
// them, 16 bits, KLANG_ABTASTRATE a second) and its WAV file
// (mr_vorlesung_bytes), each returning how many samples or bytes.
EMSCRIPTEN_KEEPALIVE int mr_klang_langsam() {
  vorlesung().proben = klang(programm().z, programm().verlangsamung);
  return static_cast<int>(vorlesung().proben.size());
}
EMSCRIPTEN_KEEPALIVE const std::int16_t* mr_klang_langsam_daten() { return vorlesung().proben.data(); }
EMSCRIPTEN_KEEPALIVE int mr_klang_langsam_wav() {
  vorlesung().text = klang_wav(programm().z, programm().verlangsamung);
  return static_cast<int>(vorlesung().text.size());
}
EMSCRIPTEN_KEEPALIVE const char* mr_vorlesung_bytes() { return vorlesung().text.data(); }

}  // extern "C"
