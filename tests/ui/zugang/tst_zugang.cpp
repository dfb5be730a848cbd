// The window as a screen reader sees it, in process: every Tab stop with its
// role and a clean spoken name, the scroll bars' values in kilohertz, the
// notices after each action, and the plots explored by keyboard. The
// expected texts are written out by hand from the rules in the comments.
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "signal/farbschema.h"
#include "tests/ui/fenster_oeffnen.h"
#include "tests/ui/fensterinhalt.h"
#include "tests/ui/tab_reihe.h"
#include "ui/anwendung.h"
#include "ui/bilder/abbildung.h"
#include "ui/fenster/bedienfeld.h"
#include "ui/fenster/hauptfenster.h"
#include "ui/zugang/diagrammflaeche.h"
#include "ui/zugang/meldungen.h"
#include "ui/zugang/zugang.h"

class TstZugang : public QObject {
  Q_OBJECT

  Zustand z;
  Zufallsgenerator zufall{42};
  std::unique_ptr<Hauptfenster> f;

  Diagrammflaeche* diagramme() const { return f->zugang()->diagramme(); }
  static QAccessibleInterface* zugang(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

  // The widget of a row, by the name the window gives it.
  QObject* element(const QString& name) const {
    if (name == QLatin1String("Form1")) return f.get();
    if (name == QLatin1String("Diagramme")) return diagramme();
    const std::pair<const char*, QObject*> alle[] = {
        {"Panel1", f->bedienfeld().Panel1()},   {"Panel3", f->bedienfeld().Panel3()},   {"Panel5", f->bedienfeld().Panel5()},
        {"RG_ein", f->bedienfeld().RG_ein()},   {"RG_ein_0", f->bedienfeld().RG_ein_eintrag(0)}, {"RG_ein_1", f->bedienfeld().RG_ein_eintrag(1)},
        {"RG_ein_2", f->bedienfeld().RG_ein_eintrag(2)}, {"B_phi", f->bedienfeld().B_phi()},   {"SB_fein", f->bedienfeld().SB_fein()},
        {"SB_fsperr", f->bedienfeld().SB_fsperr()}, {"CB_tmax", f->bedienfeld().CB_tmax()}, {"Memo1", f->bedienfeld().Memo1()},
        {"B_hintergrund", f->bedienfeld().B_hintergrund()}, {"Bdruck", f->bedienfeld().Bdruck()}, {"Bende", f->bedienfeld().Bende()},
        {"Label2", f->bedienfeld().Label2()},   {"Label13", f->bedienfeld().Label13()}, {"Label12", f->bedienfeld().Label12()}};
    for (const auto& [n, o] : alle)
      if (name == QLatin1String(n)) return o;
    return nullptr;
  }

  // Waits for the one notice after the input has rested.
  static QString meldung(QSignalSpy& spy) {
    if (spy.isEmpty() && !spy.wait(2000)) return QStringLiteral("(keine)");
    return spy.takeFirst().at(0).toString();
  }

  void fokus_auf_diagramme() {
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    f->bedienfeld().Memo1()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f->bedienfeld().Memo1(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), diagramme());
  }

 private slots:
  void initTestCase() { anwendung_einrichten(*qApp); }
  void init() {
    QVERIFY(fenster_oeffnen(f, z, zufall));
  }
  void cleanup() { f.reset(); }

  // ---- Roles, names and value ranges ----

