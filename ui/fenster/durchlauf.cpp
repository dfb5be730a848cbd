#include "ui/fenster/durchlauf.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

namespace {

// Keys that leave the sweep running: modifiers alone and the pace keys.
bool laesst_laufen(const QKeyEvent* k) {
  switch (k->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_F6:
    case Qt::Key_F7:
      return true;
    default:
      return false;
  }
}

}  // namespace

Durchlauf::Durchlauf(QObject* eltern) : QObject(eltern) {
  uhr_.setTimerType(Qt::PreciseTimer);  // a steady pace, not bunched by the system
  connect(&uhr_, &QTimer::timeout, this, &Durchlauf::schritt);
}

Durchlauf::~Durchlauf() { beobachten(false); }

void Durchlauf::starten(QScrollBar* balken) {
  if (balken_) anhalten();
  balken_ = balken;
  // Upward first, unless the bar stands at its end already.
  richtung_ = durchlauf_startrichtung(balken->value(), balken->maximum());
  uhr_.start(takt_ms());
  taste_ = 0;
  knoepfe_ = {};
  beobachten(true);
  emit gestartet();
}

void Durchlauf::anhalten() {
  if (!balken_) return;
  uhr_.stop();
  balken_ = nullptr;
  emit angehalten();
}

void Durchlauf::schritt() {
  if (!balken_) return;
  richtung_ = durchlauf_richtung(balken_->value(), balken_->minimum(), balken_->maximum(), richtung_);
  // The action an arrow click triggers: the same handler, picture and labels.
  balken_->triggerAction(richtung_ > 0 ? QAbstractSlider::SliderSingleStepAdd
                                       : QAbstractSlider::SliderSingleStepSub);
}

bool Durchlauf::langsamer() { return tempo_setzen(takt_ - 1); }

bool Durchlauf::schneller() { return tempo_setzen(takt_ + 1); }

bool Durchlauf::tempo_setzen(int takt) {
  const bool geht = takt >= 0 && takt < DURCHLAUF_TAKTE_ANZAHL;
  if (geht) {
    takt_ = takt;
    if (uhr_.isActive()) uhr_.setInterval(takt_ms());
  }
  emit tempo_gewechselt();
  return geht;
}

void Durchlauf::beobachten(bool an) {
  if (an == beobachtet_ || !qApp) return;
  if (an) qApp->installEventFilter(this);
  else qApp->removeEventFilter(this);
  beobachtet_ = an;
}

bool Durchlauf::eventFilter(QObject* objekt, QEvent* e) {
  switch (e->type()) {
    case QEvent::ShortcutOverride: {
      // Claimed, so that no shortcut fires: the key press follows and stops the sweep.
      if (laeuft() && !laesst_laufen(static_cast<QKeyEvent*>(e))) {
        e->accept();
        return true;
      }
      break;
    }
    case QEvent::KeyPress: {
      const auto* k = static_cast<QKeyEvent*>(e);
      if (laeuft() && !laesst_laufen(k)) {
        // A key held down since before the start does not stop it by repeating.
        if (!k->isAutoRepeat()) {
          taste_ = k->key();
          anhalten();
        }
        return true;
      }
      if (!laeuft() && taste_ && k->key() == taste_ && k->isAutoRepeat()) return true;  // its repeats
      taste_ = 0;  // a new press: the stopping one has ended, its release or not
      break;
    }
    case QEvent::KeyRelease: {
      const auto* k = static_cast<QKeyEvent*>(e);
      if (taste_ && k->key() == taste_) {
        if (!k->isAutoRepeat()) taste_ = 0;
        return true;
      }
      if (laeuft() && !laesst_laufen(k)) return true;
      break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      const auto* m = static_cast<QMouseEvent*>(e);
      if (laeuft()) {
        knoepfe_ |= m->button();
        anhalten();
        return true;
      }
      knoepfe_ = {};  // a new press: the stopping one has ended, its release or not
      break;
    }
    case QEvent::MouseButtonRelease: {
      const auto* m = static_cast<QMouseEvent*>(e);
      if (knoepfe_ & m->button()) {
        knoepfe_ &= ~m->button();
        return true;
      }
      break;
    }
    case QEvent::ContextMenu:
      if (static_cast<QContextMenuEvent*>(e)->reason() == QContextMenuEvent::Mouse &&
          (knoepfe_ & Qt::RightButton))
        return true;
      break;
    default:
      break;
  }
  // Once the sweep has stopped and the stopping press has ended, the
  // program's events go their way unwatched.
  if (!laeuft() && !taste_ && !knoepfe_) beobachten(false);
  return QObject::eventFilter(objekt, e);
}
