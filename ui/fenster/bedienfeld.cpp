#include "ui/fenster/bedienfeld.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>

#include "display/schrift.h"
#include "signal/einstellungen.h"

namespace {

QFrame* panel(QWidget* eltern, int x, int y, int b, int h, bool erhaben) {
  auto* p = new QFrame(eltern);
  p->setGeometry(x, y, b, h);
  p->setFrameStyle(erhaben ? QFrame::Panel | QFrame::Raised : QFrame::NoFrame);
  p->setAutoFillBackground(true);
  return p;
}

// A label keeps its designed rectangle, which the designed face fills
// exactly; only the wider stand-in face makes it grow, so no text is cut off.
QLabel* label(QWidget* eltern, int x, int y, int b, int h, const QString& text) {
  auto* l = new QLabel(text, eltern);
  l->setGeometry(x, y, b, h);
  if (!entwurfsschrift_da(16)) l->resize(std::max(b, l->sizeHint().width()), h);
  return l;
}

QScrollBar* rollbalken(QWidget* eltern, int x, int y, int b, int h, int min, int max, int pos) {
  auto* s = new QScrollBar(Qt::Horizontal, eltern);
  s->setGeometry(x, y, b, h);
  s->setRange(min, max);
  s->setSingleStep(1);
  s->setPageStep(1);  // arrows and track clicks move by one alike
  s->setValue(pos);
  s->setFocusPolicy(Qt::StrongFocus);
  s->setInvertedControls(false);  // Qt's scroll bars lower on Right by default; Right raises here
  return s;
}

QPushButton* knopf(QWidget* eltern, int x, int y, int b, int h, const QString& text) {
  auto* k = new QPushButton(text, eltern);
  k->setGeometry(x, y, b, h);
  k->setAutoDefault(false);
  return k;
}

const QString MEMO_TEXT = QStringLiteral(
    "\n"
    " Durch Abtastung mit der Frequenz\n"
    "\n"
    "              f s = 100 kHz\n"
    "\n"
    " entsteht aus dem zeitkontinuierlichen \n"
    " Signal eine Folge von Impulsen, \n"
    " das sogenannte PAM-Signal.\n"
    "\n"
    " Die Amplitude der Impulse ist gleich\n"
    " den Momentanwerten des \n"
    " zeikontinuierlichen Signals an den \n"
    " Abtastzeitpunkten.");

}  // namespace

