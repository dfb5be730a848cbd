#include "ui/fenster/notiz.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTimer>
#include <algorithm>

namespace {

const char* const NAME = "Notiz";

// The note's popup: the colours of a tooltip, a frame and a margin that grow
// with its font. Its timer hides it.
QLabel* notiz_anlegen(QWidget& fenster) {
  auto* n = new QLabel(&fenster, Qt::ToolTip | Qt::FramelessWindowHint);
  n->setObjectName(QLatin1String(NAME));
  n->setAttribute(Qt::WA_ShowWithoutActivating);
  n->setAlignment(Qt::AlignCenter);
  n->setTextFormat(Qt::PlainText);  // a file name with "<" in a later note stays as it is
  n->setFrameStyle(QFrame::Box | QFrame::Plain);
  n->setAutoFillBackground(true);
  QPalette p = n->palette();
  p.setColor(QPalette::Window, p.color(QPalette::ToolTipBase));
  p.setColor(QPalette::WindowText, p.color(QPalette::ToolTipText));
  n->setPalette(p);
  auto* uhr = new QTimer(n);
  uhr->setSingleShot(true);
  QObject::connect(uhr, &QTimer::timeout, n, &QWidget::hide);
  return n;
}

}  // namespace

QLabel* notiz(QWidget& fenster) {
  return fenster.findChild<QLabel*>(QLatin1String(NAME), Qt::FindDirectChildrenOnly);
}

void notiz_zeigen(QWidget& fenster, const QString& text) {
  QLabel* n = notiz(fenster);
  if (!n) n = notiz_anlegen(fenster);
  // The window's font at its zoom; frame and margin in proportion to the
  // width of a digit, which every face of the controls keeps at the zoom
  // times its designed 8 pixels (their heights differ from face to face).
  n->setFont(fenster.font());
  const int ziffer = QFontMetrics(fenster.font()).horizontalAdvance(QLatin1Char('0'));
  n->setLineWidth(std::max(1, (ziffer + 4) / 8));
  n->setMargin(std::max(1, ziffer));
  n->setText(text);
  n->adjustSize();
  const QPoint mitte = fenster.mapToGlobal(fenster.rect().center());
  n->move(mitte - QPoint(n->width() / 2, n->height() / 2));
  n->show();
  n->raise();
  n->findChild<QTimer*>()->start(notiz_dauer_ms(text));
}

int notiz_dauer_ms(const QString& text) {
  return std::clamp(1000 + 70 * static_cast<int>(text.size()), NOTIZ_DAUER_MS, NOTIZ_DAUER_MAX_MS);
}

void notiz_verbergen(QWidget& fenster) {
  if (QLabel* n = notiz(fenster)) n->hide();
}
