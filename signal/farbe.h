#pragma once
#include <cstdint>

// A 24-bit RGB colour.
struct Farbe {
  std::uint8_t r = 0, g = 0, b = 0;
  friend constexpr bool operator==(Farbe, Farbe) = default;
};

// Colours that no colour scheme changes.
inline constexpr Farbe FARBE_REKONSTRUIERT{0, 196, 0};   // output curve, Panel3
inline constexpr Farbe FARBE_SPIEGEL{255, 0, 0};         // image lines next to ±f_s
inline constexpr Farbe FARBE_SPERRBAND{192, 192, 192};   // stop-band shading
inline constexpr Farbe FARBE_UNTERDRUECKT{255, 255, 255};  // suppressed band lines
