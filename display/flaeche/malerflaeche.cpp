#include "display/flaeche/malerflaeche.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <algorithm>
#include <cmath>

#include "display/flaeche/geraetepixel.h"
#include "display/flaeche/qfarbe.h"
#include "display/flaeche/rechteck.h"
#include "display/schrift.h"

Malerflaeche::Malerflaeche(QPaintDevice& geraet, Real faktor)
    : geraet_(geraet), k_(faktor), schrift_(plotschrift(faktor)) {
  oberlaenge_ = QFontMetrics(schrift_, &geraet_).ascent();
}

Malerflaeche::Malerflaeche(std::unique_ptr<QImage> huelle, Real faktor)
    : huelle_(std::move(huelle)), geraet_(*huelle_), k_(faktor), schrift_(plotschrift(faktor)) {
  oberlaenge_ = QFontMetrics(schrift_, &geraet_).ascent();
}

// The second image writes into the first one's pixels. The painter starts on
// the first image before its memory is handed on: starting, it makes the
// image the sole owner of its memory, so neither copies it later.
std::unique_ptr<Zeichenflaeche> Malerflaeche::zweite() {
  if (geraet_.devType() != QInternal::Image) return nullptr;
  maler();
  auto& bild = static_cast<QImage&>(geraet_);
  auto huelle = std::make_unique<QImage>(bild.bits(), bild.width(), bild.height(), bild.bytesPerLine(),
                                         bild.format());
  auto fl = std::make_unique<Malerflaeche>(std::move(huelle), k_);
  fl->zustand_uebernehmen(*this);
  return fl;
}

Malerflaeche::~Malerflaeche() {
  if (maler_.isActive()) abschliessen();
}

int Malerflaeche::kante(Real v) const { return geraetekante(v, k_); }

QPainter& Malerflaeche::maler() {
  if (!maler_.isActive()) {
    maler_.begin(&geraet_);
    maler_.setFont(schrift_);
  }
  return maler_;
}

void Malerflaeche::anfangen() { maler(); }

void Malerflaeche::abschliessen() {
  zug_beenden();
  pfad_malen();
  if (maler_.isActive()) maler_.end();
}

// A line's band of designed pixels [links, rechts) × [oben, unten), w pixels
// thick: along the line the edges are rounded, across it the thickness is
// the same wherever the line lies, so lines of one pen look alike.
void Malerflaeche::band(Real links, Real oben, Real rechts, Real unten, bool waagrecht, Farbe c, int w) {
  const Rechteck g = geraeteband(links, oben, rechts, unten, waagrecht, w, k_);
  if (!g.leer()) maler().fillRect(QRect(QPoint(g.links, g.oben), QPoint(g.rechts - 1, g.unten - 1)), qfarbe(c));
}

void Malerflaeche::MoveTo(int x, int y) { fein_bewegen(auf_pixel(x, y)); }
void Malerflaeche::LineTo(int x, int y) { fein_linie(auf_pixel(x, y)); }

void Malerflaeche::fein_bewegen(Feinpunkt p) {
  zug_beenden();
  position_ = p.pixel;
  genau_ = p.genau;
}

// Points of one polyline gather until the next MoveTo or another operation;
// a point on the current position adds nothing, as a line of zero length
// paints nothing.
void Malerflaeche::fein_linie(Feinpunkt p) {
  if (!zug_.empty() && (zug_farbe_ != stiftfarbe || zug_breite_ != stiftbreite)) zug_beenden();
  if (zug_.empty()) {
    zug_.push_back(QPointF(genau_.x, genau_.y));
    zug_farbe_ = stiftfarbe;
    zug_breite_ = stiftbreite;
  }
  if (const QPointF g(p.genau.x, p.genau.y); g != zug_.back()) zug_.push_back(g);
  position_ = p.pixel;
  genau_ = p.genau;
}

// One level or upright line becomes a band of whole device pixels: a 1-pixel
// line from its start pixel up to its end pixel, which it leaves out, a wider
// one over both end points. Everything else joins the path of its pen.
void Malerflaeche::zug_beenden() {
  if (zug_.size() < 2) {
    zug_.clear();
    return;
  }
  const int w = std::max(zug_breite_, 1);
  const QPointF a = zug_.front(), b = zug_.back();
  if (zug_.size() == 2 && (a.x() == b.x() || a.y() == b.y())) {
    pfad_malen();  // keeps the order of drawing
    const auto [l, o, r, u] = linienband(a.x(), a.y(), b.x(), b.y(), w);
    band(l, o, r, u, a.y() == b.y(), zug_farbe_, w);
    zug_.clear();
    return;
  }
  if (!pfad_.empty() && (pfad_farbe_ != zug_farbe_ || pfad_breite_ != w)) pfad_malen();
  pfad_farbe_ = zug_farbe_;
  pfad_breite_ = w;
  const Real mitte = stiftmitte(w);
  const auto punkt = [&](QPointF p) {
    return QPointF(static_cast<double>((p.x() + mitte) * k_), static_cast<double>((p.y() + mitte) * k_));
  };
  for (std::size_t i = 1; i < zug_.size(); ++i) pfad_.emplace_back(punkt(zug_[i - 1]), punkt(zug_[i]));
  zug_.clear();
}

