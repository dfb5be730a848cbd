/*
 * Looks up glyphs in the generated table ordered by code point and reads single pixels from their
 * row words. Separately, it decodes UTF-8 into code points, putting U+FFFD in place of each byte
 * that begins no valid sequence.
 */
#include "display/flaeche/glyphen.h"

#include <algorithm>
#include <iterator>

namespace {
#include "glyphen_13.inc"  // GLYPHEN_OBERLAENGE, GLYPHEN (by code point), GLYPHENZEILEN
}  // namespace

int glyphen_oberlaenge() { return GLYPHEN_OBERLAENGE; }

const Glyphe* glyphe(char32_t c) {
  // The binary search relies on GLYPHEN being sorted by zeichen; a character the table lacks
  // yields nullptr.
  const auto it = std::lower_bound(std::begin(GLYPHEN), std::end(GLYPHEN), c,
                                   [](const Glyphe& g, char32_t z) { return g.zeichen < z; });
  return it != std::end(GLYPHEN) && it->zeichen == c ? &*it : nullptr;
}

// Each row is a 32-bit word, its leftmost pixel in the highest bit.
bool glyphenpunkt(const Glyphe& g, int x, int y) {
  // x = 0 tests bit 31, so one row word holds at most 32 columns.
  return (GLYPHENZEILEN[g.anfang + y] >> (31 - x)) & 1u;
}

std::vector<char32_t> zeichen_aus_utf8(std::string_view text) {
  std::vector<char32_t> aus;
  aus.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    // The lead byte sets the count of continuation bytes: 110xxxxx gives 1, 1110xxxx 2, 11110xxx
    // 3; a stray continuation byte or 0xF8 and above gives −1.
    const int folge = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    char32_t c = folge == 0 ? b : folge == 1 ? b & 0x1fu : folge == 2 ? b & 0x0fu : b & 0x07u;
    // A sequence cut off by the end of the text is invalid.
    bool gut = folge >= 0 && i + static_cast<std::size_t>(folge) < text.size();
    for (int k = 1; gut && k <= folge; ++k) {
      const auto f = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      gut = (f >> 6) == 2;
      c = (c << 6) | (f & 0x3fu);
    }
    static constexpr char32_t KLEINSTER[] = {0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms (C0 80 decodes to 0, below 0x80), values above U+10FFFF and
    // surrogates. When folge is −1, gut is false, so KLEINSTER is never indexed with it.
    if (gut && (c < KLEINSTER[folge] || c > 0x10ffff || (c >= 0xd800 && c < 0xe000))) gut = false;
    aus.push_back(gut ? c : U'\ufffd');
    // An invalid sequence consumes one byte only, so decoding resumes at the next byte.
    i += gut ? static_cast<std::size_t>(folge) + 1 : 1;
  }
  return aus;
}
