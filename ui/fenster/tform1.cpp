#include "ui/fenster/tform1.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QToolTip>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "display/ablesung.h"
#include "display/diagramme/gebiete.h"
#include "display/flaeche/geraetepixel.h"
#include "display/flaeche/qfarbe.h"
#include "display/kontrast.h"
#include "display/schrift.h"
#include "signal/farbschema.h"
#include "signal/wertanzeige.h"
#include "signal/texte/meldungen.h"
#include "signal/texte/sprache.h"
#include "ui/bilder/abbildung.h"
#include "ui/bilder/bild_speichern_unter.h"
#include "ui/bilder/bildschirm_speichern.h"
#include "ui/dialoge.h"
#include "ui/fenster/bedienfeld.h"
#include "ui/fenster/einpassen.h"
#include "ui/fenster/fensterfamilie.h"
#include "ui/fenster/hilfe.h"
#include "ui/fenster/kurzinfos.h"
#include "ui/fenster/notiz.h"
#include "ui/fenster/tasten.h"
#include "ui/fenster/zoom.h"
#include "ui/fenster/zoomstil.h"
#include "ui/qtext.h"
#include "ui/version.h"
#include "ui/zugang/meldungen.h"

TForm1::TForm1(Zustand& zustand, Zufallsgenerator& zufall)
    : z_(zustand), zufall_(zufall), anzeige_(*this, zustand, faktor_, versatz_),
      qt_dialoge_(std::make_unique<QtDialoge>(this)), dialoge_(qt_dialoge_.get()) {
  setObjectName(QStringLiteral("Form1"));
  setFont(steuerschrift());
  setFixedSize(Zeichenflaeche::BREITE, Zeichenflaeche::HOEHE);
  // The picture covers every pixel, so the window needs no background colour
  // of its own: its palette stays as it is, since the controls inherit it and
  // a colour scheme switch must leave them as they are.
  setAttribute(Qt::WA_OpaquePaintEvent);
  schrift_entwurf_ = [] {
    const QColor c = QGuiApplication::palette().color(QPalette::WindowText);
    return Farbe{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                 static_cast<std::uint8_t>(c.blue())};
  }();
  anzeige_.darstellung_setzen(false, schrift_entwurf_);
  bedienfeld_ = new Bedienfeld(this);
  steuerelemente_verbinden();
  tasten_anlegen();
  familie_ = new Fensterfamilie(this);
  // Notes go where they hide nothing of the plots: into the control column,
  // over the explanation box Memo1, as wide as the column.
  notizplatz_setzen(*this, [this] {
    const QRect bild = bildrechteck();
    const int rand = std::max(1, static_cast<int>(std::lround(2 * faktor_)));
    const int links = bild.left() + static_cast<int>(std::ceil(DIAGRAMMBREITE * faktor_)) + rand;
    return Notizplatz{QRect(QPoint(links, bild.top() + rand), QPoint(bild.right() - rand, bild.bottom() - rand)),
                      bedienfeld_->Memo1()->mapTo(this, QPoint(0, 0)).y()};
  });
}

// The window hides while it is still whole: the focus leaves its controls
// and the plots then, and their handlers may still ask the window (its
// factor, its state), which they could not once only the QWidget is left.
TForm1::~TForm1() { hide(); }

void TForm1::steuerelemente_verbinden() {
  const Bedienfeld& b = *bedienfeld_;
  connect(b.Bende(), &QPushButton::clicked, this, &TForm1::BendeClick);
  connect(b.B_hintergrund(), &QPushButton::clicked, this, &TForm1::invertieren_click);
  connect(b.Bdruck(), &QPushButton::clicked, this, &TForm1::BdruckClick);
  connect(b.B_phi(), &QPushButton::clicked, this, &TForm1::B_phiClick);
  connect(b.SB_fein(), &QScrollBar::valueChanged, this, &TForm1::Fein_change);
  connect(b.SB_fsperr(), &QScrollBar::valueChanged, this, &TForm1::Fsperr_change);
  connect(b.RG_ein_gruppe(), &QButtonGroup::idToggled, this, [this](int id, bool an) {
    if (an) rg_ein_click(id);
  });
  connect(b.CB_tmax(), &QComboBox::activated, this, &TForm1::tmax_klick);
  kurzinfos_setzen(b, z_);
}

