/*
 * Encodes pixel words as an uncompressed BMP file. bmp_dateigroesse checks the arguments and sizes
 * the file, and bmp_kopf writes both headers little-endian with that size. bmp_zeile turns one row
 * into blue, green, red (and a zero byte) with zero padding. bmp_kodieren copies the headers, then
 * the rows, bottom row first, since the height is written positive.
 */
#include "display/flaeche/bmp_format.h"

#include <algorithm>
#include <limits>

namespace {

// Little-endian, low byte first: 0x1234 becomes the bytes 34 12.
void u16(std::uint8_t*& p, std::uint16_t v) {
  *p++ = static_cast<std::uint8_t>(v & 0xff);
  *p++ = static_cast<std::uint8_t>(v >> 8);
}

void u32(std::uint8_t*& p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) *p++ = static_cast<std::uint8_t>((v >> (8 * i)) & 0xff);
}

}  // namespace

// Rounds the row's bits up to whole 32-bit words: width 3 at 24 bits gives (72 + 31) / 32 = 3
// words, 12 bytes, of which 9 are pixels and 3 padding.
long long bmp_zeilenlaenge(int breite, int bits) { return (static_cast<long long>(breite) * bits + 31) / 32 * 4; }

long long bmp_dateigroesse(int breite, int hoehe, int bits) {
  if (breite <= 0 || hoehe <= 0 || (bits != 24 && bits != 32)) return -1;
  // Computed in long long so the product cannot overflow int; 3 × 2 pixels at 24 bits gives 54 +
  // 12 × 2 = 78 bytes.
  const long long groesse = BMP_KOPF + bmp_zeilenlaenge(breite, bits) * hoehe;
  // Sizes that bfSize's 32 bits cannot hold are refused.
  if (groesse > std::numeric_limits<std::uint32_t>::max()) return -1;
  return groesse;
}

std::array<std::uint8_t, BMP_KOPF> bmp_kopf(int breite, int hoehe, int bits) {
  std::array<std::uint8_t, BMP_KOPF> kopf{};
  std::uint8_t* p = kopf.data();
  // BITMAPFILEHEADER
  *p++ = 'B';
  *p++ = 'M';
  u32(p, static_cast<std::uint32_t>(bmp_dateigroesse(breite, hoehe, bits)));  // bfSize
  u16(p, 0);                                                                   // bfReserved1
  u16(p, 0);                                                                   // bfReserved2
  u32(p, BMP_KOPF);                                                            // bfOffBits
  // BITMAPINFOHEADER
  u32(p, 40);                                                                         // biSize
  u32(p, static_cast<std::uint32_t>(breite));                                         // biWidth
  // A positive height stores rows bottom-up, which is why bmp_kodieren writes the top row last.
  u32(p, static_cast<std::uint32_t>(hoehe));                                          // biHeight > 0: bottom-up
  u16(p, 1);                                                                          // biPlanes
  u16(p, static_cast<std::uint16_t>(bits));                                           // biBitCount
  u32(p, 0);                                                                          // biCompression = BI_RGB
  u32(p, static_cast<std::uint32_t>(bmp_zeilenlaenge(breite, bits) * hoehe));         // biSizeImage
  u32(p, BMP_PIXEL_PRO_METER);                                                        // biXPelsPerMeter
  u32(p, BMP_PIXEL_PRO_METER);                                                        // biYPelsPerMeter
  u32(p, 0);                                                                          // biClrUsed
  u32(p, 0);                                                                          // biClrImportant
  return kopf;
}

void bmp_zeile(const std::uint32_t* pixel, int breite, int bits, std::uint8_t* ziel) {
  // 3 bytes per pixel at 24 bits, 4 at 32.
  const int schritt = bits / 8;
  std::uint8_t* z = ziel;
  for (int x = 0; x < breite; ++x, z += schritt) {
    const std::uint32_t c = pixel[x];
    z[0] = static_cast<std::uint8_t>(c);        // blue
    z[1] = static_cast<std::uint8_t>(c >> 8);   // green
    z[2] = static_cast<std::uint8_t>(c >> 16);  // red
    if (schritt == 4) z[3] = 0;
  }
  // Zeroes the padding after the last pixel up to the full row length, for example bytes 9–11 of a
  // 12-byte row.
  std::uint8_t* const ende = ziel + bmp_zeilenlaenge(breite, bits);
  for (; z < ende; ++z) *z = 0;
}

std::vector<std::uint8_t> bmp_kodieren(const std::uint32_t* pixel, int breite, int hoehe, std::ptrdiff_t zeilenabstand,
                                       int bits) {
  const long long groesse = bmp_dateigroesse(breite, hoehe, bits);
  // An empty vector is how refused arguments show.
  if (groesse < 0) return {};
  std::vector<std::uint8_t> datei(static_cast<std::size_t>(groesse));
  const auto kopf = bmp_kopf(breite, hoehe, bits);
  std::copy(kopf.begin(), kopf.end(), datei.begin());
  const auto zeile = static_cast<std::size_t>(bmp_zeilenlaenge(breite, bits));
  // File row y takes source row hoehe − 1 − y, so file row 0 holds the picture's bottom row.
  for (int y = 0; y < hoehe; ++y)
    bmp_zeile(pixel + (hoehe - 1 - y) * zeilenabstand, breite, bits, datei.data() + BMP_KOPF + y * zeile);
  return datei;
}
