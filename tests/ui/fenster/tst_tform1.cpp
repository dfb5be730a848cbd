// The main window driven through its real widgets, as a user would.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QScopeGuard>
#include <QtTest>
#include <clocale>
#include <cstdio>
#include <map>
#include <memory>

#include "display/flaeche/qbild.h"
#include "display/flaeche/rasterflaeche.h"
#include "display/ablauf/zeichnen.h"
#include "signal/einstellungen.h"
#include "tests/ui/fenster_oeffnen.h"
#include "tests/ui/tab_reihe.h"
#include "tests/ui/fensterinhalt.h"
#include "tests/ui/rollbalken.h"
#include "ui/anwendung.h"
#include "ui/dialoge.h"
#include "ui/fenster/bedienfeld.h"
#include "ui/fenster/hauptfenster.h"
#include "ui/fenster/zoom.h"
#include "ui/zugang/diagrammflaeche.h"
#include "ui/zugang/zugang.h"

class TestTForm1 : public QObject {
  Q_OBJECT

  Zustand z;
  Zufallsgenerator zufall{42};
  std::unique_ptr<Hauptfenster> f;
  QWidget* diagramme() const { return f->zugang()->diagramme(); }

  static QColor farbe(QWidget* w, QPalette::ColorRole rolle = QPalette::Window) {
    return w->palette().color(rolle);
  }

 private slots:
  void init() {
    QVERIFY(fenster_oeffnen(f, z, zufall));
  }
  void cleanup() { f.reset(); }

  void startUpState() {
    QCOMPARE(f->bedienfeld().L_fein()->text(), QStringLiteral("5"));
    QCOMPARE(f->bedienfeld().L_fsperr()->text(), QStringLiteral("50.50"));
    QCOMPARE(f->bedienfeld().SB_fein()->value(), 1);
    QCOMPARE(f->bedienfeld().SB_fsperr()->value(), 50);
    QCOMPARE(f->bedienfeld().CB_tmax()->currentIndex(), 3);
    QCOMPARE(f->bedienfeld().CB_tmax()->currentText(), QStringLiteral("  40 Ts"));
    QVERIFY(f->bedienfeld().RG_ein_eintrag(0)->isChecked());
    QCOMPARE(f->anzahl_zeichnen(), 2);  // once unseen while setting SB_fein, once shown
    QCOMPARE(z.f_ein, 5000.0L);
    QCOMPARE(z.f_sperr, 50500.0L);
    QCOMPARE(z.t_max, 0.0004L);
    QCOMPARE(f->windowTitle(),
             QStringLiteral("  PROGRAMM  MUSTROLAN [ PERIODISCHE SIGNALE ]   Version 06.01  Stand 06.09.15"));
    QCOMPARE(f->size(), QSize(1016, 706));
    QCOMPARE(f->minimumSize(), f->maximumSize());
    QCOMPARE(f->pos(), startposition(QGuiApplication::primaryScreen()->geometry().size()));
    QCOMPARE(farbe(f->bedienfeld().Panel1()), QColor(199, 91, 255));
    QCOMPARE(farbe(f->bedienfeld().Panel3()), QColor(0, 196, 0));
    QCOMPARE(farbe(f->bedienfeld().Memo1(), QPalette::Base), QColor(0, 135, 255));
    QCOMPARE(f->bedienfeld().Memo1()->document()->blockCount(), 13);
    QCOMPARE(f->bedienfeld().Memo1()->document()->findBlockByNumber(3).text(), QStringLiteral("              f s = 100 kHz"));
    QCOMPARE(f->bedienfeld().Memo1()->document()->findBlockByNumber(11).text(),
             QStringLiteral(" zeikontinuierlichen Signals an den "));
  }

