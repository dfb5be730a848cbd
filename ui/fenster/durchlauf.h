#pragma once
#include <QObject>
#include <QTimer>

#include "signal/durchlauf.h"

class QScrollBar;

// A sweep for the lecture (its rules in signal/durchlauf.h): a scroll bar
// steps up to its end, down to its start and up again, one step at a time
// exactly as a user's click on its arrow, at a steady pace. While it runs, a key press or a click anywhere in
// the program stops it and goes no further (a Return does not reach the
// focused button); mouse moves, modifier keys and F6/F7 (the pace) do not
// stop it.
class Durchlauf : public QObject {
  Q_OBJECT

 public:
  explicit Durchlauf(QObject* eltern);
  ~Durchlauf() override;

  void starten(QScrollBar* balken);
  void anhalten();
  // The bar being swept, or nothing.
  QScrollBar* balken() const { return balken_; }
  bool laeuft() const { return balken_ != nullptr; }

  // One step, as the timer makes it; turns round at either end.
  void schritt();
  // F6 and F7: one pace slower or faster; false at the slowest or fastest.
  bool langsamer();
  bool schneller();
  int takt_ms() const { return DURCHLAUF_TAKTE[takt_]; }
  // The pace: an index into DURCHLAUF_TAKTE.
  int takt() const { return takt_; }
  // Steps a second at the current pace, for notes.
  double schritte_je_sekunde() const { return ::schritte_je_sekunde(takt_); }

 signals:
  void gestartet();
  void angehalten();
  // F6 or F7 was pressed, running or not; at the slowest or fastest the pace stays.
  void tempo_gewechselt();

 protected:
  bool eventFilter(QObject* objekt, QEvent* e) override;

 private:
  void beobachten(bool an);
  bool tempo_setzen(int takt);

  QTimer uhr_;
  QScrollBar* balken_ = nullptr;
  int richtung_ = 1;
  int takt_ = DURCHLAUF_TAKT_START;
  bool beobachtet_ = false;
  // What the press that stopped the sweep still sends: its release, and after
  // a right click the context menu; swallowed too.
  int taste_ = 0;
  Qt::MouseButtons knoepfe_;
};
