// Writes befehle.js, the page's module with the codes of the operations that
// the core hands out (befehlsliste.h, geraetebefehle.h), so both sides read
// them from one place. A code without its name here stops the build (the
// switches below are compiled with -Werror=switch).
//
//   befehle_schreiben DATEI
#include <cstdio>

#include "web/befehlsliste.h"
#include "web/geraetebefehle.h"

namespace {

const char* name(Befehl b) {
  switch (b) {
    case Befehl::linie: return "LINIE";
    case Befehl::rechteck: return "RECHTECK";
    case Befehl::text: return "TEXT";
    case Befehl::beschneiden: return "BESCHNEIDEN";
    case Befehl::frei: return "FREI";
  }
  return nullptr;
}

const char* name(Geraetebefehl b) {
  switch (b) {
    case Geraetebefehl::feld: return "FELD";
    case Geraetebefehl::strich: return "STRICH";
    case Geraetebefehl::schrift: return "SCHRIFT";
    case Geraetebefehl::beschneiden: return "BESCHNEIDEN";
    case Geraetebefehl::frei: return "FREI";
  }
  return nullptr;
}

// The codes run from 1 without a gap.
template <class E>
void aufzaehlung(std::FILE* aus, const char* kommentar, const char* name_js, const char* laenge_js, int laenge) {
  std::fprintf(aus, "// %s\nexport const %s = Object.freeze({", kommentar, name_js);
  for (int code = 1; const char* wort = name(static_cast<E>(code)); ++code)
    std::fprintf(aus, "%s %s: %d", code > 1 ? "," : "", wort, code);
  std::fprintf(aus, " });\nexport const %s = %d;\n", laenge_js, laenge);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  std::FILE* aus = std::fopen(argv[1], "w");
  if (!aus) return 1;
  std::fprintf(aus, "// Written by web/befehle_schreiben.cpp from the core's operation codes.\n\n");
  aufzaehlung<Befehl>(aus, "The operations of mr_befehle, in designed pixels (web/befehlsliste.h).", "BEFEHL",
                      "BEFEHLSLAENGE", Befehlsliste::BEFEHLSLAENGE);
  std::fprintf(aus, "\n");
  aufzaehlung<Geraetebefehl>(aus, "The operations of mr_geraetebefehle, in device pixels (web/geraetebefehle.h).",
                             "GERAETEBEFEHL", "GERAETEBEFEHLSLAENGE", GERAETEBEFEHLSLAENGE);
  return std::fclose(aus) == 0 ? 0 : 1;
}
