/*
 * Scales every pixel metric of a fresh copy of the application's current style by the fixed zoom
 * factor, rounded to nearest.
 */
#include "ui/zoomstil.h"

#include <QApplication>
#include <QStyleFactory>
#include <cmath>

Zoomstil::Zoomstil(Real faktor)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), faktor_(faktor) {}

int Zoomstil::pixelMetric(PixelMetric metrik, const QStyleOption* option, const QWidget* widget) const {
  const int wert = QProxyStyle::pixelMetric(metrik, option, widget);
  return static_cast<int>(std::nearbyint(wert * faktor_));
}
