#include "ui/bilder/umrissgeraet.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

namespace {

// The features of the device behind: the painter in front then hands on the
// same calls the device would get if it were painted on directly.
QPaintEngine::PaintEngineFeatures faehigkeiten(const QPaintDevice& ziel) {
  QPaintEngine::PaintEngineFeatures f;
  const QPaintEngine* e = ziel.paintEngine();
  for (int bit = 0; bit < 32; ++bit) {
    const auto merkmal = static_cast<QPaintEngine::PaintEngineFeature>(1u << bit);
    if (e && e->hasFeature(merkmal)) f |= merkmal;
  }
  return f;
}

// Replays every call on a painter of the device behind, the state first;
// texts as described in the header.
class Umrissmaschine : public QPaintEngine {
 public:
  explicit Umrissmaschine(QPaintDevice& ziel)
      : QPaintEngine(faehigkeiten(ziel)), ziel_(ziel), art_(ziel.paintEngine()->type()) {}

  bool begin(QPaintDevice*) override { return p_.begin(&ziel_); }
  bool end() override { return p_.end(); }

  void updateState(const QPaintEngineState& s) override {
    const DirtyFlags f = s.state();
    if (f & DirtyPen) p_.setPen(s.pen());
    if (f & DirtyBrush) p_.setBrush(s.brush());
    if (f & DirtyBrushOrigin) p_.setBrushOrigin(s.brushOrigin());
    if (f & DirtyFont) p_.setFont(s.font());
    if (f & DirtyBackground) p_.setBackground(s.backgroundBrush());
    if (f & DirtyBackgroundMode) p_.setBackgroundMode(s.backgroundMode());
    // The state's transformation is the whole way to the device; a clip
    // arriving with it was set in its coordinates.
    if (f & DirtyTransform) p_.setTransform(s.transform());
    if (f & DirtyClipRegion) p_.setClipRegion(s.clipRegion(), s.clipOperation());
    if (f & DirtyClipPath) p_.setClipPath(s.clipPath(), s.clipOperation());
    if (f & DirtyClipEnabled) p_.setClipping(s.isClipEnabled());
    if (f & DirtyHints) {
      p_.setRenderHints(~QPainter::RenderHints(), false);
      p_.setRenderHints(s.renderHints(), true);
    }
    if (f & DirtyCompositionMode) p_.setCompositionMode(s.compositionMode());
    if (f & DirtyOpacity) p_.setOpacity(s.opacity());
  }

  void drawRects(const QRectF* r, int n) override { p_.drawRects(r, n); }
  void drawLines(const QLineF* l, int n) override { p_.drawLines(l, n); }
  void drawEllipse(const QRectF& r) override { p_.drawEllipse(r); }
  void drawPath(const QPainterPath& weg) override { p_.drawPath(weg); }
  void drawPoints(const QPointF* q, int n) override { p_.drawPoints(q, n); }
  void drawPolygon(const QPointF* q, int n, PolygonDrawMode art) override {
    switch (art) {
      case OddEvenMode: p_.drawPolygon(q, n, Qt::OddEvenFill); break;
      case WindingMode: p_.drawPolygon(q, n, Qt::WindingFill); break;
      case ConvexMode: p_.drawConvexPolygon(q, n); break;
      case PolylineMode: p_.drawPolyline(q, n); break;
    }
  }
  void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& quelle) override {
    p_.drawPixmap(r, pm, quelle);
  }
  void drawTiledPixmap(const QRectF& r, const QPixmap& pm, const QPointF& ab) override {
    p_.drawTiledPixmap(r, pm, ab);
  }
  void drawImage(const QRectF& r, const QImage& bild, const QRectF& quelle,
                 Qt::ImageConversionFlags flags) override {
    p_.drawImage(r, bild, quelle, flags);
  }

  void drawTextItem(const QPointF& ort, const QTextItem& text) override {
    // The base class fills the glyphs' outlines through the painter in front
    // (with the pen's brush, at the item's place), which comes back here as
    // a path; the painter behind keeps the text's state meanwhile.
    p_.save();
    QPaintEngine::drawTextItem(ort, text);
    p_.restore();
    // The same text, invisible, for searching and copying, in the painter's
    // font as the device behind names it.
    p_.save();
    QColor unsichtbar = p_.pen().color();
    unsichtbar.setAlpha(0);
    p_.setPen(QPen(unsichtbar));
    p_.drawText(ort, text.text());
    p_.restore();
  }

  Type type() const override { return art_; }

 private:
  QPaintDevice& ziel_;
  Type art_;
  QPainter p_;
};

}  // namespace

Umrissgeraet::Umrissgeraet(QPaintDevice& ziel) : ziel_(ziel), maschine_(std::make_unique<Umrissmaschine>(ziel)) {}

Umrissgeraet::~Umrissgeraet() = default;

QPaintEngine* Umrissgeraet::paintEngine() const { return maschine_.get(); }

int Umrissgeraet::metric(PaintDeviceMetric m) const {
  switch (m) {
    case PdmWidth: return ziel_.width();
    case PdmHeight: return ziel_.height();
    case PdmWidthMM: return ziel_.widthMM();
    case PdmHeightMM: return ziel_.heightMM();
    case PdmNumColors: return ziel_.colorCount();
    case PdmDepth: return ziel_.depth();
    case PdmDpiX: return ziel_.logicalDpiX();
    case PdmDpiY: return ziel_.logicalDpiY();
    case PdmPhysicalDpiX: return ziel_.physicalDpiX();
    case PdmPhysicalDpiY: return ziel_.physicalDpiY();
    case PdmDevicePixelRatio: return qRound(ziel_.devicePixelRatio());
    case PdmDevicePixelRatioScaled: return qRound(ziel_.devicePixelRatio() * devicePixelRatioFScale());
  }
  return QPaintDevice::metric(m);
}