  void controls_data() {
    QTest::addColumn<QString>("objekt");
    QTest::addColumn<int>("rolle");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("minimum");  // kHz; 0 where there is no value
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("schritt");
    const auto zeile = [](const char* o, QAccessible::Role r, const char* n, double mi = 0, double ma = 0,
                          double s = 0) {
      QTest::newRow(o) << QString::fromLatin1(o) << int(r) << QString::fromUtf8(n) << mi << ma << s;
    };
    zeile("Form1", QAccessible::Window, "PROGRAMM MUSTROLAN, PERIODISCHE SIGNALE, Version 06.01 Stand 06.09.15");
    zeile("Panel1", QAccessible::Grouping, "Eingangssignal");
    zeile("Panel5", QAccessible::Grouping, "Zeitbereich");
    zeile("Panel3", QAccessible::Grouping, "Rekonstruktion durch idealen Tiefpass");
    zeile("RG_ein", QAccessible::Grouping, "Art des Eingangssignals");
    zeile("RG_ein_0", QAccessible::RadioButton, "eine Frequenz");
    zeile("RG_ein_1", QAccessible::RadioButton, "rechteckförmiges Band");
    zeile("RG_ein_2", QAccessible::RadioButton, "dreieckförmiges Band");
    zeile("B_phi", QAccessible::Button, "Zufällige Phasenwinkel");
    // f_ein = 5 kHz × position 1 … 16; f_sperr = position + 0.5 kHz, 1 … 80.
    zeile("SB_fein", QAccessible::ScrollBar, "Signalfrequenz f ein in Kilohertz", 5, 80, 5);
    // Orca speaks a value with as many decimals as the step has: 50.5 in
    // steps of 1 would be read as "50", so f_sperr tells its last decimal.
    zeile("SB_fsperr", QAccessible::ScrollBar, "Sperr-Grenzfrequenz f sperr in Kilohertz", 1.5, 80.5, 0.1);
    // Qt names a combo box by its current entry on Linux; its caption
    // names it for a screen reader.
    zeile("CB_tmax", QAccessible::ComboBox, "  40 Ts");
    zeile("Label12", QAccessible::StaticText, "Zeitbereich in Abtastperioden");
    zeile("Memo1", QAccessible::EditableText, "Erklärung zum PAM-Signal");
    zeile("B_hintergrund", QAccessible::Button, "Hintergrundfarbe invertieren");
    zeile("Bdruck", QAccessible::Button, "BMP-Datei speichern");
    zeile("Bende", QAccessible::Button, "Programm beenden");
    zeile("Diagramme", QAccessible::Chart, "Diagramme");
    // Captions read in place of their control carry the control's clean name.
    zeile("Label2", QAccessible::StaticText, "Signalfrequenz f ein in Kilohertz");
    zeile("Label13", QAccessible::StaticText, "Sperr-Grenzfrequenz f sperr in Kilohertz");
  }
  void controls() {
    QFETCH(QString, objekt);
    QFETCH(int, rolle);
    QFETCH(QString, name);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, schritt);
    QAccessibleInterface* a = zugang(element(objekt));
    QVERIFY(a);
    QCOMPARE(int(a->role()), rolle);
    QCOMPARE(a->text(QAccessible::Name), name);
    QAccessibleValueInterface* v = a->valueInterface();
    QCOMPARE(v != nullptr, schritt != 0);
    if (!v) return;
    QCOMPARE(v->minimumValue().toDouble(), minimum);
    QCOMPARE(v->maximumValue().toDouble(), maximum);
    QCOMPARE(v->minimumStepSize().toDouble(), schritt);
  }

  // Captions are linked to the controls they name, both ways.
  void captionsLabelTheirControls_data() {
    QTest::addColumn<QString>("beschriftung");
    QTest::addColumn<QString>("steuer");
    QTest::newRow("f_ein") << "Label2" << "SB_fein";
    QTest::newRow("f_sperr") << "Label13" << "SB_fsperr";
    QTest::newRow("t_max") << "Label12" << "CB_tmax";
  }
  void captionsLabelTheirControls() {
    QFETCH(QString, beschriftung);
    QFETCH(QString, steuer);
    QAccessibleInterface* b = zugang(element(beschriftung));
    QAccessibleInterface* s = zugang(element(steuer));
    bool gefunden = false;
    for (const auto& [partner, art] : s->relations(QAccessible::Label))
      gefunden = gefunden || partner->object() == b->object();
    QVERIFY(gefunden);
    gefunden = false;
    for (const auto& [partner, art] : b->relations(QAccessible::Labelled))
      gefunden = gefunden || partner->object() == s->object();
    QVERIFY(gefunden);
  }

  // Every Tab stop, round the whole cycle, has a role a screen reader names
  // and a spoken name free of screen spellings.
  void everyTabStopIsNamed() {
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    QCOMPARE(QApplication::focusWidget(), tab_ziel(*f, 0));
    int stopps = 0;
    do {
      QWidget* w = QApplication::focusWidget();
      QVERIFY2(w == tab_ziel(*f, stopps), TAB_REIHE[stopps % TAB_STOPPS]);
      QAccessibleInterface* a = zugang(w);
      // The combo box is spoken by its caption's name.
      const QString name = w == f->bedienfeld().CB_tmax() ? zugang(f->bedienfeld().Label12())->text(QAccessible::Name) : a->text(QAccessible::Name);
      QVERIFY2(!name.isEmpty(), w->metaObject()->className());
      for (const char* zeichen : {"  ", "_", "'", "|", "\u00b5", "\u2265"})
        QVERIFY2(!name.contains(QString::fromUtf8(zeichen)), qPrintable(name));
      const QString beschreibung = a->text(QAccessible::Description);
      for (const char* zeichen : {"_", "|", "\u00b5", "\u2265", "\u2026"})
        QVERIFY2(!beschreibung.contains(QString::fromUtf8(zeichen)), qPrintable(beschreibung));
      QVERIFY2(a->role() != QAccessible::Client && a->role() != QAccessible::Border, qPrintable(name));
      QTest::keyClick(w, Qt::Key_Tab);
      ++stopps;
    } while (QApplication::focusWidget() != f->bedienfeld().Bende() && stopps < 20);
    QCOMPARE(stopps, TAB_STOPPS);
  }

  // ---- Values set through the interface act as the mouse does ----

  void valuesSetThroughTheInterface_data() {
    QTest::addColumn<bool>("fein");
    QTest::addColumn<double>("khz");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("anzeige");
    QTest::newRow("f_ein 60") << true << 60.0 << 12 << "60";
    QTest::newRow("f_ein 62 to the nearest, 60") << true << 62.0 << 12 << "60";
    QTest::newRow("f_sperr 40.5") << false << 40.5 << 40 << "40.50";
    QTest::newRow("f_sperr 80.5, the top") << false << 80.5 << 80 << "80.50";
    QTest::newRow("f_sperr 200 stays at the top") << false << 200.0 << 80 << "80.50";
  }
  void valuesSetThroughTheInterface() {
    QFETCH(bool, fein);
    QFETCH(double, khz);
    QFETCH(int, position);
    QFETCH(QString, anzeige);
    QScrollBar* b = fein ? f->bedienfeld().SB_fein() : f->bedienfeld().SB_fsperr();
    const int vorher = f->anzahl_zeichnen();
    zugang(b)->valueInterface()->setCurrentValue(khz);
    QCOMPARE(b->value(), position);
    QCOMPARE((fein ? f->bedienfeld().L_fein() : f->bedienfeld().L_fsperr())->text(), anzeige);
    QCOMPARE(fein ? z.f_ein : z.f_sperr, fein ? position * 5000.0L : (position + 0.5L) * 1000);
    QCOMPARE(f->anzahl_zeichnen(), vorher + 1);
    QCOMPARE(zugang(b)->valueInterface()->currentValue().toDouble(), anzeige.toDouble());
  }

  // ---- One short notice after each action ----

  void notices_data() {
    QTest::addColumn<int>("aktion");
    QTest::addColumn<QString>("text");
    // 60 kHz: its image at 100 − 60 = 40 kHz lies below f_sperr 50.5 kHz.
    // A scroll bar's notice begins with its new value.
    QTest::newRow("f_ein to 60 kHz")
        << 0 << "f ein 60 Kilohertz: Ausgangsspektrum: Linie bei 40 Kilohertz ist die Spiegellinie von 60 Kilohertz, Aliasing.";
    // f_sperr 2.5 kHz stops the lines at ±5 kHz.
    QTest::newRow("f_sperr to 2.5 kHz")
        << 1 << "f sperr 2,5 Kilohertz: Ausgangssignal nicht gleich dem Eingangssignal: der Tiefpass sperrt 2 Basisbandlinien.";
    QTest::newRow("band") << 2 << "Ausgangssignal gleich dem Eingangssignal.";
    QTest::newRow("CB_tmax to 60 T_s") << 3 << "Zeitbereich 60 Abtastperioden, 600 Mikrosekunden.";
    QTest::newRow("new phases")
        << 4 << "Neue Phasenwinkel für 1 Komponente: die Zeitsignale ändern ihre Form, die Linienspektren "
                "bleiben gleich.";
    QTest::newRow("colour scheme") << 5 << "Farbschema dunkler Hintergrund.";
    QTest::newRow("high contrast on") << 6 << "Hoher Kontrast ein.";
    QTest::newRow("high contrast off") << 7 << "Hoher Kontrast aus.";
    QTest::newRow("colour scheme in high contrast") << 8 << "Hoher Kontrast, dunkler Hintergrund.";
  }
  void notices() {
    QFETCH(int, aktion);
    QFETCH(QString, text);
    f->activateWindow();  // the window's keys act in the active window
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    QSignalSpy spy(f->zugang()->meldungen(), &Meldungsfeld::gemeldet);
    switch (aktion) {
      case 0: f->bedienfeld().SB_fein()->setValue(12); break;
      case 1: f->bedienfeld().SB_fsperr()->setValue(2); break;
      case 2: f->bedienfeld().RG_ein_eintrag(1)->click(); break;
      case 3:
        f->bedienfeld().CB_tmax()->setCurrentIndex(4);
        emit f->bedienfeld().CB_tmax()->activated(4);
        break;
      case 4: f->bedienfeld().B_phi()->click(); break;
      case 5: f->bedienfeld().B_hintergrund()->click(); break;
      case 6: QTest::keyClick(f.get(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier); break;
      case 7:
      case 8:
        f->kontrast_umschalten();
        QTest::qWait(2 * Meldungsfeld::RUHE_MS);
        spy.clear();
        if (aktion == 7) QTest::keyClick(f.get(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
        else f->bedienfeld().B_hintergrund()->click();
        break;
    }
    QCOMPARE(meldung(spy), text);
    QCOMPARE(f->zugang()->meldungen()->text(), text);
    QTest::qWait(2 * Meldungsfeld::RUHE_MS);
    QCOMPARE(spy.count(), 0);  // said once
  }

  // While the scroll bar is held, only the last notice is spoken, once the
  // input has rested.
  void heldScrollBarSpeaksOnlyTheLastNotice() {
    QSignalSpy spy(f->zugang()->meldungen(), &Meldungsfeld::gemeldet);
    f->bedienfeld().SB_fein()->setFocus();
    for (int i = 0; i < 11; ++i) {  // 5 → 60 kHz, each step within the rest
      QTest::keyClick(f->bedienfeld().SB_fein(), Qt::Key_Right);
      QTest::qWait(Meldungsfeld::RUHE_MS / 5);
    }
    QCOMPARE(spy.count(), 0);
    QCOMPARE(meldung(spy),
             QStringLiteral("f ein 60 Kilohertz: Ausgangsspektrum: Linie bei 40 Kilohertz ist die Spiegellinie "
                            "von 60 Kilohertz, Aliasing."));
    QTest::qWait(2 * Meldungsfeld::RUHE_MS);
    QCOMPARE(spy.count(), 0);
  }

  // ---- The plots, explored by keyboard ----

  // At start-up: 5 kHz, 40 T_s. Reading order: input, PAM, output over time,
  // then the input, PAM and output spectra. The time plots have grid points
  // 0 … 250, the PAM plot samples 0 … 40, the input spectrum 2 lines.
  void explorationKeys_data() {
    QTest::addColumn<QList<int>>("tasten");
    QTest::addColumn<int>("diagramm");
    QTest::addColumn<int>("element");
    QTest::addColumn<QString>("fokusname");
    using L = QList<int>;
    QTest::newRow("Tab in: the first plot") << L{} << 0 << -1 << "Eingangssignal über der Zeit";
    QTest::newRow("Down") << L{Qt::Key_Down} << 1 << -1 << "PAM-Signal über der Zeit";
    QTest::newRow("Up at the top stays") << L{Qt::Key_Up} << 0 << -1 << "Eingangssignal über der Zeit";
    QTest::newRow("Down six times ends at the last")
        << L{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down} << 5 << -1
        << "Linienspektrum des Ausgangssignals";
    // Grid point 0: t = 0, u = cos 0 = 1.
    QTest::newRow("Right: the first grid point") << L{Qt::Key_Right} << 0 << 0
                                                 << "u zeitkontinuierlich von t, Gitterpunkt 0, t gleich 0 "
                                                    "Mikrosekunden gleich 0 Abtastperioden, u gleich 1,0000";
    QTest::newRow("Page Down: ten on") << L{Qt::Key_PageDown} << 0 << 9 << "";
    QTest::newRow("Page Down twice") << L{Qt::Key_PageDown, Qt::Key_PageDown} << 0 << 19 << "";
    QTest::newRow("Page Up back to the first")
        << L{Qt::Key_PageDown, Qt::Key_PageUp} << 0 << 0 << "";
    // Grid point 250: t = t_max = 400 µs = 40 T_s, u = cos(2π · 5 kHz · 400 µs) = cos 4π = 1.
    QTest::newRow("End: the last grid point")
        << L{Qt::Key_End} << 0 << 250
        << "u zeitkontinuierlich von t, Gitterpunkt 250, t gleich 400 Mikrosekunden gleich 40 "
           "Abtastperioden, u gleich 1,0000";
    QTest::newRow("Home after End") << L{Qt::Key_End, Qt::Key_Home} << 0 << 0 << "";
    QTest::newRow("Right past the last stays")
        << L{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right} << 3 << 1
        << "Linienspektrum des Eingangssignals. f gleich 5 Kilohertz gleich 0,05 f s, Amplitude 1, "
           "Basisbandlinie der Komponente 1 (f 1 gleich 5 Kilohertz)";
    // The −5 kHz line, left of the +5 kHz one.
    QTest::newRow("input spectrum, first line")
        << L{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Home} << 3 << 0
        << "Linienspektrum des Eingangssignals. f gleich minus 5 Kilohertz gleich minus 0,05 f s, Amplitude "
           "1, Basisbandlinie der Komponente 1 bei minus f 1 (f 1 gleich 5 Kilohertz)";
    QTest::newRow("PAM samples end at k = 40") << L{Qt::Key_Down, Qt::Key_End} << 1 << 40 << "";
  }
  void explorationKeys() {
    QFETCH(QList<int>, tasten);
    QFETCH(int, diagramm);
    QFETCH(int, element);
    QFETCH(QString, fokusname);
    fokus_auf_diagramme();
    for (int t : tasten) QTest::keyClick(diagramme(), Qt::Key(t));
    QCOMPARE(QApplication::focusWidget(), diagramme());
    QCOMPARE(diagramme()->diagramm_index(), diagramm);
    QCOMPARE(diagramme()->element(), element);
    QAccessibleInterface* fokus = zugang(diagramme())->focusChild();
    QVERIFY(fokus);
    QVERIFY(fokus->state().focused);
    QCOMPARE(fokus->role(), element < 0 ? QAccessible::Chart : QAccessible::ListItem);
    if (!fokusname.isEmpty()) QCOMPARE(fokus->text(QAccessible::Name), fokusname);
  }

  void escapeReturnsToTheEndButton() {
    fokus_auf_diagramme();
    QTest::keyClick(diagramme(), Qt::Key_Right);
    QTest::keyClick(diagramme(), Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), f->bedienfeld().Bende());
  }

  // The plot keys act only on the plots: on a scroll bar, Right still moves it.
  void plotKeysActOnlyOnThePlots() {
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    f->bedienfeld().SB_fein()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f->bedienfeld().SB_fein(), Qt::Key_Right);
    QCOMPARE(f->bedienfeld().SB_fein()->value(), 2);
    QCOMPARE(diagramme()->element(), -1);
  }

  // Each plot's description follows the redraw.
  void descriptionsFollowTheRedraw() {
    QAccessibleInterface* ausgang = zugang(diagramme())->child(5);
    QCOMPARE(ausgang->text(QAccessible::Name), QStringLiteral("Linienspektrum des Ausgangssignals"));
    QCOMPARE(ausgang->text(QAccessible::Description),
             QStringLiteral("Linienspektrum des Ausgangssignals: idealer Tiefpass mit f sperr 50,5 Kilohertz, 2 "
                            "Linien durchgelassen, 2 gesperrt."));
    f->bedienfeld().SB_fein()->setValue(12);
    QCOMPARE(ausgang->text(QAccessible::Description),
             QStringLiteral("Linienspektrum des Ausgangssignals: idealer Tiefpass mit f sperr 50,5 Kilohertz, 2 "
                            "Linien durchgelassen, 2 gesperrt. Linie bei 40 Kilohertz ist die Spiegellinie von "
                            "60 Kilohertz, Aliasing."));
    // A band has 20 input lines, each an element of the input spectrum.
    f->bedienfeld().RG_ein_eintrag(1)->click();
    QCOMPARE(zugang(diagramme())->child(3)->childCount(), 20);
  }

  // ---- The frame around the selection ----

  // On screen a frame of at least 3 pixels (6 at zoom 2) in the foreground
  // colour around the selected element; never in a picture of the window,
  // and gone when the plots lose the focus.
  void frameShowsOnScreenOnly_data() {
    QTest::addColumn<double>("faktor");
    QTest::newRow("zoom 1") << 1.0;
    QTest::newRow("zoom 2") << 2.0;
  }
  void frameShowsOnScreenOnly() {
    QFETCH(double, faktor);
    f->zoom_setzen(static_cast<Real>(faktor));
    QApplication::processEvents();
    const QImage vorher = fensterinhalt(*f);
    const QImage figur = abbildung_bild(f->bildquelle(), Abbildung{});
    fokus_auf_diagramme();
    QTest::keyClick(diagramme(), Qt::Key_Down);
    QTest::keyClick(diagramme(), Qt::Key_Down);
    QTest::keyClick(diagramme(), Qt::Key_Down);
    QTest::keyClick(diagramme(), Qt::Key_Right);  // the −5 kHz line at column 519, rows 31 … 205
    QApplication::processEvents();
    const QImage jetzt = fensterinhalt(*f);
    const int breite = faktor == 1 ? 3 : 6;
    // Left of the line: the frame lies 2 columns off it (one of margin), then
    // its width; every pixel of that band is black on the white background.
    const int x_rechts = int(519 * faktor) - int(faktor) - 1;  // the frame's inner edge, left side
    for (int dx = 0; dx < breite; ++dx)
      for (int y : {int(100 * faktor), int(150 * faktor)})
        QCOMPARE(jetzt.pixelColor(x_rechts - dx, y), QColor(Qt::black));
    QVERIFY(vorher.pixelColor(x_rechts, int(100 * faktor)) != QColor(Qt::black));
    // The figure of the whole window, in the plots' area (the buttons show
    // their focus mark).
    const QRect flaeche(0, 0, int(780 * faktor), int(706 * faktor));
    QCOMPARE(abbildung_bild(f->bildquelle(), Abbildung{}).copy(flaeche), figur.copy(flaeche));
    f->bedienfeld().Bende()->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QCOMPARE(fensterinhalt(*f).copy(flaeche), vorher.copy(flaeche));
  }
};

QTEST_MAIN(TstZugang)
#include "tst_zugang.moc"
