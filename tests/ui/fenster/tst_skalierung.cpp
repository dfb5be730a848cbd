// The window moved between two screens, one plain and one with scale factor 2
// (as a laptop at 200 % with a projector at 100 % gives them): on each the
// controls write in the face for its pixels, and back on the plain screen the
// window looks exactly as before.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QScreen>
#include <QStyleFactory>
#include <QtTest>
#include <memory>

#include "tests/ui/fenster_oeffnen.h"
#include "ui/fenster/bedienfeld.h"
#include "ui/fenster/hauptfenster.h"

namespace {

// Two screens side by side: A plain, B with scale factor 2.
void zwei_schirme() {
  const QString datei = QDir::temp().filePath(QStringLiteral("mustrolan-zwei-schirme.json"));
  QFile f(datei);
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
    f.write(R"({"screens": [
      {"name": "A", "x": 0, "y": 0, "width": 2560, "height": 1600, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
      {"name": "B", "x": 2560, "y": 0, "width": 1280, "height": 800, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2}]})");
  f.close();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + datei).toLocal8Bit());
}

}  // namespace

class TstSkalierung : public QObject {
  Q_OBJECT

  Zustand z;
  Zufallsgenerator zufall{42};
  std::unique_ptr<Hauptfenster> f;

  // Label1's text as wide as it is drawn, in device pixels.
  qreal breite() const {
    return QFontMetricsF(f->bedienfeld().Label1()->font(), f->bedienfeld().Label1()).horizontalAdvance(f->bedienfeld().Label1()->text()) *
           f->devicePixelRatioF();
  }

 private slots:
  void init() {
    QVERIFY(fenster_oeffnen(f, z, zufall));
  }
  void cleanup() { f.reset(); }

  void schriftFolgtDemSchirm() {
    QCOMPARE(f->screen()->name(), QStringLiteral("A"));
    const QString entwurf = QFontInfo(f->bedienfeld().Label1()->font()).family();
    const QImage vorher = f->client_bild();
    // The face and width the window has at zoom 2 on the plain screen.
    f->zoom_setzen(2);
    const QString zoomfamilie = QFontInfo(f->bedienfeld().Label1()->font()).family();
    const qreal zoombreite = breite();
    QVERIFY(zoomfamilie != entwurf);
    f->zoom_setzen(1);

    f->move(2600, 20);
    QTRY_COMPARE(f->screen()->name(), QStringLiteral("B"));
    QCOMPARE(f->devicePixelRatioF(), 2.0);
    QCOMPARE(QFontInfo(f->bedienfeld().Label1()->font()).family(), zoomfamilie);
    QVERIFY2(std::abs(breite() - zoombreite) <= 1,
             qPrintable(QStringLiteral("%1 gegen %2").arg(breite()).arg(zoombreite)));

    f->move(20, 20);
    QTRY_COMPARE(f->screen()->name(), QStringLiteral("A"));
    QCOMPARE(QFontInfo(f->bedienfeld().Label1()->font()).family(), entwurf);
    QCOMPARE(f->client_bild(), vorher);
  }
};

int main(int argc, char** argv) {
  zwei_schirme();
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  TstSkalierung t;
  return QTest::qExec(&t, argc, argv);
}

#include "tst_skalierung.moc"
