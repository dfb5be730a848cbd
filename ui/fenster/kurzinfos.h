#pragma once
#include <QString>

#include "signal/zustand.h"

class Bedienfeld;

// Gives every control its tooltip from the control table
// (signal/bedienelemente.h); B_phi's names the phases of the state.
void kurzinfos_setzen(const Bedienfeld& f, const Zustand& z);

// The tooltip of B_phi: what it does and the phases in force, in whole
// degrees and as the --phasen argument that sets them again.
QString b_phi_kurzinfo(const Zustand& z);
