// The program introduces itself to the desktop under the names that its menu
// entry, AppStream metadata and manual page use, and brings its own icon.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QTest>
#include <QXmlStreamReader>

#include "ui/fenster/hauptfenster.h"
#include "ui/kommandozeile/kommandozeile.h"
#include "ui/programm.h"

namespace {

QString paketdatei(const QString& name) { return QStringLiteral(MUSTROLAN_PAKET "/") + name; }

QString lesen(const QString& pfad) {
  QFile f(pfad);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

}  // namespace

class TstProgramm : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { programm_benennen(); }

  // Each installed file names the program as the running program names itself.
  void eintraege_data() {
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("zeile");
    const QString id = QGuiApplication::desktopFileName();
    const QString name = QApplication::applicationName();
    const QString desktop = id + QStringLiteral(".desktop");
    const QString metainfo = id + QStringLiteral(".metainfo.xml");
    QTest::newRow("Menü startet das Programm") << desktop << QStringLiteral("\nExec=%1\n").arg(name);
    QTest::newRow("Menü zeigt das Symbol") << desktop << QStringLiteral("\nIcon=%1\n").arg(id);
    QTest::newRow("AppStream-Id") << metainfo << QStringLiteral("<id>%1</id>").arg(id);
    QTest::newRow("AppStream startet den Menüeintrag")
        << metainfo << QStringLiteral("<launchable type=\"desktop-id\">%1</launchable>").arg(desktop);
    QTest::newRow("AppStream nennt das Programm") << metainfo << QStringLiteral("<binary>%1</binary>").arg(name);
    QTest::newRow("Handbuchseite") << QStringLiteral("%1.1").arg(name)
                                   << QStringLiteral("\"%1 %2\"").arg(name, QApplication::applicationVersion());
  }
  void eintraege() {
    QFETCH(QString, datei);
    QFETCH(QString, zeile);
    const QString text = lesen(paketdatei(datei));
    QVERIFY2(!text.isEmpty(), qPrintable(datei + QStringLiteral(" fehlt")));
    QVERIFY2(text.contains(zeile), qPrintable(datei + QStringLiteral(" ohne ") + zeile));
  }

  // The program file is called as the program calls itself.
  void programmdatei() {
    QCOMPARE(QFileInfo(QStringLiteral(MUSTROLAN_BIN)).fileName(), QApplication::applicationName());
  }

  // The version the program reports is the newest release the metadata lists.
  void version() {
    QFile f(paketdatei(QGuiApplication::desktopFileName() + QStringLiteral(".metainfo.xml")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&f);
    QString neueste;
    while (neueste.isEmpty() && !xml.atEnd())
      if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("release"))
        neueste = xml.attributes().value(QLatin1String("version")).toString();
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(QApplication::applicationVersion(), neueste);
  }

  // The version is set once (CMakeLists.txt): the manual page, the changelog,
  // the metadata's release notes, --version and the window's caption name the
  // same one, the latter three in the program's own way with two digits a
  // part ("6.1" is "06.01").
  void eine_version() {
    const QString version = QApplication::applicationVersion();
    QString zweistellig;
    for (const QString& teil : version.split(QLatin1Char('.')))
      zweistellig += (zweistellig.isEmpty() ? QString() : QStringLiteral(".")) + teil.rightJustified(2, QLatin1Char('0'));
    QCOMPARE(zweistellig, QStringLiteral("06.01"));  // the caption's designed text below

    QFile handbuch(paketdatei(QStringLiteral("mustrolan.1")));
    QVERIFY(handbuch.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(handbuch.readAll()).contains(QStringLiteral("\"mustrolan %1\"").arg(version)));
    QFile changelog(paketdatei(QStringLiteral("changelog")));
    QVERIFY(changelog.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(changelog.readLine()).startsWith(QStringLiteral("mustrolan (%1)").arg(version)));
    const QString metainfo = lesen(paketdatei(QGuiApplication::desktopFileName() + QStringLiteral(".metainfo.xml")));
    QVERIFY(metainfo.contains(QStringLiteral("<p>Version %1, as of 6 September 2015.</p>").arg(zweistellig)));
    QVERIFY(metainfo.contains(QStringLiteral("<p xml:lang=\"de\">Version %1, Stand 06.09.15.</p>").arg(zweistellig)));

    QString fehler;
    const auto aufruf = kommandozeile_lesen({QStringLiteral("mustrolan"), QStringLiteral("--version")}, fehler);
    QVERIFY(aufruf);
    QCOMPARE(aufruf->ausgabe, QStringLiteral("mustrolan %1\n").arg(zweistellig));
    Zustand z;
    Zufallsgenerator zufall(1);
    Hauptfenster fenster(z, zufall);
    fenster.Form_create();
    QVERIFY(fenster.windowTitle().endsWith(QStringLiteral("Version %1  Stand 06.09.15").arg(zweistellig)));
  }

  // The window icon comes in every size from 16 to 256 pixels, each drawn
  // for its size: transparent in the rounded corner, opaque in the middle.
  void fenstersymbol() {
    const QIcon symbol = QApplication::windowIcon();
    const QList<QSize> erwartet{{16, 16}, {22, 22}, {24, 24}, {32, 32},
                                {48, 48}, {64, 64}, {128, 128}, {256, 256}};
    QCOMPARE(symbol.availableSizes(), erwartet);
    for (const QSize& s : erwartet) {
      const QImage bild = symbol.pixmap(s).toImage();
      QCOMPARE(bild.size(), s);
      QCOMPARE(qAlpha(bild.pixel(0, 0)), 0);
      QCOMPARE(qAlpha(bild.pixel(s.width() / 2, s.height() / 2)), 255);
    }
  }
};

QTEST_MAIN(TstProgramm)
#include "tst_programm.moc"
