#pragma once
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>

class QAccessibleInterface;

// Short spoken notices after a user action, for a screen reader: an
// invisible notification that shows itself anew with each notice. While
// input goes on (a scroll bar dragged or held) only the last notice is
// spoken, once input has rested for RUHE_MS. A notice the same as the one
// spoken last is not spoken again.
class Meldungsfeld : public QWidget {
  Q_OBJECT

 public:
  static constexpr int RUHE_MS = 300;
  explicit Meldungsfeld(QWidget* eltern);

  // Queues the notice; an earlier one still waiting is dropped.
  // The text is written only when it is spoken: while a scroll bar is held,
  // the steps in between cost nothing.
  void melden(std::function<QString()> text);
  // The notice spoken last.
  QString text() const { return accessibleName(); }

 signals:
  void gemeldet(const QString& text);

 private:
  void sprechen();
  QTimer ruhe_;
  std::function<QString()> wartend_;
};

QAccessibleInterface* meldungszugang(QObject* feld);

// Queues a notice in the notice field of the widget's window; nothing where
// the window has none (no screen reader access made for it).
void ansagen(QWidget& fenster, std::function<QString()> text);
void ansagen(QWidget& fenster, const QString& text);
