#pragma once
#include <string>

#include "signal/zustand.h"

// The computed state as a JSON object. Reals carry 21 significant digits, so
// an 80-bit value survives the trip. Where lines of spektrum_pam fall onto
// each other (f_ein = f_s/2), a last key "zusammenfallend" lists each group:
// its entries j of spektrum_pam, its frequency, and amplitude and phase (in
// radians) of the lines' sum.
std::string daten_json(const Zustand& z);
