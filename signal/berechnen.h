#pragma once
#include "signal/zustand.h"

// Derives everything the plots show from the settings and the phases: the
// component table, the three time series, the line tables and the extremes.
void berechnen(Zustand& z);
