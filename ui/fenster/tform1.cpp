#include "ui/fenster/tform1.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QToolTip>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "display/ablesung.h"
#include "display/flaeche/geraetepixel.h"
#include "display/flaeche/qbild.h"
#include "display/flaeche/qfarbe.h"
#include "display/kontrast.h"
#include "display/schrift.h"
#include "display/ablauf/zeichnen.h"
#include "signal/einstellungen.h"
#include "signal/farbschema.h"
#include "ui/bilder/abbildung.h"
#include "ui/bilder/bild_speichern_unter.h"
#include "ui/bilder/bildschirm_speichern.h"
#include "ui/dialoge.h"
#include "ui/fenster/einpassen.h"
#include "ui/fenster/fensterfamilie.h"
#include "ui/fenster/hilfe.h"
#include "ui/fenster/kurzinfos.h"
#include "ui/fenster/notiz.h"
#include "ui/fenster/vorlesung.h"
#include "ui/fenster/zoom.h"
#include "ui/fenster/zoomstil.h"
#include "ui/zugang/zugang.h"

namespace {

// Gives a panel or text box its own background colour.
void hintergrund(QWidget* w, QColor c, QPalette::ColorRole rolle = QPalette::Window) {
  QPalette p = w->palette();
  p.setColor(rolle, c);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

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

// A value label takes the width of its text and keeps its height, so its
// text stays on the baseline of the label around it.
void wert_setzen(QLabel* l, const QString& text) {
  l->setText(text);
  l->resize(l->sizeHint().width(), l->height());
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

QPoint startposition(QSize schirm) {
  const int breite = Zeichenflaeche::FENSTER_BREITE, hoehe = Zeichenflaeche::FENSTER_HOEHE;
  const int oben = std::max(0, (schirm.height() - 28 - hoehe) / 2);
  const int links = std::max(0, (schirm.width() - breite) / 2);
  return {links, oben};
}

TForm1::TForm1(Zustand& zustand, Zufallsgenerator& zufall)
    : z_(zustand), zufall_(zufall), qt_dialoge_(std::make_unique<QtDialoge>(this)),
      dialoge_(qt_dialoge_.get()) {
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
  raster_.schriftfarbe = schrift_entwurf_;
  steuerelemente_anlegen();
  tasten_anlegen();
  familie_ = new Fensterfamilie(this);
  vorlesung_ = new Vorlesung(*this);
  zugang_ = new Zugang(*this);
}

// The window hides while it is still whole: the focus leaves its controls
// and the plots then, and their handlers may still ask the window (its
// factor, its state), which they could not once only the QWidget is left.
TForm1::~TForm1() { hide(); }

void TForm1::steuerelemente_anlegen() {
  // Input signal.
  Panel1 = panel(this, 780, 4, 234, 190, true);
  Label1 = label(Panel1, 12, 6, 210, 16, QStringLiteral("Zeitkontinuierliches Eingangssignal"));
  RG_ein = new QGroupBox(Panel1);
  RG_ein->setGeometry(8, 23, 217, 80);
  RG_ein_gruppe = new QButtonGroup(this);
  const QString eintraege[3] = {QStringLiteral("eine Frequenz"),
                                QStringLiteral("rechteckförmiges 'Band'"),
                                QStringLiteral("dreieckförmiges 'Band'")};
  for (int i = 0; i < 3; ++i) {
    RG_ein_eintrag[i] = new QRadioButton(eintraege[i], RG_ein);
    RG_ein_eintrag[i]->setGeometry(8, 6 + 24 * i, 200, 20);
    RG_ein_gruppe->addButton(RG_ein_eintrag[i], i);
  }
  RG_ein_eintrag[0]->setChecked(true);
  B_phi = knopf(Panel1, 8, 110, 217, 25, QStringLiteral("Zufällige Phasenwinkel"));
  Label2 = label(Panel1, 8, 140, 215, 16, QStringLiteral("(max.) Signalfrequenz  f ein =        kHz"));
  L_fein = label(Panel1, 180, 140, 14, 16, QStringLiteral("10"));
  SB_fein = rollbalken(Panel1, 5, 165, 220, 12, FEIN_POS_MIN, FEIN_POS_MAX, 5);

  // Time range.
  Panel5 = panel(this, 780, 200, 234, 30, false);
  hintergrund(Panel5, Qt::white);
  Label12 = label(Panel5, 8, 8, 70, 16, QStringLiteral("Zeitbereich:"));
  Label15 = label(Panel5, 88, 8, 62, 16, QStringLiteral("0 <=   t   <= "));
  CB_tmax = new QComboBox(Panel5);
  CB_tmax->setGeometry(152, 4, 65, 24);
  for (const char* e : {"    5 Ts", "  10 Ts", "  20 Ts", "  40 Ts", "  60 Ts", "  80 Ts", "100 Ts",
                        "120 Ts"})
    CB_tmax->addItem(QString::fromLatin1(e));
  CB_tmax->setCurrentIndex(3);

  // Explanation.
  Memo1 = new QPlainTextEdit(MEMO_TEXT, this);
  Memo1->setGeometry(784, 247, 231, 225);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setTabChangesFocus(true);  // Tab moves on to the next control, as everywhere else

  // Reconstruction filter.
  Panel3 = panel(this, 780, 484, 234, 117, true);
  Label11 = label(Panel3, 16, 6, 212, 16, QStringLiteral("Ausgangssignal rekonstruiert durch "));
  Label14 = label(Panel3, 16, 25, 204, 16, QStringLiteral("ein ideales Tiefpass - Filter mit der"));
  Label3 = label(Panel3, 16, 45, 202, 16, QStringLiteral("eingestellten Sperr-Grenzfrequenz"));
  Label13 = label(Panel3, 40, 65, 130, 16, QStringLiteral("f sperr =                    kHz"));
  L_fsperr = label(Panel3, 103, 65, 31, 16, QStringLiteral("20.00"));
  SB_fsperr = rollbalken(Panel3, 5, 93, 228, 12, FSPERR_POS_MIN, FSPERR_POS_MAX, 50);

  // Buttons.
  B_hintergrund = knopf(this, 790, 610, 214, 25, QStringLiteral("Hintergrundfarbe  invertieren"));
  Bdruck = knopf(this, 790, 645, 214, 25, QStringLiteral("BMP-DATEI  speichern"));
  Bende = knopf(this, 790, 680, 214, 25, QStringLiteral("Programm beenden"));

  // Focus cycles Bende, Bdruck, B_hintergrund, RG_ein, SB_fein, B_phi,
  // SB_fsperr, CB_tmax, Memo1.
  QWidget* reihe[] = {Bende,     Bdruck,    B_hintergrund,
                      RG_ein_eintrag[0], RG_ein_eintrag[1], RG_ein_eintrag[2], SB_fein, B_phi,
                      SB_fsperr, CB_tmax, Memo1};
  for (std::size_t i = 0; i + 1 < std::size(reihe); ++i) setTabOrder(reihe[i], reihe[i + 1]);
  for (QWidget* w : {static_cast<QWidget*>(Panel1), static_cast<QWidget*>(Panel3),
                     static_cast<QWidget*>(Panel5), static_cast<QWidget*>(RG_ein)})
    w->setFocusPolicy(Qt::NoFocus);

  for (QPushButton* k : {B_phi, B_hintergrund, Bdruck, Bende}) k->installEventFilter(this);
  connect(Bende, &QPushButton::clicked, this, &TForm1::BendeClick);
  connect(B_hintergrund, &QPushButton::clicked, this, &TForm1::invertieren_click);
  connect(Bdruck, &QPushButton::clicked, this, &TForm1::BdruckClick);
  connect(B_phi, &QPushButton::clicked, this, &TForm1::B_phiClick);
  connect(SB_fein, &QScrollBar::valueChanged, this, &TForm1::Fein_change);
  connect(SB_fsperr, &QScrollBar::valueChanged, this, &TForm1::Fsperr_change);
  for (QRadioButton* r : RG_ein_eintrag) r->installEventFilter(this);
  connect(RG_ein_gruppe, &QButtonGroup::idToggled, this, [this](int id, bool an) {
    if (an) rg_ein_click(id);
  });
  connect(CB_tmax, &QComboBox::activated, this, &TForm1::tmax_klick);
  connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, &TForm1::hilfe_zeigen);
  kurzinfos_setzen(*this);

  for (QWidget* w : std::initializer_list<QWidget*>{
           Panel1, Label1, RG_ein, RG_ein_eintrag[0], RG_ein_eintrag[1], RG_ein_eintrag[2], B_phi,
           Label2, L_fein, SB_fein, Panel5, Label12, Label15, CB_tmax, Memo1, Panel3, Label11,
           Label14, Label3, Label13, L_fsperr, SB_fsperr, B_hintergrund, Bdruck, Bende})
    entwurf_.emplace_back(w, w->geometry());
}

void TForm1::tasten_anlegen() {
  const auto taste = [this](QList<QKeySequence> folgen, void (TForm1::*handler)()) {
    auto* a = new QAction(this);
    a->setShortcuts(folgen);
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, handler);
    addAction(a);
  };
  taste({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}, &TForm1::groesser);
  taste({QKeySequence(Qt::CTRL | Qt::Key_Minus)}, &TForm1::kleiner);
  taste({QKeySequence(Qt::CTRL | Qt::Key_0)}, &TForm1::normalgroesse);
  taste({QKeySequence(Qt::Key_F11)}, &TForm1::vollbild_umschalten);
  taste({QKeySequence(QKeySequence::Save)}, &TForm1::bild_speichern_taste);
  taste({QKeySequence(QKeySequence::Copy)}, &TForm1::bild_kopieren_taste);
  taste({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K)}, &TForm1::kontrast_umschalten);
}

