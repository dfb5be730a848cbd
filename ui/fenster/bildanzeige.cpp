#include "ui/fenster/bildanzeige.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <cmath>

#include "display/flaeche/geraetepixel.h"
#include "display/flaeche/qbild.h"
#include "display/flaeche/qfarbe.h"
#include "ui/fenster/zoom.h"

namespace {

// What of the window a new picture can change: all of it but the controls
// that fill their whole rectangle themselves, which the picture never shows
// through. Controls that let the window show through (the buttons' corners)
// are repainted with it.
QRegion durch_bild_sichtbar(const QWidget& fenster) {
  QRegion r(fenster.rect());
  for (QObject* o : fenster.children()) {
    const auto* w = qobject_cast<const QWidget*>(o);
    if (w && !w->isWindow() && w->isVisible() && w->autoFillBackground()) r -= w->geometry();
  }
  return r;
}

}  // namespace

Bildanzeige::Bildanzeige(QWidget& fenster, Zustand& zustand, const Real& faktor, const QPoint& versatz)
    : fenster_(fenster), z_(zustand), faktor_(faktor), versatz_(versatz) {}

Bildanzeige::~Bildanzeige() = default;

// Puts the changed rectangles of the picture on screen at once. The controls
// that cover their own rectangle are left alone: only the picture changed.
void Bildanzeige::zeigen(const std::vector<Rechteck>& bereiche) {
  // A picture painted whole (a new surface, another colour scheme) repaints
  // all of the window: around the picture in full screen lies its colour.
  const Rechteck bild{0, 0, Zeichenflaeche::BREITE, Zeichenflaeche::HOEHE};
  const bool ganz = bereiche.size() == 1 && bereiche[0] == bild;
  QRegion geaendert;
  for (const Rechteck& r : bereiche) geaendert += fensterrechteck(r);
  fenster_.repaint(ganz ? durch_bild_sichtbar(fenster_) : geaendert & durch_bild_sichtbar(fenster_));
}

// Brings the picture on the surface up to date, painting only the parts that
// changed; a new surface is painted whole. Returns the designed rectangles
// that changed.
std::vector<Rechteck> Bildanzeige::bild_erneuern() {
  if (flaeche_passend()) stand_.vergessen();
  return neu_zeichnen(z_, malflaeche(), stand_);
}

// The window's rectangle that holds the designed rectangle r: exact at
// factor 1, one pixel wider on every side elsewhere for the rounding of the
// device's edges.
QRect Bildanzeige::fensterrechteck(const Rechteck& r) const {
  if (faktor_ == 1 && devicePixelRatioF() == 1)
    return QRect(QPoint(r.links, r.oben), QPoint(r.rechts - 1, r.unten - 1)).translated(versatz_);
  return QRect(QPoint(geraet_von(r.links, faktor_), geraet_von(r.oben, faktor_)),
               QPoint(geraet_bis(r.rechts, faktor_) - 1, geraet_bis(r.unten, faktor_) - 1))
      .translated(versatz_);
}

const Zeichenflaeche& Bildanzeige::flaeche() const {
  return maler_ ? static_cast<const Zeichenflaeche&>(*maler_) : raster_;
}

Zeichenflaeche& Bildanzeige::malflaeche() { return maler_ ? static_cast<Zeichenflaeche&>(*maler_) : raster_; }

QImage Bildanzeige::bild() const { return maler_ ? skalenbild_ : qbild(raster_.bild()); }

// The picture is drawn for the device's pixels: at the zoom times the
// screen's pixel ratio. At factor 1 that is the exact raster; at any other
// factor the surface that draws through QPainter, on an image of that size.
// Returns whether the surface changed; its drawing state carries over.
bool Bildanzeige::flaeche_passend() {
  const Real k = faktor_ * static_cast<Real>(devicePixelRatioF());
  if (k == 1) {
    if (!maler_) return false;
    raster_.zustand_uebernehmen(*maler_);
    maler_.reset();
    skalenbild_ = QImage();
    return true;
  }
  if (maler_ && maler_->faktor() == k) return false;
  const Zeichenflaeche& alt = flaeche();
  skalenbild_ = QImage(client_groesse(k), QImage::Format_RGB32);
  auto neu = std::make_unique<Malerflaeche>(skalenbild_, k);
  neu->zustand_uebernehmen(alt);
  maler_ = std::move(neu);
  return true;
}

void Bildanzeige::darstellung_setzen(bool kontrast, Farbe schrift) {
  for (Zeichenflaeche* fl : {static_cast<Zeichenflaeche*>(&raster_), static_cast<Zeichenflaeche*>(maler_.get())})
    if (fl) {
      fl->hoher_kontrast = kontrast;
      fl->schriftfarbe = schrift;
    }
}

QRect Bildanzeige::bildrechteck() const { return {versatz_, client_groesse(faktor_)}; }

// Copies the picture rectangle by rectangle: with a rectangular clip the
// copy is a plain transfer of rows. Around the picture (in full screen) the
// window shows its background colour. A picture made for another pixel ratio
// is drawn anew first, never stretched.
void Bildanzeige::malen(QPaintEvent* e) {
  if (flaeche_passend()) {
    stand_.vergessen();
    neu_zeichnen(z_, malflaeche(), stand_);
  }
  QPainter p(&fenster_);
  const QRect bildrect = bildrechteck();
  const QRegion rest = e->region() - bildrect;
  for (const QRect& r : rest) p.fillRect(r, qfarbe(flaeche().fensterfarbe));
  const QImage b = bild();
  const qreal d = b.width() == bildrect.width() ? 1 : devicePixelRatioF();
  if (d == 1) {
    for (const QRect& r : e->region() & bildrect) {
      p.setClipRect(r);
      p.drawImage(r.topLeft(), b, r.translated(-versatz_));
    }
    return;
  }
  p.setClipRegion(e->region() & bildrect);
  p.drawImage(QRectF(QPointF(versatz_), QSizeF(b.size()) / d), b, QRectF(b.rect()));
}

qreal Bildanzeige::devicePixelRatioF() const { return fenster_.devicePixelRatioF(); }
