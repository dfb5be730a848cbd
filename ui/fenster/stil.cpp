/*
 * Draws the program's look as a proxy over Qt's Fusion style: a two-line focus ring for keyboard
 * focus, flat high-contrast drawing when the window carries KONTRAST_HELL, and its own measures
 * for non-editable list boxes. Each drawing override first asks kontrast_hell about the widget's
 * window. It then draws the contrast form itself or hands the work to Fusion, and afterwards adds
 * the focus ring where the keyboard moved the focus. Colours come by name from the
 * display/kontrast table through rolle, and ring and fokusring draw every border at
 * linienbreite().
 */
#include "ui/fenster/stil.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <string_view>

#include "display/kontrast.h"

namespace {

QColor qfarbe(Farbe f) { return QColor(f.r, f.g, f.b); }
// Picks a named colour role, such as "rand" or "knopf", from the light (hell) or dark table.
QColor rolle(bool hell, std::string_view name) { return qfarbe(seitenfarbe(hell, name)); }

// A triangle pointing in richtung (-1 left, +1 right, 0 down) in the middle of r.
void dreieck(QPainter* painter, const QRectF& r, int richtung, const QColor& farbe) {
  // a is a quarter of the shorter side. In a 16×16 box a is 4, so the down triangle is 8 wide and
  // 4 high, and a side triangle is 4 wide and 8 high.
  const qreal a = std::min(r.width(), r.height()) / 4;
  const QPointF m = r.center();
  QPainterPath p;
  if (richtung == 0) {
    p.moveTo(m.x() - a, m.y() - a / 2);
    p.lineTo(m.x() + a, m.y() - a / 2);
    p.lineTo(m.x(), m.y() + a / 2);
  } else {
    // The tip lies half of a toward richtung, and the base half of a the other way.
    p.moveTo(m.x() + richtung * a / 2, m.y());
    p.lineTo(m.x() - richtung * a / 2, m.y() - a);
    p.lineTo(m.x() - richtung * a / 2, m.y() + a);
  }
  p.closeSubpath();
  painter->fillPath(p, farbe);
}

}  // namespace

// QProxyStyle takes ownership of the Fusion style created here.
Programmstil::Programmstil() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

std::optional<bool> Programmstil::kontrast_hell(const QWidget* widget) {
  // No widget, or a window without the property, means the designed look; otherwise the property's
  // bool chooses the light or dark table.
  if (!widget) return std::nullopt;
  const QVariant v = widget->window()->property(KONTRAST_HELL);
  if (!v.isValid()) return std::nullopt;
  return v.toBool();
}

QColor Programmstil::fokusfarbe(const QWidget* widget) {
  if (const auto hell = kontrast_hell(widget)) return rolle(*hell, "fokus");
  return qfarbe(FOKUS_ENTWURF);
}

QColor Programmstil::fokusfarbe_aussen(const QWidget* widget) {
  if (const auto hell = kontrast_hell(widget)) return rolle(*hell, "grund");
  return qfarbe(FOKUS_ENTWURF_AUSSEN);
}

void Programmstil::fokusring(QPainter* painter, const QRect& r, const QWidget* widget) const {
  // The outer line takes the outermost b pixels and the ring the next b inside them. With b=1 on a
  // 20×20 rect, the outer line lies at pixels 0–19 and the ring at 1–18.
  const int b = linienbreite();
  ring(painter, r, fokusfarbe_aussen(widget));
  ring(painter, r.adjusted(b, b, -b, -b), fokusfarbe(widget));
}

// A radio button's focus ring goes round the whole item, its circle included.
QRect Programmstil::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const {
  if (element == SE_RadioButtonFocusRect) return option->rect;
  return QProxyStyle::subElementRect(element, option, widget);
}

