// What a screen reader hears, caught where the platform's bridge would get
// it: QAccessible's update handler, in a session with the accessibility bus
// switched on as a screen reader switches it on (mit_bus.sh). One row per action, with exactly the notices it
// must give, written out by hand; and one row per setting, with the value
// and unit every value display on screen must expose.
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "tests/ui/fenster_oeffnen.h"
#include "ui/anwendung.h"
#include "ui/bilder/bild_speichern_unter.h"
#include "ui/dialoge.h"
#include "ui/fenster/bedienfeld.h"
#include "ui/fenster/durchlauf.h"
#include "ui/fenster/hauptfenster.h"
#include "ui/fenster/vorlesung.h"
#include "ui/zugang/diagrammflaeche.h"
#include "ui/zugang/meldungen.h"
#include "ui/zugang/zugang.h"

namespace {

// Every notification that shows itself, and every change of a value the
// platform's bridge passes on (it passes on only those of an object with a
// value): what a screen reader speaks.
QStringList& gehoert() {
  static QStringList g;
  return g;
}

void mithoeren(QAccessibleEvent* e) {
  QAccessibleInterface* i = e->accessibleInterface();
  if (!i) return;
  if (e->type() == QAccessible::ObjectShow && i->role() == QAccessible::Notification)
    gehoert() << i->text(QAccessible::Name);
  if (e->type() == QAccessible::ValueChanged && i->valueInterface())
    gehoert() << QStringLiteral("Wert %1").arg(i->valueInterface()->currentValue().toString());
}

class KeineDialoge : public Dialoge {
 public:
  bool frage(const QString&) override { return false; }
  void warnung(const QString&) override {}
  void meldung(const QString&) override {}
};

}  // namespace

class TstAnsagen : public QObject {
  Q_OBJECT

  Zustand z;
  Zufallsgenerator zufall{42};
  std::unique_ptr<Hauptfenster> f;
  KeineDialoge dialoge;
  QTemporaryDir ordner;

  // The notices once the last has rested and nothing more comes.
  static QStringList ruhe() {
    QTest::qWait(3 * Meldungsfeld::RUHE_MS);
    return gehoert();
  }
  void taste(int key, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : f.get();
    QTest::keyClick(ziel, static_cast<Qt::Key>(key), m);
  }

 private slots:
  void initTestCase() {
    anwendung_einrichten(*qApp);
    // Qt takes part once it has found the accessibility bus enabled.
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
    QAccessible::installUpdateHandler(mithoeren);
  }
  void init() {
    QVERIFY(fenster_oeffnen(f, z, zufall));
    f->dialoge_setzen(&dialoge);
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    QTest::qWait(3 * Meldungsfeld::RUHE_MS);
    gehoert().clear();
  }
  void cleanup() { f.reset(); }

  // ---- One row per action: exactly the notices it gives ----

