#include "ui/fenster/stil.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

Programmstil::Programmstil() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

// A focused scroll bar gets an outline and a thumb in the highlight colour
// (Fusion outlines a focused push button or list in that colour too).
void Programmstil::drawComplexControl(ComplexControl element, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const {
  QProxyStyle::drawComplexControl(element, option, painter, widget);
  if (element != CC_ScrollBar || !(option->state & State_HasFocus)) return;
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, false);
  painter->setBrush(Qt::NoBrush);
  const int b = linienbreite();
  if (b == 1) {
    painter->setPen(QPen(option->palette.color(QPalette::Highlight), 1));
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
  } else {
    painter->setPen(QPen(option->palette.color(QPalette::Highlight), b, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    const qreal h = b / 2.0;
    painter->drawRect(QRectF(option->rect).adjusted(h, h, -h, -h));
  }
  const QRect daumen = subControlRect(CC_ScrollBar, option, SC_ScrollBarSlider, widget);
  painter->fillRect(daumen.adjusted(2 * b, 2 * b, -2 * b, -2 * b), option->palette.color(QPalette::Highlight));
  painter->restore();
}