void TForm1::Form_create() {
  const QScreen* schirm = QGuiApplication::primaryScreen();
  move(startposition(schirm->geometry().size()) + schirm->geometry().topLeft());
  if (devicePixelRatioF() != 1) anordnen();  // the controls' face for the screen's pixels

  setWindowTitle(QStringLiteral("  PROGRAMM  MUSTROLAN [ PERIODISCHE SIGNALE ]") +
                 QStringLiteral("   ") + QStringLiteral("Version 06.01  Stand 06.09.15"));

  SB_fein->setValue(static_cast<int>(std::nearbyint(z_.f_ein / 5000)));  // redraws once, unseen
  SB_fsperr->setValue(static_cast<int>(std::nearbyint(z_.f_sperr / 1000)));
  wert_setzen(L_fsperr, QString::asprintf("%.2f", static_cast<double>(z_.f_sperr / 1000)));

  hintergrund(Memo1, qfarbe(z_.farbe_pam), QPalette::Base);
  hintergrund(Panel1, QColor(199, 91, 255));
  hintergrund(Panel3, qfarbe(FARBE_REKONSTRUIERT));

  Bende->setFocus();  // its focus mark shows from the first picture on (showEvent)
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
  const Farbe schrift = kontrast ? kontrastfarbe(z_.farbe_vordergrund, z_.hintergrund_weiss) : schrift_entwurf_;
  for (Zeichenflaeche* fl : {static_cast<Zeichenflaeche*>(&raster_), static_cast<Zeichenflaeche*>(maler_.get())})
    if (fl) {
      fl->hoher_kontrast = kontrast;
      fl->schriftfarbe = schrift;
    }
}