void Programmstil::ring(QPainter* painter, const QRect& r, const QColor& farbe) const {
  painter->save();
  // Antialiasing is off so that the lines fall on whole pixels.
  painter->setRenderHint(QPainter::Antialiasing, false);
  painter->setBrush(Qt::NoBrush);
  const int b = linienbreite();
  // A one-pixel pen draws right of and below its rectangle, hence the rect shrunk by one. A wider
  // pen is centred on its path, hence the inset by half its width, which keeps the line inside r.
  if (b == 1) {
    painter->setPen(QPen(farbe, 1));
    painter->drawRect(r.adjusted(0, 0, -1, -1));
  } else {
    painter->setPen(QPen(farbe, b, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // For b=2 the path runs 1 px in from the edge of r, and the 2 px pen covers its two outermost
    // pixels.
    const qreal h = b / 2.0;
    painter->drawRect(QRectF(r).adjusted(h, h, -h, -h));
  }
  painter->restore();
}

void Programmstil::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
  // Like every focus mark, only where the window shows them (see TForm1::showEvent).
  const bool tastenfokus = (option->state & State_HasFocus) && (option->state & State_KeyboardFocusChange);
  if (element == PE_FrameFocusRect) {
    // Fusion's own focus rectangle is replaced by the ring; after a mouse focus change nothing is
    // drawn.
    if (option->state & State_KeyboardFocusChange) fokusring(painter, option->rect, widget);
    return;
  }
  const auto hell = kontrast_hell(widget);
  if (hell && (element == PE_PanelButtonCommand || element == PE_Frame || element == PE_FrameLineEdit ||
               element == PE_FrameGroupBox)) {
    // Button panels are filled with the table's button colour, while frames only get the border.
    if (element == PE_PanelButtonCommand) painter->fillRect(option->rect, rolle(*hell, "knopf"));
    ring(painter, option->rect, rolle(*hell, "rand"));
  } else if (hell && element == PE_IndicatorRadioButton) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    const qreal b = linienbreite();
    // Inset by half the pen width so that the circle's stroke stays inside the option rect.
    const QRectF r = QRectF(option->rect).adjusted(b / 2, b / 2, -b / 2, -b / 2);
    painter->setPen(QPen(rolle(*hell, "rand"), b));
    painter->setBrush(rolle(*hell, "grund"));
    painter->drawEllipse(r);
    if (option->state & State_On) {
      painter->setPen(Qt::NoPen);
      painter->setBrush(rolle(*hell, "schrift"));
      // The checked mark is the circle shrunk by a quarter on each side, which leaves half its
      // diameter.
      painter->drawEllipse(r.adjusted(r.width() / 4, r.height() / 4, -r.width() / 4, -r.height() / 4));
    }
    painter->restore();
  } else if (element == PE_IndicatorRadioButton && (option->state & State_HasFocus)) {
    // The circle as without the focus: the ring round the item shows it.
    QStyleOptionButton o;
    // The option is copied into a button option with its focus flag cleared, so Fusion draws no
    // focus mark of its own on the circle.
    o.QStyleOption::operator=(*option);
    o.state &= ~State_HasFocus;
    QProxyStyle::drawPrimitive(element, &o, painter, widget);
  } else {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }
  // A focused button or text box: the ring along its edge, on top of its frame.
  if (tastenfokus && (element == PE_PanelButtonCommand || element == PE_Frame)) fokusring(painter, option->rect, widget);
}

void Programmstil::rollbalken_kontrast(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget,
                                       bool hell) const {
  const int b = linienbreite();
  // The trough is filled and framed first. Then each arrow button gets a border and a triangle,
  // and last the thumb is filled, set in by b so that the trough shows around it.
  painter->fillRect(option->rect, rolle(hell, "spur"));
  ring(painter, option->rect, rolle(hell, "rand"));
  for (const auto& [teil, richtung] : {std::pair{SC_ScrollBarSubLine, -1}, std::pair{SC_ScrollBarAddLine, 1}}) {
    const QRect r = subControlRect(CC_ScrollBar, option, teil, widget);
    ring(painter, r, rolle(hell, "rand"));
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    dreieck(painter, r, richtung, rolle(hell, "daumen"));
    painter->restore();
  }
  const QRect daumen = subControlRect(CC_ScrollBar, option, SC_ScrollBarSlider, widget);
  painter->fillRect(daumen.adjusted(b, b, -b, -b), rolle(hell, "daumen"));
}

