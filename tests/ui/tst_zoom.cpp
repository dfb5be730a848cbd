// The window at other sizes: zoom keys, full screen, and one picture for the
// window, the command line and a screen with a scale factor.
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "display/flaeche/qbild.h"
#include "display/flaeche/rasterflaeche.h"
#include "display/zeichnen.h"
#include "tests/ui/grosser_schirm.h"
#include "ui/fenster/tform1.h"
#include "ui/fenster/zoom.h"

Q_DECLARE_METATYPE(std::vector<Real>)

namespace {

// The picture of the window as `mustrolan --bild` writes it, with more arguments
// and environment variables.
QImage bild_der_kommandozeile(const QStringList& argumente, const QStringList& umgebung = {}) {
  QTemporaryDir ordner;
  const QString datei = ordner.filePath(QStringLiteral("bild.png"));
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  for (const QString& u : umgebung) env.insert(u.section(QLatin1Char('='), 0, 0), u.section(QLatin1Char('='), 1));
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(MUSTROLAN_BIN), QStringList{QStringLiteral("--bild"), datei} + argumente);
  if (!p.waitForFinished(180000) || p.exitCode() != 0) {
    qWarning("%s", p.readAllStandardError().constData());
    return {};
  }
  return QImage(datei).convertToFormat(QImage::Format_RGB32);
}

// The smallest rectangle around the pixels of one colour.
QRect flaeche_von(const QImage& b, QRgb farbe) {
  QRect r;
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x)
      if (b.pixel(x, y) == farbe) r |= QRect(x, y, 1, 1);
  return r;
}

// The plots' part of a picture at factor k: left of the control column at 780.
QImage diagramme(const QImage& b, Real k) {
  return b.copy(0, 0, static_cast<int>(780 * k), b.height());
}

}  // namespace

class TstZoom : public QObject {
  Q_OBJECT

  Zustand z;
  Zufallsgenerator zufall{42};
  std::unique_ptr<TForm1> f;

  void taste(int t, Qt::KeyboardModifiers m = Qt::ControlModifier) {
    QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : f.get();
    QTest::keyClick(ziel, Qt::Key(t), m);
  }

 private slots:
  void init() {
    z = Zustand{};
    f = std::make_unique<TForm1>(z, zufall);
    f->Form_create();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
  }
  void cleanup() { f.reset(); }

  // Which steps fit: the client area at the factor (1016 × 706 times it,
  // rounded up) plus the frame within the free screen area; 1 always.
  void passendeStufen_data() {
    QTest::addColumn<QSize>("frei");
    QTest::addColumn<QMargins>("rahmen");
    QTest::addColumn<std::vector<Real>>("stufen");
    const QMargins ohne, fenster(1, 29, 1, 1);
    QTest::newRow("1920x1040 mit Rahmen") << QSize(1920, 1040) << fenster << std::vector<Real>{1, 1.25L};
    QTest::newRow("2560x1600") << QSize(2560, 1600) << ohne << std::vector<Real>{1, 1.25L, 1.5L, 1.75L, 2};
    QTest::newRow("3840x2160") << QSize(3840, 2160) << ohne
                               << std::vector<Real>{1, 1.25L, 1.5L, 1.75L, 2, 2.5L, 3};
    QTest::newRow("zu klein für 1") << QSize(1280, 720) << fenster << std::vector<Real>{1};
    QTest::newRow("1.25 genau passend") << QSize(1270, 883) << ohne << std::vector<Real>{1, 1.25L};
    QTest::newRow("eine Zeile zu wenig") << QSize(1270, 882) << ohne << std::vector<Real>{1};
    QTest::newRow("Rahmen zählt mit") << QSize(1272, 913) << fenster << std::vector<Real>{1, 1.25L};
    QTest::newRow("Rahmen eine Spalte zu breit") << QSize(1271, 913) << fenster << std::vector<Real>{1};
  }
  void passendeStufen() {
    QFETCH(QSize, frei);
    QFETCH(QMargins, rahmen);
    QFETCH(std::vector<Real>, stufen);
    QCOMPARE(passende_zoomstufen(frei, rahmen), stufen);
  }

