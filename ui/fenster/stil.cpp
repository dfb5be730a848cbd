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

int Programmstil::pixelMetric(PixelMetric metrik, const QStyleOption* option, const QWidget* widget) const {
  if (metrik == PM_Listenknopf) return 17;
  if (metrik == PM_Listenrand) return 3;
  return QProxyStyle::pixelMetric(metrik, option, widget);
}

// A list box that cannot be typed into: the button takes PM_Listenknopf at
// the right edge; the text field begins PM_Listenrand from the left edge and
// ends one pixel (times the zoom) before the button. Its height stays
// Fusion's.
QRect Programmstil::subControlRect(ComplexControl element, const QStyleOptionComplex* option,
                                   SubControl teil, const QWidget* widget) const {
  QRect r = QProxyStyle::subControlRect(element, option, teil, widget);
  const auto* liste = qstyleoption_cast<const QStyleOptionComboBox*>(option);
  if (element != CC_ComboBox || !liste || liste->editable ||
      (teil != SC_ComboBoxArrow && teil != SC_ComboBoxEditField))
    return r;
  const QRect box = option->rect;
  const int knopf = pixelMetric(PM_Listenknopf, option, widget);
  const int rand = pixelMetric(PM_Listenrand, option, widget);
  const int frei = (rand + 2) / 3;  // one pixel at factor 1, scaled with the margin
  if (teil == SC_ComboBoxArrow) {
    r.setLeft(box.right() + 1 - knopf);
    r.setRight(box.right());
  } else {
    const bool gedrueckt = liste->state & (State_Sunken | State_On);  // Fusion moves the text by one
    r.setLeft(box.left() + rand + (gedrueckt ? 1 : 0));
    r.setRight(box.right() - knopf - frei + (gedrueckt ? 1 : 0));
  }
  return visualRect(option->direction, box, r);
}
