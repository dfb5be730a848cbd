// The program's one way of writing: regular files replaced whole or not at
// all, everything else (FIFOs, pipes, devices, open descriptors) written in
// place and left standing, and every failure with a German reason.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <future>
#include <memory>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

#include "tests/ui/normaler_benutzer.h"
#include "tests/ui/pfade.h"
#include "ui/anwendung.h"
#include "ui/bilder/abbildung.h"
#include "ui/bilder/ausgabe.h"
#include "ui/fenster/hauptfenster.h"

namespace {

QByteArray lesen(const QString& pfad) {
  QFile f(pfad);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<nicht lesbar>");
}

void anlegen(const QString& pfad, const QByteArray& inhalt) {
  QFile f(pfad);
  QVERIFY(f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size());
}

// Reads a FIFO to its end on a thread of its own: opened at once without
// waiting for a writer, finished when a writer has come and gone, or after
// ten seconds without one (a test that went wrong must not hang).
std::future<QByteArray> fifo_lesen(const QString& pfad) {
  const int fd = ::open(pfad8(pfad).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  return std::async(std::launch::async, [fd] {
    QByteArray daten;
    bool geschrieben = false;
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (fd >= 0 && std::chrono::steady_clock::now() < ende) {
      char puffer[65536];
      const ssize_t n = ::read(fd, puffer, sizeof puffer);
      if (n > 0) {
        daten.append(puffer, n);
        geschrieben = true;
      } else if (n == 0 && geschrieben) {
        break;
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
    }
    if (fd >= 0) ::close(fd);
    return daten;
  });
}

// A character device made in the folder, like the one in /dev (root only).
QString geraet(const QTemporaryDir& ordner, const char* name, unsigned major_nummer, unsigned minor_nummer) {
  return geraet_anlegen(ordner.filePath(QLatin1String(name)), major_nummer, minor_nummer);
}

// A tmpfs of a single page (root only), full after the first small file.
struct KleinesDateisystem {
  QTemporaryDir ordner;
  bool da = false;
  KleinesDateisystem() { da = ::mount("tmpfs", pfad8(ordner.path()).constData(), "tmpfs", 0, "size=4k") == 0; }
  ~KleinesDateisystem() {
    if (da) ::umount2(pfad8(ordner.path()).constData(), MNT_DETACH);
  }
};

// While it lives, no file of this process may grow beyond the limit: a
// write past it fails with EFBIG (SIGXFSZ ignored).
struct Groessengrenze {
  rlimit alt{};
  void (*alter_handler)(int);
  explicit Groessengrenze(rlim_t grenze) {
    getrlimit(RLIMIT_FSIZE, &alt);
    alter_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit neu = alt;
    neu.rlim_cur = grenze;
    setrlimit(RLIMIT_FSIZE, &neu);
  }
  ~Groessengrenze() {
    setrlimit(RLIMIT_FSIZE, &alt);
    std::signal(SIGXFSZ, alter_handler);
  }
};

const QByteArray NEU(3000, 'n');

}  // namespace

class TstAusgabe : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    anwendung_einrichten(*qApp);
    ::umask(022);
  }

  // --- regular files ---------------------------------------------------------

  void neue_datei() {
    QTemporaryDir ordner;
    const QString ziel = ordner.filePath(QStringLiteral("neu.json"));
    QString grund;
    QVERIFY2(ausgabe_schreiben(ziel, NEU, grund), qPrintable(grund));
    QCOMPARE(lesen(ziel), NEU);
    QCOMPARE(status(ziel).st_mode & 07777, mode_t(0644));  // 0666 less the umask
    QCOMPARE(namen(ordner.path()), QStringList{"neu.json"});
  }

  // An older file is replaced in one step: a reader that still holds it
  // keeps the old content; its permissions stay; no temporary file remains.
  void alte_datei_wird_ersetzt() {
    QTemporaryDir ordner;
    const QString ziel = ordner.filePath(QStringLiteral("alt.png"));
    anlegen(ziel, "ALT");
    QVERIFY(::chmod(pfad8(ziel).constData(), 0640) == 0);
    QFile alt(ziel);
    QVERIFY(alt.open(QIODevice::ReadOnly));
    QString grund;
    QVERIFY2(ausgabe_schreiben(ziel, NEU, grund), qPrintable(grund));
    QCOMPARE(alt.readAll(), QByteArray("ALT"));
    QCOMPARE(lesen(ziel), NEU);
    QCOMPARE(status(ziel).st_mode & 07777, mode_t(0640));
    QCOMPARE(namen(ordner.path()), QStringList{"alt.png"});
  }

