#pragma once
#include <random>
#include <string>

#include "signal/zustand.h"

// Rebuilds the component table for the signal kind in force and clears the
// input's two time series. Leaves the phases alone.
void komponenten_setzen(Zustand& z);

// The program's pseudo-random generator, seeded once at program start.
using Zufallsgenerator = std::mt19937;
Zufallsgenerator zufallsgenerator_aus_uhr();

// Draws new phases phi[1 … 10]: whole degrees 0 … 179, uniformly, in radians.
void zufalls_phasen(Zustand& z, Zufallsgenerator& gen);

// A phase of d whole degrees, exactly as zufalls_phasen stores it.
Real phase_aus_grad(int d);
// The whole degrees of a phase, the nearest to phi · 180 / π.
int grad_aus_phase(Real phi);
