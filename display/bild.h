#pragma once
#include <QImage>

#include "display/rechteck.h"
#include "signal/farbe.h"

// A bitmap that owns its pixels. Every write outside it is clipped away.
class Bild {
 public:
  Bild(int breite, int hoehe);

  int breite() const { return bild_.width(); }
  int hoehe() const { return bild_.height(); }
  Rechteck flaeche() const { return {0, 0, breite(), hoehe()}; }

  void setze(int x, int y, Farbe c);
  Farbe pixel(int x, int y) const;
  // Fills the part of r that lies inside the bitmap.
  void fuellen(const Rechteck& r, Farbe c);

  const QImage& qimage() const { return bild_; }

 private:
  QImage bild_;  // 0xffRRGGBB per pixel
};
