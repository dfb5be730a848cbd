// The window on a real X server (Xvfb, no window manager) whose screen has a
// scale factor, as a 125 %, 150 % or 200 % desktop gives it: the window stands
// on the screen, its title bar never above it, and the controls write in the
// scalable face at the screen's pixels. Each case runs the program's window in
// a child process under its own Xvfb of the size the case names.
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QtTest>
#include <cstdio>

#include "signal/komponenten.h"
#include "signal/zustand.h"
#include "ui/anwendung.h"
#include "ui/fenster/bedienfeld.h"
#include "ui/fenster/hauptfenster.h"

namespace {

// In the child: shows the window and reports where it stands on the screen,
// in device pixels, and the face of its controls.
int kind(int argc, char** argv) {
  QApplication app(argc, argv);
  anwendung_einrichten(app);
  Zustand z;
  Zufallsgenerator zufall(1);
  Hauptfenster f(z, zufall);
  f.Form_create();
  if (!QTest::qWaitForWindowExposed(&f)) return 3;
  QTest::qWait(200);  // the X server has placed it
  const qreal d = f.devicePixelRatioF();
  const QRect r = f.frameGeometry();
  const QRect schirm = f.screen()->geometry();
  std::printf("%d %d %d %d %d %d %s\n", qRound(r.x() * d), qRound(r.y() * d), qRound(r.width() * d),
              qRound(r.height() * d), qRound(schirm.width() * d), qRound(schirm.height() * d),
              qPrintable(QFontInfo(f.bedienfeld().Label1()->font()).family()));
  return 0;
}

}  // namespace

class XTestSkalierung : public QObject {
  Q_OBJECT

 private slots:
  void fensterStehtAufDemSchirm_data() {
    QTest::addColumn<QString>("schirm");
    QTest::addColumn<QString>("faktor");
    QTest::addColumn<QRect>("ort");  // where the window stands, in device pixels
    // At factor 1 the designed place: centred, 28 pixels free at the bottom.
    QTest::newRow("1920x1080 bei 100 %") << "1920x1080" << "1" << QRect(448, 156, 1016, 706);
    // 1280 × 720 logical pixels: the window fits below the top edge.
    QTest::newRow("1920x1080 bei 150 %") << "1920x1080" << "1.5" << QRect(192, 0, 1524, 1059);
    // 2048 × 1152 logical pixels: centred.
    QTest::newRow("2560x1440 bei 125 %") << "2560x1440" << "1.25" << QRect(640, 240, 1270, 883);
    // 960 × 540 logical pixels: too small, the window at the top left corner.
    QTest::newRow("1920x1080 bei 200 %") << "1920x1080" << "2" << QRect(0, 0, 2032, 1412);
  }
  void fensterStehtAufDemSchirm() {
    QFETCH(QString, schirm);
    QFETCH(QString, faktor);
    QFETCH(QRect, ort);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), faktor);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("DISPLAY"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("xvfb-run"),
            {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 %1x24 -nolisten tcp").arg(schirm),
             QCoreApplication::applicationFilePath(), QStringLiteral("--kind")});
    QVERIFY(p.waitForFinished(60000));
    const QString aus = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
    QVERIFY2(p.exitCode() == 0, qPrintable(aus + QString::fromLocal8Bit(p.readAllStandardError())));
    const QStringList w = aus.split(QLatin1Char(' '));
    QVERIFY2(w.size() >= 7, qPrintable(aus));
    const QString familie = w.mid(6).join(QLatin1Char(' '));
    const QRect r(w[0].toInt(), w[1].toInt(), w[2].toInt(), w[3].toInt());
    // Rounding to device pixels may move an edge by one.
    for (int d : {r.left() - ort.left(), r.top() - ort.top(), r.width() - ort.width(), r.height() - ort.height()})
      QVERIFY2(std::abs(d) <= 1, qPrintable(aus));
    QVERIFY2(r.top() >= 0 && r.left() >= 0, qPrintable(aus));
    // The controls: the designed strike at factor 1, the scalable face on a
    // screen with a scale factor (a strike drawn scaled spreads its letters).
    if (faktor == QLatin1String("1")) QVERIFY2(familie != QLatin1String("Tahoma"), qPrintable(aus));
    else QCOMPARE(familie, QStringLiteral("Tahoma"));
  }
};

int main(int argc, char** argv) {
  if (argc > 1 && qstrcmp(argv[argc - 1], "--kind") == 0) return kind(argc - 1, argv);
  QCoreApplication app(argc, argv);
  XTestSkalierung t;
  return QTest::qExec(&t, argc, argv);
}

#include "xtst_skalierung.moc"
