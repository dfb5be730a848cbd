// The window's zoom and full screen: the steps, the window's size and place
// at each, and the controls laid out for the factor.
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <algorithm>

#include "display/flaeche/geraetepixel.h"
#include "display/schrift.h"
#include "display/sprechtext.h"
#include "signal/texte/meldungen.h"
#include "signal/texte/sprache.h"
#include "ui/fenster/bedienfeld.h"
#include "ui/fenster/einpassen.h"
#include "ui/fenster/fensterfamilie.h"
#include "ui/fenster/hilfe.h"
#include "ui/fenster/notiz.h"
#include "ui/fenster/tform1.h"
#include "ui/fenster/zoom.h"
#include "ui/fenster/zoomstil.h"
#include "ui/qtext.h"
#include "ui/zugang/meldungen.h"

namespace {

// A screen reader hears the zoom a key led to, once the window has it (in
// full screen, after the window system made it full).
void zoom_ansagen(TForm1& fenster, bool vollbild_beendet = false) {
  ansagen(fenster, [&fenster, vollbild_beendet] {
    const SprachText t = fenster.isFullScreen() ? SprachText::zoom_vollbild
                         : vollbild_beendet     ? SprachText::zoom_fenster
                                                : SprachText::zoom_stufe;
    return QString::fromStdString(text(t, {sprechzahl(fenster.faktor() * 100, 0)}));
  });
}

}  // namespace

// Where no larger step fits (and in full screen, which shows the largest),
// a note says so instead of nothing happening.
void TForm1::groesser() {
  if (!isFullScreen())
    for (Real f : passende_zoomstufen(screen()->availableGeometry().size(), rahmen()))
      if (f > faktor_) {
        zoom_setzen(f);
        return zoom_ansagen(*this);
      }
  notiz_zeigen(*this, qtext(MeldungsText::groesser_passt_nicht));
}

// In full screen: back to the window, at the largest step below the full
// screen's that fits the screen as a window (its frame as before full
// screen), at least 1.
void TForm1::kleiner() {
  if (isFullScreen()) {
    Real stufe = 1;
    for (Real f : passende_zoomstufen(screen()->availableGeometry().size(), fensterrahmen_))
      if (f < faktor_) stufe = f;
    return vollbild_verlassen(stufe);
  }
  Real kleinerer = 1;
  for (Real f : ZOOMSTUFEN)
    if (f < faktor_) kleinerer = f;
  zoom_setzen(kleinerer);
  zoom_ansagen(*this);
}

void TForm1::normalgroesse() {
  if (isFullScreen()) return vollbild_verlassen(1);
  zoom_setzen(1);
  zoom_ansagen(*this);
}

void TForm1::vollbild_umschalten() {
  if (isFullScreen()) return vollbild_verlassen(fensterfaktor_);
  fensterfaktor_ = faktor_;
  fensterrahmen_ = rahmen();
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  setWindowState(windowState() | Qt::WindowFullScreen);
  faktor_ = passende_zoomstufen(screen()->geometry().size(), QMargins()).back();
  anordnen();
  zoom_ansagen(*this);
}

void TForm1::vollbild_verlassen(Real faktor) {
  setWindowState(windowState() & ~Qt::WindowFullScreen);
  zoom_setzen(faktor);
  zoom_ansagen(*this, true);
}

void TForm1::zoom_setzen(Real faktor) {
  if (isFullScreen()) return;
  const QSize c = client_groesse(faktor);
  if (faktor == faktor_ && size() == c && versatz_.isNull()) return;
  faktor_ = faktor;
  const QRect vorher = frameGeometry();
  const QMargins r = rahmen();
  setFixedSize(c);
  // Keeps the window centred where it was, inside the screen's free area.
  if (isVisible() && screen()) {
    const QRect frei = screen()->availableGeometry();
    const QSize aussen = c.grownBy(r);
    QPoint ecke = vorher.center() - QPoint(aussen.width() / 2, aussen.height() / 2);
    ecke.setX(std::max(frei.left(), std::min(ecke.x(), frei.right() + 1 - aussen.width())));
    ecke.setY(std::max(frei.top(), std::min(ecke.y(), frei.bottom() + 1 - aussen.height())));
    move(ecke);
  }
  anordnen();
}

// The window frame's widths, as far as the platform tells them.
QMargins TForm1::rahmen() const {
  const QRect aussen = frameGeometry(), innen = geometry();
  return {innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
          aussen.bottom() - innen.bottom()};
}

// Places the controls at their designed geometry times the factor, with
// fonts of the scaled size, and redraws the picture for it.
void TForm1::anordnen() {
  const QSize c = client_groesse(faktor_);
  versatz_ = isFullScreen() ? QPoint((width() - c.width()) / 2, (height() - c.height()) / 2) : QPoint();
  // The face for the device's pixels, its size in the window's own.
  const Real geraetefaktor = faktor_ * static_cast<Real>(devicePixelRatioF());
  setFont(steuerschrift(faktor_, devicePixelRatioF()));
  // At factor 1 the application's own style, at any other the scaled one.
  // The style is a child of the window, so it outlives the controls.
  if (faktor_ == 1 ? zoomstil_ != nullptr : !zoomstil_ || zoomstil_->faktor() != faktor_) {
    Zoomstil* neu = faktor_ == 1 ? nullptr : new Zoomstil(faktor_);
    if (neu) neu->setParent(this);
    for (QWidget* w : findChildren<QWidget*>()) w->setStyle(neu);
    delete zoomstil_;
    zoomstil_ = neu;
  }
  familie_->setzen(zoomstil_, font());
  if (hilfe_) hilfe_->zoom_setzen(faktor_);
  const Bedienfeld& b = *bedienfeld_;
  b.Memo1()->document()->setDocumentMargin(static_cast<qreal>(4 * faktor_));
  for (const auto& [w, entwurf] : b.entwurf()) {
    QRect r = skaliert(entwurf, faktor_);
    if (w->parentWidget() == this) r.translate(versatz_);
    w->setGeometry(r);
    // Value labels take their text's width; at other factors the others keep
    // their scaled rectangle, narrowed where the scalable face is wider.
    if (auto* l = qobject_cast<QLabel*>(w)) {
      if (l == b.L_fein() || l == b.L_fsperr())
        l->resize(l->sizeHint().width(), r.height());
      else if (geraetefaktor != 1)
        beschriftung_einpassen(l, r.width());
      else if (l->setFont(QFont()); !entwurfsschrift_da(16))
        l->resize(std::max(r.width(), l->sizeHint().width()), r.height());
    }
  }
  zeichnen();
}

void TForm1::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (!isFullScreen()) return;
  // In full screen the largest step that fits the screen, centred.
  const std::vector<Real> stufen = passende_zoomstufen(size(), QMargins());
  faktor_ = stufen.back();
  anordnen();
}
