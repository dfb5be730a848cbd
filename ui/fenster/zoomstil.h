#pragma once
#include "signal/zustand.h"
#include "ui/fenster/stil.h"

// The program's style with every measure (indicators, frames, margins,
// scroll-bar arrows) times the window's zoom factor, so the controls scale
// as a whole, not only their texts: arrows, marks and corner radii are drawn
// as on a screen of faktor times the resolution, focus frames and outlines
// faktor pixels wide.
class Zoomstil : public Programmstil {
 public:
  explicit Zoomstil(Real faktor) : faktor_(faktor) {}

  Real faktor() const { return faktor_; }

  int pixelMetric(PixelMetric metrik, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
  QRect subControlRect(ComplexControl element, const QStyleOptionComplex* option, SubControl teil,
                       const QWidget* widget = nullptr) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
  void drawComplexControl(ComplexControl element, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget = nullptr) const override;
  int linienbreite() const override;

 private:
  Real faktor_;
};
