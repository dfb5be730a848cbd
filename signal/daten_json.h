#pragma once
#include <string>

#include "signal/zustand.h"

// The computed state as a JSON object. Reals carry 21 significant digits, so
// an 80-bit value survives the trip.
std::string daten_json(const Zustand& z);