void TForm1::Fein_change() {
  const int position = SB_fein->value();
  f_ein_setzen(z_, position);
  wert_setzen(L_fein, QString::number(position * 5));
  zeichnen();
}

void TForm1::Fsperr_change() {
  f_sperr_setzen(z_, SB_fsperr->value());
  wert_setzen(L_fsperr, QString::asprintf("%.2f", static_cast<double>(z_.f_sperr / 1000)));
  zeichnen();
}

void TForm1::rg_ein_click(int index) {
  if (index >= 0 && index <= 2) signalart_setzen(z_, static_cast<Signalart>(index));
  zeichnen();
}

void TForm1::tmax_klick() {
  const int index = CB_tmax->currentIndex();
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
  if (e.signal) RG_ein_eintrag[static_cast<int>(*e.signal)]->setChecked(true);
  if (e.fein_position) SB_fein->setValue(*e.fein_position);
  if (e.fsperr_position) SB_fsperr->setValue(*e.fsperr_position);
  if (e.tmax_index && *e.tmax_index != CB_tmax->currentIndex()) {
    CB_tmax->setCurrentIndex(*e.tmax_index);
    tmax_klick();
  }
  if (e.phasen_grad) phasen_setzen(*e.phasen_grad);
  if (e.schwarz) invertieren_click();
  if (e.kontrast) kontrast_umschalten();
}

