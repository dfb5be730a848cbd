#pragma once

using Real = long double;  // 80-bit extended precision on x86-64

inline constexpr Real ZWEI_PI = 6.283185307179586477L;
inline constexpr Real PI = 3.14159265358979323846264338327950288L;
