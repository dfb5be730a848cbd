#pragma once
#include <cstdint>
#include <optional>

#include "signal/zustand.h"

// The results the 80-bit build gives at the rounding ties of two pixel rules
// (see skalierung.h), for a build whose Real is another type. The tables come
// from gleichstaende_schreiben, run in the 80-bit build.

// The column of sampling instant k for a t_max that the time-range control
// sets (T_s times a factor of TMAX_FAKTOREN), 0 ≤ k ≤ that factor; nothing
// for any other t_max or k.
std::optional<std::int32_t> geschriebene_abtastspalte(const Zustand& z, int k);

// The height of a line whose value v on span S lies on a half (within
// rounding error) that the settings give; nothing otherwise.
std::optional<std::int32_t> geschriebene_linienhoehe(int S, Real v);