void TForm1::BdruckClick() { bildschirm_speichern(*this, *dialoge_); }

void TForm1::bild_speichern_taste() {
  if (speicherort_) bild_speichern_unter(*this, *dialoge_, speicherort_);
  else bild_speichern_unter(*this, *dialoge_, [this] { return speicherort_erfragen(*this); });
}

void TForm1::bild_kopieren_taste() { abbildung_kopieren(*this, Abbildung{}); }

namespace {

// What of the window a new picture can change: all of it but the controls
// that fill their whole rectangle themselves, which the picture never shows
// through. Controls that let the window show through (the buttons' corners)
// are repainted with it.
QRegion durch_bild_sichtbar(const QWidget& fenster) {
  QRegion r(fenster.rect());
  for (QObject* o : fenster.children()) {
    const auto* w = qobject_cast<const QWidget*>(o);
    if (w && !w->isWindow() && w->isVisible() && w->autoFillBackground()) r -= w->geometry();
  }
  return r;
}

}  // namespace

// Recomputes and paints into the surface what changed, then puts that part of
// the picture on screen at once, so every scroll-bar step during a drag
// shows. The controls that cover their own rectangle are left alone: only
// the picture changed.
void TForm1::zeichnen() {
  const std::vector<Rechteck> bereiche = bild_erneuern();
  ++anzahl_zeichnen_;
  if (zugang_) zugang_->neu_gezeichnet();
  // B_phi's tooltip names the phases; written anew only when they changed,
  // not on every scroll-bar step.
  if (z_.phi != kurzinfo_phi_) {
    kurzinfo_phi_ = z_.phi;
    B_phi->setToolTip(b_phi_kurzinfo(z_));
  }
  // A picture painted whole (a new surface, another colour scheme) repaints
  // all of the window: around the picture in full screen lies its colour.
  const Rechteck bild{0, 0, Zeichenflaeche::BREITE, Zeichenflaeche::HOEHE};
  const bool ganz = bereiche.size() == 1 && bereiche[0] == bild;
  QRegion geaendert;
  for (const Rechteck& r : bereiche) geaendert += fensterrechteck(r);
  repaint(ganz ? durch_bild_sichtbar(*this) : geaendert & durch_bild_sichtbar(*this));
  emit gezeichnet();
}

// Brings the picture on the surface up to date, painting only the parts that
// changed; a new surface is painted whole. Returns the designed rectangles
// that changed.
std::vector<Rechteck> TForm1::bild_erneuern() {
  if (flaeche_passend()) stand_.vergessen();
  return neu_zeichnen(z_, malflaeche(), stand_);
}

// The window's rectangle that holds the designed rectangle r: exact at
// factor 1, one pixel wider on every side elsewhere for the rounding of the
// device's edges.
QRect TForm1::fensterrechteck(const Rechteck& r) const {
  if (faktor_ == 1 && devicePixelRatioF() == 1)
    return QRect(QPoint(r.links, r.oben), QPoint(r.rechts - 1, r.unten - 1)).translated(versatz_);
  return QRect(QPoint(geraet_von(r.links, faktor_), geraet_von(r.oben, faktor_)),
               QPoint(geraet_bis(r.rechts, faktor_) - 1, geraet_bis(r.unten, faktor_) - 1))
      .translated(versatz_);
}

const Zeichenflaeche& TForm1::flaeche() const {
  return maler_ ? static_cast<const Zeichenflaeche&>(*maler_) : raster_;
}

Zeichenflaeche& TForm1::malflaeche() { return maler_ ? static_cast<Zeichenflaeche&>(*maler_) : raster_; }

QImage TForm1::bild() const { return maler_ ? skalenbild_ : qbild(raster_.bild()); }