  void startPosition_data() {
    QTest::addColumn<QSize>("schirm");
    QTest::addColumn<QPoint>("ecke");
    QTest::newRow("1920x1080") << QSize(1920, 1080) << QPoint(448, 156);
    QTest::newRow("1280x1024") << QSize(1280, 1024) << QPoint(128, 128);
    QTest::newRow("1366x768") << QSize(1366, 768) << QPoint(171, 0);
    // Never above or left of the screen: the title bar stays on it.
    QTest::newRow("1280x720 (1920x1080 at 150 %)") << QSize(1280, 720) << QPoint(128, 0);
    QTest::newRow("fits below the top only") << QSize(1100, 760) << QPoint(38, 0);
    QTest::newRow("1024x717") << QSize(1024, 717) << QPoint(0, 0);
    QTest::newRow("800x600") << QSize(800, 600) << QPoint(0, 0);
    QTest::newRow("960x540 (1920x1080 at 200 %)") << QSize(960, 540) << QPoint(0, 0);
  }
  void startPosition() {
    QFETCH(QSize, schirm);
    QFETCH(QPoint, ecke);
    QCOMPARE(startposition(schirm), ecke);
  }

  // Every label keeps its designed rectangle, and its text in the controls'
  // face is exactly as wide as that rectangle.
  void labelsKeepTheirDesignedRectangles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rechteck");
    QTest::newRow("Label1") << "Label1" << QRect(12, 6, 210, 16);
    QTest::newRow("Label2") << "Label2" << QRect(8, 140, 215, 16);
    QTest::newRow("Label12") << "Label12" << QRect(8, 8, 70, 16);
    QTest::newRow("Label15") << "Label15" << QRect(88, 8, 62, 16);
    QTest::newRow("Label11") << "Label11" << QRect(16, 6, 212, 16);
    QTest::newRow("Label14") << "Label14" << QRect(16, 25, 204, 16);
    QTest::newRow("Label3") << "Label3" << QRect(16, 45, 202, 16);
    QTest::newRow("Label13") << "Label13" << QRect(40, 65, 130, 16);
  }
  void labelsKeepTheirDesignedRectangles() {
    QFETCH(QString, name);
    QFETCH(QRect, rechteck);
    const std::map<QString, QLabel*> labels{
        {"Label1", f->bedienfeld().Label1()},   {"Label2", f->bedienfeld().Label2()},   {"Label12", f->bedienfeld().Label12()},
        {"Label15", f->bedienfeld().Label15()}, {"Label11", f->bedienfeld().Label11()}, {"Label14", f->bedienfeld().Label14()},
        {"Label3", f->bedienfeld().Label3()},   {"Label13", f->bedienfeld().Label13()}};
    const QLabel* l = labels.at(name);
    QCOMPARE(l->geometry(), rechteck);
    QCOMPARE(l->fontMetrics().horizontalAdvance(l->text()), rechteck.width());
    QCOMPARE(l->fontMetrics().height(), 16);
  }

  // The value labels stand in the blank stretch of the label around them,
  // between "=" and "kHz", on the same baseline, for every value; the
  // designed texts "10" and "20.00" are 14 and 31 pixels wide.
  void valueLabelsStandInTheirGaps_data() {
    QTest::addColumn<bool>("fein");
    QTest::addColumn<int>("position");
    QTest::newRow("f ein 5") << true << 1;
    QTest::newRow("f ein 80") << true << 16;
    QTest::newRow("f sperr 1.50") << false << 1;
    QTest::newRow("f sperr 80.50") << false << 80;
  }
  void valueLabelsStandInTheirGaps() {
    QFETCH(bool, fein);
    QFETCH(int, position);
    (fein ? f->bedienfeld().SB_fein() : f->bedienfeld().SB_fsperr())->setValue(position);
    QLabel* wert = fein ? f->bedienfeld().L_fein() : f->bedienfeld().L_fsperr();
    QLabel* um = fein ? f->bedienfeld().Label2() : f->bedienfeld().Label13();
    const QFontMetrics m = um->fontMetrics();
    const QString text = um->text();
    const int luecke_von = um->x() + m.horizontalAdvance(text.left(text.indexOf(QLatin1Char('=')) + 1));
    const int luecke_bis = um->x() + m.horizontalAdvance(text.left(text.indexOf(QStringLiteral("kHz"))));
    QVERIFY2(wert->x() > luecke_von, qPrintable(wert->text()));
    QVERIFY2(wert->x() + m.horizontalAdvance(wert->text()) < luecke_bis, qPrintable(wert->text()));
    QCOMPARE(wert->x(), fein ? 180 : 103);
    QCOMPARE(wert->y(), um->y());
    QCOMPARE(wert->height(), um->height());
    QCOMPARE(wert->alignment(), um->alignment());
    QCOMPARE(m.horizontalAdvance(QStringLiteral("10")), 14);
    QCOMPARE(m.horizontalAdvance(QStringLiteral("20.00")), 31);
  }

  void nothingHidesUnderTheTimeRangeList() {
    QCOMPARE(f->bedienfeld().CB_tmax()->geometry(), QRect(152, 4, 65, 24));
    for (QLabel* l : {f->bedienfeld().Label12(), f->bedienfeld().Label15()})
      QVERIFY(l->geometry().right() < f->bedienfeld().CB_tmax()->x());
  }

  // The picture on screen is the drawing surface, also after the window
  // system asks for a repaint.
  void windowShowsThePicture() {
    const QRect plots(0, 0, 780, 706);
    QCOMPARE(f->client_bild().copy(plots), f->bild().copy(plots));
    f->bedienfeld().SB_fsperr()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    f->update();
    QCoreApplication::processEvents();
    QCOMPARE(f->client_bild().copy(plots), f->bild().copy(plots));
  }

  void scrollBarKeys_data() {
    QTest::addColumn<bool>("fein");
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("setting");
    QTest::addColumn<QString>("label");
    QTest::newRow("f ein 10") << true << 2 << 10000.0 << "10";
    QTest::newRow("f ein 80") << true << 16 << 80000.0 << "80";
    QTest::newRow("f ein back to 5") << true << 1 << 5000.0 << "5";
    QTest::newRow("f sperr 1.50") << false << 1 << 1500.0 << "1.50";
    QTest::newRow("f sperr 37.50") << false << 37 << 37500.0 << "37.50";
    QTest::newRow("f sperr 80.50") << false << 80 << 80500.0 << "80.50";
  }
  // Right raises, Left lowers; every step runs the handler and redraws.
  void scrollBarKeys() {
    QFETCH(bool, fein);
    QFETCH(int, position);
    QFETCH(double, setting);
    QFETCH(QString, label);
    QScrollBar* sb = fein ? f->bedienfeld().SB_fein() : f->bedienfeld().SB_fsperr();
    sb->setFocus();
    if (fein) {  // go to the far end first, so both keys are used
      for (int i = 0; i < 20; ++i) QTest::keyClick(sb, Qt::Key_Right);
      QCOMPARE(sb->value(), 16);
    }
    const int vorher = f->anzahl_zeichnen();
    const int schritte = std::abs(position - sb->value());
    for (int n = 0; n < 100 && sb->value() != position; ++n)
      QTest::keyClick(sb, position > sb->value() ? Qt::Key_Right : Qt::Key_Left);
    QCOMPARE(f->anzahl_zeichnen() - vorher, schritte);
    QCOMPARE(static_cast<double>(fein ? z.f_ein : z.f_sperr), setting);
    QCOMPARE((fein ? f->bedienfeld().L_fein() : f->bedienfeld().L_fsperr())->text(), label);
  }

  // Dragging the thumb redraws at every position it passes.
  void thumbDragRedrawsEveryStep() {
    QScrollBar* sb = f->bedienfeld().SB_fsperr();
    const QRect daumen = teilflaeche(sb, QStyle::SC_ScrollBarSlider);
    QPoint p = daumen.center();
    int vorher = f->anzahl_zeichnen(), wechsel = 0, letzter = sb->value();
    QTest::mousePress(sb, Qt::LeftButton, {}, p);
    for (int i = 0; i < 40; ++i) {
      p.rx() += 2;
      QMouseEvent bewegung(QEvent::MouseMove, p, sb->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, {});
      QApplication::sendEvent(sb, &bewegung);
      if (sb->value() != letzter) {
        ++wechsel;
        letzter = sb->value();
        QCOMPARE(f->anzahl_zeichnen() - vorher, wechsel);
        QCOMPARE(f->bedienfeld().L_fsperr()->text(), QString::asprintf("%d.50", letzter));
      }
    }
    QTest::mouseRelease(sb, Qt::LeftButton, {}, p);
    QVERIFY(wechsel > 5);
  }

  void timeRangeList_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < 8; ++i) QTest::addRow("%d Ts", TMAX_FAKTOREN[i]) << i;
  }
  void timeRangeList() {
    QFETCH(int, index);
    f->bedienfeld().CB_tmax()->setFocus();
    for (int n = 0; n < 10 && f->bedienfeld().CB_tmax()->currentIndex() != index; ++n)
      QTest::keyClick(f->bedienfeld().CB_tmax(), index > f->bedienfeld().CB_tmax()->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(z.t_max, z.T_s * TMAX_FAKTOREN[index]);
    QCOMPARE(z.n_abtast, TMAX_FAKTOREN[index]);
  }

  void signalKind() {
    const int start = f->anzahl_zeichnen();
    QTest::mouseClick(f->bedienfeld().RG_ein_eintrag(1), Qt::LeftButton);
    QVERIFY(z.rechteck_band && !z.eine_frequenz && !z.dreieck_band);
    QCOMPARE(f->anzahl_zeichnen(), start + 1);
    QTest::mouseClick(f->bedienfeld().RG_ein_eintrag(1), Qt::LeftButton);  // already selected: nothing
    QCOMPARE(f->anzahl_zeichnen(), start + 1);
    QTest::mouseClick(f->bedienfeld().RG_ein_eintrag(2), Qt::LeftButton);
    QVERIFY(z.dreieck_band && !z.eine_frequenz && !z.rechteck_band);
    QCOMPARE(z.n_komp, 10);
    QTest::mouseClick(f->bedienfeld().RG_ein_eintrag(0), Qt::LeftButton);
    QVERIFY(z.eine_frequenz && !z.rechteck_band && !z.dreieck_band);
    QCOMPARE(f->anzahl_zeichnen(), start + 3);
  }

  void randomPhasesChangeOnlyThePhases() {
    QTest::mouseClick(f->bedienfeld().SB_fsperr(), Qt::LeftButton);  // nothing special: just another state
    const Zustand vorher = z;
    const int zeichnungen = f->anzahl_zeichnen();
    QTest::mouseClick(f->bedienfeld().B_phi(), Qt::LeftButton);
    // Redrawn once, at once, with the new phases: the surface is the picture
    // of the new state drawn afresh, and it is what the window shows.
    QCOMPARE(f->anzahl_zeichnen(), zeichnungen + 1);
    Zustand gleich = z;
    Rasterflaeche frisch;
    frisch.schriftfarbe = f->flaeche().schriftfarbe;
    ::zeichnen(gleich, frisch);
    const QRect plots(0, 0, 780, 706);
    QCOMPARE(f->bild().copy(plots), qbild(frisch.bild()).copy(plots));
    QCOMPARE(fensterinhalt(*f).copy(plots), qbild(frisch.bild()).copy(plots));
    bool neu = false;
    for (int j = 1; j <= 10; ++j) neu |= z.phi[j] != 0;
    QVERIFY(neu);
    for (int j = 11; j <= 100; ++j) QCOMPARE(z.phi[j], 0.0L);
    QCOMPARE(z.f_ein, vorher.f_ein);
    QCOMPARE(z.f_sperr, vorher.f_sperr);
    QCOMPARE(z.t_max, vorher.t_max);
    QCOMPARE(z.eine_frequenz, vorher.eine_frequenz);
    QCOMPARE(f->bedienfeld().L_fsperr()->text(), QString::asprintf("%.2f", static_cast<double>(z.f_sperr / 1000)));
  }

  void colourSchemeSwitchesTwice() {
    QTest::mouseClick(f->bedienfeld().B_hintergrund(), Qt::LeftButton);
    QVERIFY(!z.hintergrund_weiss);
    QCOMPARE(f->bild().pixelColor(290, 100), QColor(Qt::black));
    QCOMPARE(f->flaeche().schriftfarbe, (Farbe{255, 255, 255}));
    QCOMPARE(f->flaeche().fensterfarbe, (Farbe{0, 0, 0}));
    QCOMPARE(farbe(f->bedienfeld().Panel5()), QColor(Qt::white));
    QCOMPARE(farbe(f->bedienfeld().Memo1(), QPalette::Base), QColor(0, 135, 255));
    QCOMPARE(farbe(f->bedienfeld().Panel1()), QColor(199, 91, 255));
    QTest::mouseClick(f->bedienfeld().B_hintergrund(), Qt::LeftButton);
    QVERIFY(z.hintergrund_weiss);
    QCOMPARE(f->bild().pixelColor(290, 100), QColor(Qt::white));
    QCOMPARE(f->flaeche().schriftfarbe, (Farbe{0, 0, 0}));
    QCOMPARE(z.farbe_linie, (Farbe{0, 0, 255}));
  }

  // Ctrl+Shift+K draws the plots in the high-contrast scheme and back: the
  // state keeps its designed colours; the controls' panels turn white on the
  // light variant, black on the dark one; the white/black switch picks the
  // variant; switched off, the picture is the designed one again, pixel for
  // pixel, and the panels have their designed colours.
  void highContrastKeyTogglesPlotsAndPanels() {
    const QRect plots(0, 0, 780, 706);
    const QImage vorher = f->bild().copy(plots);
    const Zustand farben = z;
    const auto redraw_with_contrast = [&] {
      Zustand gleich = z;
      Rasterflaeche frisch;
      frisch.hoher_kontrast = true;
      frisch.schriftfarbe = z.farbe_vordergrund;
      ::zeichnen(gleich, frisch);
      return qbild(frisch.bild()).copy(plots);
    };
    QTest::keyClick(f.get(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(f->hoher_kontrast());
    QCOMPARE(f->bild().copy(plots), redraw_with_contrast());
    QCOMPARE(fensterinhalt(*f).copy(plots), redraw_with_contrast());
    QVERIFY(f->bild().copy(plots) != vorher);
    // The designed output curve's green (2.36:1 on white) is gone from the plots.
    const QImage b = f->bild().copy(plots).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < b.height(); ++y)
      for (int x = 0; x < b.width(); ++x) QVERIFY(b.pixel(x, y) != qRgb(0, 196, 0));
    QCOMPARE(z.farbe_linie, farben.farbe_linie);
    QCOMPARE(z.farbe_gesperrt, farben.farbe_gesperrt);
    QCOMPARE(z.farbe_pam, farben.farbe_pam);
    QCOMPARE(z.farbe_ein, farben.farbe_ein);
    QCOMPARE(z.spektrum_pam, farben.spektrum_pam);
    QCOMPARE(farbe(f->bedienfeld().Panel3()), QColor(Qt::white));
    QCOMPARE(farbe(f->bedienfeld().Panel1()), QColor(Qt::white));

    QTest::mouseClick(f->bedienfeld().B_hintergrund(), Qt::LeftButton);
    QVERIFY(f->hoher_kontrast());
    QCOMPARE(f->bild().pixelColor(290, 100), QColor(Qt::black));
    QCOMPARE(farbe(f->bedienfeld().Panel3()), QColor(Qt::black));
    QCOMPARE(f->flaeche().schriftfarbe, (Farbe{255, 255, 255}));
    QCOMPARE(f->bild().copy(plots), redraw_with_contrast());
    QTest::mouseClick(f->bedienfeld().B_hintergrund(), Qt::LeftButton);

    QTest::keyClick(f.get(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!f->hoher_kontrast());
    QCOMPARE(f->bild().copy(plots), vorher);
    QCOMPARE(fensterinhalt(*f).copy(plots), vorher);
    QCOMPARE(farbe(f->bedienfeld().Panel3()), QColor(0, 196, 0));
    QCOMPARE(farbe(f->bedienfeld().Panel1()), QColor(199, 91, 255));
    QCOMPARE(farbe(f->bedienfeld().Memo1(), QPalette::Base), QColor(0, 135, 255));
  }

  void focusStartsOnEndButtonAndCyclesInTabOrder() {
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    QCOMPARE(QApplication::focusWidget(), tab_ziel(*f, 0));
    // Round the whole cycle, back to the start.
    for (int i = 1; i <= TAB_STOPPS; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QVERIFY2(QApplication::focusWidget() == tab_ziel(*f, i), TAB_REIHE[i % TAB_STOPPS]);
    }
    // The radio group is one stop, on its selected item, from either side.
    f->bedienfeld().SB_fein()->setFocus();
    QTest::keyClick(f->bedienfeld().SB_fein(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), f->bedienfeld().RG_ein_eintrag(0));
    QTest::keyClick(f->bedienfeld().RG_ein_eintrag(0), Qt::Key_Down);  // arrows move and select
    QCOMPARE(QApplication::focusWidget(), f->bedienfeld().RG_ein_eintrag(1));
    QVERIFY(z.rechteck_band);
    QTest::keyClick(f->bedienfeld().RG_ein_eintrag(1), Qt::Key_Tab);
    QTest::keyClick(f->bedienfeld().SB_fein(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), f->bedienfeld().RG_ein_eintrag(1));
  }

  // Tab and Backtab leave the text box, which stays editable.
  void tabLeavesTheTextBox() {
    const QString text = f->bedienfeld().Memo1()->toPlainText();
    f->bedienfeld().Memo1()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f->bedienfeld().Memo1(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), diagramme());
    f->bedienfeld().Memo1()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f->bedienfeld().Memo1(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), f->bedienfeld().CB_tmax());
    QCOMPARE(f->bedienfeld().Memo1()->toPlainText(), text);
    f->bedienfeld().Memo1()->setFocus(Qt::TabFocusReason);
    f->bedienfeld().Memo1()->moveCursor(QTextCursor::Start);
    QTest::keyClicks(f->bedienfeld().Memo1(), QStringLiteral("x"));
    QCOMPARE(f->bedienfeld().Memo1()->toPlainText(), QStringLiteral("x") + text);
  }

  // Return and Enter click the focused push button, as Space does.
  void returnAndEnterClickTheFocusedButton_data() {
    QTest::addColumn<int>("knopf");
    QTest::addColumn<int>("taste");
    const char* namen[] = {"B_phi", "B_hintergrund", "Bdruck", "Bende"};
    for (int k = 0; k < 4; ++k) {
      QTest::addRow("%s Return", namen[k]) << k << int(Qt::Key_Return);
      QTest::addRow("%s Enter", namen[k]) << k << int(Qt::Key_Enter);
      QTest::addRow("%s Space", namen[k]) << k << int(Qt::Key_Space);
    }
  }
  void returnAndEnterClickTheFocusedButton() {
    QFETCH(int, knopf);
    QFETCH(int, taste);
    struct Nein : Dialoge {
      int fragen = 0;
      bool frage(const QString&) override { return ++fragen, false; }
      void warnung(const QString&) override {}
      void meldung(const QString&) override {}
    } nein;
    f->dialoge_setzen(&nein);
    QPushButton* const knoepfe[] = {f->bedienfeld().B_phi(), f->bedienfeld().B_hintergrund(), f->bedienfeld().Bdruck(), f->bedienfeld().Bende()};
    QPushButton* k = knoepfe[knopf];
    QSignalSpy klicks(k, &QPushButton::clicked);
    k->setFocus(Qt::TabFocusReason);
    const auto tastatur = taste == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(k, Qt::Key(taste), tastatur);
    QCOMPARE(klicks.count(), 1);
    QCOMPARE(nein.fragen, k == f->bedienfeld().Bdruck() ? 1 : 0);
  }

  // A scheme switch leaves every control exactly as it looked.
  void schemeSwitchLeavesTheControlsAlone() {
    QWidget* steuer[] = {f->bedienfeld().Panel1(), f->bedienfeld().Panel5(), f->bedienfeld().Memo1(), f->bedienfeld().Panel3(), f->bedienfeld().B_hintergrund(), f->bedienfeld().Bdruck(), f->bedienfeld().Bende()};
    std::vector<QImage> vorher;
    for (QWidget* w : steuer) vorher.push_back(w->grab().toImage());
    for (int mal = 1; mal <= 2; ++mal) {
      f->invertieren_click();
      for (std::size_t i = 0; i < std::size(steuer); ++i)
        QVERIFY2(steuer[i]->grab().toImage() == vorher[i], qPrintable(QString::number(i)));
    }
  }

  // Every control that takes the focus looks different with it, reached by
  // Tab from the control before it.
  void focusIsVisible_data() {
    QTest::addColumn<int>("stelle");
    const char* namen[] = {"Bende", "Bdruck", "B_hintergrund", "RG_ein", "SB_fein",
                           "B_phi", "SB_fsperr", "CB_tmax", "Memo1", "Diagramme"};
    for (int i = 0; i < 10; ++i) QTest::newRow(namen[i]) << i;
  }
  void focusIsVisible() {
    QFETCH(int, stelle);
    QWidget* reihe[] = {f->bedienfeld().Bende(), f->bedienfeld().Bdruck(),    f->bedienfeld().B_hintergrund(), f->bedienfeld().RG_ein_eintrag(0), f->bedienfeld().SB_fein(),
                        f->bedienfeld().B_phi(), f->bedienfeld().SB_fsperr(), f->bedienfeld().CB_tmax(),       f->bedienfeld().Memo1(),            diagramme()};
    QWidget* ziel = reihe[stelle];
    QWidget* davor = reihe[(stelle + 9) % 10];
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    davor->setFocus(Qt::TabFocusReason);
    // The plots' frame shows on screen only, never in a picture grabbed from
    // the window: what the screen shows of the window.
    const auto aussehen = [this, ziel] {
      if (ziel != diagramme()) return ziel->grab().toImage();
      QApplication::processEvents();
      return f->screen()->grabWindow(f->winId()).toImage();
    };
    const QImage ohne = aussehen();
    QTest::keyClick(davor, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ziel);
    QVERIFY(aussehen() != ohne);
  }

  // The focus mark is on the screen from the first picture on: at start the
  // end button looks as when Tab has brought the focus to it, not as it does
  // without the focus.
  void focusMarkShowsAtStart() {
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    QTest::qWait(100);  // on a real X server the repaint for the activation comes a little later
    const QRect ort = f->bedienfeld().Bende()->geometry();
    const QImage start = fensterinhalt(*f).copy(ort);
    QCOMPARE(QApplication::focusWidget(), f->bedienfeld().Bende());
    f->bedienfeld().Bdruck()->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(fensterinhalt(*f).copy(ort) != start);
    const QImage ohne = fensterinhalt(*f).copy(ort);
    // The plots close the Tab cycle; Tab goes on from them to the end button.
    f->zugang()->diagramme()->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(f->zugang()->diagramme(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f->bedienfeld().Bende());
    QTRY_VERIFY(fensterinhalt(*f).copy(ort) != ohne);
    QCOMPARE(fensterinhalt(*f).copy(ort), start);
    // So it stays when the window has been hidden and is shown again.
    f->hide();
    f->show();
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    f->bedienfeld().Bende()->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(fensterinhalt(*f).copy(ort), start);
  }

  // Every entry of CB_tmax shows whole at every zoom step, inside the
  // designed box: its ink is as wide as the same text drawn freely, keeps at
  // least one designed pixel (times the factor) from the frame on the left
  // and from the drop-down arrow on the right.
  void tmaxEntriesShowWhole_data() {
    QTest::addColumn<double>("faktor");
    for (double k : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) QTest::addRow("%g", k) << k;
  }
  void tmaxEntriesShowWhole() {
    QFETCH(double, faktor);
    f->zoom_setzen(faktor);
    QComboBox* cb = f->bedienfeld().CB_tmax();
    // The designed box times the factor, each edge within a pixel.
    const QRect r = cb->geometry();
    for (const auto& [kante, entwurf] : {std::pair{r.left(), 152}, {r.top(), 4}, {r.right() + 1, 152 + 65},
                                         {r.bottom() + 1, 4 + 24}})
      QVERIFY(std::abs(kante - entwurf * faktor) < 1);
    const int frei = std::max(1, static_cast<int>(faktor));
    // The box without a text: its inside colour, the frame's inner edge on
    // the left and where the arrow begins.
    const QString text7 = cb->itemText(7);
    cb->setCurrentIndex(7);
    cb->setItemText(7, QString());
    const QImage leer = cb->grab().toImage().convertToFormat(QImage::Format_RGB32);
    cb->setItemText(7, text7);
    const int mitte = leer.height() / 2;
    const QRgb innen = leer.pixel(leer.width() / 3, mitte);
    int links = 0;
    while (links < leer.width() && leer.pixel(links, mitte) != innen) ++links;
    int pfeil = leer.width();
    for (int y = leer.height() / 4; y < leer.height() * 3 / 4; ++y)  // the inside shades from top to bottom
      for (int x = leer.width() / 3; x < pfeil; ++x)
        if (leer.pixel(x, y) != leer.pixel(leer.width() / 3, y)) pfeil = x;
    for (int i = 0; i < cb->count(); ++i) {
      cb->setCurrentIndex(i);
      const QImage mit = cb->grab().toImage().convertToFormat(QImage::Format_RGB32);
      QRect tinte;
      for (int y = 0; y < mit.height(); ++y)
        for (int x = 0; x < mit.width(); ++x)
          if (mit.pixel(x, y) != leer.pixel(x, y)) tinte |= QRect(x, y, 1, 1);
      // The same text drawn freely in the box's font.
      QImage frei_gezeichnet(mit.width() * 2, mit.height() * 2, QImage::Format_RGB32);
      frei_gezeichnet.fill(Qt::white);
      {
        QPainter p(&frei_gezeichnet);
        p.setFont(cb->font());
        p.setPen(Qt::black);
        p.drawText(mit.width() / 2, mit.height(), cb->itemText(i));
      }
      QRect ganz;
      for (int y = 0; y < frei_gezeichnet.height(); ++y)
        for (int x = 0; x < frei_gezeichnet.width(); ++x)
          if (frei_gezeichnet.pixel(x, y) != qRgb(255, 255, 255)) ganz |= QRect(x, y, 1, 1);
      const QString was = QStringLiteral("»%1«: Tinte x %2 bis %3 (ganz %4 breit), Innenkante %5, Pfeil ab %6")
                              .arg(cb->itemText(i)).arg(tinte.left()).arg(tinte.right()).arg(ganz.width())
                              .arg(links).arg(pfeil);
      QVERIFY2(tinte.width() == ganz.width(), qPrintable(was));
      QVERIFY2(tinte.left() >= links + frei, qPrintable(was));
      QVERIFY2(tinte.right() < pfeil - frei, qPrintable(was));
    }
  }

  void endButtonClosesTheWindow() {
    QTest::mouseClick(f->bedienfeld().Bende(), Qt::LeftButton);
    QVERIFY(!f->isVisible());
  }

  // Under a German locale the program, set up as it starts, still shows the
  // cutoff with a decimal point.
  void decimalPointUnderGermanLocale() {
    // Whatever happens below, the test leaves LOCPATH and the locales as it found them.
    const bool hatte_locpath = qEnvironmentVariableIsSet("LOCPATH");
    const QByteArray alter_locpath = qgetenv("LOCPATH");
    const auto zurueck = qScopeGuard([&] {
      QLocale::setDefault(QLocale::c());
      std::setlocale(LC_ALL, "C");
      if (hatte_locpath)
        qputenv("LOCPATH", alter_locpath);
      else
        qunsetenv("LOCPATH");
    });
    QTemporaryDir ort;
    QVERIFY(QProcess::execute(QStringLiteral("localedef"),
                              {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                               QStringLiteral("UTF-8"), ort.filePath(QStringLiteral("de_DE.UTF-8"))}) <= 1);
    qputenv("LOCPATH", ort.path().toLocal8Bit());
    QVERIFY(std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.2f", 50.5);
    QCOMPARE(QString::fromLatin1(probe), QStringLiteral("50,50"));  // the locale is in force

    anwendung_einrichten(*qApp);
    Zustand z2;
    Hauptfenster f2(z2, zufall);
    f2.Form_create();
    QCOMPARE(f2.bedienfeld().L_fsperr()->text(), QStringLiteral("50.50"));
    f2.bedienfeld().SB_fsperr()->setFocus();
    QTest::keyClick(f2.bedienfeld().SB_fsperr(), Qt::Key_Left);
    QCOMPARE(f2.bedienfeld().L_fsperr()->text(), QStringLiteral("49.50"));
    std::snprintf(probe, sizeof probe, "%.2f", 50.5);
    QCOMPARE(QString::fromLatin1(probe), QStringLiteral("50.50"));
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  anwendung_einrichten(*qApp);
  TestTForm1 t;
  return QTest::qExec(&t, argc, argv);
}

#include "tst_tform1.moc"