  void notices_data() {
    QTest::addColumn<int>("aktion");
    QTest::addColumn<QStringList>("texte");
    // Start: f ein 5 kHz, f sperr 50.5 kHz, 40 T_s. At 10 kHz the image at
    // 90 kHz lies above f sperr: the output equals the input.
    QTest::newRow("f ein one step up")
        << 0 << QStringList{"Wert 10", "f ein 10 Kilohertz: Ausgangssignal gleich dem Eingangssignal."};
    // f sperr 49.5 kHz still passes the line at 5 kHz.
    QTest::newRow("f sperr one step down")
        << 1 << QStringList{"Wert 49.5", "f sperr 49,5 Kilohertz: Ausgangssignal gleich dem Eingangssignal."};
    // F6 three times before the start: one step every two seconds (only the
    // last pace is said); F5; F7 to one step a second; three steps by hand
    // to 20 kHz (the timer makes none meanwhile); a key stops it. Start,
    // pace and stop, nothing for the steps, not even their values.
    QTest::newRow("sweep of f ein")
        << 2
        << QStringList{"Durchlauf, 0,5 Schritte je Sekunde.", "Durchlauf von f ein, 0,5 Schritte je Sekunde.",
                       "Durchlauf, 1 Schritte je Sekunde.",
                       "Durchlauf angehalten bei f ein 20 Kilohertz. Ausgangssignal gleich dem Eingangssignal."};
    // Shift+F5 at the slowest pace, stopped before its first step: f sperr
    // has not moved.
    QTest::newRow("sweep of f sperr")
        << 3
        << QStringList{"Durchlauf, 0,5 Schritte je Sekunde.", "Durchlauf von f sperr, 0,5 Schritte je Sekunde.",
                       "Durchlauf angehalten bei f sperr 50,5 Kilohertz. Ausgangssignal gleich dem Eingangssignal."};
    // The same notice twice in a row is said once.
    QTest::newRow("new phases twice")
        << 4 << QStringList{"Neue Phasenwinkel für 1 Komponente: die Zeitsignale ändern ihre Form, die "
                            "Linienspektren bleiben gleich."};
    QTest::newRow("Ctrl+C") << 5 << QStringList{"Bild in die Zwischenablage kopiert."};
    // The screen is 1280 × 1024, no window manager: 1.25 fits as a window
    // (1016 × 706 grows to 1270 × 883), 1.5 does not (1524 wide); full
    // screen takes the largest step that fits, 1.25.
    QTest::newRow("Ctrl+Plus, Ctrl+Minus")
        << 6 << QStringList{"Vergrößerung 125 Prozent.", "Vergrößerung 100 Prozent."};
    QTest::newRow("F11 twice")
        << 7 << QStringList{"Vollbild, Vergrößerung 125 Prozent.", "Vollbild beendet, Vergrößerung 100 Prozent."};
    // Tab from the explanation box into the plots names the current plot;
    // Right lands on the first element, End on the last.
    QTest::newRow("into the plots, Right, End")
        << 8 << QStringList{"Diagramm 1 von 6: Eingangssignal über der Zeit.", "Erstes Element.", "Letztes Element."};
    QTest::newRow("landing on the time range")
        << 9 << QStringList{"Zeitbereich 40 Abtastperioden, 400 Mikrosekunden."};
  }
  void notices() {
    QFETCH(int, aktion);
    QFETCH(QStringList, texte);
    Bedienfeld& b = f->bedienfeld();
    Durchlauf& d = f->vorlesung().durchlauf();
    switch (aktion) {
      case 0:
        b.SB_fein()->setFocus(Qt::TabFocusReason);
        taste(Qt::Key_Right);
        break;
      case 1:
        b.SB_fsperr()->setFocus(Qt::TabFocusReason);
        taste(Qt::Key_Left);
        break;
      case 2:
        for (int i = 0; i < 3; ++i) taste(Qt::Key_F6);
        QTest::qWait(2 * Meldungsfeld::RUHE_MS);
        taste(Qt::Key_F5);
        QTest::qWait(2 * Meldungsfeld::RUHE_MS);
        taste(Qt::Key_F7);
        QTest::qWait(2 * Meldungsfeld::RUHE_MS);
        for (int i = 0; i < 3; ++i) d.schritt();
        QCOMPARE(b.SB_fein()->value(), 4);  // 20 kHz: the timer made no step of its own
        taste(Qt::Key_Escape);
        QVERIFY(!d.laeuft());
        break;
      case 3:
        for (int i = 0; i < 3; ++i) taste(Qt::Key_F6);
        QTest::qWait(2 * Meldungsfeld::RUHE_MS);
        taste(Qt::Key_F5, Qt::ShiftModifier);
        QTest::qWait(2 * Meldungsfeld::RUHE_MS);
        taste(Qt::Key_Space);
        break;
      case 4:
        b.B_phi()->click();
        QTest::qWait(2 * Meldungsfeld::RUHE_MS);
        b.B_phi()->click();
        break;
      case 5: taste(Qt::Key_C, Qt::ControlModifier); break;
      case 6:
        taste(Qt::Key_Plus, Qt::ControlModifier);
        QTest::qWait(2 * Meldungsfeld::RUHE_MS);
        taste(Qt::Key_Minus, Qt::ControlModifier);
        break;
      case 7:
        taste(Qt::Key_F11);
        QTest::qWait(2 * Meldungsfeld::RUHE_MS);
        taste(Qt::Key_F11);
        break;
      case 8:
        b.Memo1()->setFocus(Qt::TabFocusReason);
        taste(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f->zugang()->diagramme());
        QTest::qWait(2 * Meldungsfeld::RUHE_MS);
        taste(Qt::Key_Right);
        QTest::qWait(2 * Meldungsfeld::RUHE_MS);
        taste(Qt::Key_End);
        break;
      case 9:
        b.B_phi()->setFocus(Qt::TabFocusReason);
        b.CB_tmax()->setFocus(Qt::TabFocusReason);
        break;
    }
    QCOMPARE(ruhe(), texte);
  }