// The picture is drawn for the device's pixels: at the zoom times the
// screen's pixel ratio. At factor 1 that is the exact raster; at any other
// factor the surface that draws through QPainter, on an image of that size.
// Returns whether the surface changed; its drawing state carries over.
bool TForm1::flaeche_passend() {
  const Real k = faktor_ * static_cast<Real>(devicePixelRatioF());
  if (k == 1) {
    if (!maler_) return false;
    raster_.zustand_uebernehmen(*maler_);
    maler_.reset();
    skalenbild_ = QImage();
    return true;
  }
  if (maler_ && maler_->faktor() == k) return false;
  const Zeichenflaeche& alt = flaeche();
  skalenbild_ = QImage(client_groesse(k), QImage::Format_RGB32);
  auto neu = std::make_unique<Malerflaeche>(skalenbild_, k);
  neu->zustand_uebernehmen(alt);
  maler_ = std::move(neu);
  return true;
}

// Where no larger step fits (and in full screen, which shows the largest),
// a note says so instead of nothing happening.
void TForm1::groesser() {
  if (!isFullScreen())
    for (Real f : passende_zoomstufen(screen()->availableGeometry().size(), rahmen()))
      if (f > faktor_) return zoom_setzen(f);
  notiz_zeigen(*this, QStringLiteral("Größer passt das Fenster nicht auf diesen Bildschirm."));
}

// In full screen: back to the window, at the largest step below the full
// screen's that fits the screen as a window (its frame as before full
// screen), at least 1.
void TForm1::kleiner() {
  if (isFullScreen()) {
    Real stufe = 1;
    for (Real f : passende_zoomstufen(screen()->availableGeometry().size(), fensterrahmen_))
      if (f < faktor_) stufe = f;
    return vollbild_verlassen(stufe);
  }
  Real kleinerer = 1;
  for (Real f : ZOOMSTUFEN)
    if (f < faktor_) kleinerer = f;
  zoom_setzen(kleinerer);
}

void TForm1::normalgroesse() {
  if (isFullScreen()) return vollbild_verlassen(1);
  zoom_setzen(1);
}

void TForm1::vollbild_umschalten() {
  if (isFullScreen()) return vollbild_verlassen(fensterfaktor_);
  fensterfaktor_ = faktor_;
  fensterrahmen_ = rahmen();
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  setWindowState(windowState() | Qt::WindowFullScreen);
  faktor_ = passende_zoomstufen(screen()->geometry().size(), QMargins()).back();
  anordnen();
}

void TForm1::vollbild_verlassen(Real faktor) {
  setWindowState(windowState() & ~Qt::WindowFullScreen);
  zoom_setzen(faktor);
}

void TForm1::zoom_setzen(Real faktor) {
  if (isFullScreen()) return;
  const QSize c = client_groesse(faktor);
  if (faktor == faktor_ && size() == c && versatz_.isNull()) return;
  faktor_ = faktor;
  const QRect vorher = frameGeometry();
  const QMargins r = rahmen();
  setFixedSize(c);
  // Keeps the window centred where it was, inside the screen's free area.
  if (isVisible() && screen()) {
    const QRect frei = screen()->availableGeometry();
    const QSize aussen = c.grownBy(r);
    QPoint ecke = vorher.center() - QPoint(aussen.width() / 2, aussen.height() / 2);
    ecke.setX(std::max(frei.left(), std::min(ecke.x(), frei.right() + 1 - aussen.width())));
    ecke.setY(std::max(frei.top(), std::min(ecke.y(), frei.bottom() + 1 - aussen.height())));
    move(ecke);
  }
  anordnen();
}

// The window frame's widths, as far as the platform tells them.
QMargins TForm1::rahmen() const {
  const QRect aussen = frameGeometry(), innen = geometry();
  return {innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
          aussen.bottom() - innen.bottom()};
}

