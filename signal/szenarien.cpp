#include "signal/szenarien.h"

#include <array>

#include "signal/texte/vorlesung.h"

namespace {

// A row of the table: a scenario with its texts by their keys.
struct Zeile {
  const char* name;
  VorlesungsText titel;
  VorlesungsText satz;
  Signalart signal;
  int fein_position, fsperr_position, tmax_index;
  std::vector<int> phasen_grad;
};

constexpr Signalart EINE = Signalart::eine_frequenz, RECHTECK = Signalart::rechteck_band,
                    DREIECK = Signalart::dreieck_band;

// Phase 0 everywhere, so the same scenario always gives the same picture.
const std::vector<int> NULLPHASE{0};
const std::vector<int> NULLPHASEN(10, 0);
const std::vector<int> SINUSPHASEN{90, 90};

// CB_tmax indices.
constexpr int TS_20 = tmax_index(20), TS_40 = tmax_index(40), TS_60 = tmax_index(60);

const std::array<Zeile, 10> SZENARIEN{{
    {"kein-aliasing", VorlesungsText::szenario_kein_aliasing, VorlesungsText::szenario_kein_aliasing_satz,
     EINE, 2, 50, TS_40, NULLPHASE},
    {"knapp-unter", VorlesungsText::szenario_knapp_unter, VorlesungsText::szenario_knapp_unter_satz,
     EINE, 9, 50, TS_40, NULLPHASE},
    {"fs-halbe", VorlesungsText::szenario_fs_halbe, VorlesungsText::szenario_fs_halbe_satz,
     EINE, 10, 50, TS_20, NULLPHASE},
    {"aliasing", VorlesungsText::szenario_aliasing, VorlesungsText::szenario_aliasing_satz,
     EINE, 12, 50, TS_40, NULLPHASE},
    {"band", VorlesungsText::szenario_band, VorlesungsText::szenario_band_satz,
     RECHTECK, 8, 50, TS_60, NULLPHASEN},
    {"band-aliasing", VorlesungsText::szenario_band_aliasing, VorlesungsText::szenario_band_aliasing_satz,
     RECHTECK, 14, 50, TS_40, NULLPHASEN},
    {"grenze-tief", VorlesungsText::szenario_grenze_tief, VorlesungsText::szenario_grenze_tief_satz,
     RECHTECK, 8, 20, TS_60, NULLPHASEN},
    {"grenze-hoch", VorlesungsText::szenario_grenze_hoch, VorlesungsText::szenario_grenze_hoch_satz,
     EINE, 4, 80, TS_20, NULLPHASE},
    {"dreieckband", VorlesungsText::szenario_dreieckband, VorlesungsText::szenario_dreieckband_satz,
     DREIECK, 8, 50, TS_60, NULLPHASEN},
    // A sine, cos(ωt + 90°), sampled at f_s/2 only at its zero crossings. The
    // image line carries phi[2] in the reconstruction, so it is set as well.
    {"sinus-fs-halbe", VorlesungsText::szenario_sinus_fs_halbe, VorlesungsText::szenario_sinus_fs_halbe_satz,
     EINE, 10, 50, TS_20, SINUSPHASEN},
}};

}  // namespace

std::span<const Szenario> szenarien() {
  // Filled on the first call, which any thread may make; the texts are
  // written anew in place when the language has changed since, so a scenario
  // a caller holds stays valid.
  static Sprache texte_in = sprache();
  static std::array<Szenario, SZENARIEN.size()> liste = [] {
    std::array<Szenario, SZENARIEN.size()> a;
    for (std::size_t i = 0; i < a.size(); ++i) {
      const Zeile& z = SZENARIEN[i];
      a[i] = {z.name, text(z.titel), text(z.satz), z.signal, z.fein_position, z.fsperr_position, z.tmax_index,
              z.phasen_grad};
    }
    return a;
  }();
  if (texte_in != sprache()) {
    texte_in = sprache();
    for (std::size_t i = 0; i < liste.size(); ++i) {
      liste[i].titel = text(SZENARIEN[i].titel);
      liste[i].satz = text(SZENARIEN[i].satz);
    }
  }
  return liste;
}

const Szenario* szenario_finden(std::string_view name) {
  for (const Szenario& s : szenarien())
    if (name == s.name) return &s;
  return nullptr;
}

Einstellungen szenario_einstellungen(const Szenario& s) {
  Einstellungen e;
  e.signal = s.signal;
  e.fein_position = s.fein_position;
  e.fsperr_position = s.fsperr_position;
  e.tmax_index = s.tmax_index;
  e.phasen_grad = s.phasen_grad;
  return e;
}

void szenario_unterlegen(Einstellungen& e, const Szenario& s) { e.ergaenzen(szenario_einstellungen(s)); }

// The same setters the window and the command line go through.
void szenario_anwenden(Zustand& z, const Szenario& s) { szenario_einstellungen(s).anwenden(z); }
