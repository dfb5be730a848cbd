#pragma once
#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

#include "signal/zustand.h"

// How each control's position becomes a setting. The window's handlers and
// the command line both go through these, so they give identical states.

inline constexpr int FEIN_POS_MIN = 1, FEIN_POS_MAX = 16;
inline constexpr int FSPERR_POS_MIN = 1, FSPERR_POS_MAX = 80;

// How many times slower the sound plays (F8, --klang): 100 unless chosen.
inline constexpr int VERLANGSAMUNG_MIN = 10, VERLANGSAMUNG_MAX = 1000, VERLANGSAMUNG_STANDARD = 100;

// The time-range choices in sampling periods, by list index.
inline constexpr std::array<int, 8> TMAX_FAKTOREN{5, 10, 20, 40, 60, 80, 100, 120};

// The list index of a factor; in a constant expression a factor not in the
// list does not compile.
constexpr int tmax_index(int faktor) {
  for (std::size_t i = 0; i < TMAX_FAKTOREN.size(); ++i)
    if (TMAX_FAKTOREN[i] == faktor) return static_cast<int>(i);
  throw std::out_of_range("no such time-range factor");
}

// f_ein = position × 5000 Hz (an integer product stored as a real).
inline void f_ein_setzen(Zustand& z, int position) { z.f_ein = position * 5000; }

// f_sperr = (position + 0.5) × 1000 Hz, in the real type.
inline void f_sperr_setzen(Zustand& z, int position) { z.f_sperr = (position + 0.5L) * 1000; }

// t_max = T_s × the factor of list entry index.
inline void t_max_setzen(Zustand& z, int index) { z.t_max = z.T_s * TMAX_FAKTOREN.at(index); }

enum class Signalart { eine_frequenz = 0, rechteck_band = 1, dreieck_band = 2 };

// Exactly one signal-kind flag is true.
inline void signalart_setzen(Zustand& z, Signalart art) {
  z.eine_frequenz = art == Signalart::eine_frequenz;
  z.rechteck_band = art == Signalart::rechteck_band;
  z.dreieck_band = art == Signalart::dreieck_band;
}

// A setting as control positions, from the command line, a scenario or the
// page's address (written and read in signal/schreibweise); what is left out
// keeps the start-up default.
struct Einstellungen {
  std::optional<Signalart> signal;
  std::optional<int> fein_position;    // SB_fein, 1 … 16
  std::optional<int> fsperr_position;  // SB_fsperr, 1 … 80
  std::optional<int> tmax_index;       // CB_tmax, 0 … 7
  std::optional<std::vector<int>> phasen_grad;  // phi[1 …] in whole degrees
  bool schwarz = false;
  bool kontrast = false;  // the plots in the high-contrast scheme; the state keeps its colours
  std::optional<int> verlangsamung;  // the sound's slow-down, VERLANGSAMUNG_MIN … _MAX; not in the state

  // Sets the state the way the window's handlers would.
  void anwenden(Zustand& z) const;
  // Only the phases, which the window takes over from the state.
  void phasen_anwenden(Zustand& z) const;
  // Takes over what is set in andere and not here.
  void ergaenzen(const Einstellungen& andere);
};
