#pragma once
#include <string>

#include "signal/zustand.h"

// What a screen reader hears of the scroll bars of f ein and f sperr, for the
// window and the page alike. After a step by hand: the new value first, then
// what the plots show. Of a sweep: one notice when it starts (what sweeps,
// how fast), one for each change of pace, one when it stops (the value
// reached and what the plots show then), and nothing for the steps between,
// so that speech never falls behind.

enum class Durchlaufregler { fein, fsperr };

std::string durchlauf_ansage_start(Durchlaufregler regler, int takt);
std::string durchlauf_ansage_tempo(int takt);
std::string durchlauf_ansage_stopp(const Zustand& z, Durchlaufregler regler);

// After the scroll bar moved by hand: "f ein 60 Kilohertz: Ausgangsspektrum: …".
std::string regler_ansage(const Zustand& z, Durchlaufregler regler);
