#include "ui/fenster/zoomstil.h"

#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QStyleOption>
#include <QWidget>
#include <cmath>

namespace {

// The style sizes its arrows, marks and corner radii by the resolution its
// options' font metrics name. While a control is drawn, its option names
// faktor times its resolution, so these come out at faktor times their size.
// Measures keep the option's own resolution: they are scaled by the factor
// alone, the same when drawn as when the control lays itself out or is hit.
thread_local const QFontMetrics* eigene_metrik = nullptr;

QFontMetrics metrik_bei(const QFont& schrift, int dpi) {
  static QHash<int, QImage> geraete;  // a tiny image per resolution, to measure fonts on
  auto it = geraete.find(dpi);
  if (it == geraete.end()) {
    QImage g(1, 1, QImage::Format_RGB32);
    const int pro_meter = static_cast<int>(std::nearbyint(dpi / 0.0254));
    g.setDotsPerMeterX(pro_meter);
    g.setDotsPerMeterY(pro_meter);
    it = geraete.insert(dpi, g);
  }
  return QFontMetrics(schrift, &*it);
}

// For the time of one drawing: the option names faktor times its resolution.
// The options are the controls' own, made for this one drawing.
class Aufgeloest {
 public:
  Aufgeloest(const QStyleOption* o, Real faktor, const QWidget* widget) {
    if (eigene_metrik || !o) return;
    option_ = const_cast<QStyleOption*>(o);
    alt_ = o->fontMetrics;
    const int dpi = static_cast<int>(std::nearbyint(alt_.fontDpi() * static_cast<qreal>(faktor)));
    option_->fontMetrics = metrik_bei(widget ? widget->font() : QFont(), dpi);
    eigene_metrik = &alt_;
  }
  ~Aufgeloest() {
    if (!option_) return;
    option_->fontMetrics = alt_;
    eigene_metrik = nullptr;
  }
  Aufgeloest(const Aufgeloest&) = delete;
  Aufgeloest& operator=(const Aufgeloest&) = delete;

 private:
  QStyleOption* option_ = nullptr;
  QFontMetrics alt_{QFont()};
};

// For the time of one measure taken while drawing: the option's own resolution.
class Eigen {
 public:
  explicit Eigen(const QStyleOption* o) {
    if (!eigene_metrik || !o) return;
    option_ = const_cast<QStyleOption*>(o);
    metrik_ = const_cast<QFontMetrics*>(eigene_metrik);
    std::swap(option_->fontMetrics, *metrik_);
    eigene_metrik = nullptr;  // measures taken inside this one keep it as it is
  }
  ~Eigen() {
    if (!option_) return;
    std::swap(option_->fontMetrics, *metrik_);
    eigene_metrik = metrik_;
  }
  Eigen(const Eigen&) = delete;
  Eigen& operator=(const Eigen&) = delete;

 private:
  QStyleOption* option_ = nullptr;
  QFontMetrics* metrik_ = nullptr;
};

}  // namespace

int Zoomstil::pixelMetric(PixelMetric metrik, const QStyleOption* option, const QWidget* widget) const {
  const Eigen eigen(option);
  const int wert = Programmstil::pixelMetric(metrik, option, widget);
  return static_cast<int>(std::nearbyint(wert * faktor_));
}

QRect Zoomstil::subControlRect(ComplexControl element, const QStyleOptionComplex* option, SubControl teil,
                               const QWidget* widget) const {
  const Eigen eigen(option);
  return Programmstil::subControlRect(element, option, teil, widget);
}

int Zoomstil::linienbreite() const { return std::max(1, static_cast<int>(std::nearbyint(faktor_))); }

void Zoomstil::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
  if (element == PE_PanelTipLabel && linienbreite() > 1) {
    // A tooltip's panel with a frame as wide as the factor.
    const int b = linienbreite();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->fillRect(option->rect, option->palette.toolTipBase());
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(option->palette.toolTipText(), b, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    const qreal h = b / 2.0;
    painter->drawRect(QRectF(option->rect).adjusted(h, h, -h, -h));
    painter->restore();
    return;
  }
  // The focus ring, as wide as the factor, is the program style's.
  const Aufgeloest aufgeloest(option, faktor_, widget);
  Programmstil::drawPrimitive(element, option, painter, widget);
}

void Zoomstil::drawComplexControl(ComplexControl element, const QStyleOptionComplex* option, QPainter* painter,
                                  const QWidget* widget) const {
  const Aufgeloest aufgeloest(option, faktor_, widget);
  Programmstil::drawComplexControl(element, option, painter, widget);
}
