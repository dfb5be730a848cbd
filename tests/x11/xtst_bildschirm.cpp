// The button "BMP-DATEI  speichern" on a real X server (Xvfb, 1280 × 1024 × 24,
// no window manager): the saved file is the whole screen and shows the
// program's window where it stands, and never the confirmation dialog that
// was just closed, also while every core is busy.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <vector>

#include "signal/komponenten.h"
#include "signal/zustand.h"
#include "ui/anwendung.h"
#include "ui/bilder/bildschirm_speichern.h"
#include "ui/bilder/bmp_datei.h"
#include "ui/dialoge.h"
#include "ui/fenster/bedienfeld.h"
#include "ui/fenster/hauptfenster.h"

namespace {

class JaDialoge : public Dialoge {
 public:
  std::vector<QString> fragen, warnungen, meldungen;
  bool frage(const QString& text) override {
    fragen.push_back(text);
    return true;
  }
  void warnung(const QString& text) override { warnungen.push_back(text); }
  void meldung(const QString& text) override { meldungen.push_back(text); }
};

quint32 u32(const QByteArray& d, int o) {
  return quint8(d[o]) | quint32(quint8(d[o + 1])) << 8 | quint32(quint8(d[o + 2])) << 16 |
         quint32(quint8(d[o + 3])) << 24;
}
quint16 u16(const QByteArray& d, int o) { return quint16(quint8(d[o]) | quint8(d[o + 1]) << 8); }

QByteArray lesen(const QString& name) {
  QFile f(name);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Checks the headers of a saved whole-screen file and gives its picture.
QImage bildschirmdatei_pruefen(const QString& name) {
  const QScreen* schirm = QGuiApplication::primaryScreen();
  const QSize groesse = schirm->geometry().size() * schirm->devicePixelRatio();
  const int bits = schirm->depth() == 32 ? 32 : 24;
  const QByteArray d = lesen(name);
  if (d.size() < 54) {
    qWarning("%s: %d bytes", qPrintable(name), int(d.size()));
    return QImage();
  }
  const qint64 zeile = (qint64(groesse.width()) * bits + 31) / 32 * 4;
  bool gut = true;
  auto gleich = [&](const char* feld, qint64 ist, qint64 soll) {
    if (ist != soll) {
      qWarning("%s: %lld statt %lld", feld, ist, soll);
      gut = false;
    }
  };
  gleich("Dateigröße", d.size(), 54 + zeile * groesse.height());
  gleich("'B'", d[0], 'B');
  gleich("'M'", d[1], 'M');
  gleich("bfSize", u32(d, 2), d.size());
  gleich("bfReserved", u32(d, 6), 0);
  gleich("bfOffBits", u32(d, 10), 54);
  gleich("biSize", u32(d, 14), 40);
  gleich("biWidth", qint32(u32(d, 18)), groesse.width());
  gleich("biHeight", qint32(u32(d, 22)), groesse.height());
  gleich("biPlanes", u16(d, 26), 1);
  gleich("biBitCount", u16(d, 28), bits);
  gleich("biCompression", u32(d, 30), 0);
  gleich("biSizeImage", u32(d, 34), zeile * groesse.height());
  gleich("biClrUsed", u32(d, 46), 0);
  if (!gut) return QImage();
  QImage bild;
  if (!bild.loadFromData(d, "BMP")) return QImage();
  return bild.convertToFormat(QImage::Format_RGB32);
}

// How many pixels of rect (client coordinates, inside the plot area) differ
// between the saved screen and the window's own picture.
int abweichungen(const QImage& schirm, const TForm1& f, const QRect& rect) {
  const QImage& soll = f.bild();
  const QPoint ort = f.mapToGlobal(QPoint(0, 0));
  int anzahl = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x)
      if ((schirm.pixel(ort.x() + x, ort.y() + y) & 0xffffff) != (soll.pixel(x, y) & 0xffffff)) ++anzahl;
  return anzahl;
}

// Keeps every core busy for as long as it lives: child processes spinning
// in an endless loop, ended when it goes.
class Auslastung {
 public:
  explicit Auslastung(int anzahl) {
    for (int i = 0; i < anzahl; ++i) {
      auto p = std::make_unique<QProcess>();
      p->start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
      if (p->waitForStarted()) prozesse_.push_back(std::move(p));
    }
  }
  ~Auslastung() {
    for (auto& p : prozesse_) {
      p->kill();
      p->waitForFinished();
    }
  }
  Auslastung(const Auslastung&) = delete;
  Auslastung& operator=(const Auslastung&) = delete;

