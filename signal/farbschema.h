#pragma once
#include "signal/zustand.h"

// Sets the scheme variables to the white-background (weiss) or the
// black-background scheme. farbe_ein and the fixed colours never change.
void farbschema_setzen(Zustand& z, bool weiss);