// The window's rows of the key table, each bound to its command.
void TForm1::tasten_anlegen() {
  const auto handler = [](Befehl b) -> void (TForm1::*)() {
    switch (b) {
      case Befehl::groesser: return &TForm1::groesser;
      case Befehl::kleiner: return &TForm1::kleiner;
      case Befehl::normalgroesse: return &TForm1::normalgroesse;
      case Befehl::vollbild: return &TForm1::vollbild_umschalten;
      case Befehl::kontrast: return &TForm1::kontrast_umschalten;
      case Befehl::speichern: return &TForm1::bild_speichern_taste;
      case Befehl::kopieren: return &TForm1::bild_kopieren_taste;
      case Befehl::hilfe: return &TForm1::hilfe_zeigen;
      default: return nullptr;  // the lecture tools bind theirs
    }
  };
  for (const Tastenzeile& zeile : tastentabelle())
    for (const Kuerzel& k : zeile.kuerzel)
      if (const auto h = handler(k.befehl)) {
        auto* a = new QAction(this);
        a->setShortcuts(qtastenfolgen(k.folgen));
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, h);
        addAction(a);
      }
}

void TForm1::Form_create() {
  const QScreen* schirm = QGuiApplication::primaryScreen();
  move(startposition(schirm->geometry().size()) + schirm->geometry().topLeft());
  if (devicePixelRatioF() != 1) anordnen();  // the controls' face for the screen's pixels

  setWindowTitle(qtext(MeldungsText::fenstertitel, QStringLiteral(MUSTROLAN_VERSION_ZWEISTELLIG)));

  const Bedienfeld& b = *bedienfeld_;
  b.SB_fein()->setValue(static_cast<int>(std::nearbyint(z_.f_ein / 5000)));  // redraws once, unseen
  b.SB_fsperr()->setValue(static_cast<int>(std::nearbyint(z_.f_sperr / 1000)));
  wert_setzen(b.L_fsperr(), QString::fromStdString(f_sperr_anzeige(z_)));

  hintergrund(b.Memo1(), qfarbe(z_.farbe_pam), QPalette::Base);
  hintergrund(b.Panel1(), QColor(199, 91, 255));
  hintergrund(b.Panel3(), qfarbe(FARBE_REKONSTRUIERT));

  b.Bende()->setFocus();  // its focus mark shows from the first picture on (showEvent)
  show();
  // On another screen the controls take the face for its pixels.
  connect(windowHandle(), &QWindow::screenChanged, this, [this] { anordnen(); });
  raise();
  activateWindow();
  zeichnen();
}

void TForm1::BendeClick() { close(); }

void TForm1::invertieren_click() {
  farbschema_setzen(z_, !z_.hintergrund_weiss);
  schrift_entwurf_ = z_.farbe_vordergrund;
  darstellung_setzen(hoher_kontrast());
  zeichnen();
  if (hilfe_) hilfe_->auffrischen();
}

void TForm1::kontrast_umschalten() {
  darstellung_setzen(!hoher_kontrast());
  zeichnen();
  if (hilfe_) hilfe_->kontrast_setzen(hoher_kontrast());
  emit kontrast_umgeschaltet();
}

// Texts are written in the designed text colour, or in the high-contrast
// scheme in its foreground, whatever colour the desktop gives texts.
void TForm1::darstellung_setzen(bool kontrast) {
  anzeige_.darstellung_setzen(
      kontrast, kontrast ? kontrastfarbe(z_.farbe_vordergrund, z_.hintergrund_weiss) : schrift_entwurf_);
  bedienfeld_->kontrast_setzen(kontrast, z_.hintergrund_weiss);
}

void TForm1::Fein_change() {
  const int position = bedienfeld_->SB_fein()->value();
  f_ein_setzen(z_, position);
  wert_setzen(bedienfeld_->L_fein(), QString::fromStdString(f_ein_anzeige(z_)));
  zeichnen();
}

void TForm1::Fsperr_change() {
  f_sperr_setzen(z_, bedienfeld_->SB_fsperr()->value());
  wert_setzen(bedienfeld_->L_fsperr(), QString::fromStdString(f_sperr_anzeige(z_)));
  zeichnen();
}

void TForm1::rg_ein_click(int index) {
  if (index >= 0 && index <= 2) signalart_setzen(z_, static_cast<Signalart>(index));
  zeichnen();
}

void TForm1::tmax_klick() {
  const int index = bedienfeld_->CB_tmax()->currentIndex();
  if (index >= 0 && index < static_cast<int>(TMAX_FAKTOREN.size())) t_max_setzen(z_, index);
  zeichnen();
}

