// A redraw puts the new picture on screen and repaints nothing else: the
// controls keep their pixels unless they changed themselves.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QStyleFactory>
#include <QtTest>
#include <clocale>
#include <functional>
#include <map>
#include <memory>

#include "display/flaeche/qbild.h"
#include "display/flaeche/rasterflaeche.h"
#include "display/ablauf/zeichnen.h"
#include "signal/einstellungen.h"
#include "tests/ui/fenster_oeffnen.h"
#include "ui/fenster/bedienfeld.h"
#include "ui/fenster/hauptfenster.h"

namespace {

// Counts the paint events of every widget it watches.
class Malzaehler : public QObject {
 public:
  std::map<const QObject*, int> anzahl;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++anzahl[o];
    return false;
  }
};

// Gathers the regions the window is asked to paint.
class Malbereich : public QObject {
 public:
  QRegion bereich;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) bereich += static_cast<QPaintEvent*>(e)->region();
    return false;
  }
};

using Aktion = std::function<void(TForm1&)>;

}  // namespace

Q_DECLARE_METATYPE(Aktion)

class TestNeuzeichnen : public QObject {
  Q_OBJECT

  Zustand z;
  Zufallsgenerator zufall{7};
  std::unique_ptr<Hauptfenster> f;

  // What the screen shows of the window.
  QImage auf_dem_schirm() {
    const QImage schirm = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    return schirm.copy(QRect(f->mapToGlobal(QPoint(0, 0)), f->size())).convertToFormat(QImage::Format_RGB32);
  }

 private slots:
  void init() {
    QVERIFY(fenster_oeffnen(f, z, zufall));
    QCoreApplication::processEvents();
  }
  void cleanup() { f.reset(); }

  // A step of the cutoff repaints the window's picture, its own scroll bar and
  // label, and none of the controls that did not change.
  void stepLeavesTheOtherControlsAlone() {
    Malzaehler maler;
    const QList<QWidget*> alle = f->findChildren<QWidget*>();
    for (QWidget* w : alle) w->installEventFilter(&maler);
    f->installEventFilter(&maler);
    f->bedienfeld().SB_fsperr()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    QCoreApplication::processEvents();
    QCOMPARE(maler.anzahl[f.get()], 1);
    QVERIFY(maler.anzahl[f->bedienfeld().SB_fsperr()] >= 1);
    QVERIFY(maler.anzahl[f->bedienfeld().L_fsperr()] >= 1);
    for (QWidget* unveraendert :
         {static_cast<QWidget*>(f->bedienfeld().Panel1()), static_cast<QWidget*>(f->bedienfeld().SB_fein()), static_cast<QWidget*>(f->bedienfeld().B_phi()),
          static_cast<QWidget*>(f->bedienfeld().RG_ein_eintrag(0)), static_cast<QWidget*>(f->bedienfeld().Panel5()),
          static_cast<QWidget*>(f->bedienfeld().CB_tmax()), static_cast<QWidget*>(f->bedienfeld().Memo1())})
      QVERIFY2(maler.anzahl[unveraendert] == 0, qPrintable(unveraendert->metaObject()->className()));
  }

  // A drag of the cutoff paints only the bottom row of the window, below the
  // lower separator, and after it the window's picture is the one a full
  // redraw of the same setting paints on a new surface.
  void cutoffStepsRepaintOnlyTheBottomRow() {
    Malbereich bereich;
    f->installEventFilter(&bereich);
    for (int i = 0; i < 6; ++i) {
      f->bedienfeld().SB_fsperr()->triggerAction(QAbstractSlider::SliderSingleStepSub);
      QCoreApplication::processEvents();
    }
    f->removeEventFilter(&bereich);
    QVERIFY(!bereich.bereich.isEmpty());
    QVERIFY2(bereich.bereich.boundingRect().top() >= 476,
             qPrintable(QString::number(bereich.bereich.boundingRect().top())));

    Zustand frisch = f->zustand();
    Rasterflaeche ganz;
    ganz.schriftfarbe = f->flaeche().schriftfarbe;
    zeichnen(frisch, ganz);
    QCOMPARE(f->bild(), qbild(ganz.bild()));
    QCOMPARE(auf_dem_schirm(), f->client_bild());
  }

  void screenShowsTheWholeNewPicture_data() {
    QTest::addColumn<Aktion>("aktion");
    QTest::newRow("cutoff step") << Aktion([](TForm1& f) {
      f.bedienfeld().SB_fsperr()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    });
    QTest::newRow("input frequency step") << Aktion([](TForm1& f) {
      f.bedienfeld().SB_fein()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    });
    QTest::newRow("signal kind") << Aktion([](TForm1& f) { f.bedienfeld().RG_ein_eintrag(2)->click(); });
    QTest::newRow("time range") << Aktion([](TForm1& f) {
      f.bedienfeld().CB_tmax()->setCurrentIndex(7);
      f.tmax_klick();
    });
    QTest::newRow("random phases") << Aktion([](TForm1& f) { f.bedienfeld().B_phi()->click(); });
    QTest::newRow("black background") << Aktion([](TForm1& f) { f.bedienfeld().B_hintergrund()->click(); });
    QTest::newRow("black and a step") << Aktion([](TForm1& f) {
      f.bedienfeld().B_hintergrund()->click();
      QCoreApplication::processEvents();
      f.bedienfeld().SB_fsperr()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    });
    QTest::newRow("black in full screen") << Aktion([](TForm1& f) {
      f.vollbild_umschalten();
      QTRY_VERIFY(f.isFullScreen() && f.size() == QSize(1280, 1024));
      QCoreApplication::processEvents();
      f.bedienfeld().B_hintergrund()->click();
    });
    QTest::newRow("black and white again") << Aktion([](TForm1& f) {
      f.bedienfeld().B_hintergrund()->click();
      QCoreApplication::processEvents();
      f.bedienfeld().B_hintergrund()->click();
    });
  }
  // After each change the screen shows exactly what a repaint of the whole
  // window would: the new picture between unchanged controls.
  void screenShowsTheWholeNewPicture() {
    QFETCH(Aktion, aktion);
    aktion(*f);
    QCoreApplication::processEvents();
    QCOMPARE(auf_dem_schirm(), f->client_bild());
  }
};

// The offscreen platform's screen holds the whole window (its own is 800 × 600).
int main(int argc, char* argv[]) {
  QTemporaryDir ordner;
  const QString schirme = ordner.filePath(QStringLiteral("schirm.json"));
  QFile datei(schirme);
  if (!datei.open(QIODevice::WriteOnly) ||
      datei.write(R"({"screens": [{"name": "Schirm", "x": 0, "y": 0, "width": 1280, "height": 1024,
                      "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") < 0)
    return 1;
  datei.close();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + schirme).toLocal8Bit());
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  TestNeuzeichnen t;
  return QTest::qExec(&t, argc, argv);
}

#include "tst_neuzeichnen.moc"