  // A figure saved through "Bild speichern unter …" is confirmed, naming the file.
  void savedFigureIsConfirmed() {
    const QString datei = ordner.filePath(QStringLiteral("abbildung.png"));
    f->speicherort_setzen([&] { return std::optional(Speicherwahl{datei, true}); });
    taste(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(ruhe(), QStringList{"Bild gespeichert: " + QDir::toNativeSeparators(datei)});
    QVERIFY(QFileInfo(datei).size() > 0);
  }

  // ---- One row per setting: every value display exposes the value and unit it shows ----

  void valueDisplays_data() {
    QTest::addColumn<int>("fein");      // scroll bar positions
    QTest::addColumn<int>("fsperr");
    QTest::addColumn<int>("tmax");      // the list's index: 5, 10, 20, 40, 60 T_s
    QTest::addColumn<QString>("fein_label");  // the labels beside the scroll bars, as shown and as exposed
    QTest::addColumn<QString>("fein_name");
    QTest::addColumn<QString>("fsperr_label");
    QTest::addColumn<QString>("fsperr_name");
    QTest::addColumn<QString>("tmax_text");  // the list as shown, and its entry as exposed
    QTest::addColumn<QString>("tmax_name");
    // The labels show the number (the unit stands in the caption); a screen
    // reader gets number and unit.
    QTest::newRow("start") << 1 << 50 << 3 << "5" << "5 Kilohertz" << "50.50" << "50,5 Kilohertz" << "  40 Ts"
                           << "40 Abtastperioden";
    QTest::newRow("f ein 60") << 12 << 50 << 3 << "60" << "60 Kilohertz" << "50.50" << "50,5 Kilohertz" << "  40 Ts"
                              << "40 Abtastperioden";
    QTest::newRow("f ein 80") << 16 << 50 << 3 << "80" << "80 Kilohertz" << "50.50" << "50,5 Kilohertz" << "  40 Ts"
                              << "40 Abtastperioden";
    QTest::newRow("f sperr 1.5") << 1 << 0 << 3 << "5" << "5 Kilohertz" << "1.50" << "1,5 Kilohertz" << "  40 Ts"
                                 << "40 Abtastperioden";
    QTest::newRow("f sperr 80.5") << 1 << 80 << 3 << "5" << "5 Kilohertz" << "80.50" << "80,5 Kilohertz" << "  40 Ts"
                                  << "40 Abtastperioden";
    QTest::newRow("t max 60") << 1 << 50 << 4 << "5" << "5 Kilohertz" << "50.50" << "50,5 Kilohertz" << "  60 Ts"
                              << "60 Abtastperioden";
    QTest::newRow("t max 5") << 1 << 50 << 0 << "5" << "5 Kilohertz" << "50.50" << "50,5 Kilohertz" << "    5 Ts"
                             << "5 Abtastperioden";
  }
  void valueDisplays() {
    QFETCH(int, fein);
    QFETCH(int, fsperr);
    QFETCH(int, tmax);
    QFETCH(QString, fein_label);
    QFETCH(QString, fein_name);
    QFETCH(QString, fsperr_label);
    QFETCH(QString, fsperr_name);
    QFETCH(QString, tmax_text);
    QFETCH(QString, tmax_name);
    Bedienfeld& b = f->bedienfeld();
    b.SB_fein()->setValue(fein);
    b.SB_fsperr()->setValue(fsperr);
    b.CB_tmax()->setCurrentIndex(tmax);
    emit b.CB_tmax()->activated(tmax);
    const auto zugang = [](QObject* o) { return QAccessible::queryAccessibleInterface(o); };
    // What the screen shows beside each scroll bar, and what a screen reader
    // is told there: the same value, in words.
    QCOMPARE(b.L_fein()->text().trimmed(), fein_label);
    QCOMPARE(zugang(b.L_fein())->text(QAccessible::Name), fein_name);
    QCOMPARE(b.L_fsperr()->text().trimmed(), fsperr_label);
    QCOMPARE(zugang(b.L_fsperr())->text(QAccessible::Name), fsperr_name);
    // The scroll bars themselves: the value in kilohertz.
    const auto zahl = [](const QString& s) { return s.section(QLatin1Char(' '), 0, 0).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); };
    QCOMPARE(zugang(b.SB_fein())->valueInterface()->currentValue().toDouble(), zahl(fein_name));
    QCOMPARE(zugang(b.SB_fsperr())->valueInterface()->currentValue().toDouble(), zahl(fsperr_name));
    // The time range: the list shows its entry and exposes it, in words for its entries.
    QCOMPARE(b.CB_tmax()->currentText(), tmax_text);
    QCOMPARE(zugang(b.CB_tmax())->text(QAccessible::Value), tmax_text);
    QCOMPARE(b.CB_tmax()->itemData(tmax, Qt::AccessibleTextRole).toString(), tmax_name);
  }
};

QTEST_MAIN(TstAnsagen)
#include "tst_ansagen.moc"
