#pragma once
#include <cmath>
#include <cstdint>

#include "signal/real.h"

// Nearest integer, halves to the even neighbour: the rounding of every pixel
// rule, from the surfaces' device pixels up to the panels' positions.
inline std::int32_t runden(Real v) { return static_cast<std::int32_t>(std::nearbyint(v)); }