void TForm1::B_phiClick() {
  zufalls_phasen(z_, zufall_);
  zeichnen();
}

void TForm1::phasen_setzen(const std::vector<int>& grad) {
  const Tabelle<Real, 1, 100> vorher = z_.phi;
  for (std::size_t j = 0; j < grad.size(); ++j) z_.phi[static_cast<int>(j) + 1] = phase_aus_grad(grad[j]);
  if (!(z_.phi == vorher)) zeichnen();
}

void TForm1::einstellungen_anwenden(const Einstellungen& e) {
  const Bedienfeld& b = *bedienfeld_;
  if (e.signal) b.RG_ein_eintrag(static_cast<int>(*e.signal))->setChecked(true);
  if (e.fein_position) b.SB_fein()->setValue(*e.fein_position);
  if (e.fsperr_position) b.SB_fsperr()->setValue(*e.fsperr_position);
  if (e.tmax_index && *e.tmax_index != b.CB_tmax()->currentIndex()) {
    b.CB_tmax()->setCurrentIndex(*e.tmax_index);
    tmax_klick();
  }
  if (e.phasen_grad) phasen_setzen(*e.phasen_grad);
  if (e.schwarz) invertieren_click();
  if (e.kontrast) kontrast_umschalten();
}

void TForm1::BdruckClick() { bildschirm_speichern(*this, *dialoge_); }

void TForm1::bild_speichern_taste() {
  if (speicherort_) bild_speichern_unter(bildquelle(), *dialoge_, speicherort_);
  else bild_speichern_unter(bildquelle(), *dialoge_, [this] { return speicherort_erfragen(*this); });
}

void TForm1::bild_kopieren_taste() {
  abbildung_kopieren(bildquelle(), Abbildung{});
  ansagen(*this, qtext(SprachText::kopiert));
}

// Recomputes and paints into the surface what changed, then puts that part of
// the picture on screen at once, so every scroll-bar step during a drag
// shows.
void TForm1::zeichnen() {
  const std::vector<Rechteck> bereiche = anzeige_.bild_erneuern();
  ++anzahl_zeichnen_;
  // B_phi's tooltip names the phases; written anew only when they changed,
  // not on every scroll-bar step.
  if (z_.phi != kurzinfo_phi_) {
    kurzinfo_phi_ = z_.phi;
    bedienfeld_->B_phi()->setToolTip(b_phi_kurzinfo(z_));
  }
  anzeige_.zeigen(bereiche);
  emit gezeichnet();
}

QPoint TForm1::designpunkt(QPoint fensterpunkt) const {
  const QPoint p = fensterpunkt - versatz_;
  return {entwurfspixel(p.x(), faktor_), entwurfspixel(p.y(), faktor_)};
}

// The focus mark shows from the first picture on, not only once a key has
// moved the focus: a Return on the focused button must never act unseen. Qt
// forgets this whenever the window hides, so every showing tells it anew.
void TForm1::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  setAttribute(Qt::WA_KeyboardFocusChange);
}

void TForm1::hilfe_zeigen() {
  if (!hilfe_) {
    hilfe_ = new Hilfefenster(z_, this);
    hilfe_->kontrast_setzen(hoher_kontrast());
    hilfe_->zoom_setzen(faktor_);
  }
  hilfe_->show();
  hilfe_->raise();
  hilfe_->activateWindow();
}

// Resting the pointer on the plots shows what lies there; on background
// nothing. The readout's first line never holds a tag, so it shows as plain text.
bool TForm1::event(QEvent* e) {
  if (e->type() != QEvent::ToolTip) return QWidget::event(e);
  const auto* hinweis = static_cast<QHelpEvent*>(e);
  const QPoint p = designpunkt(hinweis->pos());
  const std::string text = ablesung(z_, p.x(), p.y());
  if (text.empty())
    QToolTip::hideText();
  else
    QToolTip::showText(hinweis->globalPos(), QString::fromStdString(text), this);
  return true;
}

void TForm1::paintEvent(QPaintEvent* e) { anzeige_.malen(e); }

QImage TForm1::client_bild() { return grab().toImage().convertToFormat(QImage::Format_RGB32); }

Bildquelle TForm1::bildquelle() {
  return {*this, faktor_, bildrechteck(), z_, flaeche(), bild(), {bedienfeld_->L_fein(), bedienfeld_->L_fsperr()}};
}
