// Randomized soak of the real main window: thousands of user actions through
// the real controls, and after each one the whole window is checked against a
// picture and a state computed from scratch, and every tenth time also what
// the window has painted.
//
// Replay a failure with the seed it prints:
//   MUSTROLAN_SOAK_SEED=12345 MUSTROLAN_SOAK_AKTIONEN=5000 ./tst_soak
#include <QTextBlock>
#include <QTextEdit>
#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <exception>
#include <optional>
#include <random>

#include "tests/ui/plattformhinweise.h"
#include "display/ablesung.h"
#include "display/flaeche/malerflaeche.h"
#include "display/flaeche/qbild.h"
#include "display/flaeche/rasterflaeche.h"
#include "display/ablauf/zeichnen.h"
#include "signal/einstellungen.h"
#include "signal/farbschema.h"
#include "signal/komponenten.h"
#include "signal/schreibweise.h"
#include "signal/szenarien.h"
#include "signal/wertetabelle.h"
#include "signal/wertetabelle_csv.h"
#include "ui/anwendung.h"
#include "ui/dialoge.h"
#include "ui/fenster/phasen_eingeben.h"
#include "tests/ui/grosser_schirm.h"
#include "ui/fenster/hilfe.h"
#include "tests/ui/fensterinhalt.h"
#include "tests/ui/rollbalken.h"
#include "tests/ui/tab_reihe.h"
#include "ui/fenster/durchlauf.h"
#include "ui/fenster/klang_abspielen.h"
#include "ui/fenster/bedienfeld.h"
#include "ui/fenster/hauptfenster.h"
#include "ui/fenster/vorlesung.h"
#include "ui/fenster/werte.h"
#include "ui/fenster/zoom.h"
#include <QClipboard>
#include <QMenu>
#include <QTableView>
#include "ui/zugang/diagrammflaeche.h"
#include "ui/zugang/zugang.h"

#if defined(__SANITIZE_ADDRESS__)
// MIT_SANITIZER marks an AddressSanitizer build. GCC announces it through __SANITIZE_ADDRESS__ and
// Clang through __has_feature, so both compilers select the smallest default action count below.
#define MIT_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MIT_SANITIZER 1
#endif
#endif