// Places the controls at their designed geometry times the factor, with
// fonts of the scaled size, and redraws the picture for it.
void TForm1::anordnen() {
  const QSize c = client_groesse(faktor_);
  versatz_ = isFullScreen() ? QPoint((width() - c.width()) / 2, (height() - c.height()) / 2) : QPoint();
  // The face for the device's pixels, its size in the window's own.
  const Real geraetefaktor = faktor_ * static_cast<Real>(devicePixelRatioF());
  setFont(steuerschrift(faktor_, devicePixelRatioF()));
  // At factor 1 the application's own style, at any other the scaled one.
  // The style is a child of the window, so it outlives the controls.
  if (faktor_ == 1 ? zoomstil_ != nullptr : !zoomstil_ || zoomstil_->faktor() != faktor_) {
    Zoomstil* neu = faktor_ == 1 ? nullptr : new Zoomstil(faktor_);
    if (neu) neu->setParent(this);
    for (QWidget* w : findChildren<QWidget*>()) w->setStyle(neu);
    delete zoomstil_;
    zoomstil_ = neu;
  }
  familie_->setzen(zoomstil_, font());
  if (hilfe_) hilfe_->zoom_setzen(faktor_);
  Memo1->document()->setDocumentMargin(static_cast<qreal>(4 * faktor_));
  for (const auto& [w, entwurf] : entwurf_) {
    QRect r = skaliert(entwurf, faktor_);
    if (w->parentWidget() == this) r.translate(versatz_);
    w->setGeometry(r);
    // Value labels take their text's width; at other factors the others keep
    // their scaled rectangle, narrowed where the scalable face is wider.
    if (auto* l = qobject_cast<QLabel*>(w)) {
      if (l == L_fein || l == L_fsperr)
        l->resize(l->sizeHint().width(), r.height());
      else if (geraetefaktor != 1)
        beschriftung_einpassen(l, r.width());
      else if (l->setFont(QFont()); !entwurfsschrift_da(16))
        l->resize(std::max(r.width(), l->sizeHint().width()), r.height());
    }
  }
  zeichnen();
}

QRect TForm1::bildrechteck() const {
  return {versatz_, client_groesse(faktor_)};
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

void TForm1::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (!isFullScreen()) return;
  // In full screen the largest step that fits the screen, centred.
  const std::vector<Real> stufen = passende_zoomstufen(size(), QMargins());
  faktor_ = stufen.back();
  anordnen();
}

// The radio group is one Tab stop: Tab and Backtab land on its selected item,
// the arrow keys move between the items. Return and Enter click the focused
// push button, as Space does.
bool TForm1::eventFilter(QObject* objekt, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    const auto* taste = static_cast<QKeyEvent*>(e);
    auto* knopf = qobject_cast<QPushButton*>(objekt);
    if (knopf && (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) &&
        (taste->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      knopf->click();
      return true;
    }
  }
  const bool radio = RG_ein_gruppe->buttons().contains(qobject_cast<QAbstractButton*>(objekt));
  if (e->type() == QEvent::FocusIn && radio) {
    const auto grund = static_cast<QFocusEvent*>(e)->reason();
    QAbstractButton* gewaehlt = RG_ein_gruppe->checkedButton();
    if ((grund == Qt::TabFocusReason || grund == Qt::BacktabFocusReason) && gewaehlt &&
        objekt != gewaehlt) {
      gewaehlt->setFocus(grund);
      return true;
    }
  }
  return QWidget::eventFilter(objekt, e);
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

// Copies the picture rectangle by rectangle: with a rectangular clip the
// copy is a plain transfer of rows. Around the picture (in full screen) the
// window shows its background colour. A picture made for another pixel ratio
// is drawn anew first, never stretched.
void TForm1::paintEvent(QPaintEvent* e) {
  if (flaeche_passend()) {
    stand_.vergessen();
    neu_zeichnen(z_, malflaeche(), stand_);
  }
  QPainter p(this);
  const QRect bildrect = bildrechteck();
  const QRegion rest = e->region() - bildrect;
  for (const QRect& r : rest) p.fillRect(r, qfarbe(flaeche().fensterfarbe));
  const QImage& b = bild();
  const qreal d = b.width() == bildrect.width() ? 1 : devicePixelRatioF();
  if (d == 1) {
    for (const QRect& r : e->region() & bildrect) {
      p.setClipRect(r);
      p.drawImage(r.topLeft(), b, r.translated(-versatz_));
    }
    return;
  }
  p.setClipRegion(e->region() & bildrect);
  p.drawImage(QRectF(QPointF(versatz_), QSizeF(b.size()) / d), b, QRectF(b.rect()));
}

QImage TForm1::client_bild() { return grab().toImage().convertToFormat(QImage::Format_RGB32); }
