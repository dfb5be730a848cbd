#pragma once
#include <charconv>
#include <string>

#include "signal/real.h"

// x as text with "." as the decimal separator, whatever the C locale says:
// as printf's %f (fixed, stellen decimals) or %g (general, stellen
// significant digits) in the "C" locale.
std::string zahltext(Real x, std::chars_format art, int stellen);