namespace {

#ifdef MIT_SANITIZER
// The default number of actions is 1000 under the sanitizer, 1500 in a build without NDEBUG and
// 3000 otherwise. MUSTROLAN_SOAK_AKTIONEN replaces whichever of these applies.
constexpr int STANDARD_AKTIONEN = 1000;
#elif !defined(NDEBUG)
constexpr int STANDARD_AKTIONEN = 1500;
#else
constexpr int STANDARD_AKTIONEN = 3000;
#endif
// This seed is used when MUSTROLAN_SOAK_SEED is unset. Both the dice and the window's random
// generator are derived from it, so one number replays a whole run.
constexpr std::uint64_t STANDARD_STARTWERT = 20150906;
// Every this many checks the window's painted content is compared as well.
constexpr int FENSTER_ALLE = 10;

// No dialog may open during the soak: the save button is never pressed. Should
// it be, the dialog is answered with No, so nothing is written, and the soak
// fails.
class StilleDialoge : public Dialoge {
 public:
  // Every call raises aufrufe, including warnings and messages, and pruefen fails the run as soon
  // as it is nonzero. A question is answered false, so nothing is written.
  bool frage(const QString&) override { ++aufrufe; return false; }
  void warnung(const QString&) override { ++aufrufe; }
  void meldung(const QString&) override { ++aufrufe; }
  int aufrufe = 0;
};

// The soak never opens an audio device: F8 plays into nothing.
class StilleWiedergabe : public Klangwiedergabe {
 public:
  // Only the samples matter: a non-empty vector starts "playback" and reports success, and an
  // empty one reports failure and leaves spielt false. The rate and the error text are left
  // untouched.
  bool abspielen(const std::vector<std::int16_t>& proben, int, QString&) override {
    spielt = !proben.empty();
    return spielt;
  }
  void anhalten() override { spielt = false; }
  // The window sees playback running until anhalten is called. vorlesung_aktion reads spielt to
  // check that F8 toggled it.
  bool laeuft() const override { return spielt; }
  bool spielt = false;
};

// Returns nothing when the variable is unset. A set value must read as an unsigned integer after
// trimming, otherwise qFatal ends the test: " 42 " gives 42, while "12a" aborts.
std::optional<std::uint64_t> zahl_aus_umgebung(const char* name) {
  if (!qEnvironmentVariableIsSet(name)) return std::nullopt;
  bool ok = false;
  const std::uint64_t wert = qEnvironmentVariable(name).trimmed().toULongLong(&ok);
  if (!ok) qFatal("%s ist keine ganze Zahl: %s", name, qPrintable(qEnvironmentVariable(name)));
  return wert;
}

// Uses the key's text from QKeySequence, or its hexadecimal code when that text is empty. The
// failure reports therefore always name the key.
QString tastenname(int taste) {
  const QString n = QKeySequence(taste).toString();
  return n.isEmpty() ? QStringLiteral("0x%1").arg(taste, 0, 16) : n;
}

// The position stays at -1 until a difference is found. fenster holds the pixel of the first
// picture and neu the pixel of the second.
struct Pixelunterschied {
  int x = -1, y = -1;
  QRgb fenster = 0, neu = 0;
};

// The first pixel in which two pictures of the same size differ.
std::optional<Pixelunterschied> erster_unterschied(const QImage& a, const QImage& b) {
  // Each row is compared in one memcmp over width × 4 bytes, so padding past the last pixel is
  // ignored. Only rows that differ are searched pixel by pixel. Callers must pass pictures of
  // equal size in a 32-bit format.
  for (int y = 0; y < a.height(); ++y) {
    // Reading rows as QRgb relies on 32-bit pixels, which holds for Format_RGB32 pictures.
    const QRgb* za = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const QRgb* zb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    if (std::memcmp(za, zb, sizeof(QRgb) * static_cast<std::size_t>(a.width())) == 0) continue;
    for (int x = 0; x < a.width(); ++x)
      if (za[x] != zb[x]) return Pixelunterschied{x, y, za[x], zb[x]};
  }
  // Nothing is returned when every row matched.
  return std::nullopt;
}

// Only red, green and blue are printed. Alpha is dropped because the pictures compared are RGB32.
QString farbtext(QRgb c) { return QStringLiteral("(%1, %2, %3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c)); }

// Soak drives one real Hauptfenster with random user actions and keeps its own model of what the
// window must show. That model is fed only by the controls' signals and by the keys the soak
// presses. After each action, pruefen compares the window with a picture and a state computed from
// scratch.
class Soak {
 public:
  // Members are built in declaration order. wuerfel_ takes the seed as given. zufall_ takes the
  // seed XORed with a fixed constant, so its seed value never equals the dice's. erwartet_zufall_
  // starts as a copy of zufall_, and fenster_ comes last, built on z_ and zufall_.
  Soak(std::uint64_t startwert, int aktionen)
      : startwert_(startwert), aktionen_(aktionen), wuerfel_(startwert),
        zufall_(static_cast<Zufallsgenerator::result_type>(startwert ^ 0x5eedu)),
        erwartet_zufall_(zufall_), fenster_(z_, zufall_) {}

  void laufen();

 private:
  // Random numbers.
  int zahl(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(wuerfel_); }
  // chance(p) is true for p of the 100 equally likely values 1 to 100; chance(70) succeeds on 1
  // through 70.
  bool chance(int prozent) { return zahl(1, 100) <= prozent; }
  // Picks one entry uniformly. An entry listed twice is twice as likely, as Tab and Backtab are in
  // taste_aktion.
  template <typename T>
  T wahl(std::initializer_list<T> werte) { return *(werte.begin() + zahl(0, int(werte.size()) - 1)); }
  // Both ends are inclusive. QRect::right() and bottom() are the last pixels inside, so the point
  // always lies within r.
  QPoint punkt_in(const QRect& r) { return {zahl(r.left(), r.right()), zahl(r.top(), r.bottom())}; }

  // Actions; each returns its description.
  QString aktion();
  QString rollbalken_aktion(QScrollBar* sb);
  QString ziehen(QScrollBar* sb);
  QString liste_aktion();
  QString popup_bedienen();
  QString taste_aktion();
  QString knopf_klick(QPushButton* k);
  QString fokus_per_maus();
  QString zoom_aktion();
  QString kontrast_taste();
  QString hinweis_oder_hilfe();
  QString vorlesung_aktion();
  QString szenario_waehlen();
  QString durchlauf();
  void rad(QWidget* w, QPoint pos, int schritte);

  // Checks after every action; returns an error text or nothing.
  QString pruefen();
  QWidget* tastaturziel() const;
  QWidget* tabnachbar(QWidget* w, bool vor) const;
  QString name_von(const QWidget* w) const;

  const std::uint64_t startwert_;
  const int aktionen_;
  // wuerfel_ drives every choice of action, key, point and count. Equal seeds and counts therefore
  // give the same sequence of actions.
  std::mt19937_64 wuerfel_;
  // z_ is the state handed to the window at construction. The tests read the window's state
  // through zustand(), not through z_.
  Zustand z_;
  Zufallsgenerator zufall_;
  Zufallsgenerator erwartet_zufall_;  // replays the window's draws of B_phi
  // This is the real main window, built from z_ and zufall_, so each of its random draws comes
  // from zufall_.
  Hauptfenster fenster_;
  StilleDialoge dialoge_;
  // This pointer does not own the object. laufen hands the object to the lecture part as a
  // unique_ptr and keeps this pointer only to read spielt.
  StilleWiedergabe* wiedergabe_ = nullptr;

  // What the test expects, from the signals of the controls.
  Tabelle<Real, 1, 100> erwartete_phasen_;
  // invertiert_ counts the clicks on B_hintergrund. An even count means a white background, and
  // zero is the only count at which the plot texts keep the palette's colour.
  int invertiert_ = 0;
  bool kontrast_ = false;  // the high-contrast scheme, from the Ctrl+Shift+K pressed
  Real zoom_ = 1;          // the window's zoom outside full screen, from the keys pressed
  bool vollbild_ = false;
  // These count clicks on Bdruck and Bende. pruefen fails on the first nonzero value of either.
  int gedruckt_ = 0, beendet_ = 0;
  // When an action sets this, it replaces the result of pruefen for that step.
  QString aktionsfehler_;  // a fault an action saw itself

  // The picture computed from scratch for the last settings seen.
  struct Vergleich {
    // These fields identify the settings for which bild and zustand were computed. pruefen draws
    // again only when any of them differs from the current settings.
    int fein = -1, fsperr = -1, tmax = -1, art = -1, invertiert = -1;
    bool kontrast = false;
    Real faktor = 0;
    Tabelle<Real, 1, 100> phasen;
    Zustand zustand;
    QImage bild;
  };
  // Empty until the first pruefen, which laufen must pass before any action. vorlesung_aktion and
  // hinweis_oder_hilfe then read vergleich_->zustand without a check.
  std::optional<Vergleich> vergleich_;
  // pruefungen_ counts calls to pruefen, so every FENSTER_ALLE-th call also compares the painted
  // window.
  int pruefungen_ = 0;
};

// The setup runs in a fixed order. Dialogs and silent playback are installed and the counting
// connections made, then the window is created, shown and activated. The start is checked, and
// then each action is followed by processEvents and a check. The run stops at the first failure.
void Soak::laufen() {
  // The seed and the count are printed first, so a failing run can be replayed exactly.
  qInfo("Soak mit Startwert %llu und %d Aktionen (wiederholen: MUSTROLAN_SOAK_SEED=%llu "
        "MUSTROLAN_SOAK_AKTIONEN=%d)",
        static_cast<unsigned long long>(startwert_), aktionen_,
        static_cast<unsigned long long>(startwert_), aktionen_);

  // The silent dialogs and playback are installed before Form_create, so they are in place before
  // the window is created.
  fenster_.dialoge_setzen(&dialoge_);
  wiedergabe_ = new StilleWiedergabe;
  // Ownership passes to the lecture part. wiedergabe_ stays valid only as long as the window keeps
  // this object.
  fenster_.vorlesung().wiedergabe_setzen(std::unique_ptr<Klangwiedergabe>(wiedergabe_));
  // Each B_phi click draws a fresh set of phases from erwartet_zufall_ into a scratch Zustand.
  // Because that generator began as a copy of zufall_, the expected phases equal the window's as
  // long as only B_phi draws from zufall_.
  QObject::connect(fenster_.bedienfeld().B_phi(), &QPushButton::clicked, [this] {
    Zustand z;
    zufalls_phasen(z, erwartet_zufall_);
    erwartete_phasen_ = z.phi;
  });
  // These counters see only real clicks on the buttons. pruefen turns them into the expected
  // colour scheme or into a failure.
  QObject::connect(fenster_.bedienfeld().B_hintergrund(), &QPushButton::clicked, [this] { ++invertiert_; });
  QObject::connect(fenster_.bedienfeld().Bdruck(), &QPushButton::clicked, [this] { ++gedruckt_; });
  QObject::connect(fenster_.bedienfeld().Bende(), &QPushButton::clicked, [this] { ++beendet_; });

  fenster_.Form_create();
  QVERIFY(QTest::qWaitForWindowExposed(&fenster_));
  // The window must be active before keys are sent to it. QVERIFY returns from laufen if it never
  // becomes active.
  fenster_.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&fenster_));

  // This first check also fills vergleich_, which later actions read.
  const QString anfang = pruefen();
  QVERIFY2(anfang.isEmpty(), qPrintable(QStringLiteral("Startwert %1, nach dem Start: %2")
                                            .arg(startwert_).arg(anfang)));

  // Only the last eight descriptions are kept, so the report shows the lead-up to a failure.
  std::deque<QString> verlauf;  // the last actions, for the failure report
  for (int n = 1; n <= aktionen_; ++n) {
    // The draw count, the state and the contrast flag are taken before the action, for the redraw
    // check below.
    const int zeichnungen_vorher = fenster_.anzahl_zeichnen();
    const Zustand vorher = fenster_.zustand();
    const bool kontrast_vorher = fenster_.hoher_kontrast();
    QString beschreibung;
    QString fehler;
    try {
      // The window is the active one again once a list has closed, as on a desktop.
      if (!QApplication::activePopupWidget() && QApplication::activeWindow() != &fenster_) {
        fenster_.activateWindow();
        QCoreApplication::processEvents();
      }
      aktionsfehler_.clear();
      // aktion() runs first and processEvents follows, so queued paints, timers and state changes
      // have landed before anything is checked.
      beschreibung = aktion();
      QCoreApplication::processEvents();
      // A failure the action noticed itself wins, and pruefen runs only when there was none.
      fehler = aktionsfehler_.isEmpty() ? pruefen() : aktionsfehler_;
    } catch (const std::exception& e) {
      // An exception becomes an ordinary failure text and gets the same report as any other
      // failure.
      fehler = QStringLiteral("Ausnahme: %1").arg(QString::fromUtf8(e.what()));
    }
    // A changed setting must have been redrawn (the picture check then shows
    // that the redraw came after the change).
    const Zustand& nachher = fenster_.zustand();
    // The check applies only if nothing failed yet and the draw count did not move. It then
    // compares the frequencies, the time range, the signal kind, the phases, the background and
    // the contrast. For example, a step of SB_fein that changed f_ein without a new draw fails
    // here.
    if (fehler.isEmpty() && fenster_.anzahl_zeichnen() == zeichnungen_vorher &&
        !(vorher.f_ein == nachher.f_ein && vorher.f_sperr == nachher.f_sperr &&
          vorher.t_max == nachher.t_max && vorher.eine_frequenz == nachher.eine_frequenz &&
          vorher.rechteck_band == nachher.rechteck_band && vorher.dreieck_band == nachher.dreieck_band &&
          vorher.phi == nachher.phi &&
          vorher.hintergrund_weiss == nachher.hintergrund_weiss &&
          kontrast_vorher == fenster_.hoher_kontrast()))
      fehler = QStringLiteral("eine Einstellung hat sich ohne Neuzeichnen geändert");

    // The action is added to the history before the report, so the failing action is always the
    // last line shown.
    verlauf.push_back(QStringLiteral("  %1: %2").arg(n).arg(beschreibung));
    if (verlauf.size() > 8) verlauf.pop_front();
    // QFAIL returns from laufen, so the loop ends at the first failing action.
    if (!fehler.isEmpty()) {
      QStringList zeilen;
      for (const QString& v : verlauf) zeilen << v;
      QFAIL(qPrintable(QStringLiteral("Startwert %1, Aktion %2 (%3): %4\nLetzte Aktionen:\n%5")
                           .arg(startwert_)
                           .arg(n)
                           .arg(beschreibung, fehler, zeilen.join(QLatin1Char('\n')))));
    }
  }
  qInfo("Soak fertig: %d Aktionen, %d Neuzeichnungen", aktionen_, fenster_.anzahl_zeichnen());
}

// zahl(0, 18) has 19 equally likely outcomes. Each scroll bar gets 3 of them. The list and the
// lecture actions get 2 each, and the keys get 3. Radio items, buttons, mouse focus, hints or
// help, contrast and zoom get 1 each.
QString Soak::aktion() {
  Hauptfenster& f = fenster_;
  switch (zahl(0, 18)) {
    case 0:
    case 1:
    case 2:
      return rollbalken_aktion(f.bedienfeld().SB_fein());
    case 3:
    case 4:
    case 5:
      return rollbalken_aktion(f.bedienfeld().SB_fsperr());
    case 6:
    case 7:
      return liste_aktion();
    case 8: {
      // Item i is both the index of RG_ein_eintrag and the id that checkedId reports. pruefen
      // relies on the same match.
      const int i = zahl(0, 2);
      QRadioButton* r = f.bedienfeld().RG_ein_eintrag(i);
      // In 70 % of cases the click falls within x 2 to 40 and y inset by 2 or 3; otherwise it may
      // land anywhere in the item's rectangle.
      const QPoint p = chance(70) ? QPoint(zahl(2, 40), zahl(2, r->height() - 3)) : punkt_in(r->rect());
      // Whether the item was already chosen is noted before the click, because a click on the
      // chosen item must not cause a draw.
      const bool schon_gewaehlt = f.bedienfeld().RG_ein_gruppe()->checkedId() == i;
      const int zeichnungen = f.anzahl_zeichnen();
      QTest::mouseClick(r, Qt::LeftButton, {}, p);
      // The item already chosen changes nothing, so nothing is redrawn.
      if (schon_gewaehlt && f.anzahl_zeichnen() != zeichnungen)
        aktionsfehler_ = QStringLiteral("Klick auf den schon gewählten Eintrag hat neu gezeichnet");
      return QStringLiteral("Klick auf RG_ein Eintrag %1 bei (%2, %3)").arg(i).arg(p.x()).arg(p.y());
    }
    case 9:
      // B_phi is clicked in 60 % of cases and B_hintergrund in 40 %.
      return knopf_klick(chance(60) ? f.bedienfeld().B_phi() : f.bedienfeld().B_hintergrund());
    case 10:
    case 11:
    case 12:
      return taste_aktion();
    case 13:
      return fokus_per_maus();
    case 14:
      return hinweis_oder_hilfe();
    case 15:
      return kontrast_taste();
    case 16:
      return zoom_aktion();
    default:
      return vorlesung_aktion();
  }
}

// A scenario by Alt+digit or from the plots' context menu: the controls and
// the phases it names.
QString Soak::szenario_waehlen() {
  // The scenario index also chooses the key: index i uses Alt+(i+1), and index 9 uses Alt+0.
  Hauptfenster& f = fenster_;
  const int i = zahl(0, int(szenarien().size()) - 1);
  const Szenario& s = szenarien()[std::size_t(i)];
  QString wie;
  if (chance(70)) {
    // The key goes to the focus widget, or to the window when nothing in it has focus.
    QWidget* ziel = f.focusWidget() ? f.focusWidget() : &f;
    QTest::keyClick(ziel, i == 9 ? Qt::Key_0 : Qt::Key(Qt::Key_1 + i), Qt::AltModifier);
    wie = QStringLiteral("Alt+%1 an %2").arg((i + 1) % 10).arg(name_von(ziel));
  } else {
    // The point is drawn from the 780 × 706 design area and scaled by the zoom factor from the
    // top-left of the picture. At zoom 1.5, the point (100, 50) lies 150, 75 pixels in.
    const QPoint p(zahl(0, 779), zahl(0, 705));
    const std::unique_ptr<QMenu> m = f.vorlesung().kontextmenue(f.bildrechteck().topLeft() + p * double(f.faktor()));
    // No context menu at a point on the plots counts as a failure, and the action ends there.
    if (!m) {
      aktionsfehler_ = QStringLiteral("kein Kontextmenü auf den Diagrammen");
      return QStringLiteral("Kontextmenü bei (%1, %2)").arg(p.x()).arg(p.y());
    }
    // This relies on the first entry's submenu listing the scenarios in the order of szenarien().
    m->actions().first()->menu()->actions()[i]->trigger();
    wie = QStringLiteral("Kontextmenü bei (%1, %2)").arg(p.x()).arg(p.y());
  }
  // Only the phases the scenario names are updated, as 1-based entries. Entries beyond its list
  // keep their expected values.
  for (std::size_t j = 0; j < s.phasen_grad.size(); ++j)
    erwartete_phasen_[int(j) + 1] = phase_aus_grad(s.phasen_grad[j]);
  // After either path, all four controls must show the scenario's positions and signal kind.
  if (f.bedienfeld().SB_fein()->value() != s.fein_position || f.bedienfeld().SB_fsperr()->value() != s.fsperr_position ||
      f.bedienfeld().CB_tmax()->currentIndex() != s.tmax_index || f.bedienfeld().RG_ein_gruppe()->checkedId() != int(s.signal))
    aktionsfehler_ = QStringLiteral("Szenario %1 nicht eingestellt").arg(QString::fromUtf8(s.name));
  return QStringLiteral("Szenario %1 (%2)").arg(QString::fromUtf8(s.name), wie);
}

// A sweep: started by F5, Shift+F5 or the menu, some steps, maybe a change of
// pace, then stopped by a key or a click, which goes nowhere else.
QString Soak::durchlauf() {
  // The sweep runs over SB_fsperr or SB_fein with equal odds. ziel is fixed here and is used for
  // all the sweep's keys.
  Hauptfenster& f = fenster_;
  Durchlauf& d = f.vorlesung().durchlauf();
  const bool fsperr = chance(50);
  QWidget* ziel = f.focusWidget() ? f.focusWidget() : &f;
  QStringList weg;
  // In 70 % of cases the sweep starts by F5 or Shift+F5. Otherwise it starts by the context-menu
  // entry whose text matches.
  if (chance(70)) {
    QTest::keyClick(ziel, Qt::Key_F5, fsperr ? Qt::ShiftModifier : Qt::NoModifier);
    weg << QStringLiteral("%1 an %2").arg(fsperr ? QStringLiteral("Umschalt+F5") : QStringLiteral("F5"), name_von(ziel));
  } else {
    const std::unique_ptr<QMenu> m = f.vorlesung().kontextmenue(f.bildrechteck().topLeft() + QPoint(10, 10));
    const QString text = fsperr ? QStringLiteral("Durchlauf von f sperr") : QStringLiteral("Durchlauf von f ein");
    for (QAction* a : m->actions())
      if (a->text() == text) a->trigger();
    weg << QStringLiteral("Kontextmenü: %1").arg(text);
  }
  // A started sweep names its scroll bar. Any other value means the start did nothing.
  if (d.balken() != (fsperr ? f.bedienfeld().SB_fsperr() : f.bedienfeld().SB_fein())) {
    aktionsfehler_ = QStringLiteral("der Durchlauf hat nicht begonnen");
    return weg.join(QStringLiteral("; "));
  }
  // Between 0 and 30 steps are made by calling schritt() directly. Before each, there is a 10 %
  // chance of a pace key (F7 or F6) and a 10 % chance of a mouse move, and neither may stop the
  // sweep.
  for (int i = zahl(0, 30); i > 0; --i) {
    if (chance(10)) {
      const bool schneller = chance(50);
      QTest::keyClick(ziel, schneller ? Qt::Key_F7 : Qt::Key_F6);
      weg << (schneller ? QStringLiteral("F7") : QStringLiteral("F6"));
    }
    if (chance(10)) {
      QTest::mouseMove(&f, punkt_in(f.rect()));
      weg << QStringLiteral("Maus bewegt");
    }
    d.schritt();
  }
  weg << QStringLiteral("%1 Schritte bis %2").arg(weg.size()).arg(d.balken()->value());
  // The sweep must still run before the stopping input is sent, or that input's effect could not
  // be tested.
  if (!d.laeuft()) {
    aktionsfehler_ = QStringLiteral("der Durchlauf hat von selbst aufgehört");
    return weg.join(QStringLiteral("; "));
  }
  // What the window shows before the stop; the stopping input must change nothing.
  const int fein = f.bedienfeld().SB_fein()->value(), fsperr_wert = f.bedienfeld().SB_fsperr()->value(), tmax = f.bedienfeld().CB_tmax()->currentIndex();
  // Everything the stopping input could change is recorded here. phi_klicks is the sum of the
  // print and quit click counts.
  const int art = f.bedienfeld().RG_ein_gruppe()->checkedId(), inv = invertiert_, phi_klicks = gedruckt_ + beendet_;
  const Tabelle<Real, 1, 100> phasen = f.zustand().phi;
  QWidget* fokus = f.focusWidget();
  // Half the time a key stops the sweep; Key_1 is sent as Alt+1. Otherwise a mouse click goes to a
  // control or to the window.
  if (chance(50)) {
    const int taste = wahl({int(Qt::Key_Return), int(Qt::Key_Space), int(Qt::Key_Tab), int(Qt::Key_Left),
                            int(Qt::Key_Right), int(Qt::Key_A), int(Qt::Key_F5), int(Qt::Key_F8),
                            int(Qt::Key_Escape), int(Qt::Key_1)});
    const Qt::KeyboardModifiers mod = taste == Qt::Key_1 ? Qt::AltModifier : Qt::NoModifier;
    QTest::keyClick(ziel, Qt::Key(taste), mod);
    weg << QStringLiteral("Taste %1 hält an").arg(QKeySequence(taste | int(mod)).toString());
  } else {
    QWidget* w = wahl<QWidget*>({f.bedienfeld().Bende(), f.bedienfeld().Bdruck(), f.bedienfeld().B_hintergrund(), f.bedienfeld().B_phi(), f.bedienfeld().SB_fein(), f.bedienfeld().SB_fsperr(),
                                 f.bedienfeld().RG_ein_eintrag(0), f.bedienfeld().RG_ein_eintrag(2), f.bedienfeld().CB_tmax(), &f});
    // On the window itself, the point is drawn from a 0 to 700 square. On a control, it lies
    // inside its rectangle inset by 1.
    const QPoint p = w == &f ? QPoint(zahl(0, 700), zahl(0, 700)) : punkt_in(w->rect().adjusted(1, 1, -1, -1));
    // As the platform delivers a click: to the window, which passes it on.
    QTest::mouseClick(f.windowHandle(), chance(80) ? Qt::LeftButton : Qt::RightButton, {}, w->mapTo(&f, p));
    // The click is sent to the window's QWindow and mapped into window coordinates, so the window
    // handles it before any control does.
    weg << QStringLiteral("Klick auf %1 hält an").arg(name_von(w));
  }
  // The checks run in order and stop at the first failure: the sweep still running, then a popup
  // that opened, then any change to a control, a counter, the phases or the focus.
  if (d.laeuft()) aktionsfehler_ = QStringLiteral("der Durchlauf läuft weiter");
  else if (QApplication::activePopupWidget()) aktionsfehler_ = QStringLiteral("ein Menü oder eine Liste ging auf");
  else if (f.bedienfeld().SB_fein()->value() != fein || f.bedienfeld().SB_fsperr()->value() != fsperr_wert || f.bedienfeld().CB_tmax()->currentIndex() != tmax ||
           f.bedienfeld().RG_ein_gruppe()->checkedId() != art || invertiert_ != inv || gedruckt_ + beendet_ != phi_klicks ||
           !(f.zustand().phi == phasen) || f.focusWidget() != fokus)
    aktionsfehler_ = QStringLiteral("die Eingabe, die den Durchlauf anhielt, hat mehr bewirkt");
  // A popup left open is closed, so the next action starts without one.
  if (QWidget* offen = QApplication::activePopupWidget()) offen->close();
  return weg.join(QStringLiteral("; "));
}

// For the lecture: scenarios, the sweep, listening and the table of values.
QString Soak::vorlesung_aktion() {
  // zahl(0, 7) gives a scenario for 0 and 1, a sweep for 2 and F8 for 3. The values table gets 4
  // and 5, typed phases get 6, and the menu gets 7.
  Hauptfenster& f = fenster_;
  QWidget* ziel = f.focusWidget() ? f.focusWidget() : &f;
  switch (zahl(0, 7)) {
    case 0:
    case 1:
      return szenario_waehlen();
    case 6: {
      // Phases typed in, as the menu's dialog takes them: good and bad texts.
      const QString text = wahl<QString>({QStringLiteral("90,90"), QStringLiteral("0"), QStringLiteral("179,1,45"),
                                          QStringLiteral("180"), QStringLiteral("1,,2"), QStringLiteral("a"),
                                          QString::number(zahl(0, 179)) + QLatin1Char(',') + QString::number(zahl(0, 179))});
      // The window applies the text and returns an error text or nothing. The option parser
      // wert_lesen then judges the same text on its own. When its result tests false, the degrees
      // become the expected phases; otherwise the window must have answered with a line starting
      // "--phasen: »".
      const std::optional<QString> fehler = phasen_anwenden(f, text);
      Einstellungen e;
      if (!wert_lesen(Einstellung::phasen, text.toStdString(), e, "--phasen"))
        for (std::size_t j = 0; j < e.phasen_grad->size(); ++j)
          erwartete_phasen_[int(j) + 1] = phase_aus_grad((*e.phasen_grad)[j]);
      else if (!fehler || !fehler->startsWith(QStringLiteral("--phasen: »")))
        aktionsfehler_ = QStringLiteral("falsche Phasen ohne Fehlerzeile");
      return QStringLiteral("Phasen »%1« eingegeben").arg(text);
    }
    case 7: {
      // The menu from the keyboard, closed again; or a slow-down from it.
      if (chance(50)) {
        const bool umschalt = chance(50);
        bool offen = false;
        QTimer::singleShot(0, &f, [&offen] {
          if (QWidget* m = QApplication::activePopupWidget()) {
            offen = qobject_cast<QMenu*>(m) != nullptr;
            m->close();
          }
        });
        QTest::keyClick(ziel, umschalt ? Qt::Key_F10 : Qt::Key_Menu, umschalt ? Qt::ShiftModifier : Qt::NoModifier);
        if (!offen) aktionsfehler_ = QStringLiteral("das Menü ging von der Tastatur nicht auf");
        return QStringLiteral("%1 an %2").arg(umschalt ? QStringLiteral("Umschalt+F10") : QStringLiteral("Menü"),
                                              name_von(ziel));
      }
      // The slow-down is picked from five factors and chosen from the submenu entry named
      // "<factor>-fach". The lecture part must then report that factor.
      const int faktor = wahl({25, 50, 100, 200, 400});
      const std::unique_ptr<QMenu> m = f.vorlesung().kontextmenue(f.bildrechteck().topLeft() + QPoint(10, 10));
      for (QAction* a : m->actions())
        if (a->menu() && a->text() == QStringLiteral("Verlangsamung beim Anhören"))
          for (QAction* b : a->menu()->actions())
            if (b->text() == QStringLiteral("%1-fach").arg(faktor)) b->trigger();
      if (f.vorlesung().verlangsamung() != faktor) aktionsfehler_ = QStringLiteral("Verlangsamung nicht gesetzt");
      return QStringLiteral("Verlangsamung %1-fach aus dem Menü").arg(faktor);
    }
    case 2:
      return durchlauf();
    case 3: {
      // F8 must flip the silent player's flag. It goes from stopped to playing, or from playing to
      // stopped.
      const bool vorher = wiedergabe_->spielt;
      QTest::keyClick(ziel, Qt::Key_F8);
      if (wiedergabe_->spielt == vorher) aktionsfehler_ = QStringLiteral("F8 hat den Klang nicht umgeschaltet");
      return QStringLiteral("F8 an %1").arg(name_von(ziel));
    }
    default: {
      // wertefenster may be null until Ctrl+T first opens it. In 40 % of cases an open one is
      // closed by Esc instead.
      Wertefenster* w = f.vorlesung().wertefenster();
      if (w && w->isVisible() && chance(40)) {
        QTest::keyClick(w, Qt::Key_Escape);
        if (w->isVisible()) aktionsfehler_ = QStringLiteral("Esc hat »Werte« nicht geschlossen");
        return QStringLiteral("Esc in »Werte«");
      }
      // Ctrl+T must leave the values window open and visible, whether it was open before or not.
      QTest::keyClick(ziel, Qt::Key_T, Qt::ControlModifier);
      w = f.vorlesung().wertefenster();
      if (!w || !w->isVisible()) {
        aktionsfehler_ = QStringLiteral("Strg+T hat »Werte« nicht geöffnet");
      } else if (chance(30)) {
        // Copied: the rows of the settings shown, tab-separated.
        QApplication::clipboard()->clear();
        for (QPushButton* k : w->findChildren<QPushButton*>())
          if (k->text() == QStringLiteral("Kopieren")) QTest::mouseClick(k, Qt::LeftButton);
        // The copied text must equal the table text built from vergleich_->zustand, the state
        // computed from scratch, and start with the header row.
        if (QApplication::clipboard()->text() !=
                QString::fromStdString(wertetabelle_text(wertetabelle(vergleich_->zustand))) ||
            !QApplication::clipboard()->text().startsWith(QStringLiteral("Tabelle\tf in kHz")))
          aktionsfehler_ = QStringLiteral("»Kopieren« in »Werte« hat nicht die Zeilen kopiert");
        return QStringLiteral("Strg+T an %1, »Kopieren« in »Werte«").arg(name_von(ziel));
      }
      return QStringLiteral("Strg+T an %1").arg(name_von(ziel));
    }
  }
}

// A zoom key where the focus is. On the 2560 × 1600 screen the window steps
// up to 2; full screen shows it at 2, where Ctrl+Plus only shows a note and
// Ctrl+Minus and Ctrl+0 return to the window at 1.75 and 1.
QString Soak::zoom_aktion() {
  // With no focus anywhere, the key goes to the window.
  QWidget* ziel = tastaturziel();
  if (!ziel) ziel = &fenster_;
  const int wahl_ = zahl(0, 9);
  // Of the ten values, 0 to 3 give Ctrl+Plus (40 %), 4 to 6 Ctrl+Minus (30 %), 7 and 8 Ctrl+0 (20
  // %) and 9 F11 (10 %).
  const int taste = wahl_ < 4 ? Qt::Key_Plus : wahl_ < 7 ? Qt::Key_Minus : wahl_ < 9 ? Qt::Key_0 : Qt::Key_F11;
  const Qt::KeyboardModifiers mod = taste == Qt::Key_F11 ? Qt::NoModifier : Qt::ControlModifier;
  // The expected zoom and full-screen state are updated before the key is sent. F11 leaves zoom_
  // as it is, so leaving full screen by F11 expects the zoom from before.
  const bool verlassen = vollbild_ && (taste == Qt::Key_Minus || taste == Qt::Key_0);
  if (taste == Qt::Key_F11) {
    vollbild_ = !vollbild_;
  } else if (verlassen) {
    vollbild_ = false;
    // Leaving full screen by Ctrl+Minus expects 1.75 and by Ctrl+0 expects 1. Ctrl+Plus in full
    // screen changes nothing in the model.
    zoom_ = taste == Qt::Key_Minus ? 1.75L : 1;
  } else if (!vollbild_) {
    const Real stufen[] = {1, 1.25L, 1.5L, 1.75L, 2};
    // zoom_ is always one of the five steps, so find gives its index. At 1.5, Plus gives index 3,
    // which is 1.75. At 2, Plus stays at 2, and at 1, Minus stays at 1.
    const int i = int(std::find(std::begin(stufen), std::end(stufen), zoom_) - std::begin(stufen));
    zoom_ = taste == Qt::Key_Plus ? stufen[std::min(i + 1, 4)] : taste == Qt::Key_Minus ? stufen[std::max(i - 1, 0)] : 1;
  }
  QTest::keyClick(ziel, Qt::Key(taste), mod);
  // Only F11 and leaving full screen wait, because those change the window state and size.
  if (taste == Qt::Key_F11 || verlassen) QTest::qWait(20);  // the platform answers the state change with a resize
  return QStringLiteral("Taste %1 an %2").arg(QKeySequence(taste | int(mod)).toString(), name_von(ziel));
}

// Ctrl+Shift+K where the focus is: the plots in the high-contrast scheme or
// back. With the list open the key goes to the list, which keeps it.
QString Soak::kontrast_taste() {
  QWidget* ziel = tastaturziel();
  if (!ziel) ziel = &fenster_;
  // The expectation flips only when no popup is open; otherwise the key is sent but the model
  // stays unchanged.
  if (!QApplication::activePopupWidget()) kontrast_ = !kontrast_;
  QTest::keyClick(ziel, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
  return QStringLiteral("Strg+Umschalt+K an %1").arg(name_von(ziel));
}

QString Soak::rollbalken_aktion(QScrollBar* sb) {
  const QString name = name_von(sb);
  // zahl(0, 7) picks an arrow click, a click in the track, triggerAction, a drag (two of eight), a
  // wheel, a middle click, or slider positions set directly.
  switch (zahl(0, 7)) {
    case 0: {
      const bool rechts = chance(50);
      // teilflaeche gives the style's rectangle for that part of the bar, so the click hits the
      // arrow the style actually draws.
      const QRect r = teilflaeche(sb, rechts ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine);
      const QPoint p = punkt_in(r);
      QTest::mouseClick(sb, Qt::LeftButton, {}, p);
      return QStringLiteral("%1: Klick auf den Pfeil %2 bei (%3, %4)")
          .arg(name, rechts ? QStringLiteral("rechts") : QStringLiteral("links")).arg(p.x()).arg(p.y());
    }
    case 1: {
      const bool rechts = chance(50);
      QRect r = teilflaeche(sb, rechts ? QStyle::SC_ScrollBarAddPage : QStyle::SC_ScrollBarSubPage);
      // When the thumb leaves no page area on that side, the rectangle is empty and the whole
      // groove is used instead.
      if (r.isEmpty()) r = teilflaeche(sb, QStyle::SC_ScrollBarGroove);
      const QPoint p = punkt_in(r);
      // In 20 % of cases a double click is sent in the order the platform delivers one: press,
      // release, double-click event, release.
      if (chance(20)) {
        QTest::mousePress(sb, Qt::LeftButton, {}, p);
        QTest::mouseRelease(sb, Qt::LeftButton, {}, p);
        QTest::mouseDClick(sb, Qt::LeftButton, {}, p);
        QTest::mouseRelease(sb, Qt::LeftButton, {}, p);
        return QStringLiteral("%1: Doppelklick in die Bahn bei (%2, %3)").arg(name).arg(p.x()).arg(p.y());
      }
      QTest::mouseClick(sb, Qt::LeftButton, {}, p);
      return QStringLiteral("%1: Klick in die Bahn bei (%2, %3)").arg(name).arg(p.x()).arg(p.y());
    }
    case 2: {
      const auto a = wahl({QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
                           QAbstractSlider::SliderPageStepAdd, QAbstractSlider::SliderPageStepSub,
                           QAbstractSlider::SliderToMinimum, QAbstractSlider::SliderToMaximum});
      sb->triggerAction(a);
      // The action is logged as its enum number.
      return QStringLiteral("%1: triggerAction(%2)").arg(name).arg(int(a));
    }
    case 3:
    case 4:
      return ziehen(sb);
    case 5: {
      const QPoint p = punkt_in(sb->rect());
      const int schritte = wahl({-2, -1, 1, 2});
      rad(sb, p, schritte);
      return QStringLiteral("%1: Mausrad %2 Rasten bei (%3, %4)").arg(name).arg(schritte).arg(p.x()).arg(p.y());
    }
    case 6: {
      const QPoint p = punkt_in(sb->rect());
      QTest::mouseClick(sb, Qt::MiddleButton, {}, p);
      return QStringLiteral("%1: Mittelklick bei (%2, %3)").arg(name).arg(p.x()).arg(p.y());
    }
    default: {
      // Moving the thumb as the platform reports it: down, several positions, up.
      QStringList schritte;
      // The positions may lie up to 2 outside the range. pruefen then requires the value to stay
      // within 1 to 16 or 1 to 80.
      sb->setSliderDown(true);
      for (int i = zahl(1, 6); i > 0; --i) {
        const int pos = zahl(sb->minimum() - 2, sb->maximum() + 2);
        sb->setSliderPosition(pos);
        schritte << QString::number(pos);
      }
      sb->setSliderDown(false);
      return QStringLiteral("%1: Schieber gesetzt auf %2").arg(name, schritte.join(QLatin1Char(',')));
    }
  }
}

QString Soak::ziehen(QScrollBar* sb) {
  const QString name = name_von(sb);
  // The press starts on the thumb so that the moves drag it. Each move's x may leave the bar by 30
  // pixels, and in 20 % of cases its y may leave it by up to 150.
  const QRect schieber = teilflaeche(sb, QStyle::SC_ScrollBarSlider);
  QPoint p = punkt_in(schieber);
  QStringList weg{QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())};
  QTest::mousePress(sb, Qt::LeftButton, {}, p);
  for (int i = zahl(1, 10); i > 0; --i) {
    const int x = zahl(-30, sb->width() + 30);
    const int y = chance(80) ? zahl(0, sb->height() - 1) : zahl(-150, sb->height() + 150);
    p = QPoint(x, y);
    QTest::mouseMove(sb, p);
    weg << QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
  }
  // The release happens at the last point moved to, which may lie outside the bar.
  QTest::mouseRelease(sb, Qt::LeftButton, {}, p);
  return QStringLiteral("%1: Schieber gezogen über %2").arg(name, weg.join(QLatin1Char(' ')));
}

void Soak::rad(QWidget* w, QPoint pos, int schritte) {
  // Each notch is 120 units of angleDelta, the step of a standard mouse wheel. A negative count
  // turns the wheel the other way.
  QWheelEvent e(QPointF(pos), QPointF(w->mapToGlobal(pos)), QPoint(), QPoint(0, 120 * schritte),
                Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  // The event is flagged as spontaneous, as events from the platform are, and it is then sent
  // directly to the widget.
  QSpontaneKeyEvent::setSpontaneous(&e);
  QApplication::sendEvent(w, &e);
}

QString Soak::liste_aktion() {
  QComboBox* cb = fenster_.bedienfeld().CB_tmax();
  // zahl(0, 3) chooses between a click that opens the list, F4 or Space that opens it, the wheel,
  // and a navigation or letter key on the closed box.
  switch (zahl(0, 3)) {
    case 0: {
      QTest::mouseClick(cb, Qt::LeftButton, {}, punkt_in(cb->rect()));
      return QStringLiteral("CB_tmax: Klick öffnet die Liste; ") + popup_bedienen();
    }
    case 1: {
      const int taste = wahl({int(Qt::Key_F4), int(Qt::Key_Space)});
      // The box takes focus first, as a click would give it, before the key is sent to it.
      cb->setFocus(Qt::MouseFocusReason);
      QTest::keyClick(cb, Qt::Key(taste));
      return QStringLiteral("CB_tmax: Taste %1 öffnet die Liste; ").arg(tastenname(taste)) + popup_bedienen();
    }
    case 2: {
      const int schritte = wahl({-2, -1, 1, 2});
      rad(cb, punkt_in(cb->rect()), schritte);
      return QStringLiteral("CB_tmax: Mausrad %1 Rasten").arg(schritte);
    }
    default: {
      const int taste = wahl({int(Qt::Key_Up), int(Qt::Key_Down), int(Qt::Key_Home), int(Qt::Key_End),
                              int(Qt::Key_PageUp), int(Qt::Key_PageDown), int(Qt::Key_1), int(Qt::Key_2)});
      cb->setFocus(Qt::MouseFocusReason);
      QTest::keyClick(cb, Qt::Key(taste));
      return QStringLiteral("CB_tmax: Taste %1").arg(tastenname(taste));
    }
  }
}

// With the list open: moves about in it and picks an entry by key or mouse,
// or closes it without a choice.
QString Soak::popup_bedienen() {
  QComboBox* cb = fenster_.bedienfeld().CB_tmax();
  QAbstractItemView* liste = cb->view();
  QWidget* popup = QApplication::activePopupWidget();
  // When no list is open, nothing is operated and no failure is recorded.
  if (!popup || !liste->isVisible()) return QStringLiteral("Liste nicht offen");
  QStringList weg;
  // Up to four navigation keys go to the open list before the choice.
  for (int i = zahl(0, 4); i > 0; --i) {
    const int taste = wahl({int(Qt::Key_Up), int(Qt::Key_Down), int(Qt::Key_Home), int(Qt::Key_End),
                            int(Qt::Key_PageUp), int(Qt::Key_PageDown)});
    QTest::keyClick(liste, Qt::Key(taste));
    weg << tastenname(taste);
  }
  // Return and Escape each get a quarter of the cases. Otherwise a random row is clicked at the
  // centre of its visual rectangle on the viewport.
  switch (zahl(0, 3)) {
    case 0:
      QTest::keyClick(liste, Qt::Key_Return);
      weg << QStringLiteral("Return");
      break;
    case 1:
      QTest::keyClick(liste, Qt::Key_Escape);
      weg << QStringLiteral("Escape");
      break;
    default: {
      const int zeile = zahl(0, cb->count() - 1);
      const QRect r = liste->visualRect(cb->model()->index(zeile, 0));
      QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, r.center());
      weg << QStringLiteral("Klick auf Eintrag %1").arg(zeile);
      break;
    }
  }
  // Whatever is still open is closed as by a click elsewhere.
  if (QWidget* offen = QApplication::activePopupWidget()) {
    offen->close();
    weg << QStringLiteral("Liste geschlossen");
  }
  return weg.join(QLatin1Char(' '));
}

QString Soak::knopf_klick(QPushButton* k) {
  // Insetting the rectangle by 1 keeps the click off the button's edge.
  const QPoint p = punkt_in(k->rect().adjusted(1, 1, -1, -1));
  QTest::mouseClick(k, Qt::LeftButton, {}, p);
  return QStringLiteral("Klick auf %1 bei (%2, %3)").arg(name_von(k)).arg(p.x()).arg(p.y());
}

// Known controls are named from the table. A null widget gives "(niemand)", and anything inside
// Memo1 counts as Memo1. The combobox list and anything inside it give "Liste von CB_tmax", and
// any other widget is named by its class.
QString Soak::name_von(const QWidget* w) const {
  const Hauptfenster& f = fenster_;
  const std::pair<const QWidget*, const char*> namen[] = {
      {f.bedienfeld().RG_ein_eintrag(0), "RG_ein Eintrag 0"}, {f.bedienfeld().RG_ein_eintrag(1), "RG_ein Eintrag 1"},
      {f.bedienfeld().RG_ein_eintrag(2), "RG_ein Eintrag 2"}, {f.bedienfeld().B_phi(), "B_phi"}, {f.bedienfeld().SB_fein(), "SB_fein"},
      {f.bedienfeld().CB_tmax(), "CB_tmax"}, {f.bedienfeld().Memo1(), "Memo1"}, {f.bedienfeld().SB_fsperr(), "SB_fsperr"},
      {f.bedienfeld().B_hintergrund(), "B_hintergrund"}, {f.bedienfeld().Bdruck(), "Bdruck"}, {f.bedienfeld().Bende(), "Bende"}, {f.bedienfeld().RG_ein(), "RG_ein"}, {&f, "Form1"}};
  for (const auto& [widget, name] : namen)
    if (w == widget) return QString::fromLatin1(name);
  if (!w) return QStringLiteral("(niemand)");
  if (f.bedienfeld().Memo1()->isAncestorOf(w)) return QStringLiteral("Memo1");
  if (w == f.bedienfeld().CB_tmax()->view() || f.bedienfeld().CB_tmax()->view()->isAncestorOf(w)) return QStringLiteral("Liste von CB_tmax");
  return QString::fromLatin1(w->metaObject()->className());
}

QWidget* Soak::tastaturziel() const {
  // With a popup open, keys go to the popup's focus widget, or to the popup itself. Otherwise the
  // window's focus widget is used, which can be null.
  if (QWidget* popup = QApplication::activePopupWidget()) return popup->focusWidget() ? popup->focusWidget() : popup;
  return fenster_.focusWidget();
}

// Where Tab (vor) or Backtab moves the focus from w; nothing for the text
// box, which keeps Tab for itself. The radio group is one stop: RG_ein stands
// for its selected item.
QWidget* Soak::tabnachbar(QWidget* w, bool vor) const {
  const Hauptfenster& f = fenster_;
  // A radio item is mapped to RG_ein, because the tab order lists the group as one stop.
  if (f.bedienfeld().RG_ein()->isAncestorOf(w)) w = f.bedienfeld().RG_ein();
  // Stepping forward adds 1 and stepping backward adds TAB_STOPPS − 1, modulo TAB_STOPPS. From the
  // first stop, Backtab thus wraps to the last.
  for (int i = 0; i < TAB_STOPPS; ++i)
    if (tab_stopp(f, TAB_REIHE[i]) == w && w != f.bedienfeld().Memo1())
      return tab_stopp(f, TAB_REIHE[(i + (vor ? 1 : TAB_STOPPS - 1)) % TAB_STOPPS]);
  return nullptr;
}

// A key press where the focus is, as the platform delivers it.
QString Soak::taste_aktion() {
  QWidget* ziel = tastaturziel();
  // Without a focus widget, Bende takes the focus and receives the key.
  if (!ziel) {
    fenster_.bedienfeld().Bende()->setFocus(Qt::OtherFocusReason);
    ziel = fenster_.bedienfeld().Bende();
  }
  // Space or Return on Bdruck or Bende would press them, and pruefen fails on that. For those two,
  // the key is drawn again until it is neither.
  const bool gefaehrlich = ziel == fenster_.bedienfeld().Bdruck() || ziel == fenster_.bedienfeld().Bende();
  int taste;
  Qt::KeyboardModifiers mod;
  do {
    // Tab and Backtab are listed twice, so each comes up in 2 of 17 draws. Backtab is sent with
    // Shift.
    taste = wahl({int(Qt::Key_Tab), int(Qt::Key_Tab), int(Qt::Key_Backtab), int(Qt::Key_Backtab),
                  int(Qt::Key_Left), int(Qt::Key_Right), int(Qt::Key_Up), int(Qt::Key_Down),
                  int(Qt::Key_Home), int(Qt::Key_End), int(Qt::Key_PageUp), int(Qt::Key_PageDown),
                  int(Qt::Key_Space), int(Qt::Key_Return), int(Qt::Key_Escape), int(Qt::Key_A),
                  int(Qt::Key_1)});
    mod = taste == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
  } while (gefaehrlich && (taste == Qt::Key_Space || taste == Qt::Key_Return));
  // The expected neighbour is worked out before the key, while the focus still sits on ziel.
  QWidget* nachbar = taste == Qt::Key_Tab || taste == Qt::Key_Backtab
                         ? tabnachbar(ziel, taste == Qt::Key_Tab)
                         : nullptr;
  QTest::keyClick(ziel, Qt::Key(taste), mod);
  QWidget* fokus = fenster_.focusWidget();
  // Escape leaves the plots for the start of the cycle.
  if (ziel == fenster_.zugang()->diagramme() && taste == Qt::Key_Escape) nachbar = fenster_.bedienfeld().Bende();
  // The group's stop means its checked button, which is the widget that actually takes the focus.
  if (nachbar == fenster_.bedienfeld().RG_ein()) nachbar = fenster_.bedienfeld().RG_ein_gruppe()->checkedButton();
  // Only Tab, Backtab and Esc on the plots have an expected target, so other keys do not check the
  // focus.
  if (nachbar && fokus != nachbar)
    aktionsfehler_ = QStringLiteral("Fokus ging an %1 statt an %2")
                         .arg(name_von(fokus), name_von(nachbar));
  QString text = QStringLiteral("Taste %1 an %2").arg(tastenname(taste), name_von(ziel));
  // When the key opened the combobox list, the list is operated and closed within the same action.
  if (QApplication::activePopupWidget()) text += QStringLiteral("; ") + popup_bedienen();
  return text;
}

// Gives a button the focus without pressing it: down on it, off it, up.
// The text box simply gets a click.
QString Soak::fokus_per_maus() {
  Hauptfenster& f = fenster_;
  QWidget* ziel = wahl<QWidget*>({f.bedienfeld().Bende(), f.bedienfeld().Bdruck(), f.bedienfeld().B_hintergrund(), f.bedienfeld().B_phi(), f.bedienfeld().Memo1()});
  if (ziel == f.bedienfeld().Memo1()) {
    QTest::mouseClick(f.bedienfeld().Memo1()->viewport(), Qt::LeftButton, {}, punkt_in(f.bedienfeld().Memo1()->viewport()->rect()));
    return QStringLiteral("Klick in Memo1");
  }
  const QPoint drauf = punkt_in(ziel->rect().adjusted(2, 2, -2, -2));
  // The release point lies 5 to 40 pixels right of the button, so no click is expected, while the
  // press may already have moved the focus.
  const QPoint daneben(ziel->width() + zahl(5, 40), zahl(-20, ziel->height() + 20));
  QTest::mousePress(ziel, Qt::LeftButton, {}, drauf);
  QTest::mouseMove(ziel, daneben);
  QTest::mouseRelease(ziel, Qt::LeftButton, {}, daneben);
  return QStringLiteral("Maus gedrückt auf %1, losgelassen daneben").arg(name_von(ziel));
}

// Rests the pointer on the plots, where the readout of the settings shown
// must appear; or presses F1, which opens the help, and maybe closes it by Esc.
QString Soak::hinweis_oder_hilfe() {
  Hauptfenster& f = fenster_;
  if (chance(70)) {
    const QPoint p(zahl(0, 779), zahl(0, 705));
    // The tooltip event is sent at once, as if the pointer had come to rest there.
    QHelpEvent e(QEvent::ToolTip, p, f.mapToGlobal(p));
    QApplication::sendEvent(&f, &e);
    const QPoint d = f.designpunkt(p);
    // The point is mapped to design coordinates, and ablesung gives the text expected from the
    // state computed from scratch. An empty expectation means no readout is due there, and nothing
    // is checked.
    const QString erwartet = QString::fromStdString(ablesung(vergleich_->zustand, d.x(), d.y()));
    if (!erwartet.isEmpty() && (!QToolTip::isVisible() || QToolTip::text() != erwartet))
      aktionsfehler_ = QStringLiteral("Hinweis »%1« statt »%2«").arg(QToolTip::text(), erwartet);
    return QStringLiteral("Zeiger ruht auf (%1, %2)").arg(p.x()).arg(p.y());
  }
  QWidget* ziel = tastaturziel() ? tastaturziel() : &f;
  QTest::keyClick(ziel, Qt::Key_F1);
  Hilfefenster* h = f.hilfefenster();
  // The help must be open, visible and have "Hilfe" in its title.
  if (!h || !h->isVisible() || !h->windowTitle().contains(QStringLiteral("Hilfe")))
    aktionsfehler_ = QStringLiteral("F1 hat die Hilfe nicht geöffnet");
  else if (chance(30)) {
    // Reading in the help: a line down, or a jump to the next or previous
    // heading, which puts the caret on a heading (or leaves it where it was).
    auto* text = h->findChild<QTextEdit*>();
    // Down has a 1 in 3 chance and H a 2 in 3 chance; half of the H presses carry Shift.
    const int taste = wahl({int(Qt::Key_Down), int(Qt::Key_H), int(Qt::Key_H)});
    const Qt::KeyboardModifiers mod = taste == Qt::Key_H && chance(50) ? Qt::ShiftModifier : Qt::NoModifier;
    const int vorher = text->textCursor().position();
    // The help is activated first so that the key reaches its text, waiting up to one second.
    h->activateWindow();
    QTest::qWaitFor([h] { return QApplication::activeWindow() == h; }, 1000);
    QTest::keyClick(text, Qt::Key(taste), mod);
    const QTextCursor c = text->textCursor();
    f.activateWindow();  // the next steps' keys go to the main window again
    QTest::qWaitFor([&f] { return QApplication::activeWindow() == &f; }, 1000);
    // Only H is checked. When the caret moved, the block it lands on must carry a nonzero heading
    // level.
    if (taste == Qt::Key_H && c.position() != vorher && c.block().blockFormat().headingLevel() == 0)
      aktionsfehler_ = QStringLiteral("H in der Hilfe landete nicht auf einer Überschrift");
    return QStringLiteral("F1 an %1, %2 in der Hilfe")
        .arg(name_von(ziel), QKeySequence(taste | mod).toString());
  } else if (chance(50)) {
    // Esc sent to the help window must hide it.
    QTest::keyClick(h, Qt::Key_Escape);
    if (h->isVisible()) aktionsfehler_ = QStringLiteral("Esc hat die Hilfe nicht geschlossen");
    return QStringLiteral("F1 an %1, Esc in der Hilfe").arg(name_von(ziel));
  }
  return QStringLiteral("F1 an %1").arg(name_von(ziel));
}

// The checks go from cheap to costly: side effects, signal kind, scroll bars and labels, time
// range, derived counts, phases, colours and size. After those come the state and the picture from
// scratch, and at times the painted window. Each check returns the first failure it finds.
QString Soak::pruefen() {
  Hauptfenster& f = fenster_;
  const Zustand& z = f.zustand();
  // Any press of the save button or any dialog fails the run, whatever else the window shows.
  if (gedruckt_ || dialoge_.aufrufe) return QStringLiteral("BMP-DATEI speichern wurde ausgelöst");
  if (beendet_ || !f.isVisible()) return QStringLiteral("das Fenster wurde geschlossen");

  // Signal kind: exactly one flag, the one of the checked item.
  const int art = f.bedienfeld().RG_ein_gruppe()->checkedId();
  // The group's ids are 0 to 2, and -1 means no item is checked.
  if (art < 0 || art > 2) return QStringLiteral("kein Eintrag von RG_ein gewählt");
  // The three signal flags must add up to exactly 1.
  if (int(z.eine_frequenz) + int(z.rechteck_band) + int(z.dreieck_band) != 1)
    return QStringLiteral("nicht genau eine Signalart gesetzt");
  if ((art == 0 && !z.eine_frequenz) || (art == 1 && !z.rechteck_band) || (art == 2 && !z.dreieck_band))
    return QStringLiteral("Signalart passt nicht zum gewählten Eintrag %1").arg(art);

  // Scroll bars and their labels.
  const int fein = f.bedienfeld().SB_fein()->value(), fsperr = f.bedienfeld().SB_fsperr()->value();
  // The positions must stay within the bars' ranges. f_ein is 5000 per step, so position 3 gives
  // 15000 and L_fein shows "15". f_sperr is 1000 per step plus 500, so position 12 gives 12500 and
  // L_fsperr shows "12.50".
  if (fein < 1 || fein > 16 || fsperr < 1 || fsperr > 80)
    return QStringLiteral("Rollbalken außerhalb ihres Bereichs: %1, %2").arg(fein).arg(fsperr);
  if (z.f_ein != Real(fein) * 5000)
    return QStringLiteral("f_ein %1 passt nicht zu SB_fein %2").arg(double(z.f_ein)).arg(fein);
  if (z.f_sperr != Real(fsperr) * 1000 + 500)
    return QStringLiteral("f_sperr %1 passt nicht zu SB_fsperr %2").arg(double(z.f_sperr)).arg(fsperr);
  if (f.bedienfeld().L_fein()->text() != QString::number(fein * 5))
    return QStringLiteral("L_fein zeigt »%1« bei Position %2").arg(f.bedienfeld().L_fein()->text()).arg(fein);
  if (f.bedienfeld().L_fsperr()->text() != QStringLiteral("%1.50").arg(fsperr))
    return QStringLiteral("L_fsperr zeigt »%1« bei Position %2").arg(f.bedienfeld().L_fsperr()->text()).arg(fsperr);

  // Time range.
  const int tmax = f.bedienfeld().CB_tmax()->currentIndex();
  // CB_tmax has eight entries. The index chooses a factor that sets both t_max (as T_s times the
  // factor) and n_abtast (equal to the factor).
  if (tmax < 0 || tmax > 7) return QStringLiteral("CB_tmax ohne gültigen Eintrag: %1").arg(tmax);
  if (z.t_max != z.T_s * TMAX_FAKTOREN[std::size_t(tmax)] || z.n_abtast != TMAX_FAKTOREN[std::size_t(tmax)])
    return QStringLiteral("t_max %1 / n_abtast %2 passen nicht zu CB_tmax %3")
        .arg(double(z.t_max)).arg(z.n_abtast).arg(tmax);

  // Derived values inside their tables.
  if (!(z.u_min <= 0 && 0 <= z.u_max))
    return QStringLiteral("u_min %1, u_max %2 schließen 0 nicht ein").arg(double(z.u_min)).arg(double(z.u_max));
  // The component count is 1 or 10, with four lines per component and at most 120 samples.
  if ((z.n_komp != 1 && z.n_komp != 10) || z.n_linien != 4 * z.n_komp || z.n_abtast > 120)
    return QStringLiteral("n_komp %1, n_linien %2, n_abtast %3").arg(z.n_komp).arg(z.n_linien).arg(z.n_abtast);

  // Phases: only B_phi draws them, from the window's generator.
  if (!(z.phi == erwartete_phasen_)) return QStringLiteral("Phasen ohne B_phi verändert");

  // Colour scheme: every click of B_hintergrund switches it.
  const bool weiss = invertiert_ % 2 == 0;
  // An even click count means a white background, zero included.
  if (z.hintergrund_weiss != weiss) return QStringLiteral("Farbschema passt nicht zu %1 Klicks").arg(invertiert_);

  // Size: the step the keys asked for; in full screen the whole screen at 2.
  if (f.isFullScreen() != vollbild_)
    return QStringLiteral("Vollbild %1 erwartet").arg(vollbild_ ? QStringLiteral("") : QStringLiteral("nicht"));
  // In full screen, zoom 2 and the screen's size are expected; otherwise the zoom from the keys
  // and client_groesse of it are expected.
  const Real faktor = vollbild_ ? 2 : zoom_;
  if (f.faktor() != faktor)
    return QStringLiteral("Zoom %1 statt %2").arg(double(f.faktor())).arg(double(faktor));
  const QSize groesse = vollbild_ ? f.screen()->geometry().size() : client_groesse(faktor);
  if (f.size() != groesse)
    return QStringLiteral("Fenstergröße %1 × %2 statt %3 × %4")
        .arg(f.width()).arg(f.height()).arg(groesse.width()).arg(groesse.height());

  // Picture and state from scratch, for the settings the controls show.
  const QColor standard = QGuiApplication::palette().color(QPalette::WindowText);
  // The contrast flag must match the Ctrl+Shift+K presses the model counted.
  if (f.hoher_kontrast() != kontrast_)
    return QStringLiteral("hoher Kontrast %1 erwartet").arg(kontrast_ ? QStringLiteral("") : QStringLiteral("nicht"));
  // In the high-contrast scheme the texts take its foreground, black or white.
  const Farbe schrift =
      invertiert_ == 0 && !kontrast_
          ? Farbe{std::uint8_t(standard.red()), std::uint8_t(standard.green()), std::uint8_t(standard.blue())}
          : (weiss ? Farbe{0, 0, 0} : Farbe{255, 255, 255});
  // The palette's text colour is kept only while B_hintergrund was never clicked and contrast is
  // off. After any click, the text is black on white and white on black: one click gives white,
  // two give black.
  if (!(f.flaeche().schriftfarbe == schrift)) return QStringLiteral("falsche Schriftfarbe der Diagramme");
  // inv is 0 before any click, 1 for a nonzero even count and 2 for an odd one; 2 clicks give 1
  // and 3 give 2. Zero needs its own value because its text colour differs from other even counts.
  const int inv = invertiert_ == 0 ? 0 : 1 + invertiert_ % 2;
  // The picture is recomputed only when a setting, the phases, the zoom or the contrast differ
  // from the last computation. Repeated checks of unchanged settings cost nothing.
  if (!vergleich_ || vergleich_->fein != fein || vergleich_->fsperr != fsperr || vergleich_->tmax != tmax ||
      vergleich_->art != art || vergleich_->invertiert != inv || !(vergleich_->phasen == erwartete_phasen_) ||
      vergleich_->faktor != faktor || vergleich_->kontrast != kontrast_) {
    Vergleich v;
    // The fresh state is built with the same setters from the positions the controls show,
    // together with the expected phases.
    v.fein = fein, v.fsperr = fsperr, v.tmax = tmax, v.art = art, v.invertiert = inv, v.faktor = faktor;
    v.kontrast = kontrast_;
    v.phasen = erwartete_phasen_;
    v.zustand.phi = erwartete_phasen_;
    f_ein_setzen(v.zustand, fein);
    f_sperr_setzen(v.zustand, fsperr);
    t_max_setzen(v.zustand, tmax);
    signalart_setzen(v.zustand, static_cast<Signalart>(art));
    farbschema_setzen(v.zustand, weiss);
    // At zoom 1 the raster surface is drawn and then copied, so v.bild owns its pixels after neu
    // is destroyed. At other zooms the painter surface draws straight into an RGB32 image of the
    // scaled client size.
    if (faktor == 1) {
      Rasterflaeche neu;
      neu.schriftfarbe = schrift;
      neu.hoher_kontrast = kontrast_;
      zeichnen(v.zustand, neu);
      v.bild = qbild(neu.bild()).copy();
    } else {
      v.bild = QImage(client_groesse(faktor), QImage::Format_RGB32);
      Malerflaeche neu(v.bild, faktor);
      neu.schriftfarbe = schrift;
      neu.hoher_kontrast = kontrast_;
      zeichnen(v.zustand, neu);
    }
    vergleich_ = std::move(v);
  }

  // The one leftover between redraws: colours of lines beyond the count.
  Zustand fz = z;
  const Zustand& nz = vergleich_->zustand;
  // Colours beyond the used lines may remain from earlier draws, so they are taken from the fresh
  // state before comparing. With n_komp 1, spektrum_ein is aligned from entry 3 and spektrum_pam
  // from entry 5.
  for (int j = 2 * nz.n_komp + 1; j <= 40; ++j) fz.spektrum_ein[j].farbe = nz.spektrum_ein[j].farbe;
  for (int j = nz.n_linien + 1; j <= 40; ++j) fz.spektrum_pam[j].farbe = nz.spektrum_pam[j].farbe;
  // On a mismatch, both states are printed as option strings, so the differing setting can be read
  // off.
  if (!(fz == nz))
    return QStringLiteral("Zustand des Fensters weicht vom neu berechneten ab (Fenster: %1; neu: %2)")
        .arg(QString::fromStdString(optionen_schreiben(einstellungen_aus_zustand(fz))),
             QString::fromStdString(optionen_schreiben(einstellungen_aus_zustand(nz))));

  // The window "Werte", where open, shows the numbers of the settings shown.
  if (Wertefenster* w = f.vorlesung().wertefenster(); w && w->isVisible()) {
    // The fields list the line rows first and the sample rows after them. Sample row r is
    // therefore field row r plus the line count, read from column WERTE_ABTASTSPALTE onward.
    const std::vector<std::vector<std::string>> felder = wertetabelle_felder(wertetabelle(nz));
    QAbstractItemModel* linien = w->linien()->model();
    QAbstractItemModel* abtast = w->abtastwerte()->model();
    // The row counts are checked first, so the cell loops below index only existing fields.
    if (linien->rowCount() + abtast->rowCount() != int(felder.size()))
      return QStringLiteral("»Werte« zeigt %1 + %2 Zeilen statt %3")
          .arg(linien->rowCount()).arg(abtast->rowCount()).arg(felder.size());
    for (int r = 0; r < linien->rowCount(); ++r)
      for (int c = 0; c < WERTE_LINIENSPALTEN; ++c)
        if (linien->index(r, c).data().toString() != QString::fromStdString(felder[std::size_t(r)][std::size_t(c)]))
          return QStringLiteral("»Werte«, Linie %1, Spalte %2 weicht ab").arg(r).arg(c);
    for (int r = 0; r < abtast->rowCount(); ++r)
      for (int c = 0; c < 3; ++c)
        if (abtast->index(r, c).data().toString() !=
            QString::fromStdString(felder[std::size_t(linien->rowCount() + r)][std::size_t(WERTE_ABTASTSPALTE + c)]))
          return QStringLiteral("»Werte«, Abtastwert %1, Spalte %2 weicht ab").arg(r).arg(c);
  }

  const QImage& fensterbild = f.bild();
  const QImage& neubild = vergleich_->bild;
  // Size and format must match before erster_unterschied, which reads rows of equal width.
  if (fensterbild.size() != neubild.size() || fensterbild.format() != neubild.format())
    return QStringLiteral("Bildgröße oder -format weicht ab");
  if (const auto d = erster_unterschied(fensterbild, neubild))
    return QStringLiteral("Bild weicht ab, erstes Pixel (%1, %2): Fenster %3, neu berechnet %4")
        .arg(d->x).arg(d->y).arg(farbtext(d->fenster), farbtext(d->neu));

  // Now and then also what the window has painted, left of the controls (the
  // backing store may be larger than the window once it was full screen; in
  // full screen the picture lies in the middle).
  // While the plots have the focus, their frame shows on screen.
  if (++pruefungen_ % FENSTER_ALLE == 0 && !vollbild_ && f.focusWidget() != f.zugang()->diagramme()) {
    // Only the plot area is compared: 780 design pixels scaled by the zoom, at the picture's full
    // height. This leaves the controls on the right out of the comparison.
    const QRect diagramme(0, 0, skaliert(780, faktor), neubild.height());
    // The painted content is cut to the window's size, since the backing store can be larger.
    const QImage gemalt = fensterinhalt(f).copy(QRect(QPoint(), f.size()));
    if (gemalt.size() != neubild.size())
      return QStringLiteral("Fensterinhalt hat eine andere Größe: %1 × %2 statt %3 × %4")
          .arg(gemalt.width()).arg(gemalt.height()).arg(neubild.width()).arg(neubild.height());
    if (const auto d = erster_unterschied(gemalt.copy(diagramme), neubild.copy(diagramme)))
      return QStringLiteral("Fenster zeigt ein anderes Bild, erstes Pixel (%1, %2): gemalt %3, neu berechnet %4")
          .arg(d->x).arg(d->y).arg(farbtext(d->fenster), farbtext(d->neu));
  }
  // An empty text means every check passed.
  return {};
}

}  // namespace

// A single test slot runs the whole soak. initTestCase first prepares the application and silences
// the platform's notices.
class TstSoak : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    anwendung_einrichten(*qApp);
    plattformhinweise_ueberhoeren();
  }

  void zufaellige_bedienung() {
    // The seed and the count come from the environment when set, and from the defaults otherwise.
    const std::uint64_t startwert = zahl_aus_umgebung("MUSTROLAN_SOAK_SEED").value_or(STANDARD_STARTWERT);
    const int aktionen = int(zahl_aus_umgebung("MUSTROLAN_SOAK_AKTIONEN").value_or(STANDARD_AKTIONEN));
    Soak soak(startwert, aktionen);
    soak.laufen();
  }
};

int main(int argc, char** argv) {
  // The large screen is set up before QApplication is created, with room for the window at zoom 2.
  grosser_schirm(2560, 1600);  // room for the zoom steps up to 2
  QApplication app(argc, argv);
  TstSoak t;
  return QTest::qExec(&t, argc, argv);
}
#include "tst_soak.moc"
