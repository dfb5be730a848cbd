/*
 * Builds the column of controls on the given window at fixed pixel positions. It holds an input
 * panel with a radio group, a button, a label and a scroll bar, then a time-range panel with a
 * combo box, the explanation box, a filter panel and three push buttons. Captions and the Tab
 * order come from the control table. element maps each table entry to its widget. The event
 * filter, installed on the push buttons and radio items, lets Return click a button and keeps the
 * radio group one Tab stop. Each widget's geometry, as built, is kept in entwurf_.
 */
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

#include <QPainter>

#include "display/schrift.h"
#include "signal/bedienelemente.h"
#include "signal/einstellungen.h"
#include "ui/fenster/stil.h"

namespace {

// Only a raised panel gets a frame. Background filling makes the panel paint its palette colour.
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
  // The label widens to its size hint but never narrows below b, and its height stays h. For
  // example, b 70 with a hint of 84 gives width 84.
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
  // Not auto-default, so no button turns default on focus. The event filter handles Return
  // instead.
  k->setAutoDefault(false);
  return k;
}

// The explanation box: its frame is one pixel, which holds only the focus
// ring's outer line (ui/fenster/stil); the ring itself lies along the edge of
// the text area, drawn over the text while the box has the keyboard focus.
class Erklaerungsfeld : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;

 protected:
  void paintEvent(QPaintEvent* e) override {
    QPlainTextEdit::paintEvent(e);
    // The ring shows only while the box has focus and the window draws focus marks, so nothing is
    // drawn under OhneFokusmarke, which clears that attribute.
    if (!hasFocus() || !window()->testAttribute(Qt::WA_KeyboardFocusChange)) return;
    const auto* stil = dynamic_cast<const Programmstil*>(style());
    const int b = stil ? stil->linienbreite() : 1;
    QPainter maler(viewport());
    maler.setPen(QPen(Programmstil::fokusfarbe(this), b, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // Insetting by half the pen width keeps the whole square-capped line inside the viewport. With
    // width 2, the rectangle shrinks by 1 on every side.
    const qreal h = b / 2.0;
    maler.drawRect(QRectF(viewport()->rect()).adjusted(h, h, -h, -h));
  }
  void focusInEvent(QFocusEvent* e) override {
    QPlainTextEdit::focusInEvent(e);
    // The ring lives only in paintEvent, so a focus change must repaint the viewport, or the ring
    // would linger or be missing.
    viewport()->update();
  }
  void focusOutEvent(QFocusEvent* e) override {
    QPlainTextEdit::focusOutEvent(e);
    viewport()->update();
  }
};

// The caption of element e from the control table.
QString beschriftung(Bedienelement e) { return QString::fromStdString(bedientext(e, Textart::beschriftung).value()); }

}  // namespace

