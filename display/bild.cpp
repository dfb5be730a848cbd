/*
 * Wraps a white-filled 32-bit QImage as a bitmap; setze and fuellen drop or clip anything outside
 * it and write straight into scan lines, while pixel reads back through QImage.
 */
#include "display/bild.h"

#include <algorithm>

namespace {
QRgb rgb(Farbe c) { return qRgb(c.r, c.g, c.b); }
}  // namespace

Bild::Bild(int breite, int hoehe) : bild_(breite, hoehe, QImage::Format_RGB32) {
  bild_.fill(Qt::white);
}

void Bild::setze(int x, int y, Farbe c) {
  if (x < 0 || y < 0 || x >= breite() || y >= hoehe()) return;
  // Format_RGB32 holds one QRgb per pixel, so the scan line is indexed by x directly.
  reinterpret_cast<QRgb*>(bild_.scanLine(y))[x] = rgb(c);
}

Farbe Bild::pixel(int x, int y) const {
  const QRgb p = bild_.pixel(x, y);
  return {static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)),
          static_cast<std::uint8_t>(qBlue(p))};
}

void Bild::fuellen(const Rechteck& r, Farbe c) {
  const Rechteck s = r.schnitt(flaeche());
  if (s.leer()) return;
  const QRgb wert = rgb(c);
  for (int y = s.oben; y < s.unten; ++y) {
    QRgb* zeile = reinterpret_cast<QRgb*>(bild_.scanLine(y));
    std::fill(zeile + s.links, zeile + s.rechts, wert);
  }
}
