#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// Standard uncompressed Windows BMP files, byte by byte: the 14-byte file
// header "BM", the 40-byte BITMAPINFOHEADER (one plane, BI_RGB, no colour
// table), then the pixel rows from the bottom row up, each padded with zero
// bytes to a multiple of 4. 24 bits: blue, green, red per pixel; 32 bits:
// blue, green, red and a zero byte (the unused fourth byte of BI_RGB). The
// pixels come as words 0x··RRGGBB, the top byte ignored.

// Offset of the pixel rows: the two headers.
constexpr int BMP_KOPF = 14 + 40;
// Horizontal and vertical resolution written into the header: 96 dots per
// inch, the resolution the window's layout assumes.
constexpr int BMP_PIXEL_PRO_METER = 3780;

// Bytes of one pixel row, padding included.
long long bmp_zeilenlaenge(int breite, int bits);
// Size of the whole file; -1 when the size does not fit the header's 32 bits
// or the arguments are out of range (no pixels, other than 24 or 32 bits).
long long bmp_dateigroesse(int breite, int hoehe, int bits);

// The two headers of a picture that bmp_dateigroesse accepts.
std::array<std::uint8_t, BMP_KOPF> bmp_kopf(int breite, int hoehe, int bits);

// One row of the file, bmp_zeilenlaenge(breite, bits) bytes at ziel, from
// breite pixels.
void bmp_zeile(const std::uint32_t* pixel, int breite, int bits, std::uint8_t* ziel);

// The whole file of hoehe rows of breite pixels, the top row first, each row
// zeilenabstand words after the one above; empty where bmp_dateigroesse
// refuses the size.
std::vector<std::uint8_t> bmp_kodieren(const std::uint32_t* pixel, int breite, int hoehe, std::ptrdiff_t zeilenabstand,
                                       int bits);