 private:
  std::vector<std::unique_ptr<QProcess>> prozesse_;
};

// The dialog texts as the user reads them, blanks counted.
const QString FRAGE = QStringLiteral(
    "Möchten Sie die aktuelle Bildschirm- Anzeige\n\n"
    "  wirklich als  BITMAP- DATEI  abspeichern ?\n\n"
    "              [ Dateigröße ca. 5 MB ] \n\n");
const QString ERFOLG_01 = QStringLiteral(
    "Die aktuelle Bildschirm- Anzeige wurde im Verzeichnis mit MUSTROLAN\n\n"
    "als Datei  >>MUSTROLAN01.BMP<<  abgespeichert.");

// The plot area well away from the controls (they start at x = 780).
const QRect DIAGRAMME(4, 4, 760, 698);

}  // namespace

class XTestBildschirm : public QObject {
  Q_OBJECT

  QString alter_ordner_;
  std::unique_ptr<QTemporaryDir> ordner_;

 private slots:
  void initTestCase() {
    anwendung_einrichten(*qApp);
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(1280, 1024));
  }

  void init() {
    alter_ordner_ = QDir::currentPath();
    ordner_ = std::make_unique<QTemporaryDir>();
    QVERIFY(ordner_->isValid());
    QVERIFY(QDir::setCurrent(ordner_->path()));
  }

  void cleanup() {
    QVERIFY(QDir::setCurrent(alter_ordner_));
    ordner_.reset();
  }

  // A window closed over the plots: the wait ends when the window system has
  // asked for the uncovered part and the window has put it back on the
  // screen, which then shows the plots there again. The limit is far beyond
  // any repaint, so reaching it means the event never came.
  void warten_endet_mit_dem_neuzeichnen() {
    const Auslastung last(2 * QThread::idealThreadCount());
    Zustand z;
    Zufallsgenerator g = zufallsgenerator_aus_uhr();
    Hauptfenster f(z, g);
    f.Form_create();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QWidget deckel;
    deckel.setWindowFlag(Qt::FramelessWindowHint);
    QPalette p = deckel.palette();
    p.setColor(QPalette::Window, QColor(250, 10, 200));
    deckel.setPalette(p);
    deckel.setAutoFillBackground(true);
    const QRect ort(f.mapToGlobal(QPoint(150, 200)), QSize(400, 250));
    deckel.setGeometry(ort);
    deckel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&deckel));
    QTRY_COMPARE(QColor(QGuiApplication::primaryScreen()->grabWindow(0, ort.x() + 10, ort.y() + 10, 1, 1)
                            .toImage().pixel(0, 0)),
                 QColor(250, 10, 200));
    deckel.hide();
    QVERIFY(warten_bis_aufgedeckt(f, ort, 120000));
    const QImage schirm = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(abweichungen(schirm, f, QRect(f.mapFromGlobal(ort.topLeft()), ort.size())), 0);
  }

  // Through the real button, the dialogs answered by a fake.
  void ganzer_bildschirm_mit_fenster() {
    Zustand z;
    Zufallsgenerator g = zufallsgenerator_aus_uhr();
    Hauptfenster f(z, g);
    JaDialoge dialoge;
    f.dialoge_setzen(&dialoge);
    f.Form_create();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // No window manager: the window stands where Form_create put it.
    QCOMPARE(f.mapToGlobal(QPoint(0, 0)), QPoint(128, 128));

    QTest::mouseClick(f.bedienfeld().Bdruck(), Qt::LeftButton);

    QCOMPARE(int(dialoge.fragen.size()), 1);
    QCOMPARE(int(dialoge.warnungen.size()), 0);
    QCOMPARE(int(dialoge.meldungen.size()), 1);
    QCOMPARE(dialoge.meldungen[0], ERFOLG_01);
    QCOMPARE(QApplication::overrideCursor(), nullptr);

    const QImage schirm = bildschirmdatei_pruefen(QStringLiteral("MUSTROLAN01.BMP"));
    QVERIFY(!schirm.isNull());
    QCOMPARE(schirm.size(), QSize(1280, 1024));
    QCOMPARE(abweichungen(schirm, f, DIAGRAMME), 0);
    // The controls are there too: the saved screen matches the window's own
    // rendering of the button column in most pixels (the pressed button and
    // the focus frame may differ).
    const QImage fenster = f.client_bild();
    const QPoint ort = f.mapToGlobal(QPoint(0, 0));
    int gleich = 0, alle = 0;
    for (int y = 4; y < 600; y += 3)
      for (int x = 784; x < 1012; x += 3, ++alle)
        gleich += (schirm.pixel(ort.x() + x, ort.y() + y) & 0xffffff) == (fenster.pixel(x, y) & 0xffffff);
    QVERIFY2(gleich > alle * 9 / 10, qPrintable(QStringLiteral("%1 of %2").arg(gleich).arg(alle)));
  }

  void geschlossener_dialog_fehlt_im_bild_data() {
    QTest::addColumn<bool>("ausgelastet");
    QTest::newRow("ruhige Maschine") << false;
    QTest::newRow("ausgelastete Maschine") << true;
  }

  // With the real message boxes: the confirmation stood over the plots; the
  // saved picture shows the plots there, not the closed dialog. On a busy
  // machine too: the capture waits for the repaint, not for a time.
  void geschlossener_dialog_fehlt_im_bild() {
    QFETCH(bool, ausgelastet);
    const Auslastung last(ausgelastet ? 2 * QThread::idealThreadCount() : 0);
    Zustand z;
    Zufallsgenerator g = zufallsgenerator_aus_uhr();
    Hauptfenster f(z, g);
    f.Form_create();
    QVERIFY(QTest::qWaitForWindowExposed(&f));

    std::vector<QRect> dialogorte;  // in client coordinates of f
    std::vector<QString> texte;
    QMessageBox* gesehen = nullptr;
    int takte = 0;
    QTimer antworter;
    antworter.setInterval(20);
    QObject::connect(&antworter, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible() || !box->windowHandle() || !box->windowHandle()->isExposed()) return;
      if (box != gesehen) {  // let it stand on the screen for a while first
        gesehen = box;
        takte = 0;
        return;
      }
      if (++takte < 10) return;
      QTextDocument gezeigt;  // the text as the box shows it
      gezeigt.setHtml(box->text());
      texte.push_back(box->textFormat() == Qt::PlainText ? box->text() : gezeigt.toPlainText());
      dialogorte.push_back(QRect(f.mapFromGlobal(box->frameGeometry().topLeft()), box->frameGeometry().size()));
      QAbstractButton* knopf = box->button(QMessageBox::Yes);
      if (!knopf) knopf = box->button(QMessageBox::Ok);
      if (knopf) knopf->click();
      gesehen = nullptr;
    });
    // Should a dialog never be answered, close it after a while instead of
    // hanging, and fail.
    bool zu_lange = false;
    QTimer waechter;
    waechter.setInterval(20000);
    QObject::connect(&waechter, &QTimer::timeout, [&] {
      zu_lange = true;
      if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
    });
    antworter.start();
    waechter.start();
    QTest::mouseClick(f.bedienfeld().Bdruck(), Qt::LeftButton);
    antworter.stop();
    waechter.stop();
    QVERIFY(!zu_lange);

    QCOMPARE(int(texte.size()), 2);
    QCOMPARE(texte[0], FRAGE);
    QCOMPARE(texte[1], ERFOLG_01);
    const QRect unter_dem_dialog = dialogorte[0] & DIAGRAMME;
    QVERIFY2(unter_dem_dialog.width() > 100 && unter_dem_dialog.height() > 50,
             qPrintable(QStringLiteral("Dialog bei %1,%2 %3×%4")
                            .arg(dialogorte[0].x())
                            .arg(dialogorte[0].y())
                            .arg(dialogorte[0].width())
                            .arg(dialogorte[0].height())));

    const QImage schirm = bildschirmdatei_pruefen(QStringLiteral("MUSTROLAN01.BMP"));
    QVERIFY(!schirm.isNull());
    QCOMPARE(abweichungen(schirm, f, unter_dem_dialog), 0);
    QCOMPARE(abweichungen(schirm, f, DIAGRAMME), 0);
  }
};

QTEST_MAIN(XTestBildschirm)
#include "xtst_bildschirm.moc"
