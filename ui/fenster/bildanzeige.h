#pragma once
#include <QImage>
#include <QPoint>
#include <QRect>
#include <memory>
#include <vector>

#include "display/flaeche/malerflaeche.h"
#include "display/flaeche/rasterflaeche.h"
#include "display/ablauf/neuzeichnen.h"
#include "signal/zustand.h"

class QPaintEvent;
class QWidget;

// The plots as the window shows them: the surface they are painted on (the
// exact raster at factor 1, a QPainter surface on an image of the device's
// size at any other), the partial repaint of what a change touched, and the
// copy of the picture to the screen. Designed rectangles become the window's
// rectangles here, at the window's zoom and offset, which the window sets.
class Bildanzeige {
 public:
  Bildanzeige(QWidget& fenster, Zustand& zustand, const Real& faktor, const QPoint& versatz);
  ~Bildanzeige();

  // Brings the picture on the surface up to date, painting only the parts
  // that changed; returns the designed rectangles that changed.
  std::vector<Rechteck> bild_erneuern();
  // Repaints the window where those rectangles lie, at once.
  void zeigen(const std::vector<Rechteck>& bereiche);
  // The window's paint event: the picture, and around it its colour.
  void malen(QPaintEvent* e);

  // The surface the plots were last painted on, and its picture, in device pixels.
  const Zeichenflaeche& flaeche() const;
  QImage bild() const;
  // Where the picture lies in the window.
  QRect bildrechteck() const;
  // The plots' scheme (the designed one or high contrast) and the colour of
  // their texts, on the surface in use and on any that follows.
  void darstellung_setzen(bool kontrast, Farbe schrift);

 private:
  bool flaeche_passend();
  Zeichenflaeche& malflaeche();  // the surface the picture is painted on
  QRect fensterrechteck(const Rechteck& r) const;
  qreal devicePixelRatioF() const;

  QWidget& fenster_;
  Zustand& z_;
  const Real& faktor_;    // the window's zoom
  const QPoint& versatz_;  // top left of the designed area in the window
  Rasterflaeche raster_;  // the surface at factor 1
  // At any other factor: the picture at the final resolution and its surface.
  QImage skalenbild_;
  std::unique_ptr<Malerflaeche> maler_;
  Zeichenstand stand_;  // what the last redraw painted on the surface
};
