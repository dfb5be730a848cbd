#pragma once
#include <functional>

#include "signal/zustand.h"

// Derives everything the plots show from the settings and the phases: the
// component table, the three time series, the line tables and the extremes.
// While the helper threads compute the cosine terms, the calling thread runs
// waehrenddessen (if given) on the state, which it can only read: everything
// but the three series and the extremes, which are set only afterwards, e.g.
// to draw the spectra.
void berechnen(Zustand& z, const std::function<void(const Zustand&)>& waehrenddessen = {});
