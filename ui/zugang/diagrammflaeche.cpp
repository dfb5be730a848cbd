/*
 * This is the keyboard-only plot widget, placed over the window's picture area at the window's
 * zoom. It keeps the selection as a plot index plus an element index, where −1 means the whole
 * plot. Each plot's element list is built lazily and cached until the next redraw clears it. Key
 * presses go through diagrammwahl_nach, which reads element counts through elemente(); the old and
 * new frame areas are then repainted and signals tell the accessibility layer. The frame is drawn
 * only while the widget has focus, and only into the screen's backing store.
 */
#include "ui/zugang/diagrammflaeche.h"

#include <QBackingStore>
#include <QKeyEvent>
#include <QPainter>
#include <QPaintEngine>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "display/diagrammwahl.h"
#include "ui/bilder/abbildung.h"
#include "ui/fenster/bedienfeld.h"
#include "ui/fenster/tform1.h"
#include "ui/fenster/zoom.h"

Diagrammflaeche::Diagrammflaeche(TForm1& fenster) : QWidget(&fenster), fenster_(fenster) {
  setObjectName(QStringLiteral("Diagramme"));
  // Reached by Tab only; since mouse events pass through, a click could not focus it anyway.
  setFocusPolicy(Qt::TabFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);  // hover readouts and clicks reach the window
  // No background of its own, not even where a figure renders the window's
  // children with their backgrounds: the plots show through.
  setAttribute(Qt::WA_NoSystemBackground);
  // Places the widget over the picture at the current zoom from the start; element_ is still −1,
  // so nothing is clamped.
  neu_gezeichnet();
}

const Zustand& Diagrammflaeche::zustand() const { return fenster_.zustand(); }

const std::vector<Diagrammelement>& Diagrammflaeche::elemente(int diagramm) const {
  auto& e = elemente_[static_cast<std::size_t>(diagramm)];
  // Built on the first request after a reset and kept until neu_gezeichnet clears it, so repeated
  // queries between redraws cost nothing.
  if (!e) e = diagrammelemente(zustand(), DIAGRAMME[static_cast<std::size_t>(diagramm)]);
  return *e;
}

void Diagrammflaeche::neu_gezeichnet() {
  const QRect r = skaliert(DIAGRAMMBEREICH, fenster_.faktor()).translated(fenster_.bildrechteck().topLeft());
  if (geometry() != r) setGeometry(r);
  for (auto& e : elemente_) e.reset();
  // Keeps the element within the new count: with 5 elements, element_ 7 becomes 4; with none it
  // becomes min(7, −1) = −1, the whole plot.
  if (element_ >= 0) element_ = std::min(element_, static_cast<int>(elemente(diagramm_).size()) - 1);
  emit elemente_erneuert();
  // The frame shows only with focus, so only then does a changed selection need a repaint.
  if (hasFocus()) update();
}

QRect Diagrammflaeche::widgetrahmen(const Rechteck& r) const {
  const Real f = fenster_.faktor();
  const auto k = [f](int v) { return static_cast<int>(std::floor(v * f)); };
  // Floors both corners and subtracts 1 to turn the far edge into QRect's inclusive right and
  // bottom: at factor 1.5, links 10 and rechts 21 give x from 15 to 30.
  return QRect(QPoint(k(r.links), k(r.oben)), QPoint(k(r.rechts) - 1, k(r.unten) - 1));
}

int Diagrammflaeche::rahmenbreite() const {
  // Never thinner than 3 pixels: at factor 0.8 it is 3, at 1.5 it is lround(4.5) = 5.
  return std::max(3, static_cast<int>(std::lround(3 * fenster_.faktor())));
}

QRect Diagrammflaeche::auswahlrahmen() const {
  const Rechteck r = element_ < 0 ? diagrammrahmen(diagramm())
                                  : elemente(diagramm_)[static_cast<std::size_t>(element_)].rahmen.erweitert(1);
  const int b = rahmenbreite();
  return widgetrahmen(r).adjusted(-b, -b, b, b);
}

void Diagrammflaeche::waehlen(Diagrammtaste t) {
  // Taken before the selection moves, so that both the old and the new frame areas get repainted.
  const QRect alt = auswahlrahmen();
  const Diagrammwahl w = diagrammwahl_nach({diagramm_, element_}, t,
                                           [this](int d) { return static_cast<int>(elemente(d).size()); });
  diagramm_ = w.diagramm;
  element_ = w.element;
  update(alt);
  update(auswahlrahmen());
  emit auswahl_gewechselt();
  emit element_gewaehlt();
}

void Diagrammflaeche::keyPressEvent(QKeyEvent* e) {
  // Any modifier other than the keypad one passes the key to the base class, leaving Shift+Tab and
  // shortcuts their usual meaning.
  if (e->modifiers() & ~Qt::KeypadModifier) return QWidget::keyPressEvent(e);
  switch (e->key()) {
    case Qt::Key_Up: return waehlen(Diagrammtaste::hoch);
    case Qt::Key_Down: return waehlen(Diagrammtaste::runter);
    case Qt::Key_Left: return waehlen(Diagrammtaste::links);
    case Qt::Key_Right: return waehlen(Diagrammtaste::rechts);
    case Qt::Key_PageUp: return waehlen(Diagrammtaste::bild_hoch);
    case Qt::Key_PageDown: return waehlen(Diagrammtaste::bild_runter);
    case Qt::Key_Home: return waehlen(Diagrammtaste::pos1);
    case Qt::Key_End: return waehlen(Diagrammtaste::ende);
    // Escape moves the focus straight to the quit button rather than stepping through the Tab
    // order.
    case Qt::Key_Escape: fenster_.bedienfeld().Bende()->setFocus(Qt::OtherFocusReason); return;
    default: return QWidget::keyPressEvent(e);
  }
}

// The frame shows only on screen: a picture made from the window (a figure,
// the clipboard) never shows it.
void Diagrammflaeche::paintEvent(QPaintEvent*) {
  if (!hasFocus()) return;
  QPainter p(this);
  // Painting for the screen goes to the window's backing store; grab()
  // paints into a pixmap of its own.
  QBackingStore* schirm = window()->backingStore();
  if (!schirm || p.paintEngine()->paintDevice() != schirm->paintDevice()) return;
  const Farbe v = zustand().farbe_vordergrund;
  const int b = rahmenbreite();
  const QRect r = auswahlrahmen();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(v.r, v.g, v.b));
  // Four filled bars of width b inside r's edges; bottom and right use +1 because QRect's bottom()
  // and right() are the last pixel inside.
  p.drawRect(r.left(), r.top(), r.width(), b);
  p.drawRect(r.left(), r.bottom() + 1 - b, r.width(), b);
  p.drawRect(r.left(), r.top(), b, r.height());
  p.drawRect(r.right() + 1 - b, r.top(), b, r.height());
}

void Diagrammflaeche::focusInEvent(QFocusEvent* e) {
  QWidget::focusInEvent(e);
  update(auswahlrahmen());
  emit auswahl_gewechselt();
  // Focus that comes back after a popup closes or the window reactivates is not an entry, so
  // betreten is not sent again.
  if (e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason) emit betreten();
}

void Diagrammflaeche::focusOutEvent(QFocusEvent* e) {
  QWidget::focusOutEvent(e);
  // Repaints the frame area so the frame disappears.
  update(auswahlrahmen());
}
