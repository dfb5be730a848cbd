#pragma once
#include <QWidget>
#include <memory>

#include "display/zeichenflaeche.h"
#include "signal/komponenten.h"
#include "signal/zustand.h"

class QButtonGroup;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class Dialoge;
class Hilfefenster;

// Where the window's outer top left corner goes on a screen of the given size:
// the 1024 × 740 window centred, 28 pixels left free at the bottom, halves
// truncated toward zero and nothing clamped.
QPoint startposition(QSize schirm);

// The main window: the plots on the left, the controls on the right. Each
// handler changes one setting of the simulation state, updates its label and
// redraws everything.
class TForm1 : public QWidget {
  Q_OBJECT

 public:
  TForm1(Zustand& zustand, Zufallsgenerator& zufall);
  ~TForm1() override;

  // The start-up routine: sizes, centres and captions the window, brings the
  // controls in line with the state, shows the window and paints.
  void Form_create();

  // Handlers, bound to their controls.
  void BendeClick();
  void invertieren_click();
  void Fein_change();
  void Fsperr_change();
  void rg_ein_click(int index);
  void tmax_klick();
  void B_phiClick();
  void BdruckClick();

  // The whole client area as it looks, controls included.
  QImage client_bild();
  const Zeichenflaeche& flaeche() const { return flaeche_; }
  const Zustand& zustand() const { return z_; }
  // How often the plots were redrawn since the window was made.
  int anzahl_zeichnen() const { return anzahl_zeichnen_; }
  // The designed point (client pixels at factor 1) under a point of the window.
  QPoint designpunkt(QPoint fensterpunkt) const { return fensterpunkt; }
  // Opens the help window, or brings it to the front.
  void hilfe_zeigen();
  Hilfefenster* hilfefenster() const { return hilfe_; }
  // Replaces the message dialogs (tests answer them).
  void dialoge_setzen(Dialoge* dialoge) { dialoge_ = dialoge; }

  // The controls.
  QFrame* Panel1;
  QLabel* Label1;
  QGroupBox* RG_ein;
  QRadioButton* RG_ein_eintrag[3];
  QButtonGroup* RG_ein_gruppe;
  QPushButton* B_phi;
  QLabel* Label2;
  QLabel* L_fein;
  QScrollBar* SB_fein;
  QFrame* Panel5;
  QLabel* Label12;
  QLabel* Label15;
  QComboBox* CB_tmax;
  QPlainTextEdit* Memo1;
  QFrame* Panel3;
  QLabel* Label11;
  QLabel* Label14;
  QLabel* Label3;
  QLabel* Label13;
  QLabel* L_fsperr;
  QScrollBar* SB_fsperr;
  QPushButton* B_hintergrund;
  QPushButton* Bdruck;
  QPushButton* Bende;

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  bool eventFilter(QObject* objekt, QEvent* e) override;

 private:
  void zeichnen();
  void steuerelemente_anlegen();

  Zustand& z_;
  Zufallsgenerator& zufall_;
  Zeichenflaeche flaeche_;
  std::unique_ptr<Dialoge> qt_dialoge_;
  Dialoge* dialoge_;
  Hilfefenster* hilfe_ = nullptr;
  int anzahl_zeichnen_ = 0;
};
