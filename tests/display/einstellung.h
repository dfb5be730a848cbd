#pragma once
// A setting of the controls for the picture tests, and the redraw it gives.
#include <ostream>
#include <vector>

#include "display/flaeche/rasterflaeche.h"
#include "display/ablauf/zeichnen.h"
#include "signal/einstellungen.h"
#include "signal/farbschema.h"

struct Einstellung {
  const char* name;
  Signalart art;
  int fein, fsperr, tmax;  // control positions: SB_fein, SB_fsperr, CB_tmax index
  bool schwarz;
  std::vector<int> grad;     // phases phi[1 …] in whole degrees
  bool vorher_band = false;  // a band was drawn on the same surface before
};

inline void PrintTo(const Einstellung& e, std::ostream* os) { *os << e.name; }

// Sets the state as the controls would (phases from d · π / 180) and redraws
// on the surface, after a band first where the setting asks for one.
inline void einstellen_und_zeichnen(const Einstellung& e, Zustand& z, Rasterflaeche& fl) {
  constexpr long double PI_L = 3.14159265358979323846264338327950288L;
  if (e.vorher_band) {
    signalart_setzen(z, Signalart::rechteck_band);
    f_ein_setzen(z, 16);
    zeichnen(z, fl);
  }
  signalart_setzen(z, e.art);
  f_ein_setzen(z, e.fein);
  f_sperr_setzen(z, e.fsperr);
  t_max_setzen(z, e.tmax);
  for (std::size_t j = 0; j < e.grad.size(); ++j) z.phi[static_cast<int>(j) + 1] = e.grad[j] * PI_L / 180;
  farbschema_setzen(z, !e.schwarz);
  fl.schriftfarbe = z.farbe_vordergrund;
  zeichnen(z, fl);
}
