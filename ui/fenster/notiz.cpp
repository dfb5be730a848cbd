#include "ui/fenster/notiz.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <algorithm>

namespace {

const char* const NAME = "Notiz";
const char* const BEGLEITER = "Notizbegleiter";

// What a window keeps for its notes: their place and who hears them.
class Begleiter : public QObject {
 public:
  explicit Begleiter(QWidget& fenster) : QObject(&fenster) { setObjectName(QLatin1String(BEGLEITER)); }
  std::function<Notizplatz()> platz;
  std::function<void(const QString&)> hoerer;
};

Begleiter* begleiter(QWidget& fenster, bool anlegen) {
  auto* b = static_cast<Begleiter*>(fenster.findChild<QObject*>(QLatin1String(BEGLEITER), Qt::FindDirectChildrenOnly));
  if (!b && anlegen) b = new Begleiter(fenster);
  return b;
}

// While the note shows, Escape and a mouse press in its window or on the
// note take it away; the key or click then does what it would do anyway.
class Wegnehmer : public QObject {
 public:
  explicit Wegnehmer(QLabel* notiz) : QObject(notiz), notiz_(notiz) { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (!notiz_->isVisible() || !o->isWidgetType()) return false;
    // Only in the note's window or on the note itself.
    const QWidget* w = static_cast<QWidget*>(o)->window();
    if (w != notiz_ && w != notiz_->parentWidget()->window()) return false;
    const bool escape = e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape;
    if (escape || e->type() == QEvent::MouseButtonPress) notiz_->hide();
    return false;
  }

 private:
  QLabel* notiz_;
};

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
  new Wegnehmer(n);
  return n;
}

}  // namespace

QLabel* notiz(QWidget& fenster) {
  return fenster.findChild<QLabel*>(QLatin1String(NAME), Qt::FindDirectChildrenOnly);
}

void notizplatz_setzen(QWidget& fenster, std::function<Notizplatz()> platz) {
  begleiter(fenster, true)->platz = std::move(platz);
}

void notizen_hoeren(QWidget& fenster, std::function<void(const QString&)> hoerer) {
  begleiter(fenster, true)->hoerer = std::move(hoerer);
}

void notiz_zeigen(QWidget& fenster, const QString& text, Notizton ton) {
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
  const Begleiter* b = begleiter(fenster, false);
  if (b && b->platz) {
    const Notizplatz platz = b->platz();
    n->setWordWrap(true);
    n->setFixedWidth(platz.gebiet.width());
    n->setFixedHeight(n->heightForWidth(platz.gebiet.width()));
    const int oben = std::max(platz.gebiet.top(), std::min(platz.oben, platz.gebiet.bottom() + 1 - n->height()));
    n->move(fenster.mapToGlobal(QPoint(platz.gebiet.left(), oben)));
  } else {
    n->setWordWrap(false);
    n->setMinimumSize(0, 0);
    n->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    n->adjustSize();
    const QPoint mitte = fenster.mapToGlobal(fenster.rect().center());
    n->move(mitte - QPoint(n->width() / 2, n->height() / 2));
  }
  n->show();
  n->raise();
  n->findChild<QTimer*>()->start(notiz_dauer_ms(text));
  if (b && b->hoerer && ton == Notizton::gesprochen) b->hoerer(text);
}

int notiz_dauer_ms(const QString& text) {
  return std::clamp(1000 + 70 * static_cast<int>(text.size()), NOTIZ_DAUER_MS, NOTIZ_DAUER_MAX_MS);
}

void notiz_verbergen(QWidget& fenster) {
  if (QLabel* n = notiz(fenster)) n->hide();
}
