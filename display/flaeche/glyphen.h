#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

// The plots' face at factor 1: the designed 13-pixel strike of "MS Sans
// Serif", whose glyph bitmaps the build reads out of the font
// (scripts/glyphen_ableiten.py). Drawing from them needs no font engine, so
// the text has the same pixels wherever the program is compiled.

struct Glyphe {
  char32_t zeichen;
  std::int8_t vorschub;       // from this glyph's origin to the next one's
  std::int8_t links, oben;    // the bitmap's top left corner: right of and above the origin
  std::int8_t breite, hoehe;  // of the bitmap
  std::uint16_t anfang;       // its first row in the table of rows
};

// The rows from the top of the character cell to the baseline.
int glyphen_oberlaenge();

// The glyph of c, or nullptr where the strike has none.
const Glyphe* glyphe(char32_t c);

// Whether the pixel (x, y) of g's bitmap (0 ≤ x < breite, 0 ≤ y < hoehe) is set.
bool glyphenpunkt(const Glyphe& g, int x, int y);

// The code points of a UTF-8 text; a byte that begins no valid sequence
// stands for U+FFFD.
std::vector<char32_t> zeichen_aus_utf8(std::string_view text);
