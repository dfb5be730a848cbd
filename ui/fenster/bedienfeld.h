#pragma once
#include <QObject>
#include <QPalette>
#include <QRect>
#include <utility>
#include <vector>

#include "signal/bedienelemente.h"

class QButtonGroup;
class QColor;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QWidget;

// The controls of the window's right-hand column, built at their designed
// places on the window with their captions, in the Tab order of the control
// table (signal/bedienelemente.h). Their tooltips are set by
// kurzinfos_setzen (ui/fenster/kurzinfos.h) when the window wires them up,
// their spoken names by the screen-reader access (ui/zugang/zugang.h). Keys
// work on them as on the designed program: the radio group is one Tab stop,
// Return and Enter click the focused push button. What a control does is the
// window's business: it connects their signals to its handlers.
class Bedienfeld : public QObject {
  Q_OBJECT

 public:
  explicit Bedienfeld(QWidget* fenster);

  QFrame* Panel1() const { return Panel1_; }
  QLabel* Label1() const { return Label1_; }
  QRadioButton* RG_ein_eintrag(int i) const { return RG_ein_eintrag_[i]; }
  QButtonGroup* RG_ein_gruppe() const { return RG_ein_gruppe_; }
  QGroupBox* RG_ein() const { return RG_ein_; }
  QPushButton* B_phi() const { return B_phi_; }
  QLabel* Label2() const { return Label2_; }
  QLabel* L_fein() const { return L_fein_; }
  QScrollBar* SB_fein() const { return SB_fein_; }
  QFrame* Panel5() const { return Panel5_; }
  QLabel* Label12() const { return Label12_; }
  QLabel* Label15() const { return Label15_; }
  QComboBox* CB_tmax() const { return CB_tmax_; }
  QPlainTextEdit* Memo1() const { return Memo1_; }
  QFrame* Panel3() const { return Panel3_; }
  QLabel* Label11() const { return Label11_; }
  QLabel* Label14() const { return Label14_; }
  QLabel* Label3() const { return Label3_; }
  QLabel* Label13() const { return Label13_; }
  QLabel* L_fsperr() const { return L_fsperr_; }
  QScrollBar* SB_fsperr() const { return SB_fsperr_; }
  QPushButton* B_hintergrund() const { return B_hintergrund_; }
  QPushButton* Bdruck() const { return Bdruck_; }
  QPushButton* Bende() const { return Bende_; }

  // The controls in the high-contrast scheme (an), light (hell) or dark, or
  // in their designed colours again (bedienfeld_kontrast.cpp).
  void kontrast_setzen(bool an, bool hell);

  // The control of a row of the control table; nullptr for one that is not
  // the panel's (the plots).
  QWidget* element(Bedienelement e) const;

  // Every control with its designed geometry, for the zoom to scale.
  const std::vector<std::pair<QWidget*, QRect>>& entwurf() const { return entwurf_; }

 protected:
  bool eventFilter(QObject* objekt, QEvent* e) override;

 private:
  QFrame* Panel1_;
  QLabel* Label1_;
  QRadioButton* RG_ein_eintrag_[3];
  QButtonGroup* RG_ein_gruppe_;
  QGroupBox* RG_ein_;
  QPushButton* B_phi_;
  QLabel* Label2_;
  QLabel* L_fein_;
  QScrollBar* SB_fein_;
  QFrame* Panel5_;
  QLabel* Label12_;
  QLabel* Label15_;
  QComboBox* CB_tmax_;
  QPlainTextEdit* Memo1_;
  QFrame* Panel3_;
  QLabel* Label11_;
  QLabel* Label14_;
  QLabel* Label3_;
  QLabel* Label13_;
  QLabel* L_fsperr_;
  QScrollBar* SB_fsperr_;
  QPushButton* B_hintergrund_;
  QPushButton* Bdruck_;
  QPushButton* Bende_;
  std::vector<std::pair<QWidget*, QRect>> entwurf_;
};

// Gives a panel or text box its own background colour.
void hintergrund(QWidget* w, QColor c, QPalette::ColorRole rolle = QPalette::Window);

// A value label takes the width of its text and keeps its height, so its
// text stays on the baseline of the label around it.
void wert_setzen(QLabel* l, const QString& text);
