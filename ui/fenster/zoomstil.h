#pragma once
#include "signal/zustand.h"
#include "ui/fenster/stil.h"

// The program's style with every measure (indicators, frames, margins,
// scroll-bar arrows) times the window's zoom factor, so the controls scale
// as a whole, not only their texts.
class Zoomstil : public Programmstil {
 public:
  explicit Zoomstil(Real faktor) : faktor_(faktor) {}

  Real faktor() const { return faktor_; }

  int pixelMetric(PixelMetric metrik, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;

 private:
  Real faktor_;
};
