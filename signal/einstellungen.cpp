/*
 * Applies a parsed setting to the state through the same setters the window's handlers use, and
 * merges two settings so that the receiving one wins wherever it has a value.
 */
#include "signal/einstellungen.h"

#include "signal/farbschema.h"
#include "signal/komponenten.h"

void Einstellungen::anwenden(Zustand& z) const {
  if (signal) signalart_setzen(z, *signal);
  if (fein_position) f_ein_setzen(z, *fein_position);
  if (fsperr_position) f_sperr_setzen(z, *fsperr_position);
  if (tmax_index) t_max_setzen(z, *tmax_index);
  phasen_anwenden(z);
  // Only switches to the black scheme; without schwarz the scheme already in z stays as it was.
  if (schwarz) farbschema_setzen(z, false);
}

void Einstellungen::phasen_anwenden(Zustand& z) const {
  if (!phasen_grad) return;
  // Entry j sets phi[j + 1], so a list of three degrees sets phi[1] to phi[3] and leaves the rest.
  for (std::size_t j = 0; j < phasen_grad->size(); ++j)
    z.phi[static_cast<int>(j) + 1] = phase_aus_grad((*phasen_grad)[j]);
}

void Einstellungen::ergaenzen(const Einstellungen& andere) {
  if (!signal) signal = andere.signal;
  if (!fein_position) fein_position = andere.fein_position;
  if (!fsperr_position) fsperr_position = andere.fsperr_position;
  if (!tmax_index) tmax_index = andere.tmax_index;
  if (!phasen_grad) phasen_grad = andere.phasen_grad;
  schwarz = schwarz || andere.schwarz;
  kontrast = kontrast || andere.kontrast;
  if (!verlangsamung) verlangsamung = andere.verlangsamung;
}
