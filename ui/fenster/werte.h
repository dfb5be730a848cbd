#pragma once
#include <QString>
#include <QDialog>
#include <functional>
#include <memory>

#include "signal/zustand.h"

class Dialoge;
class QLabel;
class QTableView;
class Zeilenmodell;

// The window "Werte": every line of the three spectra (frequency in kHz and
// as f/f_s, amplitude, phase in degrees, origin, passed or stopped) and every
// sample u[k] of the state it shows, as exact numbers. It follows the
// controls, copies its rows as text and saves them as a CSV file for a
// spreadsheet set to German. A dialog of its own, not modal: Tab steps from
// the setting line to the two tables (the arrow keys move within one) and
// the buttons; its sizes follow the font the zoom gives it.
class Wertefenster : public QDialog {
  Q_OBJECT

 public:
  Wertefenster(const Zustand& z, QWidget* eltern);
  ~Wertefenster() override;

  // Fills the tables from the state anew; a hidden window waits until shown.
  void auffrischen();
  // The rows as text, tab-separated (what "Kopieren" puts on the clipboard).
  QString text() const;
  void kopieren();
  // Asks where (a save dialog, or what tests set) and writes the CSV file
  // there, whole or not at all; a failure ends in a warning with the reason.
  // Returns whether a file was written.
  bool speichern();

  QTableView* linien() const { return linien_; }
  QTableView* abtastwerte() const { return abtastwerte_; }
  // Replaces the save dialog and the warnings (tests answer them).
  void speicherort_setzen(std::function<QString()> erfragen) { speicherort_ = std::move(erfragen); }
  void dialoge_setzen(Dialoge* dialoge) { dialoge_ = dialoge; }

 protected:
  void showEvent(QShowEvent* e) override;
  void changeEvent(QEvent* e) override;  // a new font: new sizes
  void keyPressEvent(QKeyEvent* e) override;  // Esc closes
  bool eventFilter(QObject* objekt, QEvent* e) override;

 private:
  // The zoom in force: the window's font against the application's.
  Real faktor() const;
  // Row heights, column widths and the window's size for the font.
  void anpassen();

  const Zustand& z_;
  QLabel* einstellung_;
  QTableView* linien_;
  QTableView* abtastwerte_;
  Zeilenmodell* linienmodell_;
  Zeilenmodell* abtastmodell_;
  std::function<QString()> speicherort_;
  std::unique_ptr<Dialoge> qt_dialoge_;
  Dialoge* dialoge_;
  bool veraltet_ = true;
};
