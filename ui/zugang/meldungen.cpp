/*
 * melden stores the latest text producer and restarts a single-shot timer, so a burst of notices
 * within RUHE_MS yields only the last. When the timer fires, sprechen evaluates the producer and
 * renames the widget. It then sends hide and show so that the screen reader speaks the name.
 */
#include "ui/zugang/meldungen.h"

#include <QAccessibleWidget>

Meldungsfeld::Meldungsfeld(QWidget* eltern) : QWidget(eltern) {
  setObjectName(QStringLiteral("Meldung"));
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // With zero size, the field stays in the tree for accessibility while showing nothing on screen.
  setGeometry(0, 0, 0, 0);  // shows nothing on screen
  ruhe_.setSingleShot(true);
  ruhe_.setInterval(RUHE_MS);
  connect(&ruhe_, &QTimer::timeout, this, &Meldungsfeld::sprechen);
}

void Meldungsfeld::melden(std::function<QString()> text) {
  wartend_ = std::move(text);
  ruhe_.start();
}

// A screen reader speaks a notification when it appears.
void Meldungsfeld::sprechen() {
  const QString text = wartend_ ? wartend_() : QString();
  wartend_ = nullptr;
  // An empty or repeated text stops here, leaving the last spoken name and sending no signal.
  if (text.isEmpty() || text == accessibleName()) return;
  setAccessibleName(text);
  QAccessibleEvent weg(this, QAccessible::ObjectHide);
  QAccessible::updateAccessibility(&weg);
  QAccessibleEvent da(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&da);
  emit gemeldet(text);
}

QAccessibleInterface* meldungszugang(QObject* feld) {
  auto* f = qobject_cast<Meldungsfeld*>(feld);
  return f ? new QAccessibleWidget(f, QAccessible::Notification) : nullptr;
}

void ansagen(QWidget& fenster, std::function<QString()> text) {
  // Only a direct child of the top-level window counts as its notice field.
  if (auto* feld = fenster.window()->findChild<Meldungsfeld*>(QString(), Qt::FindDirectChildrenOnly))
    feld->melden(std::move(text));
}

void ansagen(QWidget& fenster, const QString& text) {
  ansagen(fenster, [text] { return text; });
}