  // At every step each label keeps its designed rectangle times the factor
  // and its whole text fits inside: the scalable face, wider than the
  // designed one, must not run into the control beside it (Label15 into
  // CB_tmax, Label2 past the panel's edge).
  void beschriftungenPassen() {
    struct Entwurf {
      QLabel* l;
      int rechts;  // designed right edge in the panel (left + width)
    };
    const Entwurf labels[] = {{f->Label1, 12 + 210}, {f->Label2, 8 + 215},  {f->Label12, 8 + 70},
                              {f->Label15, 88 + 62}, {f->Label11, 16 + 212}, {f->Label14, 16 + 204},
                              {f->Label3, 16 + 202}, {f->Label13, 40 + 130}};
    for (Real k : {1.25L, 1.5L, 1.75L, 2.0L}) {
      taste(Qt::Key_Plus);
      QCOMPARE(f->faktor(), k);
      for (const Entwurf& e : labels) {
        const QString was = QStringLiteral("%1 bei %2").arg(e.l->text()).arg(static_cast<double>(k));
        QString text = e.l->text();  // its ink: the text without trailing blanks
        while (text.endsWith(QLatin1Char(' '))) text.chop(1);
        const int tinte = QFontMetrics(e.l->font()).horizontalAdvance(text);
        QVERIFY2(tinte <= e.l->width(), qPrintable(was + QStringLiteral(": %1 > %2").arg(tinte).arg(e.l->width())));
        QVERIFY2(e.l->geometry().right() + 1 <= static_cast<int>(std::ceil(e.rechts * k)), qPrintable(was));
      }
    }
  }

  // Ctrl+Plus steps up as far as the 2560 × 1600 screen allows (2), Ctrl+Minus
  // down, Ctrl+0 back to 1, from wherever the focus is; the window keeps its
  // fixed size at each step and at 1 shows the factor-1 picture exactly.
  void zoomTasten() {
    const Real stufen[] = {1.25L, 1.5L, 1.75L, 2, 2};
    const QString text = f->Memo1->toPlainText();
    f->Memo1->setFocus();
    for (Real s : stufen) {
      taste(Qt::Key_Plus);
      QCOMPARE(f->faktor(), s);
      QCOMPARE(f->size(), QSize(static_cast<int>(std::ceil(1016 * s)), static_cast<int>(std::ceil(706 * s))));
      QCOMPARE(f->minimumSize(), f->maximumSize());
      QCOMPARE(f->bild().size(), f->size());
    }
    QCOMPARE(f->Bende->geometry(), QRect(1580, 1360, 428, 50));  // (790, 680, 214, 25) times 2
    QCOMPARE(f->Memo1->toPlainText(), text);  // the keys went to the window, not the text box
    taste(Qt::Key_Minus);
    QCOMPARE(f->faktor(), 1.75L);
    taste(Qt::Key_0);
    QCOMPARE(f->faktor(), 1.0L);
    QCOMPARE(f->size(), QSize(1016, 706));
    QCOMPARE(f->Bende->geometry(), QRect(790, 680, 214, 25));
    Zustand frisch = z;
    Rasterflaeche fl;
    fl.schriftfarbe = f->flaeche().schriftfarbe;
    zeichnen(frisch, fl);
    QCOMPARE(f->bild(), qbild(fl.bild()));
    QCOMPARE(f->client_bild().copy(0, 0, 780, 706), qbild(fl.bild()).copy(0, 0, 780, 706));
  }

  // The window at a zoom step shows the picture that --skala writes.
  void fensterGleichKommandozeile_data() {
    QTest::addColumn<int>("schritte");
    QTest::addColumn<QString>("skala");
    QTest::newRow("1.5") << 2 << QStringLiteral("1.5");
    QTest::newRow("2") << 4 << QStringLiteral("2");
  }
  void fensterGleichKommandozeile() {
    QFETCH(int, schritte);
    QFETCH(QString, skala);
    for (int i = 0; i < schritte; ++i) taste(Qt::Key_Plus);
    QCOMPARE(f->faktor(), static_cast<Real>(skala.toDouble()));
    const QImage fenster = f->client_bild();
    const QImage kommandozeile = bild_der_kommandozeile({QStringLiteral("--skala"), skala});
    QCOMPARE(kommandozeile.size(), fenster.size());
    QCOMPARE(diagramme(fenster, f->faktor()), diagramme(kommandozeile, f->faktor()));
    QCOMPARE(diagramme(f->bild(), f->faktor()), diagramme(kommandozeile, f->faktor()));
  }

