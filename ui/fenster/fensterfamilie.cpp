#include "ui/fenster/fensterfamilie.h"

#include <QApplication>
#include <QEvent>
#include <QStyle>
#include <QToolTip>
#include <QWidget>

Fensterfamilie::Fensterfamilie(QWidget* hauptfenster)
    : QObject(hauptfenster), hauptfenster_(hauptfenster), kurzinfo_schrift_(QToolTip::font()) {
  qApp->installEventFilter(this);
}

Fensterfamilie::~Fensterfamilie() {
  if (gezoomt_) QToolTip::setFont(kurzinfo_schrift_);
}

void Fensterfamilie::setzen(QStyle* stil, const QFont& schrift) {
  // A tooltip sizes itself for its font as it is made, before it is shown.
  if (stil) QToolTip::setFont(schrift);
  else if (gezoomt_) QToolTip::setFont(kurzinfo_schrift_);
  gezoomt_ = stil != nullptr;
  stil_ = stil;
  schrift_ = schrift;
  for (QWidget* w : QApplication::allWidgets())
    if (gehoert_dazu(w)) anwenden(w);
}

// Every widget outside the main window: the main window lays out its own
// controls.
bool Fensterfamilie::gehoert_dazu(const QWidget* w) const { return w->window() != hauptfenster_; }

void Fensterfamilie::anwenden(QWidget* w) const {
  if (w->style() != (stil_ ? stil_.data() : QApplication::style())) w->setStyle(stil_);
  if (!w->isWindow()) return;
  // A window's widgets take its font; at factor 1 the application's again.
  if (stil_) w->setFont(schrift_);
  else if (w->font().resolveMask()) w->setFont(QFont());
  // A tooltip on the screen takes the size of its text in the new font.
  if (w->windowType() == Qt::ToolTip && w->isVisible()) w->adjustSize();
}

// A widget is polished once, just before it is first shown: then it takes
// the zoom in force.
bool Fensterfamilie::eventFilter(QObject* objekt, QEvent* e) {
  if (e->type() == QEvent::Polish && stil_ && objekt->isWidgetType()) {
    auto* w = static_cast<QWidget*>(objekt);
    if (gehoert_dazu(w)) anwenden(w);
  }
  return false;
}
