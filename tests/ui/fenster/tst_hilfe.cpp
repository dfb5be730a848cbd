// What the window explains: readouts over the plots, tooltips on the controls
// and the help window.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolTip>
#include <QtTest>
#include <memory>

#include "tests/ui/fenster_oeffnen.h"
#include "tests/ui/plattformhinweise.h"
#include "ui/fenster/hilfe.h"
#include "ui/kommandozeile/kommandozeile.h"
#include "ui/fenster/bedienfeld.h"
#include "ui/fenster/hauptfenster.h"
#include "ui/zugang/meldungen.h"

class TstHilfe : public QObject {
  Q_OBJECT

  Zustand z;
  Zufallsgenerator zufall{7};
  std::unique_ptr<Hauptfenster> f;

  // Rests the pointer at p of the window; the tooltip's text (hiding one
  // takes a moment).
  QString hinweis_bei(QPoint p) {
    QHelpEvent e(QEvent::ToolTip, p, f->mapToGlobal(p));
    QApplication::sendEvent(f.get(), &e);
    return QToolTip::text();
  }

 private slots:
  void initTestCase() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    plattformhinweise_ueberhoeren();
  }

  void init() {
    QVERIFY(fenster_oeffnen(f, z, zufall));
  }
  void cleanup() {
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    f.reset();
  }

  // Start-up picture: +5 kHz line at column 541 (rows 31 … 205), the time
  // grid at x = 15 + i with t = 1.6 µs × i, nothing at (700, 100).
  void readoutOverThePlots_data() {
    QTest::addColumn<QPoint>("punkt");
    QTest::addColumn<QString>("enthalten");
    QTest::newRow("spectral line") << QPoint(541, 100)
                                   << QStringLiteral("Basisbandlinie der Komponente 1 (f_1 = 5 kHz)");
    QTest::newRow("stopped image") << QPoint(744, 600) << QStringLiteral("vom Tiefpass gesperrt");
    QTest::newRow("stop band") << QPoint(330, 600) << QStringLiteral("Sperrbereich");
    QTest::newRow("input curve") << QPoint(40, 125) << QStringLiteral("t = 40 µs = 4 T_s\nu = 0.3090");
    QTest::newRow("background") << QPoint(700, 100) << QString();
    QTest::newRow("window corner") << QPoint(2, 2) << QString();
  }
  void readoutOverThePlots() {
    QFETCH(QPoint, punkt);
    QFETCH(QString, enthalten);
    const QString text = hinweis_bei(punkt);
    if (enthalten.isEmpty())
      QVERIFY(!QToolTip::isVisible());
    else
      QVERIFY2(text.contains(enthalten), qPrintable(text));
  }

  // A tooltip shown over a line goes away once the pointer rests on background.
  void backgroundHidesTheReadout() {
    QVERIFY(!hinweis_bei(QPoint(519, 150)).isEmpty());
    QVERIFY(QToolTip::isVisible());
    hinweis_bei(QPoint(600, 150));
    QTRY_VERIFY(!QToolTip::isVisible());
  }

  // The readout follows the settings: at 80 kHz the image at 20 kHz (column
  // 575) passes the 50.5 kHz low-pass.
  void readoutFollowsTheSettings() {
    f->bedienfeld().SB_fein()->setValue(16);
    QVERIFY(hinweis_bei(QPoint(575, 600)).contains(
        QStringLiteral("f_s − f_1 = 100 − 80 = 20 kHz\nvom Tiefpass durchgelassen")));
  }

  void everyControlExplainsItself() {
    const QWidget* steuer[] = {f->bedienfeld().RG_ein(),    f->bedienfeld().RG_ein_eintrag(0), f->bedienfeld().RG_ein_eintrag(1), f->bedienfeld().RG_ein_eintrag(2),
                               f->bedienfeld().B_phi(),     f->bedienfeld().SB_fein(),           f->bedienfeld().CB_tmax(),           f->bedienfeld().Memo1(),
                               f->bedienfeld().SB_fsperr(), f->bedienfeld().B_hintergrund(),     f->bedienfeld().Bdruck(),            f->bedienfeld().Bende()};
    for (const QWidget* w : steuer) QVERIFY2(!w->toolTip().isEmpty(), qPrintable(w->metaObject()->className()));
  }

  // B_phi's tooltip names the phases in force so that --phasen sets them again.
  void phaseTooltipRepeatsTheSetting() {
    QVERIFY2(f->bedienfeld().B_phi()->toolTip().contains(QStringLiteral("--phasen 0,0,0,0,0,0,0,0,0,0")),
             qPrintable(f->bedienfeld().B_phi()->toolTip()));
    for (int runde = 0; runde < 3; ++runde) {
      QTest::mouseClick(f->bedienfeld().B_phi(), Qt::LeftButton);
      const QRegularExpressionMatch m =
          QRegularExpression(QStringLiteral("--phasen (\\S+)")).match(f->bedienfeld().B_phi()->toolTip());
      QVERIFY(m.hasMatch());
      QString fehler;
      const auto aufruf = kommandozeile_lesen(
          {QStringLiteral("mustrolan"), QStringLiteral("--phasen"), m.captured(1), QStringLiteral("--daten"),
           QStringLiteral("-")}, fehler);
      QVERIFY2(aufruf, qPrintable(fehler));
      Zustand wieder;
      aufruf->einstellungen.anwenden(wieder);
      for (int j = 1; j <= 10; ++j) QCOMPARE(wieder.phi[j], f->zustand().phi[j]);
    }
  }

  void f1OpensTheHelpAndEscClosesIt() {
    QVERIFY(!f->hilfefenster());
    QTest::keyClick(f->bedienfeld().SB_fein(), Qt::Key_F1);
    Hilfefenster* h = f->hilfefenster();
    QVERIFY(h && h->isVisible());
    QVERIFY(!h->isModal());
    QVERIFY(h->windowTitle().contains(QStringLiteral("Hilfe")));
    for (const char* thema : {"Abtastung", "PAM-Signal", "Spiegellinien", "Aliasing", "Idealer Tiefpass"})
      QVERIFY2(h->text().contains(QString::fromUtf8(thema)), thema);
    for (const char* taste : {"Tab, Umschalt+Tab", "Pfeiltasten", "Leertaste, Eingabe", "Strg+Plus, Strg+Minus",
                              "Strg+0", "F11", "Strg+Umschalt+K", "Strg+S", "Strg+C", "Alt+1 … Alt+0", "F5", "Umschalt+F5",
                              "F6, F7", "F8", "Strg+T", "Rechtsklick", "F1", "Esc"})
      QVERIFY2(h->text().contains(QString::fromUtf8(taste)), taste);
    for (const char* szenario : {"Kein Aliasing", "Aliasing bei 60 Kilohertz", "Grenzfrequenz zu tief", "Dreieckband"})
      QVERIFY2(h->text().contains(QString::fromUtf8(szenario)), szenario);
    // The main window still takes input while the help is open.
    QTest::mouseClick(f->bedienfeld().B_phi(), Qt::LeftButton);
    QVERIFY(h->isVisible());
    QTest::keyClick(h, Qt::Key_Escape);
    QVERIFY(!h->isVisible());
    QTest::keyClick(f->bedienfeld().Bende(), Qt::Key_F1);
    QCOMPARE(f->hilfefenster(), h);
    QVERIFY(h->isVisible());
  }

  // The help as a screen reader gets it, line by line over the text view's
  // accessible text, in every scheme: no character that stands for a frame
  // or an object (U+FDD0, U+FDD1, U+FFFC), no symbol a voice reads letter by
  // letter or not at all, and each line begins where a word begins, so that
  // no word is cut in two. The lines put together give the whole text.
  void helpReadsAsWordsLineByLine() {
    f->hilfe_zeigen();
    Hilfefenster* h = f->hilfefenster();
    auto* browser = h->findChild<QTextEdit*>();
    QVERIFY(browser);
    const auto pruefen = [&](const char* schema) {
      QAccessibleInterface* a = QAccessible::queryAccessibleInterface(browser);
      QVERIFY(a && a->textInterface());
      QAccessibleTextInterface* t = a->textInterface();
      const int n = t->characterCount();
      const QString ganz = t->text(0, n);
      QVERIFY2(n > 2000, schema);
      for (const QChar c : {QChar(0xFDD0), QChar(0xFDD1), QChar(0xFFFC), QChar(0x2212), QChar(0x00B1),
                            QChar(0x2264), QChar(0x00B5), QChar(u'|'), QChar(u'_'), QChar(u'&')})
        QVERIFY2(!ganz.contains(c), qPrintable(QStringLiteral("%1: U+%2").arg(schema).arg(c.unicode(), 4, 16)));
      for (const char* nicht : {"kHz", "f_s", "f_ein", "/2"})
        QVERIFY2(!ganz.contains(QString::fromUtf8(nicht)), nicht);
      for (const char* wort : {"f s halbe", "Betrag von f", "f sperr höchstens f s minus f ein", "Mit dem Bildschirmleser"})
        QVERIFY2(ganz.contains(QString::fromUtf8(wort)), wort);
      QString zusammen;
      int zeilen = 0;
      for (int o = 0; o < n; ++zeilen) {
        int anfang = -1, ende = -1;
        const QString zeile = t->textAtOffset(o, QAccessible::LineBoundary, &anfang, &ende);
        // A blank where a line wraps, or the break between two paragraphs,
        // belongs to the line before it.
        if (ende <= o && ganz[o].isSpace()) {
          zusammen += ganz[o++];
          continue;
        }
        QVERIFY2(anfang == o && ende > o,
                 qPrintable(QStringLiteral("%1: Zeile bei %2: %3 … %4 »%5«").arg(schema).arg(o).arg(anfang).arg(ende).arg(zeile)));
        QCOMPARE(zeile, ganz.mid(anfang, ende - anfang));
        if (anfang > 0)
          QVERIFY2(!(ganz[anfang - 1].isLetterOrNumber() && ganz[anfang].isLetterOrNumber()),
                   qPrintable(QStringLiteral("%1: »%2« / »%3«").arg(schema, ganz.mid(anfang - 12, 12), zeile.left(12))));
        zusammen += zeile;
        o = ende;
      }
      QCOMPARE(zusammen, ganz);
      QVERIFY(zeilen > 50);
    };
    pruefen("weiß");
    QTest::keyClick(f.get(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    pruefen("weiß, hoher Kontrast");
    QTest::mouseClick(f->bedienfeld().B_hintergrund(), Qt::LeftButton);
    pruefen("schwarz, hoher Kontrast");
  }

  // The help opens with the caret in its text, at the start: Down moves it
  // one line on. H and Shift+H jump between the headings in order, put the
  // caret on the heading and announce it; past the last one, a notice says so.
  void headingsAreReachedByKey() {
    QTest::keyClick(f->bedienfeld().Bende(), Qt::Key_F1);
    Hilfefenster* h = f->hilfefenster();
    auto* browser = h->findChild<QTextEdit*>();
    QVERIFY(browser);
    // The notices' field comes with the first notice.
    const auto meldung = [h] { return h->findChild<Meldungsfeld*>(); };
    QCOMPARE(h->focusWidget(), browser);
    // A text a screen reader moves through, not a label: a dialog's label
    // is read out whole when the dialog opens.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(browser);
    QCOMPARE(a->role(), QAccessible::EditableText);
    QVERIFY(a->state().readOnly && a->state().focusable && !a->state().editable);
    h->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), h);
    QCOMPARE(browser->textCursor().position(), 0);
    QTest::keyClick(browser, Qt::Key_Down);
    QVERIFY(browser->textCursor().position() > 0);
    QTest::keyClick(browser, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(browser->textCursor().position(), 0);
    const QStringList ueberschriften{
        QStringLiteral("Mit dem Bildschirmleser"), QStringLiteral("Abtastung"), QStringLiteral("PAM-Signal"),
        QStringLiteral("Spiegellinien"), QStringLiteral("Aliasing"), QStringLiteral("Idealer Tiefpass"),
        QStringLiteral("Hinweise im Bild"), QStringLiteral("Farben (weißer Hintergrund)"), QStringLiteral("Tasten"),
        QStringLiteral("Für die Vorlesung")};
    for (const QString& u : ueberschriften) {
      QTest::keyClick(browser, Qt::Key_H);
      QCOMPARE(browser->textCursor().block().text(), u);
      QTRY_COMPARE(meldung()->text(), QStringLiteral("Überschrift: ") + u);
    }
    QTest::keyClick(browser, Qt::Key_H);
    QCOMPARE(browser->textCursor().block().text(), ueberschriften.last());
    QTRY_COMPARE(meldung()->text(), QStringLiteral("Keine weitere Überschrift."));
    for (qsizetype i = ueberschriften.size() - 2; i >= 0; --i) {
      QTest::keyClick(browser, Qt::Key_H, Qt::ShiftModifier);
      QCOMPARE(browser->textCursor().block().text(), ueberschriften[i]);
      QTRY_COMPARE(meldung()->text(), QStringLiteral("Überschrift: ") + ueberschriften[i]);
    }
    QTest::keyClick(browser, Qt::Key_H, Qt::ShiftModifier);
    QCOMPARE(browser->textCursor().block().text(), QStringLiteral("Abtastung und Rekonstruktion"));
    QTRY_COMPARE(meldung()->text(), QStringLiteral("Überschrift: Abtastung und Rekonstruktion"));
    QTest::keyClick(browser, Qt::Key_H, Qt::ShiftModifier);
    QTRY_COMPARE(meldung()->text(), QStringLiteral("Keine vorige Überschrift."));
    QTest::keyClick(h, Qt::Key_Escape);
    QVERIFY(!h->isVisible());
  }

  // Every shortcut the window answers is named in the help, and every key the
  // help names with a shortcut is bound: the rows below are written out here,
  // with the keys a user presses.
  void helpNamesEveryBoundKey() {
    const std::pair<const char*, QList<QKeySequence>> zeilen[] = {
        {"Strg+Plus, Strg+Minus",
         {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal),
          QKeySequence(Qt::CTRL | Qt::Key_Minus)}},
        {"Strg+0", {QKeySequence(Qt::CTRL | Qt::Key_0)}},
        {"F11", {QKeySequence(Qt::Key_F11)}},
        {"Strg+Umschalt+K", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K)}},
        // A standard key brings every binding the desktop gives it.
        {"Strg+S", QKeySequence::keyBindings(QKeySequence::Save)},
        {"Strg+C", QKeySequence::keyBindings(QKeySequence::Copy)},
        {"Alt+1 … Alt+0",
         {QKeySequence(Qt::ALT | Qt::Key_1), QKeySequence(Qt::ALT | Qt::Key_2), QKeySequence(Qt::ALT | Qt::Key_3),
          QKeySequence(Qt::ALT | Qt::Key_4), QKeySequence(Qt::ALT | Qt::Key_5), QKeySequence(Qt::ALT | Qt::Key_6),
          QKeySequence(Qt::ALT | Qt::Key_7), QKeySequence(Qt::ALT | Qt::Key_8), QKeySequence(Qt::ALT | Qt::Key_9),
          QKeySequence(Qt::ALT | Qt::Key_0)}},
        {"F5", {QKeySequence(Qt::Key_F5)}},
        {"Umschalt+F5", {QKeySequence(Qt::SHIFT | Qt::Key_F5)}},
        {"F6, F7", {QKeySequence(Qt::Key_F6), QKeySequence(Qt::Key_F7)}},
        {"F8", {QKeySequence(Qt::Key_F8)}},
        {"Strg+T", {QKeySequence(Qt::CTRL | Qt::Key_T)}},
        {"Umschalt+F10, Menü", {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)}},
        {"F1", {QKeySequence(Qt::Key_F1)}},
    };
    QSet<QString> gebunden;
    for (const QAction* a : f->actions())
      for (const QKeySequence& k : a->shortcuts()) gebunden.insert(k.toString());
    f->hilfe_zeigen();
    const QString hilfe = f->hilfefenster()->text();
    QSet<QString> genannt;
    for (const auto& [name, folgen] : zeilen) {
      QVERIFY2(hilfe.contains(QString::fromUtf8(name)), name);
      for (const QKeySequence& k : folgen) {
        QVERIFY2(gebunden.contains(k.toString()), qPrintable(k.toString()));
        genannt.insert(k.toString());
      }
    }
    for (const QString& k : gebunden) QVERIFY2(genannt.contains(k), qPrintable(k + " fehlt in der Hilfe"));
  }

  // The legend shows the colours of the scheme in force, also after a switch
  // while the help is open: baseband lines (0, 0, 255) on white, (0, 255, 255)
  // on black.
  void legendFollowsTheColourScheme() {
    f->hilfe_zeigen();
    const QString weiss = f->hilfefenster()->text();
    QVERIFY(weiss.contains(QStringLiteral("weißer Hintergrund")));
    QVERIFY(weiss.contains(QStringLiteral("(0, 0, 255)")));
    QVERIFY(!weiss.contains(QStringLiteral("(0, 255, 255)")));
    QTest::mouseClick(f->bedienfeld().B_hintergrund(), Qt::LeftButton);
    const QString schwarz = f->hilfefenster()->text();
    QVERIFY(schwarz.contains(QStringLiteral("schwarzer Hintergrund")));
    QVERIFY(schwarz.contains(QStringLiteral("(0, 255, 255)")));
    QVERIFY(!schwarz.contains(QStringLiteral("(0, 0, 255)")));
    QVERIFY(schwarz.contains(QStringLiteral("(221, 221, 221)")));  // stopped single-frequency lines
  }

  // With Ctrl+Shift+K the legend names the high-contrast colours of the
  // variant in force and the shapes of stopped and image lines: the output
  // curve (0, 120, 0) on white, (0, 220, 0) on black, not the designed
  // (0, 196, 0); switched off, the designed legend again.
  void legendFollowsTheHighContrastScheme() {
    f->hilfe_zeigen();
    const QString entwurf = f->hilfefenster()->text();
    const auto umschalten = [this] { QTest::keyClick(f.get(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier); };
    umschalten();
    const QString hell = f->hilfefenster()->text();
    QVERIFY(hell.contains(QStringLiteral("hoher Kontrast, weißer Hintergrund")));
    QVERIFY(hell.contains(QStringLiteral("(0, 120, 0)")));
    QVERIFY(!hell.contains(QStringLiteral("(0, 196, 0)")));
    QVERIFY(hell.contains(QStringLiteral("gestrichelt")));
    QVERIFY(hell.contains(QStringLiteral("Quadrat")));
    QTest::mouseClick(f->bedienfeld().B_hintergrund(), Qt::LeftButton);
    const QString dunkel = f->hilfefenster()->text();
    QVERIFY(dunkel.contains(QStringLiteral("hoher Kontrast, schwarzer Hintergrund")));
    QVERIFY(dunkel.contains(QStringLiteral("(0, 220, 0)")));
    QTest::mouseClick(f->bedienfeld().B_hintergrund(), Qt::LeftButton);
    umschalten();
    QCOMPARE(f->hilfefenster()->text(), entwurf);
  }

  // The help opened while the high-contrast scheme is on shows its legend.
  void helpOpenedInHighContrastShowsIt() {
    QTest::keyClick(f.get(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    f->hilfe_zeigen();
    QVERIFY(f->hilfefenster()->text().contains(QStringLiteral("hoher Kontrast")));
  }
};

QTEST_MAIN(TstHilfe)
#include "tst_hilfe.moc"
