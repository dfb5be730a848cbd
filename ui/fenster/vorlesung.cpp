/*
 * Gives the main window its lecture tools: scenarios, scroll-bar sweeps and their pace, the sound
 * of the signal, the values window and phase entry. Each tool is a QAction owned by Vorlesung and
 * added to the window, so its key works while the window is active. The same actions fill a
 * context menu that opens only over the plots, by pointer or by key. The playback and the values
 * window are made on first use and kept; the slowdown factor is shared by the sound and its menu
 * entries.
 */
#include "ui/fenster/vorlesung.h"

#include <QAction>
#include <QActionGroup>
#include <QLocale>
#include <QMenu>
#include <QScrollBar>
#include <algorithm>

#include "display/diagramme/gebiete.h"
#include "display/flaeche/zeichenflaeche.h"
#include "signal/klang.h"
#include "signal/szenarien.h"
#include "signal/texte/vorlesung.h"
#include "ui/fenster/durchlauf.h"
#include "ui/fenster/klang_abspielen.h"
#include "ui/fenster/notiz.h"
#include "ui/fenster/phasen_eingeben.h"
#include "ui/fenster/tasten.h"
#include "ui/fenster/bedienfeld.h"
#include "ui/fenster/tform1.h"
#include "ui/fenster/werte.h"
#include "ui/qtext.h"

namespace {

// A note in the window's place for notes, its lines broken there.
void notiz_geben(TForm1& fenster, const QString& text) { notiz_zeigen(fenster, text); }

// The sweep's pace for reading: steps per second with a decimal comma.
QString tempo(const Durchlauf& d) { return QLocale(QLocale::German).toString(d.schritte_je_sekunde(), 'g', 2); }

}  // namespace

// The note shows the scenario's title on its first line and its sentence on the second.
void szenario_nennen(TForm1& fenster, const Szenario& s) {
  notiz_geben(fenster, QStringLiteral("%1\n%2").arg(QString::fromUtf8(s.titel), QString::fromUtf8(s.satz)));
}