  // A link to a file stays a link; its target takes the content.
  void verknuepfung_bleibt() {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("datei.svg"));
    const QString link = ordner.filePath(QStringLiteral("link.svg"));
    anlegen(datei, "ALT");
    QVERIFY(QFile::link(QStringLiteral("datei.svg"), link));
    QString grund;
    QVERIFY2(ausgabe_schreiben(link, NEU, grund), qPrintable(grund));
    QVERIFY(S_ISLNK(status(link).st_mode));
    QCOMPARE(lesen(datei), NEU);
    QCOMPARE(namen(ordner.path()), (QStringList{"datei.svg", "link.svg"}));
  }

  // A write that fails midway (the file size limit) leaves the old file and
  // no partial one, and says why in German.
  void fehler_laesst_alte_datei() {
    QTemporaryDir ordner;
    const QString ziel = ordner.filePath(QStringLiteral("alt.json"));
    anlegen(ziel, "ALT");
    QString grund;
    bool gut = true;
    {
      const Groessengrenze grenze(1000);
      gut = ausgabe_schreiben(ziel, NEU, grund);
    }
    QVERIFY(!gut);
    QCOMPARE(grund, QStringLiteral("Die Datei wird größer, als das System erlaubt"));
    QCOMPARE(lesen(ziel), QByteArray("ALT"));
    QCOMPARE(namen(ordner.path()), QStringList{"alt.json"});
  }

  void voller_datentraeger() {
    KleinesDateisystem fs;
    if (!fs.da) QSKIP("kein kleines tmpfs (braucht root)");
    const QString alt = fs.ordner.filePath(QStringLiteral("alt.json"));
    anlegen(alt, "ALT");  // takes the only page
    QString grund;
    QVERIFY(!ausgabe_schreiben(alt, NEU, grund));
    QCOMPARE(grund, QStringLiteral("Auf dem Datenträger ist kein Platz mehr"));
    QCOMPARE(lesen(alt), QByteArray("ALT"));
    QCOMPARE(namen(fs.ordner.path()), QStringList{"alt.json"});
  }

  // --- what is not a regular file: written in place, left standing -------------

  void fifo_mit_leser_data() {
    QTest::addColumn<int>("weise");
    QTest::newRow("Befehlszeile") << int(Schreibweise::befehlszeile);
    QTest::newRow("Fenster") << int(Schreibweise::fenster);
  }
  void fifo_mit_leser() {
    QFETCH(int, weise);
    QTemporaryDir ordner;
    const QString fifo = ordner.filePath(QStringLiteral("abb.png"));
    QVERIFY(::mkfifo(pfad8(fifo).constData(), 0600) == 0);
    const QByteArray gross(300000, 'g');  // more than a pipe holds at once
    auto gelesen = fifo_lesen(fifo);
    QString grund;
    QVERIFY2(ausgabe_schreiben(fifo, gross, grund, Schreibweise(weise)), qPrintable(grund));
    QCOMPARE(gelesen.get(), gross);
    QVERIFY(S_ISFIFO(status(fifo).st_mode));
    QCOMPARE(namen(ordner.path()), QStringList{"abb.png"});
  }

  // The window neither waits for a reader that is not there nor ends when
  // the reader has gone: both are failures with a reason.
  void fenster_wartet_nicht_und_endet_nicht() {
    QTemporaryDir ordner;
    const QString fifo = ordner.filePath(QStringLiteral("abb.png"));
    QVERIFY(::mkfifo(pfad8(fifo).constData(), 0600) == 0);
    QString grund;
    QVERIFY(!ausgabe_schreiben(fifo, NEU, grund, Schreibweise::fenster));
    QCOMPARE(grund, QStringLiteral("An der Pipe wartet kein Leser"));
    QVERIFY(S_ISFIFO(status(fifo).st_mode));

    int rohr[2];
    QVERIFY(::pipe(rohr) == 0);
    ::close(rohr[0]);  // the reader has gone
    const bool gut = ausgabe_schreiben(QStringLiteral("/proc/self/fd/%1").arg(rohr[1]), NEU, grund,
                                       Schreibweise::fenster);
    ::close(rohr[1]);
    QVERIFY(!gut);
    QCOMPARE(grund, QStringLiteral("Niemand liest mehr aus der Pipe"));
    // The held-back signal was taken away: nothing is pending any more.
    sigset_t wartend;
    sigpending(&wartend);
    QVERIFY(!sigismember(&wartend, SIGPIPE));
  }

  // A path naming one of our descriptors is written through that descriptor,
  // at its position, even when it leads to a regular file: never renamed over.
  void eigener_deskriptor_data() {
    QTest::addColumn<QString>("muster");
    QTest::newRow("/dev/fd") << QStringLiteral("/dev/fd/FD");
    QTest::newRow("/proc/self/fd") << QStringLiteral("/proc/self/fd/FD");
    QTest::newRow("/proc/<pid>/fd") << QStringLiteral("/proc/PID/fd/FD");
  }
  void eigener_deskriptor() {
    QFETCH(QString, muster);
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("aus.json"));
    const int fd = ::open(pfad8(datei).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    QVERIFY(fd >= 0);
    QVERIFY(::write(fd, "ANFANG ", 7) == 7);
    const ino_t inode = status(datei).st_ino;
    QString grund;
    const QString pfad = QString(muster)
                             .replace(QLatin1String("FD"), QString::number(fd))
                             .replace(QLatin1String("PID"), QString::number(::getpid()));
    const bool gut = ausgabe_schreiben(pfad, NEU, grund);
    QVERIFY(::write(fd, " ENDE", 5) == 5);
    ::close(fd);
    QVERIFY2(gut, qPrintable(grund));
    QCOMPARE(lesen(datei), "ANFANG " + NEU + " ENDE");
    QCOMPARE(status(datei).st_ino, inode);
    QCOMPARE(namen(ordner.path()), QStringList{"aus.json"});
  }

  // Devices made like /dev/null and /dev/full: written in place, never
  // replaced; the full one fails as a full disk does.
  void zeichengeraet() {
    QTemporaryDir ordner;
    const QString null = geraet(ordner, "null", 1, 3), voll = geraet(ordner, "full", 1, 7);
    if (null.isEmpty() || voll.isEmpty()) QSKIP("mknod braucht root");
    const struct stat vorher = status(null);
    QString grund;
    QVERIFY2(ausgabe_schreiben(null, NEU, grund), qPrintable(grund));
    QVERIFY(!ausgabe_schreiben(voll, NEU, grund));
    QCOMPARE(grund, QStringLiteral("Auf dem Datenträger ist kein Platz mehr"));
    for (const QString& g : {null, voll}) {
      QCOMPARE(status(g).st_mode, vorher.st_mode);
      QVERIFY(S_ISCHR(status(g).st_mode));
    }
    QCOMPARE(status(null).st_rdev, makedev(1, 3));
    QCOMPARE(status(voll).st_rdev, makedev(1, 7));
    QCOMPARE(namen(ordner.path()), (QStringList{"full", "null"}));
  }

  // --- reasons -----------------------------------------------------------------

  // Each failure names its cause in German, never "unknown".
  void gruende_data() {
    QTest::addColumn<QString>("ziel");  // relative to a fresh folder
    QTest::addColumn<bool>("als_benutzer");
    QTest::addColumn<QString>("grund");
    QTest::newRow("Ordner fehlt") << "fehlt/neu.png" << false << "Den Ordner oder die Datei gibt es nicht";
    QTest::newRow("ist ein Ordner") << "ordner" << false << "Das Ziel ist ein Ordner";
    QTest::newRow("unter einer Datei") << "datei/neu.png" << false << "Ein Teil des Pfads ist kein Ordner";
    QTest::newRow("Name zu lang") << QString(300, QLatin1Char('x')) << false << "Der Name ist zu lang";
    QTest::newRow("keine Berechtigung") << "geschuetzt/neu.png" << true << "Keine Berechtigung";
    QTest::newRow("alte Datei in geschütztem Ordner")
        << "geschuetzt/alt.png" << true << "Keine Berechtigung";
  }
  void gruende() {
    QFETCH(QString, ziel);
    QFETCH(bool, als_benutzer);
    QFETCH(QString, grund);
    QTemporaryDir ordner;
    QVERIFY(QDir(ordner.path()).mkdir(QStringLiteral("ordner")));
    QVERIFY(QDir(ordner.path()).mkdir(QStringLiteral("geschuetzt")));
    anlegen(ordner.filePath(QStringLiteral("datei")), "D");
    anlegen(ordner.filePath(QStringLiteral("geschuetzt/alt.png")), "ALT");
    QVERIFY(::chmod(pfad8(ordner.filePath(QStringLiteral("geschuetzt/alt.png"))).constData(), 0666) == 0);
    QVERIFY(::chmod(pfad8(ordner.filePath(QStringLiteral("geschuetzt"))).constData(), 0555) == 0);
    QVERIFY(::chmod(pfad8(ordner.path()).constData(), 0755) == 0);
    QString gemeldet;
    bool gut = true;
    {
      std::unique_ptr<AlsNormalerBenutzer> benutzer;
      if (als_benutzer) {
        benutzer = std::make_unique<AlsNormalerBenutzer>();
        QVERIFY2(benutzer->gewechselt(), qPrintable(benutzer->fehler()));
      }
      gut = ausgabe_schreiben(ordner.filePath(ziel), NEU, gemeldet);
    }
    ::chmod(pfad8(ordner.filePath(QStringLiteral("geschuetzt"))).constData(), 0755);  // for the clean-up
    QVERIFY(!gut);
    QCOMPARE(gemeldet, grund);
    QCOMPARE(lesen(ordner.filePath(QStringLiteral("geschuetzt/alt.png"))), QByteArray("ALT"));
  }

  // --- creating exclusively -------------------------------------------------------

  // Anything of the name, a dangling link too, makes the creation fail and
  // stays as it was.
  void neu_anlegen_ersetzt_nichts() {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("A.BMP")), link = ordner.filePath(QStringLiteral("B.BMP"));
    anlegen(datei, "ALT");
    QVERIFY(QFile::link(QStringLiteral("nirgends.bmp"), link));
    for (const QString& name : {datei, link}) {
      Dateikanal kanal;
      QVERIFY(!kanal.neu_anlegen(name));
      QCOMPARE(kanal.fehlernummer(), EEXIST);
      QCOMPARE(kanal.errorString(), QStringLiteral("Unter diesem Namen gibt es schon etwas"));
    }
    QCOMPARE(lesen(datei), QByteArray("ALT"));
    QCOMPARE(namen(ordner.path()), (QStringList{"A.BMP", "B.BMP"}));
  }

  // --- the same target -----------------------------------------------------------

  void gleiches_ziel_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("gleich");
    QTest::newRow("derselbe Name") << "x.png" << "./x.png" << true;
    QTest::newRow("eine Datei, zwei Namen") << "x.png" << "hart.png" << true;
    QTest::newRow("Verknüpfung auf die Datei") << "x.png" << "link.png" << true;
    QTest::newRow("zwei Dateien") << "x.png" << "y.png" << false;
    QTest::newRow("neue Namen") << "neu1.png" << "neu2.png" << false;
    QTest::newRow("ein Gerät nimmt beide") << "/dev/null" << "/dev/null" << false;
  }
  void gleiches_ziel() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, gleich);
    QTemporaryDir ordner;
    const QString alt = QDir::currentPath();
    QVERIFY(QDir::setCurrent(ordner.path()));
    anlegen(QStringLiteral("x.png"), "X");
    anlegen(QStringLiteral("y.png"), "Y");
    QVERIFY(::link("x.png", "hart.png") == 0);
    QVERIFY(QFile::link(QStringLiteral("x.png"), QStringLiteral("link.png")));
    const bool ergebnis = ::gleiches_ziel(a, b);
    QDir::setCurrent(alt);
    QCOMPARE(ergebnis, gleich);
  }

  // --- Ctrl+S ---------------------------------------------------------------------

  // The window's "save as" writes a FIFO in place for its reader and fails at
  // once, with a reason, where no one reads.
  void fenster_speichert_in_fifo() {
    Zustand z;
    Zufallsgenerator zufall{7};
    Hauptfenster f(z, zufall);
    f.Form_create();
    QTemporaryDir ordner;
    const QString fifo = ordner.filePath(QStringLiteral("abb.png"));
    QVERIFY(::mkfifo(pfad8(fifo).constData(), 0600) == 0);
    QString grund;
    QVERIFY(!abbildung_speichern(f.bildquelle(), Abbildung{}, fifo, grund));
    QCOMPARE(grund, QStringLiteral("An der Pipe wartet kein Leser"));

    auto gelesen = fifo_lesen(fifo);
    QVERIFY2(abbildung_speichern(f.bildquelle(), Abbildung{}, fifo, grund), qPrintable(grund));
    const QImage bild = QImage::fromData(gelesen.get(), "PNG");
    QCOMPARE(bild.size(), f.bildrechteck().size());
    QVERIFY(S_ISFIFO(status(fifo).st_mode));
    QCOMPARE(namen(ordner.path()), QStringList{"abb.png"});
  }
};

QTEST_MAIN(TstAusgabe)
#include "tst_ausgabe.moc"