void Malerflaeche::pfad_malen() {
  if (pfad_.empty()) return;
  QPainter& p = maler();
  p.setRenderHint(QPainter::Antialiasing, true);
  QPen stift(qfarbe(pfad_farbe_));
  stift.setWidthF(static_cast<double>(strichbreite(pfad_breite_, k_)));
  stift.setCapStyle(Qt::SquareCap);  // round ends take QPainter many times longer
  p.setPen(stift);
  p.drawLines(pfad_.data(), static_cast<int>(pfad_.size()));
  p.setRenderHint(QPainter::Antialiasing, false);
  pfad_.clear();
}

// Fills the inside per the brush, then outlines with the pen along the
// smaller x and y and the larger x − 1 and y − 1. Fill and outline bands are
// the designed rectangles with every edge rounded, so the outline never
// reaches past the rectangle's own edges where the designed one does not.
void Malerflaeche::Rectangle(int x1, int y1, int x2, int y2) {
  fein_rechteck(auf_pixel(x1, y1), auf_pixel(x2, y2));
}

void Malerflaeche::fein_rechteck(Feinpunkt a, Feinpunkt b) {
  zug_beenden();
  pfad_malen();
  const Real links = std::min(a.genau.x, b.genau.x), rechts = std::max(a.genau.x, b.genau.x);
  const Real oben = std::min(a.genau.y, b.genau.y), unten = std::max(a.genau.y, b.genau.y);
  if (links == rechts || oben == unten) return;
  if (pinselstil == Pinselstil::voll) feld(links, oben, rechts, unten, pinselfarbe);
  for (const auto& [l, o, r, u] : umrissbaender(links, oben, rechts, unten, std::max(stiftbreite, 1)))
    feld(l, o, r, u, stiftfarbe);
}

void Malerflaeche::feld(Real links, Real oben, Real rechts, Real unten, Farbe c) {
  const Rechteck g = geraetefeld(links, oben, rechts, unten, k_);
  if (!g.leer()) maler().fillRect(QRect(QPoint(g.links, g.oben), QPoint(g.rechts - 1, g.unten - 1)), qfarbe(c));
}

// Writes the text in the font colour, the top left corner of its first
// character cell at the scaled (x, y), on a whole device row.
void Malerflaeche::TextOut(int x, int y, std::string_view text) {
  zug_beenden();
  pfad_malen();
  QPainter& p = maler();
  p.setPen(qfarbe(schriftfarbe));
  p.drawText(QPoint(kante(x), kante(y) + oberlaenge_), QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

// The clip is the rectangle of whole device pixels between the rounded
// edges, so neighbouring designed rectangles share their device edges. What
// was drawn before is finished first, under the clip it was drawn with.
void Malerflaeche::beschneiden(std::optional<Rechteck> r) {
  zug_beenden();
  pfad_malen();
  QPainter& p = maler();
  if (!r) return p.setClipping(false);
  const Rechteck g = geraetefeld(r->links, r->oben, r->rechts, r->unten, k_);
  p.setClipRect(QRect(QPoint(g.links, g.oben), QPoint(g.rechts - 1, g.unten - 1)));
}

// The font's bounding rectangle of the text in device pixels, widened by a
// device pixel for smoothing, in whole designed pixels around it.
Rechteck Malerflaeche::textrahmen(int x, int y, std::string_view text) {
  const QRect g = QFontMetrics(schrift_, &geraet_)
                      .boundingRect(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())))
                      .translated(kante(x), kante(y) + oberlaenge_)
                      .adjusted(-1, -1, 1, 1);
  const auto aussen = [this](int v, bool auf) {
    const Real d = v / k_;
    return static_cast<int>(auf ? std::ceil(d) : std::floor(d));
  };
  return {aussen(g.left(), false) - 1, aussen(g.top(), false) - 1, aussen(g.right() + 1, true) + 1,
          aussen(g.bottom() + 1, true) + 1};
}
