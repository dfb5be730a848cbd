#include "ui/fenster/zoomstil.h"

#include <cmath>

int Zoomstil::pixelMetric(PixelMetric metrik, const QStyleOption* option, const QWidget* widget) const {
  const int wert = Programmstil::pixelMetric(metrik, option, widget);
  return static_cast<int>(std::nearbyint(wert * faktor_));
}