Vorlesung::Vorlesung(TForm1& fenster)
    : QObject(&fenster), fenster_(fenster), durchlauf_(new Durchlauf(this)), verlangsamung_(KLANG_ZEITLUPE) {
  // Scenario n takes the n-th sequence of the scenario row; value() gives an empty sequence past
  // the list's end. With 3 sequences and 5 scenarios, the fourth and fifth have no key and are
  // reached only through the menu.
  const QList<QKeySequence> szenariotasten = tastenfolgen(Befehl::szenario);
  int nummer = 1;
  for (const Szenario& s : szenarien()) {
    QAction* a = aktion(QString::fromUtf8(s.titel),
                        szenariotasten.value(nummer - 1));
    connect(a, &QAction::triggered, this, [this, &s] { szenario_waehlen(s); });
    szenario_aktionen_.push_back(a);
    ++nummer;
  }
  // Only the first sequence of each of these rows is bound; a row without sequences leaves its
  // action keyless.
  fein_aktion_ = aktion(qtext(VorlesungsText::aktion_durchlauf_fein), tastenfolgen(Befehl::durchlauf_fein).value(0));
  fsperr_aktion_ =
      aktion(qtext(VorlesungsText::aktion_durchlauf_fsperr), tastenfolgen(Befehl::durchlauf_fsperr).value(0));
  langsamer_aktion_ = aktion(qtext(VorlesungsText::aktion_langsamer), tastenfolgen(Befehl::langsamer).value(0));
  schneller_aktion_ = aktion(qtext(VorlesungsText::aktion_schneller), tastenfolgen(Befehl::schneller).value(0));
  klang_aktion_ = aktion(qtext(VorlesungsText::aktion_anhoeren), tastenfolgen(Befehl::anhoeren).value(0));
  werte_aktion_ = aktion(qtext(VorlesungsText::aktion_werte), tastenfolgen(Befehl::werte).value(0));
  phasen_aktion_ = aktion(qtext(VorlesungsText::aktion_phasen), {});
  connect(phasen_aktion_, &QAction::triggered, this, [this] { phasen_fragen(fenster_); });
  // This action has no text and is never put into the menu; it only carries every sequence of the
  // context-menu row.
  menue_aktion_ = aktion({}, {});
  menue_aktion_->setShortcuts(tastenfolgen(Befehl::kontextmenue));
  connect(menue_aktion_, &QAction::triggered, this, &Vorlesung::kontextmenue_tastatur);
  // The group makes the slowdown entries exclusive, so checking one unchecks the others.
  auto* gruppe = new QActionGroup(this);
  for (int faktor : KLANG_VERLANGSAMUNGEN) {
    QAction* a = gruppe->addAction(qtext(VorlesungsText::verlangsamung_eintrag, QString::number(faktor)));
    a->setCheckable(true);
    connect(a, &QAction::triggered, this, [this, faktor] { verlangsamung_setzen(faktor); });
    verlangsamung_aktionen_.push_back(a);
  }
  // This must run after klang_aktion_ and the slowdown entries exist, because it writes the text
  // of the first and the check marks of the others.
  verlangsamung_setzen(KLANG_ZEITLUPE);
  for (QAction* a : {fein_aktion_, fsperr_aktion_}) a->setCheckable(true);
  connect(fein_aktion_, &QAction::triggered, this, [this] { durchlauf_umschalten(fenster_.bedienfeld().SB_fein()); });
  connect(fsperr_aktion_, &QAction::triggered, this, [this] { durchlauf_umschalten(fenster_.bedienfeld().SB_fsperr()); });
  connect(langsamer_aktion_, &QAction::triggered, this, &Vorlesung::langsamer);
  connect(schneller_aktion_, &QAction::triggered, this, &Vorlesung::schneller);
  connect(klang_aktion_, &QAction::triggered, this, &Vorlesung::klang_umschalten);
  connect(werte_aktion_, &QAction::triggered, this, &Vorlesung::werte_zeigen);
  // Each start or stop of the sweep checks the sweep action whose scroll bar durchlauf_->balken()
  // names and unchecks the other.
  const auto haken = [this] {
    fein_aktion_->setChecked(durchlauf_->balken() == fenster_.bedienfeld().SB_fein());
    fsperr_aktion_->setChecked(durchlauf_->balken() == fenster_.bedienfeld().SB_fsperr());
  };
  connect(durchlauf_, &Durchlauf::gestartet, this, haken);
  connect(durchlauf_, &Durchlauf::angehalten, this, haken);

  // With this policy a right click makes the window emit customContextMenuRequested; outside the
  // plots kontextmenue gives null and nothing opens.
  fenster_.setContextMenuPolicy(Qt::CustomContextMenu);
  connect(&fenster_, &QWidget::customContextMenuRequested, this, [this](QPoint p) {
    if (std::unique_ptr<QMenu> m = kontextmenue(p)) m->exec(fenster_.mapToGlobal(p));
  });
  connect(&fenster_, &TForm1::gezeichnet, this, [this] {
    if (werte_) werte_->auffrischen();
  });
}

Vorlesung::~Vorlesung() = default;

// The Vorlesung is the action's parent, and WindowShortcut limits its key to the window it is
// added to.
QAction* Vorlesung::aktion(const QString& text, const QKeySequence& taste) {
  auto* a = new QAction(text, this);
  a->setShortcut(taste);
  a->setShortcutContext(Qt::WindowShortcut);
  fenster_.addAction(a);
  return a;
}

void Vorlesung::szenario_waehlen(const Szenario& s) {
  fenster_.einstellungen_anwenden(szenario_einstellungen(s));
  szenario_nennen(fenster_, s);
}

// Any running sweep stops, whichever bar the key names, so pressing the other sweep's key stops
// the sweep instead of switching it.
void Vorlesung::durchlauf_umschalten(QScrollBar* balken) {
  if (durchlauf_->laeuft()) {
    durchlauf_->anhalten();
    return;
  }
  durchlauf_->starten(balken);
  // The sweep speaks through its own notices (what sweeps, how fast); the
  // notes show it only.
  notiz_zeigen(fenster_,
               qtext(balken == fenster_.bedienfeld().SB_fein() ? VorlesungsText::durchlauf_gestartet_fein
                                                              : VorlesungsText::durchlauf_gestartet_fsperr,
                     tempo(*durchlauf_)),
               Notizton::still);
}

// The note only shows the new pace, without a sound.
void Vorlesung::langsamer() {
  durchlauf_->langsamer();
  notiz_zeigen(fenster_, qtext(VorlesungsText::durchlauf_tempo, tempo(*durchlauf_)), Notizton::still);
}

void Vorlesung::schneller() {
  durchlauf_->schneller();
  notiz_zeigen(fenster_, qtext(VorlesungsText::durchlauf_tempo, tempo(*durchlauf_)), Notizton::still);
}

// The playback is made on first use unless a test has set one first.
Klangwiedergabe& Vorlesung::wiedergabe() {
  if (!wiedergabe_) wiedergabe_ = standardwiedergabe();
  return *wiedergabe_;
}

