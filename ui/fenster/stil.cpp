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
  // Like every focus mark, only where the window shows them (see TForm1::showEvent).
  if (element != CC_ScrollBar || !(option->state & State_HasFocus) || !(option->state & State_KeyboardFocusChange))
    return;
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, false);
  painter->setBrush(Qt::NoBrush);
  painter->setPen(QPen(option->palette.color(QPalette::Highlight), 1));
  painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
  const QRect daumen = subControlRect(CC_ScrollBar, option, SC_ScrollBarSlider, widget);
  painter->fillRect(daumen.adjusted(2, 2, -2, -2), option->palette.color(QPalette::Highlight));
  painter->restore();
}
