#include "signal/szenarien.h"

#include <array>

#include "signal/schreibweise.h"

namespace {

constexpr Signalart EINE = Signalart::eine_frequenz, RECHTECK = Signalart::rechteck_band,
                    DREIECK = Signalart::dreieck_band;

// Phase 0 everywhere, so the same scenario always gives the same picture.
const std::vector<int> NULLPHASE{0};
const std::vector<int> NULLPHASEN(10, 0);

// CB_tmax indices.
constexpr int TS_20 = tmax_index(20), TS_40 = tmax_index(40), TS_60 = tmax_index(60);

const std::array<Szenario, 9> SZENARIEN{{
    {"kein-aliasing", "Kein Aliasing",
     "Eine Frequenz weit unter f_s/2: der Tiefpass lässt nur die Basisbandlinien durch, und das "
     "Ausgangssignal gleicht dem Eingangssignal.",
     EINE, 2, 50, TS_40, NULLPHASE},
    {"knapp-unter", "Knapp unter f_s/2",
     "Bei 45 kHz, knapp unter f_s/2, bilden die Abtastwerte eine Schwebung, und doch gewinnt der ideale "
     "Tiefpass das Signal genau zurück.",
     EINE, 9, 50, TS_40, NULLPHASE},
    {"fs-halbe", "Genau f_s/2",
     "Bei genau f_s/2 = 50 kHz fällt die Spiegellinie auf die Signallinie, der Tiefpass lässt beide "
     "durch, und das Ausgangssignal hat die doppelte Amplitude.",
     EINE, 10, 50, TS_20, NULLPHASE},
    {"aliasing", "Aliasing bei 60 kHz",
     "Bei 60 kHz liegt die Spiegellinie bei f_s \u2212 f_ein = 40 kHz im Durchlassbereich, die "
     "Signallinie nicht, und heraus kommt ein Signal mit 40 kHz.",
     EINE, 12, 50, TS_40, NULLPHASE},
    {"band", "Band ohne Überlappung",
     "Ein Band bis 40 kHz: alle Spiegellinien liegen oberhalb von f_sperr, und der Tiefpass gibt das "
     "Band unverfälscht wieder.",
     RECHTECK, 8, 50, TS_60, NULLPHASEN},
    {"band-aliasing", "Band über f_s/2",
     "Ein Band bis 70 kHz reicht über f_s/2 hinaus: die oberen Komponenten sperrt der Tiefpass, ihre "
     "Spiegellinien fallen ins Basisband und verfälschen das Ausgangssignal.",
     RECHTECK, 14, 50, TS_40, NULLPHASEN},
    {"grenze-tief", "Grenzfrequenz zu tief",
     "Die Grenzfrequenz liegt mitten im Band: der Tiefpass sperrt die oberen Basisbandlinien, und dem "
     "Ausgangssignal fehlen diese Anteile.",
     RECHTECK, 8, 20, TS_60, NULLPHASEN},
    {"grenze-hoch", "Grenzfrequenz zu hoch",
     "Die Grenzfrequenz liegt über f_s \u2212 f_ein: neben der Signallinie bei 20 kHz passiert auch die "
     "Spiegellinie bei 80 kHz den Tiefpass, und dem Ausgangssignal ist eine fremde Frequenz beigemischt.",
     EINE, 4, 80, TS_20, NULLPHASE},
    {"dreieckband", "Dreieckband",
     "Im Dreieckband wachsen die Amplituden mit der Frequenz, neben f_s erscheint das Dreieck gespiegelt, "
     "und der Tiefpass gibt nur das Band selbst wieder.",
     DREIECK, 8, 50, TS_60, NULLPHASEN},
}};

}  // namespace

std::span<const Szenario> szenarien() { return SZENARIEN; }

const Szenario* szenario_finden(std::string_view name) {
  for (const Szenario& s : SZENARIEN)
    if (name == s.name) return &s;
  return nullptr;
}

std::string szenario_optionen(const Szenario& s) { return optionen_schreiben(szenario_einstellungen(s)); }

Einstellungen szenario_einstellungen(const Szenario& s) {
  Einstellungen e;
  e.signal = s.signal;
  e.fein_position = s.fein_position;
  e.fsperr_position = s.fsperr_position;
  e.tmax_index = s.tmax_index;
  e.phasen_grad = s.phasen_grad;
  return e;
}

// The same setters the window and the command line go through.
void szenario_anwenden(Zustand& z, const Szenario& s) { szenario_einstellungen(s).anwenden(z); }