// Changes one colour role of w's own palette, then turns on background filling so that colour is
// painted.
void hintergrund(QWidget* w, QColor c, QPalette::ColorRole rolle) {
  QPalette p = w->palette();
  p.setColor(rolle, c);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

// The width follows the new text's size hint and the height stays, so a value label grows or
// shrinks with its text.
void wert_setzen(QLabel* l, const QString& text) {
  l->setText(text);
  l->resize(l->sizeHint().width(), l->height());
}

// Every widget is created with fenster, a panel or the group box as parent, so Qt's parent
// ownership deletes them. This object is itself a child of fenster.
Bedienfeld::Bedienfeld(QWidget* fenster) : QObject(fenster) {
  using B = Bedienelement;
  // Input signal.
  Panel1_ = panel(fenster, 780, 4, 234, 190, true);
  Label1_ = label(Panel1_, 12, 6, 210, 16, beschriftung(B::Label1));
  RG_ein_ = new QGroupBox(Panel1_);
  RG_ein_->setGeometry(8, 23, 217, 80);
  RG_ein_gruppe_ = new QButtonGroup(fenster);
  // The table rows inside RG_ein give the radio items. A row's wert is the array index, the group
  // id and the place: item i sits at y 6+24i, so 0, 1 and 2 give 6, 30 and 54.
  for (const Bedienzeile& z : bedienelemente())
    if (z.in == B::RG_ein) {
      const int i = z.wert;
      RG_ein_eintrag_[i] = new QRadioButton(beschriftung(z.element), RG_ein_);
      RG_ein_eintrag_[i]->setGeometry(8, 6 + 24 * i, 200, 20);
      RG_ein_gruppe_->addButton(RG_ein_eintrag_[i], i);
    }
  // The group starts with a selection, so the focus redirect in eventFilter has an item to land
  // on.
  RG_ein_eintrag_[0]->setChecked(true);
  B_phi_ = knopf(Panel1_, 8, 110, 217, 25, beschriftung(B::B_phi));
  Label2_ = label(Panel1_, 8, 140, 215, 16, beschriftung(B::Label2));
  L_fein_ = label(Panel1_, 180, 140, 14, 16, beschriftung(B::L_fein));
  SB_fein_ = rollbalken(Panel1_, 5, 165, 220, 12, FEIN_POS_MIN, FEIN_POS_MAX, 5);

  // Time range.
  Panel5_ = panel(fenster, 780, 200, 234, 30, false);
  hintergrund(Panel5_, Qt::white);
  Label12_ = label(Panel5_, 8, 8, 70, 16, beschriftung(B::Label12));
  Label15_ = label(Panel5_, 88, 8, 62, 16, beschriftung(B::Label15));
  CB_tmax_ = new QComboBox(Panel5_);
  CB_tmax_->setGeometry(152, 4, 65, 24);
  for (std::size_t i = 0; i < TMAX_FAKTOREN.size(); ++i)
    CB_tmax_->addItem(QString::fromStdString(tmax_eintrag(static_cast<int>(i))));
  // Preselects the entry that tmax_index gives for 40.
  CB_tmax_->setCurrentIndex(tmax_index(40));

  // Explanation.
  Memo1_ = new Erklaerungsfeld(beschriftung(B::Memo1), fenster);
  Memo1_->setGeometry(784, 247, 231, 225);
  Memo1_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1_->setTabChangesFocus(true);  // Tab moves on to the next control, as everywhere else

  // Reconstruction filter.
  Panel3_ = panel(fenster, 780, 484, 234, 117, true);
  Label11_ = label(Panel3_, 16, 6, 212, 16, beschriftung(B::Label11));
  Label14_ = label(Panel3_, 16, 25, 204, 16, beschriftung(B::Label14));
  Label3_ = label(Panel3_, 16, 45, 202, 16, beschriftung(B::Label3));
  Label13_ = label(Panel3_, 40, 65, 130, 16, beschriftung(B::Label13));
  L_fsperr_ = label(Panel3_, 103, 65, 31, 16, beschriftung(B::L_fsperr));
  SB_fsperr_ = rollbalken(Panel3_, 5, 93, 228, 12, FSPERR_POS_MIN, FSPERR_POS_MAX, 50);

  // Buttons.
  B_hintergrund_ = knopf(fenster, 790, 610, 214, 25, beschriftung(B::B_hintergrund));
  Bdruck_ = knopf(fenster, 790, 645, 214, 25, beschriftung(B::Bdruck));
  Bende_ = knopf(fenster, 790, 680, 214, 25, beschriftung(B::Bende));

  // The Tab order of the table; the radio group's items follow each other.
  std::vector<QWidget*> reihe;
  // For each entry in Tab order, its auswahl children (the radio items) come first. The entry
  // itself follows unless it is a group or has no widget, so RG_ein adds its items but not its
  // box.
  for (Bedienelement e : tab_reihe()) {
    for (const Bedienzeile& z : bedienelemente())
      if (z.in == e && z.art == Elementart::auswahl) reihe.push_back(element(z.element));
    if (bedienzeile(e).art != Elementart::gruppe && element(e)) reihe.push_back(element(e));
  }
  // Chains each widget to the next, so n widgets make n-1 links.
  for (std::size_t i = 0; i + 1 < reihe.size(); ++i) QWidget::setTabOrder(reihe[i], reihe[i + 1]);
  // Panels and the group box take no focus, so Tab passes over them.
  for (QWidget* w : {static_cast<QWidget*>(Panel1_), static_cast<QWidget*>(Panel3_),
                     static_cast<QWidget*>(Panel5_), static_cast<QWidget*>(RG_ein_)})
    w->setFocusPolicy(Qt::NoFocus);

  // The filter is installed only here, so Return handling covers just these four buttons and the
  // redirect covers just the radio items.
  for (QPushButton* k : {B_phi_, B_hintergrund_, Bdruck_, Bende_}) k->installEventFilter(this);
  for (QRadioButton* r : RG_ein_eintrag_) r->installEventFilter(this);

  // Geometry is recorded after label() may have widened a label, so entwurf_ holds the sizes as
  // built.
  for (const Bedienzeile& z : bedienelemente())
    if (QWidget* w = element(z.element)) entwurf_.emplace_back(w, w->geometry());
}

QWidget* Bedienfeld::element(Bedienelement e) const {
  switch (e) {
    case Bedienelement::Panel1: return Panel1_;
    case Bedienelement::Label1: return Label1_;
    case Bedienelement::RG_ein: return RG_ein_;
    case Bedienelement::RG_ein_eine: return RG_ein_eintrag_[0];
    case Bedienelement::RG_ein_rechteck: return RG_ein_eintrag_[1];
    case Bedienelement::RG_ein_dreieck: return RG_ein_eintrag_[2];
    case Bedienelement::B_phi: return B_phi_;
    case Bedienelement::Label2: return Label2_;
    case Bedienelement::L_fein: return L_fein_;
    case Bedienelement::SB_fein: return SB_fein_;
    case Bedienelement::Panel5: return Panel5_;
    case Bedienelement::Label12: return Label12_;
    case Bedienelement::Label15: return Label15_;
    case Bedienelement::CB_tmax: return CB_tmax_;
    case Bedienelement::Memo1: return Memo1_;
    case Bedienelement::Panel3: return Panel3_;
    case Bedienelement::Label11: return Label11_;
    case Bedienelement::Label14: return Label14_;
    case Bedienelement::Label3: return Label3_;
    case Bedienelement::Label13: return Label13_;
    case Bedienelement::L_fsperr: return L_fsperr_;
    case Bedienelement::SB_fsperr: return SB_fsperr_;
    case Bedienelement::B_hintergrund: return B_hintergrund_;
    case Bedienelement::Bdruck: return Bdruck_;
    case Bedienelement::Bende: return Bende_;
    case Bedienelement::Diagramme: break;
  }
  return nullptr;
}

// The radio group is one Tab stop: Tab and Backtab land on its selected item,
// the arrow keys move between the items. Return and Enter click the focused
// push button, as Space does.
bool Bedienfeld::eventFilter(QObject* objekt, QEvent* e) {
  // Return and Enter are accepted with no modifier other than the keypad flag, which keypad Enter
  // carries. The event is consumed, so the button does not get it as well.
  if (e->type() == QEvent::KeyPress) {
    const auto* taste = static_cast<QKeyEvent*>(e);
    auto* knopf = qobject_cast<QPushButton*>(objekt);
    if (knopf && (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) &&
        (taste->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      knopf->click();
      return true;
    }
  }
  // qobject_cast gives null for anything but a button, and null is not in the group.
  const bool radio = RG_ein_gruppe_->buttons().contains(qobject_cast<QAbstractButton*>(objekt));
  if (e->type() == QEvent::FocusIn && radio) {
    const auto grund = static_cast<QFocusEvent*>(e)->reason();
    QAbstractButton* gewaehlt = RG_ein_gruppe_->checkedButton();
    // Only Tab and Backtab are redirected, so arrow keys and clicks focus items directly. Moving
    // focus to the checked item with the same reason passes through the filter again with objekt
    // == gewaehlt, so it does not loop.
    if ((grund == Qt::TabFocusReason || grund == Qt::BacktabFocusReason) && gewaehlt &&
        objekt != gewaehlt) {
      gewaehlt->setFocus(grund);
      return true;
    }
  }
  // All other events go on unchanged.
  return QObject::eventFilter(objekt, e);
}

