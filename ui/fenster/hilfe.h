#pragma once
#include <QDialog>
#include <QString>

#include "signal/zustand.h"

class QTextBrowser;

// The help window (its text from display/hilfe): not modal, closed by Esc,
// its text following the colour scheme of the state it shows.
class Hilfefenster : public QDialog {
  Q_OBJECT

 public:
  Hilfefenster(const Zustand& z, QWidget* eltern);
  // Rewrites the text from the state, for a switch of the colour scheme.
  void auffrischen();
  // The legend of the high-contrast scheme (an) or the designed one.
  void kontrast_setzen(bool an);
  QString text() const;
  // Sizes the window for the main window's zoom: its designed size times the
  // factor, as far as the screen's free area allows.
  void zoom_setzen(Real faktor);

 private:
  const Zustand& z_;
  bool kontrast_ = false;
  QTextBrowser* browser_;
};