// A focused scroll bar gets the ring and a thumb in the ring's colour
// (Fusion draws nothing for the focus of a scroll bar).
void Programmstil::drawComplexControl(ComplexControl element, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const {
  const auto hell = kontrast_hell(widget);
  if (hell && element == CC_ScrollBar) {
    rollbalken_kontrast(option, painter, widget, *hell);
  } else if (hell && element == CC_ComboBox) {
    // The list box is drawn whole here and the function returns early, so the scroll-bar focus
    // step below never runs for it. Its focus ring goes round the text field only, through
    // PE_FrameFocusRect.
    painter->fillRect(option->rect, rolle(*hell, "knopf"));
    ring(painter, option->rect, rolle(*hell, "rand"));
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    dreieck(painter, subControlRect(CC_ComboBox, option, SC_ComboBoxArrow, widget), 0, rolle(*hell, "knopfschrift"));
    painter->restore();
    if ((option->state & State_HasFocus) && (option->state & State_KeyboardFocusChange)) {
      QStyleOptionFocusRect f;
      f.QStyleOption::operator=(*option);
      f.rect = subControlRect(CC_ComboBox, option, SC_ComboBoxEditField, widget);
      drawPrimitive(PE_FrameFocusRect, &f, painter, widget);
    }
    return;
  } else {
    QProxyStyle::drawComplexControl(element, option, painter, widget);
  }
  // Only a scroll bar with keyboard focus gets more: the ring and, outside high contrast, a thumb
  // filled in the focus colour, set in by two line widths so the thumb's own edge still shows.
  if (element != CC_ScrollBar || !(option->state & State_HasFocus) || !(option->state & State_KeyboardFocusChange))
    return;
  fokusring(painter, option->rect, widget);
  if (hell) return;  // the thumb already stands out from the trough
  const int b = linienbreite();
  const QRect daumen = subControlRect(CC_ScrollBar, option, SC_ScrollBarSlider, widget);
  painter->fillRect(daumen.adjusted(2 * b, 2 * b, -2 * b, -2 * b), fokusfarbe(widget));
}

int Programmstil::pixelMetric(PixelMetric metrik, const QStyleOption* option, const QWidget* widget) const {
  // 17 and 3 pixels at factor 1; every other metric is Fusion's.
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
  // Only the button and text field of a non-editable combo box change; editable ones, and every
  // other rect, keep Fusion's.
  if (element != CC_ComboBox || !liste || liste->editable ||
      (teil != SC_ComboBoxArrow && teil != SC_ComboBoxEditField))
    return r;
  const QRect box = option->rect;
  const int knopf = pixelMetric(PM_Listenknopf, option, widget);
  const int rand = pixelMetric(PM_Listenrand, option, widget);
  // With rand 3 this gives 1, and with rand 6 at a doubled zoom it gives 2.
  const int frei = (rand + 2) / 3;  // one pixel at factor 1, scaled with the margin
  if (teil == SC_ComboBoxArrow) {
    // For a box from x=0 to 99 with knopf 17, the button spans 83–99 and the text field spans 3 to
    // 99−17−1=81, which leaves pixel 82 free.
    r.setLeft(box.right() + 1 - knopf);
    r.setRight(box.right());
  } else {
    const bool gedrueckt = liste->state & (State_Sunken | State_On);  // Fusion moves the text by one
    r.setLeft(box.left() + rand + (gedrueckt ? 1 : 0));
    r.setRight(box.right() - knopf - frei + (gedrueckt ? 1 : 0));
  }
  // visualRect mirrors the rect when the layout runs right to left.
  return visualRect(option->direction, box, r);
}
