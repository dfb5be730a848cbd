#pragma once
#include <QString>

#include "signal/zustand.h"

class TForm1;

// Gives every control of the window a German tooltip saying what it does.
void kurzinfos_setzen(TForm1& f);

// The tooltip of B_phi: what it does and the phases in force, in whole
// degrees and as the --phasen argument that sets them again.
QString b_phi_kurzinfo(const Zustand& z);
