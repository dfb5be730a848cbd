#pragma once
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <memory>
#include <vector>

#include "display/flaeche/rechteck.h"
#include "display/flaeche/zeichenflaeche.h"
#include "signal/zustand.h"

class QPaintDevice;

// The surface at any scale, on any paint device (an image, a printer, a
// vector file): designed coordinates times the factor are the device's
// pixels. Lines become the device's own lines and paths, rectangles
// rectangles and texts text, all drawn at the final resolution. Curves and
// impulses (fein_…) lie where they lie exactly, not on designed pixels.
//
// Level and upright lines and all rectangles keep to whole device pixels, so
// they stay sharp at every factor: a designed edge e lies at the device edge
// round(e × factor), and a line w pixels wide is round(w × factor) pixels
// thick (at least 1) wherever it lies. Slanted lines and curves are smoothed
// strokes through the pixel centres, w × factor wide, each segment with
// square ends that cover the joints, like the square pen of the raster.
class Malerflaeche final : public Zeichenflaeche {
 public:
  Malerflaeche(QPaintDevice& geraet, Real faktor);
  Malerflaeche(std::unique_ptr<QImage> huelle, Real faktor);
  ~Malerflaeche() override;

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void TextOut(int x, int y, std::string_view text) override;
  void fein_bewegen(Feinpunkt p) override;
  void fein_linie(Feinpunkt p) override;
  void fein_rechteck(Feinpunkt a, Feinpunkt b) override;
  void beschneiden(std::optional<Rechteck> r) override;
  Rechteck textrahmen(int x, int y, std::string_view text) override;
  // On an image: a second surface on a second image over the same memory.
  std::unique_ptr<Zeichenflaeche> zweite() override;
  void anfangen() override;
  void abschliessen() override;

  Real faktor() const { return k_; }

  // Device pixel of the designed edge v: the rounded product.
  int kante(Real v) const;

 private:
  QPainter& maler();
  void zug_beenden();   // the polyline since the last MoveTo
  void pfad_malen();    // the strokes collected so far
  void band(Real links, Real oben, Real rechts, Real unten, bool waagrecht, Farbe c, int w);
  void feld(Real links, Real oben, Real rechts, Real unten, Farbe c);

  std::unique_ptr<QImage> huelle_;  // for a second surface: the image over another's memory
  QPaintDevice& geraet_;
  Real k_;
  QPainter maler_;
  QFont schrift_;
  int oberlaenge_ = 0;

  // Consecutive strokes of one pen are drawn in one go, as separate lines:
  // QPainter fills a long self-overlapping path many times slower than its
  // segments one by one.
  std::vector<QPointF> zug_;  // in designed pixels
  Farbe zug_farbe_{};
  int zug_breite_ = 1;
  std::vector<QLineF> pfad_;
  Farbe pfad_farbe_{};
  int pfad_breite_ = 1;
};