  // On a screen with scale factor F the window at factor 1 shows the plot
  // pixels of --skala F, the controls in the same places.
  void bildschirmSkalierung_data() {
    QTest::addColumn<QString>("skala");
    QTest::newRow("1.5") << QStringLiteral("1.5");
    QTest::newRow("2") << QStringLiteral("2");
  }
  void bildschirmSkalierung() {
    QFETCH(QString, skala);
    const QStringList einstellungen{QStringLiteral("--signal"), QStringLiteral("rechteck"),
                                    QStringLiteral("--f-ein"), QStringLiteral("45"), QStringLiteral("--schwarz")};
    const QImage schirm = bild_der_kommandozeile(einstellungen, {QStringLiteral("QT_SCALE_FACTOR=") + skala});
    const QImage kommandozeile = bild_der_kommandozeile(einstellungen + QStringList{QStringLiteral("--skala"), skala});
    const Real k = static_cast<Real>(skala.toDouble());
    QCOMPARE(schirm.size(), kommandozeile.size());
    QCOMPARE(diagramme(schirm, k), diagramme(kommandozeile, k));
    // The coloured controls: input panel, text box, filter panel.
    for (QRgb farbe : {qRgb(199, 91, 255), qRgb(0, 135, 255), qRgb(0, 196, 0)}) {
      const QRect a = flaeche_von(schirm, farbe), b = flaeche_von(kommandozeile, farbe);
      QVERIFY(!a.isEmpty());
      for (int d : {a.left() - b.left(), a.top() - b.top(), a.right() - b.right(), a.bottom() - b.bottom()})
        QVERIFY2(std::abs(d) <= 2, qPrintable(QStringLiteral("%1: %2,%3 %4x%5 gegen %6,%7 %8x%9")
                                                  .arg(farbe, 0, 16)
                                                  .arg(a.x()).arg(a.y()).arg(a.width()).arg(a.height())
                                                  .arg(b.x()).arg(b.y()).arg(b.width()).arg(b.height())));
    }
  }

  // F11: full screen at the largest step that fits the whole screen, the
  // picture centred on the background colour; zoom keys wait; F11 again
  // returns to the zoom before.
  void vollbild() {
    taste(Qt::Key_Plus);
    QCOMPARE(f->faktor(), 1.25L);
    QTest::mouseClick(f->B_hintergrund, Qt::LeftButton);  // black background
    taste(Qt::Key_F11, Qt::NoModifier);
    QTRY_VERIFY(f->isFullScreen());
    const QSize schirm = f->screen()->geometry().size();
    QTRY_COMPARE(f->size(), schirm);
    QCOMPARE(f->faktor(), 2.0L);  // 2540 × 1765 at 2.5 would not fit 2560 × 1600
    const QPoint ecke((2560 - 2032) / 2, (1600 - 1412) / 2);
    QCOMPARE(f->Bende->pos(), ecke + QPoint(1580, 1360));
    QCOMPARE(f->designpunkt(ecke + QPoint(201, 101)), QPoint(100, 50));
    QCOMPARE(f->designpunkt(ecke + QPoint(200, 100)), QPoint(100, 50));
    QCOMPARE(f->designpunkt(ecke + QPoint(199, 99)), QPoint(99, 49));

    const QImage b = f->client_bild();
    QCOMPARE(b.size(), schirm);
    QCOMPARE(flaeche_von(b, qRgb(0, 0, 0)), QRect(QPoint(0, 0), schirm));
    for (const QPoint p : {QPoint(0, 0), QPoint(ecke.x() - 1, 800), QPoint(1280, ecke.y() - 1),
                           QPoint(2559, 1599), QPoint(ecke.x() + 2032, 800)})
      QCOMPARE(b.pixel(p), qRgb(0, 0, 0));
    QCOMPARE(b.copy(QRect(ecke, QSize(1560, 1412))), f->bild().copy(0, 0, 1560, 1412));

    taste(Qt::Key_Minus);
    QCOMPARE(f->faktor(), 2.0L);
    taste(Qt::Key_F11, Qt::NoModifier);
    QTRY_VERIFY(!f->isFullScreen());
    QCOMPARE(f->faktor(), 1.25L);
    QCOMPARE(f->size(), QSize(1270, 883));
    QCOMPARE(f->minimumSize(), f->maximumSize());
    QCOMPARE(f->Bende->pos(), QPoint(988, 850));  // (790, 680) times 1.25
    QCOMPARE(f->designpunkt(QPoint(125, 62)), QPoint(100, 49));
  }
};

int main(int argc, char** argv) {
  grosser_schirm(2560, 1600);
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  TstZoom t;
  return QTest::qExec(&t, argc, argv);
}

#include "tst_zoom.moc"
