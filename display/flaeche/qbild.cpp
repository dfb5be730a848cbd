/*
 * Wraps the bitmap's own pixel memory in a QImage, copying nothing.
 */
#include "display/flaeche/qbild.h"

QImage qbild(const Bild& b) {
  // Stride is in bytes: zeilenlaenge counts 32-bit pixels of four bytes each.
  return QImage(reinterpret_cast<const uchar*>(b.pixeldaten()), b.breite(), b.hoehe(),
                static_cast<qsizetype>(b.zeilenlaenge() * 4), QImage::Format_RGB32);
}
