#pragma once
#include <string>

#include "signal/zustand.h"

// What a screen reader hears of a sweep, for the window and the page alike:
// one notice when it starts (what sweeps, how fast), one for each change of
// pace, one when it stops (the value reached and what the plots show then),
// and nothing for the steps between, so that speech never falls behind.

enum class Durchlaufregler { fein, fsperr };

std::string durchlauf_ansage_start(Durchlaufregler regler, int takt);
std::string durchlauf_ansage_tempo(int takt);
std::string durchlauf_ansage_stopp(const Zustand& z, Durchlaufregler regler);
