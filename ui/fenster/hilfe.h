#pragma once
#include <QDialog>
#include <QString>

#include "signal/zustand.h"

class QTextEdit;
class Meldungsfeld;

// The help window (its text from display/hilfe): not modal, closed by Esc,
// its text following the colour scheme of the state it shows. The text is a
// document with a caret: the arrows read it line by line, and the key table's
// heading keys jump to the next or previous heading and announce it.
class Hilfefenster : public QDialog {
  Q_OBJECT

 public:
  Hilfefenster(const Zustand& z, QWidget* eltern);
  // Rewrites the text from the state, for a switch of the colour scheme; the
  // caret stays where it was, as far as the new text reaches.
  void auffrischen();
  // The legend of the high-contrast scheme (an) or the designed one.
  void kontrast_setzen(bool an);
  QString text() const;
  // Sizes the window for the main window's zoom: its designed size times the
  // factor, as far as the screen's free area allows.
  void zoom_setzen(Real faktor);
  // Moves the caret to the start of the next (vor) or previous heading,
  // scrolls it to the top and announces it; where there is none, says so.
  void ueberschrift_springen(bool vor);

 private:
  const Zustand& z_;
  bool kontrast_ = false;
  QTextEdit* browser_;  // not a QTextBrowser: Qt gives that a label's role, which a screen reader reads out whole
  Meldungsfeld* meldung_ = nullptr;
};