void hintergrund(QWidget* w, QColor c, QPalette::ColorRole rolle) {
  QPalette p = w->palette();
  p.setColor(rolle, c);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

void wert_setzen(QLabel* l, const QString& text) {
  l->setText(text);
  l->resize(l->sizeHint().width(), l->height());
}

Bedienfeld::Bedienfeld(QWidget* fenster) : QObject(fenster) {
  // Input signal.
  Panel1_ = panel(fenster, 780, 4, 234, 190, true);
  Label1_ = label(Panel1_, 12, 6, 210, 16, QStringLiteral("Zeitkontinuierliches Eingangssignal"));
  RG_ein_ = new QGroupBox(Panel1_);
  RG_ein_->setGeometry(8, 23, 217, 80);
  RG_ein_gruppe_ = new QButtonGroup(fenster);
  const QString eintraege[3] = {QStringLiteral("eine Frequenz"),
                                QStringLiteral("rechteckförmiges 'Band'"),
                                QStringLiteral("dreieckförmiges 'Band'")};
  for (int i = 0; i < 3; ++i) {
    RG_ein_eintrag_[i] = new QRadioButton(eintraege[i], RG_ein_);
    RG_ein_eintrag_[i]->setGeometry(8, 6 + 24 * i, 200, 20);
    RG_ein_gruppe_->addButton(RG_ein_eintrag_[i], i);
  }
  RG_ein_eintrag_[0]->setChecked(true);
  B_phi_ = knopf(Panel1_, 8, 110, 217, 25, QStringLiteral("Zufällige Phasenwinkel"));
  Label2_ = label(Panel1_, 8, 140, 215, 16, QStringLiteral("(max.) Signalfrequenz  f ein =        kHz"));
  L_fein_ = label(Panel1_, 180, 140, 14, 16, QStringLiteral("10"));
  SB_fein_ = rollbalken(Panel1_, 5, 165, 220, 12, FEIN_POS_MIN, FEIN_POS_MAX, 5);

  // Time range.
  Panel5_ = panel(fenster, 780, 200, 234, 30, false);
  hintergrund(Panel5_, Qt::white);
  Label12_ = label(Panel5_, 8, 8, 70, 16, QStringLiteral("Zeitbereich:"));
  Label15_ = label(Panel5_, 88, 8, 62, 16, QStringLiteral("0 <=   t   <= "));
  CB_tmax_ = new QComboBox(Panel5_);
  CB_tmax_->setGeometry(152, 4, 65, 24);
  for (const char* e : {"    5 Ts", "  10 Ts", "  20 Ts", "  40 Ts", "  60 Ts", "  80 Ts", "100 Ts",
                        "120 Ts"})
    CB_tmax_->addItem(QString::fromLatin1(e));
  CB_tmax_->setCurrentIndex(3);

  // Explanation.
  Memo1_ = new QPlainTextEdit(MEMO_TEXT, fenster);
  Memo1_->setGeometry(784, 247, 231, 225);
  Memo1_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1_->setTabChangesFocus(true);  // Tab moves on to the next control, as everywhere else

  // Reconstruction filter.
  Panel3_ = panel(fenster, 780, 484, 234, 117, true);
  Label11_ = label(Panel3_, 16, 6, 212, 16, QStringLiteral("Ausgangssignal rekonstruiert durch "));
  Label14_ = label(Panel3_, 16, 25, 204, 16, QStringLiteral("ein ideales Tiefpass - Filter mit der"));
  Label3_ = label(Panel3_, 16, 45, 202, 16, QStringLiteral("eingestellten Sperr-Grenzfrequenz"));
  Label13_ = label(Panel3_, 40, 65, 130, 16, QStringLiteral("f sperr =                    kHz"));
  L_fsperr_ = label(Panel3_, 103, 65, 31, 16, QStringLiteral("20.00"));
  SB_fsperr_ = rollbalken(Panel3_, 5, 93, 228, 12, FSPERR_POS_MIN, FSPERR_POS_MAX, 50);

  // Buttons.
  B_hintergrund_ = knopf(fenster, 790, 610, 214, 25, QStringLiteral("Hintergrundfarbe  invertieren"));
  Bdruck_ = knopf(fenster, 790, 645, 214, 25, QStringLiteral("BMP-DATEI  speichern"));
  Bende_ = knopf(fenster, 790, 680, 214, 25, QStringLiteral("Programm beenden"));

  // Focus cycles Bende, Bdruck, B_hintergrund, RG_ein, SB_fein, B_phi,
  // SB_fsperr, CB_tmax, Memo1.
  QWidget* reihe[] = {Bende_,     Bdruck_,    B_hintergrund_,
                      RG_ein_eintrag_[0], RG_ein_eintrag_[1], RG_ein_eintrag_[2], SB_fein_, B_phi_,
                      SB_fsperr_, CB_tmax_, Memo1_};
  for (std::size_t i = 0; i + 1 < std::size(reihe); ++i) QWidget::setTabOrder(reihe[i], reihe[i + 1]);
  for (QWidget* w : {static_cast<QWidget*>(Panel1_), static_cast<QWidget*>(Panel3_),
                     static_cast<QWidget*>(Panel5_), static_cast<QWidget*>(RG_ein_)})
    w->setFocusPolicy(Qt::NoFocus);

  for (QPushButton* k : {B_phi_, B_hintergrund_, Bdruck_, Bende_}) k->installEventFilter(this);
  for (QRadioButton* r : RG_ein_eintrag_) r->installEventFilter(this);

  for (QWidget* w : std::initializer_list<QWidget*>{
           Panel1_, Label1_, RG_ein_, RG_ein_eintrag_[0], RG_ein_eintrag_[1], RG_ein_eintrag_[2], B_phi_,
           Label2_, L_fein_, SB_fein_, Panel5_, Label12_, Label15_, CB_tmax_, Memo1_, Panel3_, Label11_,
           Label14_, Label3_, Label13_, L_fsperr_, SB_fsperr_, B_hintergrund_, Bdruck_, Bende_})
    entwurf_.emplace_back(w, w->geometry());
}

// The radio group is one Tab stop: Tab and Backtab land on its selected item,
// the arrow keys move between the items. Return and Enter click the focused
// push button, as Space does.
bool Bedienfeld::eventFilter(QObject* objekt, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    const auto* taste = static_cast<QKeyEvent*>(e);
    auto* knopf = qobject_cast<QPushButton*>(objekt);
    if (knopf && (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) &&
        (taste->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      knopf->click();
      return true;
    }
  }
  const bool radio = RG_ein_gruppe_->buttons().contains(qobject_cast<QAbstractButton*>(objekt));
  if (e->type() == QEvent::FocusIn && radio) {
    const auto grund = static_cast<QFocusEvent*>(e)->reason();
    QAbstractButton* gewaehlt = RG_ein_gruppe_->checkedButton();
    if ((grund == Qt::TabFocusReason || grund == Qt::BacktabFocusReason) && gewaehlt &&
        objekt != gewaehlt) {
      gewaehlt->setFocus(grund);
      return true;
    }
  }
  return QObject::eventFilter(objekt, e);
}