// A running playback is stopped before it is replaced, so it does not go on playing unreachably.
void Vorlesung::wiedergabe_setzen(std::unique_ptr<Klangwiedergabe> wiedergabe) {
  if (wiedergabe_) wiedergabe_->anhalten();
  wiedergabe_ = std::move(wiedergabe);
}

// A second press stops the sound. If playing fails, abspielen fills grund and the note reports
// that reason.
void Vorlesung::klang_umschalten() {
  Klangwiedergabe& w = wiedergabe();
  if (w.laeuft()) {
    w.anhalten();
    return;
  }
  QString grund;
  if (w.abspielen(klang(fenster_.zustand(), verlangsamung_), KLANG_ABTASTRATE, grund))
    notiz_geben(fenster_, qtext(VorlesungsText::klang_hoerbar, QString::number(verlangsamung_)));
  else
    notiz_geben(fenster_, qtext(VorlesungsText::klang_fehlt, grund));
}

// Values outside VERLANGSAMUNG_MIN to VERLANGSAMUNG_MAX are clamped. The loop relies on one action
// per entry of KLANG_VERLANGSAMUNGEN, which the constructor builds in that order.
void Vorlesung::verlangsamung_setzen(int faktor) {
  verlangsamung_ = std::clamp(faktor, VERLANGSAMUNG_MIN, VERLANGSAMUNG_MAX);
  klang_aktion_->setText(qtext(VorlesungsText::aktion_anhoeren, QString::number(verlangsamung_)));
  // A factor from the command line that the menu does not offer checks none.
  for (std::size_t i = 0; i < verlangsamung_aktionen_.size(); ++i)
    verlangsamung_aktionen_[i]->setChecked(KLANG_VERLANGSAMUNGEN[i] == verlangsamung_);
}

// The window is made on first use as a child of the main window, then only shown and raised.
void Vorlesung::werte_zeigen() {
  if (!werte_) werte_ = new Wertefenster(fenster_.zustand(), &fenster_);
  werte_->show();
  werte_->raise();
  werte_->activateWindow();
}

// Returns null unless the point lies in the picture and its designed point lies in the plot
// column, left of DIAGRAMMBREITE and above Zeichenflaeche::HOEHE. A click on the controls or on
// full-screen margins therefore gets no menu.
std::unique_ptr<QMenu> Vorlesung::kontextmenue(QPoint fensterpunkt) {
  const QPoint d = fenster_.designpunkt(fensterpunkt);
  if (!fenster_.bildrechteck().contains(fensterpunkt) || d.x() < 0 || d.x() >= DIAGRAMMBREITE || d.y() < 0 ||
      d.y() >= Zeichenflaeche::HOEHE)
    return nullptr;
  auto m = std::make_unique<QMenu>(&fenster_);
  QMenu* szenario_menue = m->addMenu(qtext(VorlesungsText::menue_szenario));
  for (QAction* a : szenario_aktionen_) szenario_menue->addAction(a);
  m->addSeparator();
  m->addAction(fein_aktion_);
  m->addAction(fsperr_aktion_);
  m->addAction(langsamer_aktion_);
  m->addAction(schneller_aktion_);
  m->addSeparator();
  m->addAction(klang_aktion_);
  QMenu* langsam = m->addMenu(qtext(VorlesungsText::menue_verlangsamung));
  for (QAction* a : verlangsamung_aktionen_) langsam->addAction(a);
  m->addAction(werte_aktion_);
  m->addSeparator();
  m->addAction(phasen_aktion_);
  return m;
}

// This is the middle of the plot column in window pixels. At factor 2 it lies (DIAGRAMMBREITE / 2)
// · 2 pixels right of the picture's left edge and (HOEHE / 2) · 2 pixels below its top.
QPoint Vorlesung::tastaturpunkt() const {
  const QRect bild = fenster_.bildrechteck();
  const double f = static_cast<double>(fenster_.faktor());
  return bild.topLeft() + QPoint(static_cast<int>(DIAGRAMMBREITE / 2 * f), static_cast<int>(Zeichenflaeche::HOEHE / 2 * f));
}

// The keyboard menu opens at the plots' middle, where a pointer there would open the same menu.
void Vorlesung::kontextmenue_tastatur() {
  const QPoint p = tastaturpunkt();
  if (std::unique_ptr<QMenu> m = kontextmenue(p)) m->exec(fenster_.mapToGlobal(p));
}
