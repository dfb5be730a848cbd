// The command line of the real program: bad input is refused with one German
// line and exit status 2 and touches no file; good input writes its files
// whole, replacing an older file only on success.
#include <QApplication>
#include <QDirIterator>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "display/flaeche/qbild.h"
#include "display/flaeche/rasterflaeche.h"
#include "display/zeichnen.h"
#include "signal/einstellungen.h"
#include "signal/farbschema.h"
#include "signal/komponenten.h"
#include "tests/ui/ordnerinhalt.h"
#include "ui/anwendung.h"

namespace {

// Three minutes. A run that has not finished by then is killed and reported as a crash or hang,
// not as a refusal.
constexpr int FRIST_MS = 180000;  // only against a hang; a run takes well under a second

// Status stays -1 when the program did not start, crashed or ran out of time. Since -1 matches
// neither 0 nor 2, every status check then fails and shows the text in fehler.
struct Lauf {
  int status = -1;
  QByteArray aus, fehler;
};

// Starts from the caller's environment and forces the offscreen platform, so runs that only write
// files need no display. ohne_bildschirm builds its own environment without this.
QProcessEnvironment offscreen() {
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  return umgebung;
}

// Runs the program named by MUSTROLAN_BIN in ordner, so relative names like "alt.json" or
// "fehlt/neu.png" resolve inside that folder. When ausgabedatei is given, standard output goes to
// that file and Lauf::aus stays empty.
Lauf starten(const QString& ordner, const QStringList& argumente, const QString& ausgabedatei = {},
             const QProcessEnvironment& umgebung = offscreen()) {
  QProcess p;
  p.setWorkingDirectory(ordner);
  p.setProcessEnvironment(umgebung);
  if (!ausgabedatei.isEmpty()) p.setStandardOutputFile(ausgabedatei);
  p.start(QStringLiteral(MUSTROLAN_BIN), argumente);
  Lauf l;
  // Any of three failures ends here: no start, no end within FRIST_MS, or an abnormal exit such as
  // a crash. The process is killed and reaped, and status keeps -1 while fehler gets the German
  // prefix plus whatever reached stderr.
  if (!p.waitForStarted() || !p.waitForFinished(FRIST_MS) || p.exitStatus() != QProcess::NormalExit) {
    p.kill();
    p.waitForFinished();
    l.fehler = "Programm abgestürzt oder hängt: " + p.readAllStandardError();
    return l;
  }
  // exitCode is read only after a normal exit has been confirmed above, because after a crash it
  // carries no program status.
  l.status = p.exitCode();
  l.aus = p.readAllStandardOutput();
  l.fehler = p.readAllStandardError();
  return l;
}

// A folder with older files at the places the calls write to.
struct Arbeitsordner {
  QTemporaryDir dir;
  // The layout is two small files with known bytes plus two folders. "ordner.png" is a folder
  // whose name looks like a picture, and "ordner" is a folder target for --daten and a subfolder
  // for "ordner/neu.png".
  Arbeitsordner() {
    schreiben(QStringLiteral("alt.png"), "ALT-PNG");
    schreiben(QStringLiteral("alt.json"), "ALT-JSON");
    QDir(dir.path()).mkpath(QStringLiteral("ordner.png"));
    QDir(dir.path()).mkpath(QStringLiteral("ordner"));
  }
  // A template that cannot be written stops the whole run with qFatal. Otherwise the
  // before-and-after comparisons would check a folder that is not the one described.
  void schreiben(const QString& name, const QByteArray& daten) const {
    QFile f(pfad(name));
    if (!f.open(QIODevice::WriteOnly) || f.write(daten) != daten.size()) qFatal("Vorlage nicht schreibbar");
  }
  // filePath joins the name to the temporary folder, so names with a subfolder such as
  // "ordner/neu.png" work too.
  QString pfad(const QString& name) const { return dir.filePath(name); }
};

QJsonObject json_lesen(const QByteArray& daten) {
  QJsonParseError fehler;
  const QJsonDocument d = QJsonDocument::fromJson(daten, &fehler);
  if (fehler.error != QJsonParseError::NoError) qWarning("JSON: %s", qPrintable(fehler.errorString()));
  return d.object();
}

// π at the full precision of the 80-bit type, written out here.
constexpr long double PI_L = 3.14159265358979323846264338327950288L;

// A path under /proc, where no regular file can be created. A write there always fails, and
// falsche_eingabe checks afterwards that none of these names appeared.
QString unwritable(const char* name) { return QStringLiteral("/proc/mustrolan-tst-%1").arg(QLatin1String(name)); }

}  // namespace

// Every check runs the program as a separate process through starten. The program is never called
// in this process; this process only builds the expected values.
class TstKommandozeile : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { anwendung_einrichten(*qApp); }

  // Each row is an argument list plus a fragment that the single error line must contain. File
  // names are relative to the Arbeitsordner that falsche_eingabe creates for the row.
  void falsche_eingabe_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("genannt");  // what the error line must name

    const QString unbeschreibbar_png = unwritable("bild.png");
    const QString unbeschreibbar_bmp = unwritable("bild.bmp");
    auto zeile = [](const char* name, const QStringList& a, const QString& genannt) {
      QTest::newRow(name) << a << genannt;
    };
    const QString fein = QStringLiteral("--f-ein"), sperr = QStringLiteral("--f-sperr"),
                  tmax = QStringLiteral("--t-max"), phasen = QStringLiteral("--phasen"),
                  signal = QStringLiteral("--signal"), daten = QStringLiteral("--daten"),
                  bild = QStringLiteral("--bild");

    // Unknown options and stray arguments.
    zeile("unbekannte Option", {"--foo", "--daten", "alt.json"}, "foo");
    // The »« around the fragment require the error line to quote the offending argument exactly as
    // given, here the bare "x".
    zeile("unbekannte kurze Option", {"-x", "--daten", "alt.json"}, "»x«");
    zeile("Option falsch geschrieben", {"--fein", "10", "--daten", "alt.json"}, "fein");
    zeile("Argument ohne Option", {"--daten", "alt.json", "extra"}, "»extra«");
    // A file name with no option before it counts as a stray argument like "extra", not as a
    // target.
    zeile("nur ein Dateiname", {"neu.json"}, "»neu.json«");
    zeile("Schalter mit Wert", {"--schwarz=ja", "--daten", "alt.json"}, "--schwarz");
    // Neither --daten nor --bild is given, so the line must name --daten even though the value for
    // --f-ein is fine.
    zeile("kein Ziel", {"--f-ein", "10"}, daten);

    // Values off the grid.
    zeile("f-ein 7", {"--f-ein", "7", "--daten", "alt.json"}, fein);
    zeile("f-ein 0", {"--f-ein", "0", "--daten", "alt.json"}, fein);
    zeile("f-ein 85", {"--f-ein", "85", "--bild", "alt.png"}, fein);
    zeile("f-ein -5", {"--f-ein", "-5", "--daten", "alt.json"}, fein);
    zeile("f-ein 5.0", {"--f-ein", "5.0", "--daten", "alt.json"}, fein);
    // The accepted cutoffs in other tests, 1.5, 50.5, 60.5 and 80.5, each end in .5. Whole
    // numbers, "2.0", 0.5, 81.5 and broken separators such as "2;5" or "2,,5" are refused.
    zeile("f-sperr 2.0", {"--f-sperr", "2.0", "--bild", "alt.png"}, sperr);
    zeile("f-sperr 0.5", {"--f-sperr", "0.5", "--daten", "alt.json"}, sperr);
    zeile("f-sperr 81.5", {"--f-sperr", "81.5", "--daten", "alt.json"}, sperr);
    zeile("f-sperr 2;5", {"--f-sperr", "2;5", "--daten", "alt.json"}, sperr);
    zeile("f-sperr 2,,5", {"--f-sperr", "2,,5", "--daten", "alt.json"}, sperr);
    zeile("f-sperr 2", {"--f-sperr", "2", "--daten", "alt.json"}, sperr);
    // 20 and 120 succeed elsewhere, while 30, 0 and 1200 are refused.
    zeile("t-max 30", {"--t-max", "30", "--daten", "alt.json"}, tmax);
    zeile("t-max 0", {"--t-max", "0", "--daten", "alt.json"}, tmax);
    zeile("t-max 1200", {"--t-max", "1200", "--daten", "alt.json"}, tmax);
    zeile("phasen 180", {"--phasen", "180", "--daten", "alt.json"}, phasen);
    zeile("phasen -1", {"--phasen", "10,-1", "--daten", "alt.json"}, phasen);
    // Eleven comma-separated phases are one too many; ten values are the most that pass.
    zeile("phasen 11 Werte", {"--phasen", "1,2,3,4,5,6,7,8,9,10,11", "--daten", "alt.json"}, phasen);
    zeile("phasen Lücke", {"--phasen", "1,,2", "--daten", "alt.json"}, phasen);
    zeile("phasen Bruch", {"--phasen", "1.5", "--daten", "alt.json"}, phasen);
    // Accepted names in other tests are lower-case, such as "rechteck" and "dreieck". "Eine" with
    // a capital is refused like the unknown "sinus".
    zeile("signal sinus", {"--signal", "sinus", "--daten", "alt.json"}, signal);
    zeile("signal groß", {"--signal", "Eine", "--daten", "alt.json"}, signal);

    // Huge numbers.
    zeile("f-ein riesig", {"--f-ein", "99999999999999999999", "--daten", "alt.json"}, fein);
    zeile("f-sperr riesig", {"--f-sperr", "99999999999999999999.5", "--daten", "alt.json"}, sperr);
    zeile("t-max riesig", {"--t-max", "99999999999999999999", "--daten", "alt.json"}, tmax);
    zeile("phasen riesig", {"--phasen", "99999999999999999999", "--daten", "alt.json"}, phasen);

    // Empty values, and one that would break the line.
    zeile("f-ein leer", {"--f-ein", "", "--daten", "alt.json"}, fein);
    zeile("signal leer", {"--signal", "", "--daten", "alt.json"}, signal);
    // The "--opt=value" form with nothing after the equals sign is an empty value too, just like
    // "--f-ein" "".
    zeile("phasen leer", {"--phasen=", "--daten", "alt.json"}, phasen);
    zeile("daten leer", {"--daten", ""}, daten);
    zeile("bild leer", {"--bild", ""}, bild);
    // If the value were echoed as it stands, its newline would split the message. The
    // exactly-one-line check in falsche_eingabe then fails.
    zeile("Zeilenumbruch im Wert", {"--signal", "eine\nzwei", "--daten", "alt.json"}, signal);

    // Repeated options.
    zeile("f-ein doppelt", {"--f-ein", "5", "--f-ein", "10", "--daten", "alt.json"}, fein);
    // A repeated option is refused even when both values agree.
    zeile("f-ein doppelt gleich", {"--f-ein", "5", "--f-ein", "5", "--daten", "alt.json"}, fein);
    zeile("schwarz doppelt", {"--schwarz", "--schwarz", "--bild", "alt.png"}, "--schwarz");
    zeile("daten doppelt", {"--daten", "alt.json", "--daten", "neu.json"}, daten);

    // Missing values.
    zeile("f-ein am Ende", {"--daten", "alt.json", "--f-ein"}, fein);
    // An option that directly follows another is not taken as that option's value, so the line
    // names --f-ein, not --daten.
    zeile("f-ein vor Option", {"--f-ein", "--daten", "alt.json"}, fein);
    zeile("daten am Ende", {"--daten"}, daten);
    zeile("bild am Ende", {"--f-ein", "10", "--bild"}, bild);
    zeile("daten vor Schalter", {"--daten", "--schwarz"}, daten);
    // "-h" after --daten is not a file name. Only a lone "-" means standard output.
    zeile("daten vor kurzer Option", {"--daten", "-h"}, daten);
    zeile("bild vor Option", {"--bild", "--daten", "alt.json"}, bild);

    // Targets that are no writable file.
    zeile("bild ist Ordner", {"--bild", "ordner.png"}, bild);
    zeile("daten ist Ordner", {"--daten", "ordner"}, daten);
    zeile("daten ist Arbeitsordner", {"--daten", "."}, daten);
    zeile("bild in fehlendem Ordner", {"--bild", "fehlt/neu.png"}, bild);
    zeile("daten in fehlendem Ordner", {"--daten", "fehlt/neu.json"}, daten);
    zeile("daten unter einer Datei", {"--daten", "alt.json/neu.json"}, daten);
    // The picture target is bad while the data target is good. The check that the folder is
    // unchanged proves that neu.json is not written first.
    zeile("bild nicht beschreibbar, daten gut", {"--daten", "neu.json", "--bild", unbeschreibbar_png}, bild);
    // With the data meant for standard output, the empty-stdout check proves that nothing is
    // printed before the picture target is found unusable.
    zeile("bild nicht beschreibbar, daten auf stdout", {"--daten", "-", "--bild", unbeschreibbar_bmp}, bild);
    zeile("daten nicht beschreibbar, bild gut", {"--daten", unwritable("daten.json"), "--bild", "neu.png"}, daten);
    // "neu.png" and "./neu.png" are one file, so the two outputs would overwrite each other.
    // Detecting this needs a comparison of resolved paths, not of the strings.
    zeile("daten und bild gleich", {"--daten", "neu.png", "--bild", "./neu.png"}, bild);

    // Wrong picture types.
    zeile("bild jpg", {"--bild", "neu.jpg"}, bild);
    zeile("bild ohne Endung", {"--bild", "neu"}, bild);
    zeile("bild auf json", {"--bild", "alt.json"}, bild);
    // Only the last extension counts: "neu.png.txt" is a .txt file.
    zeile("bild Endung dahinter", {"--bild", "neu.png.txt"}, bild);
    zeile("bild auf stdout", {"--bild", "-"}, bild);
    zeile("bild pdf in fehlendem Ordner", {"--bild", "fehlt/neu.pdf"}, bild);

    // The plots alone only go with a picture.
    zeile("nur-diagramme ohne bild", {"--nur-diagramme", "--daten", "alt.json"}, "--nur-diagramme");
    zeile("nur-diagramme mit Wert", {"--nur-diagramme=ja", "--bild", "neu.svg"}, "--nur-diagramme");

    // Factors: 0.5 to 4, at most two decimals, only with a picture.
    const QString skala = QStringLiteral("--skala");
    zeile("skala ohne bild", {"--skala", "2", "--daten", "alt.json"}, skala);
    zeile("skala 0.49", {"--skala", "0.49", "--bild", "neu.png"}, skala);
    zeile("skala 4.01", {"--skala", "4.01", "--bild", "neu.png"}, skala);
    zeile("skala 0", {"--skala", "0", "--bild", "neu.png"}, skala);
    zeile("skala negativ", {"--skala", "-2", "--bild", "neu.png"}, skala);
    // 1.125 lies inside 0.5 to 4 but has three decimals, so it is refused.
    zeile("skala drei Nachkommastellen", {"--skala", "1.125", "--bild", "neu.png"}, skala);
    zeile("skala Prozent", {"--skala", "150%", "--bild", "neu.png"}, skala);
    zeile("skala leer", {"--skala", "", "--bild", "neu.png"}, skala);
    zeile("skala Wort", {"--skala", "doppelt", "--bild", "neu.png"}, skala);
    zeile("skala riesig", {"--skala", "99999999999999999999", "--bild", "neu.png"}, skala);
    zeile("skala am Ende", {"--bild", "neu.png", "--skala"}, skala);
  }

  // The folder snapshot is taken before the run, so any file the program creates, truncates or
  // replaces shows up as a difference.
  void falsche_eingabe() {
    QFETCH(QStringList, argumente);
    QFETCH(QString, genannt);
    const Arbeitsordner ordner;
    QVERIFY(ordner.dir.isValid());
    const QMap<QString, QByteArray> vorher = inhalt(ordner.dir.path());

    const Lauf l = starten(ordner.dir.path(), argumente);
    const QString fehler = QString::fromUtf8(l.fehler);
    QVERIFY2(l.status == 2, qPrintable(QStringLiteral("Status %1, stderr: %2").arg(l.status).arg(fehler)));
    QVERIFY2(l.aus.isEmpty(), l.aus.left(200).constData());
    // Ending in a newline with exactly one newline means all of stderr is one complete line. Two
    // lines, or a line without its end, fail here.
    QVERIFY2(fehler.endsWith(QLatin1Char('\n')) && fehler.count(QLatin1Char('\n')) == 1,
             qPrintable(QStringLiteral("nicht genau eine Zeile: »%1«").arg(fehler)));
    QVERIFY2(fehler.startsWith(QLatin1String("mustrolan: ")), qPrintable(fehler));
    QVERIFY2(fehler.contains(genannt), qPrintable(QStringLiteral("»%1« fehlt in: %2").arg(genannt, fehler)));
    // These English phrases would mean that an untranslated message reached the user.
    for (const char* englisch : {"Missing value", "Unexpected value", "Unknown option"})
      QVERIFY2(!fehler.contains(QLatin1String(englisch)), qPrintable(fehler));

    QCOMPARE(inhalt(ordner.dir.path()), vorher);
    // The /proc paths are outside the folder snapshot, so they are checked separately.
    for (const char* name : {"bild.png", "bild.bmp", "daten.json"}) QVERIFY(!QFile::exists(unwritable(name)));
  }

  // The defaults, sent to standard output. Values given on the command line appear multiplied by
  // 1000, so the default f_sperr of 50500 is 50.5 as typed. u_kont has 251 samples that start at
  // the top of the -1 to 1 range.
  void daten_auf_standardausgabe() {
    const Arbeitsordner ordner;
    const QMap<QString, QByteArray> vorher = inhalt(ordner.dir.path());
    const Lauf l = starten(ordner.dir.path(), {"--daten", "-"});
    QCOMPARE(l.status, 0);
    QVERIFY2(l.fehler.isEmpty(), l.fehler.constData());
    const QJsonObject o = json_lesen(l.aus);
    QCOMPARE(o.value("f_ein").toDouble(), 5000.0);
    QCOMPARE(o.value("f_sperr").toDouble(), 50500.0);
    QCOMPARE(o.value("signal").toString(), QStringLiteral("eine_frequenz"));
    QCOMPARE(o.value("n_abtast").toInt(), 40);
    QCOMPARE(o.value("n_komp").toInt(), 1);
    QCOMPARE(o.value("n_linien").toInt(), 4);
    QCOMPARE(o.value("u_min").toDouble(), -1.0);
    QCOMPARE(o.value("u_max").toDouble(), 1.0);
    QCOMPARE(o.value("u_kont").toArray().size(), 251);
    QCOMPARE(o.value("u_kont").toArray().at(0).toDouble(), 1.0);
    QCOMPARE(inhalt(ordner.dir.path()), vorher);
  }

  // A full disk behind standard output is a failure, not a success.
  void daten_auf_volle_standardausgabe() {
    // /dev/full accepts an open and fails every write with "no space left". Systems without it
    // skip the test.
    if (!QFile::exists(QStringLiteral("/dev/full"))) QSKIP("kein /dev/full");
    const Arbeitsordner ordner;
    // Standard output is redirected into /dev/full, so the program's own write must fail. It must
    // then report one line naming --daten with status 2 instead of exiting with 0.
    const Lauf l = starten(ordner.dir.path(), {"--daten", "-"}, QStringLiteral("/dev/full"));
    QCOMPARE(l.status, 2);
    QCOMPARE(l.fehler.count('\n'), 1);
    QVERIFY2(l.fehler.contains("--daten"), l.fehler.constData());
  }

  // The settings reach the file as the controls would set them.
  void daten_in_datei() {
    const Arbeitsordner ordner;
    const Lauf l = starten(ordner.dir.path(), {"--signal", "rechteck", "--f-ein", "80", "--f-sperr", "1.5",
                                               "--t-max", "120", "--phasen", "10,20", "--daten", "neu.json"});
    QCOMPARE(l.status, 0);
    QVERIFY(l.aus.isEmpty());
    QVERIFY2(l.fehler.isEmpty(), l.fehler.constData());
    QFile f(ordner.pfad(QStringLiteral("neu.json")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QJsonObject o = json_lesen(f.readAll());
    QCOMPARE(o.value("signal").toString(), QStringLiteral("rechteck_band"));
    QCOMPARE(o.value("f_ein").toDouble(), 80000.0);
    QCOMPARE(o.value("f_sperr").toDouble(), 1500.0);
    QCOMPARE(o.value("n_abtast").toInt(), 120);
    QCOMPARE(o.value("n_komp").toInt(), 10);
    QCOMPARE(o.value("n_linien").toInt(), 40);
    // The two given phases fill phi from the front in radians: 10 becomes 10π/180, about 0.1745.
    // The remaining eight of the ten entries are 0.
    const QJsonArray phi = o.value("phi").toArray();
    QCOMPARE(phi.size(), 10);
    // PI_L is multiplied out in long double and then rounded to double. For nonzero doubles
    // QCOMPARE uses a relative fuzzy comparison, so a last-bit difference in the program's own
    // arithmetic does not fail. The zero below is compared exactly.
    QCOMPARE(phi.at(0).toDouble(), double(10 * PI_L / 180));
    QCOMPARE(phi.at(1).toDouble(), double(20 * PI_L / 180));
    QCOMPARE(phi.at(2).toDouble(), 0.0);
  }

  // The colour scheme reaches the data: the baseband lines carry farbe_linie
  // of the scheme, blue (0, 0, 255) on white and cyan (0, 255, 255) on black;
  // the image lines are red in both.
  void daten_im_farbschema_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("linie");
    // --schwarz counts wherever it stands in the argument list, before or after --daten, and also
    // when a picture is written in the same run.
    QTest::newRow("weiß") << QStringList{"--daten", "neu.json"} << "#0000ff";
    QTest::newRow("schwarz davor") << QStringList{"--schwarz", "--daten", "neu.json"} << "#00ffff";
    QTest::newRow("schwarz danach") << QStringList{"--daten", "neu.json", "--schwarz"} << "#00ffff";
    QTest::newRow("schwarz mit Bild")
        << QStringList{"--schwarz", "--signal", "dreieck", "--daten", "neu.json", "--bild", "neu.png"} << "#00ffff";
  }
  void daten_im_farbschema() {
    QFETCH(QStringList, argumente);
    QFETCH(QString, linie);
    const Arbeitsordner ordner;
    const Lauf l = starten(ordner.dir.path(), argumente);
    QCOMPARE(l.status, 0);
    QFile f(ordner.pfad(QStringLiteral("neu.json")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QJsonObject o = json_lesen(f.readAll());
    const int n = o.value("n_komp").toInt();
    const QJsonArray ein = o.value("spektrum_ein").toArray(), pam = o.value("spektrum_pam").toArray();
    QCOMPARE(ein.size(), 2 * n);
    QCOMPARE(pam.size(), 4 * n);
    for (const QJsonValue& v : ein) QCOMPARE(v.toObject().value("farbe").toString(), linie);
    // Worked example for n = 1: j = 0 is baseband (linie), j = 1 is an image (red), j = 2 is
    // baseband and j = 3 is red. In general (j / n) % 2 is 1 for the second and fourth block.
    for (int j = 0; j < 4 * n; ++j)  // blocks of n: baseband, images, baseband, images
      QCOMPARE(pam.at(j).toObject().value("farbe").toString(), (j / n) % 2 ? QStringLiteral("#ff0000") : linie);
  }

  void bild_data() {
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("png") << QStringLiteral("neu.png") << QByteArray("png");
    // The extension is matched without regard to case: "NEU.BMP" must still become a BMP file and
    // keep its upper-case name.
    QTest::newRow("BMP groß geschrieben") << QStringLiteral("NEU.BMP") << QByteArray("bmp");
  }

  void bild() {
    QFETCH(QString, datei);
    QFETCH(QByteArray, format);
    const Arbeitsordner ordner;
    const Lauf l = starten(ordner.dir.path(), {"--bild", datei});
    QCOMPARE(l.status, 0);
    QVERIFY(l.aus.isEmpty());
    QVERIFY2(l.fehler.isEmpty(), l.fehler.constData());
    // QImageReader reports the format it reads the file as, which must match the one asked for by
    // the extension.
    QImageReader leser(ordner.pfad(datei));
    QCOMPARE(leser.format(), format);
    const QImage b = leser.read();
    QCOMPARE(b.size(), QSize(Zeichenflaeche::BREITE, Zeichenflaeche::HOEHE));
    QStringList neu = inhalt(ordner.dir.path()).keys();
    QCOMPARE(neu.size(), 5);  // alt.png, alt.json, ordner.png, ordner and the new file
    QVERIFY(neu.contains(datei));
  }

  // The plots in the picture are those the window draws for the same settings.
  void bild_zeigt_die_einstellungen() {
    const Arbeitsordner ordner;
    const Lauf l = starten(ordner.dir.path(), {"--signal", "dreieck", "--f-ein", "50", "--f-sperr", "60.5",
                                               "--t-max", "20", "--phasen", "10,20,30", "--schwarz",
                                               "--bild", "neu.png"});
    QCOMPARE(l.status, 0);
    QImage b(ordner.pfad(QStringLiteral("neu.png")));
    QVERIFY(!b.isNull());
    // Both sides then have the same pixel format before their pixels are compared.
    b = b.convertToFormat(QImage::Format_RGB32);

    // The setter values 10, 60 and 2 are the ones this test pairs with the command line's 50, 60.5
    // and 20. farbschema_setzen(z, false) is the pairing for --schwarz.
    Zustand z;
    signalart_setzen(z, Signalart::dreieck_band);
    f_ein_setzen(z, 10);
    f_sperr_setzen(z, 60);
    t_max_setzen(z, 2);
    z.phi[1] = 10 * PI_L / 180;
    z.phi[2] = 20 * PI_L / 180;
    z.phi[3] = 30 * PI_L / 180;
    farbschema_setzen(z, false);
    Rasterflaeche fl;
    // The text colour follows the scheme's foreground, as it does in the window. Otherwise the
    // axis labels would differ from the program's.
    fl.schriftfarbe = z.farbe_vordergrund;
    zeichnen(z, fl);
    // Left of x = 780 nothing but the plots.
    const QRect diagramme(0, 0, 780, Zeichenflaeche::HOEHE);
    QCOMPARE(b.copy(diagramme), qbild(fl.bild()).copy(diagramme));
  }

  // --skala F gives the window at F times its size: 1016 × 706 times F,
  // rounded up; --skala 1 is the picture without it, byte for byte.
  void bild_skala_data() {
    QTest::addColumn<QString>("skala");
    QTest::addColumn<QSize>("groesse");
    QTest::newRow("1") << QStringLiteral("1") << QSize(1016, 706);
    QTest::newRow("1.25") << QStringLiteral("1.25") << QSize(1270, 883);
    QTest::newRow("1,5 mit Komma") << QStringLiteral("1,5") << QSize(1524, 1059);
    QTest::newRow("2") << QStringLiteral("2") << QSize(2032, 1412);
    QTest::newRow("0.5") << QStringLiteral("0.5") << QSize(508, 353);
  }
  void bild_skala() {
    QFETCH(QString, skala);
    QFETCH(QSize, groesse);
    const Arbeitsordner ordner;
    const Lauf l = starten(ordner.dir.path(), {"--bild", "neu.png", "--skala", skala});
    QCOMPARE(l.status, 0);
    QVERIFY2(l.fehler.isEmpty(), l.fehler.constData());
    const QImage b(ordner.pfad(QStringLiteral("neu.png")));
    QCOMPARE(b.size(), groesse);
    // Only the row for factor 1 runs the program a second time without --skala. "ordner" already
    // exists as a folder, so the second file can keep the name neu.png.
    if (groesse == QSize(1016, 706)) {
      // The same name in another folder: the picture carries the name.
      QVERIFY(starten(ordner.dir.path(), {"--bild", "ordner/neu.png"}).status == 0);
      QFile mit(ordner.pfad(QStringLiteral("neu.png"))), ohne(ordner.pfad(QStringLiteral("ordner/neu.png")));
      QVERIFY(mit.open(QIODevice::ReadOnly) && ohne.open(QIODevice::ReadOnly));
      QCOMPARE(mit.readAll(), ohne.readAll());
    }
  }

  // An older file is replaced in one step: whoever still reads it keeps its
  // old content, and no half-written or temporary file stays behind.
  void altes_ziel_ersetzt_erst_bei_erfolg() {
    const Arbeitsordner ordner;
    QFile alt(ordner.pfad(QStringLiteral("alt.png")));
    QVERIFY(alt.open(QIODevice::ReadOnly));

    const Lauf l = starten(ordner.dir.path(), {"--bild", "alt.png", "--daten", "alt.json"});
    QCOMPARE(l.status, 0);
    QCOMPARE(alt.readAll(), QByteArray("ALT-PNG"));
    QCOMPARE(QImage(ordner.pfad(QStringLiteral("alt.png"))).size(),
             QSize(Zeichenflaeche::BREITE, Zeichenflaeche::HOEHE));
    QFile json(ordner.pfad(QStringLiteral("alt.json")));
    QVERIFY(json.open(QIODevice::ReadOnly));
    // alt.json now holds the default data, with f_ein 5000, so the old bytes were replaced.
    QCOMPARE(json_lesen(json.readAll()).value("f_ein").toDouble(), 5000.0);
    // QMap keys come sorted. Exactly these four names mean that no temporary or partial file was
    // left next to the targets.
    QCOMPARE(inhalt(ordner.dir.path()).keys(),
             (QStringList{"alt.json", "alt.png", "ordner", "ordner.png"}));
  }

  // The cutoff takes the German decimal comma as well as the point.
  void sperrfrequenz_mit_komma_data() {
    QTest::addColumn<QString>("wert");
    QTest::addColumn<double>("f_sperr");
    QTest::newRow("50,5") << "50,5" << 50500.0;
    QTest::newRow("1,50") << "1,50" << 1500.0;
    QTest::newRow("80,5") << "80,5" << 80500.0;
    QTest::newRow("50.5") << "50.5" << 50500.0;
  }
  void sperrfrequenz_mit_komma() {
    QFETCH(QString, wert);
    QFETCH(double, f_sperr);
    const Arbeitsordner ordner;
    const Lauf l = starten(ordner.dir.path(), {"--f-sperr", wert, "--daten", "-"});
    QCOMPARE(l.status, 0);
    QCOMPARE(json_lesen(l.aus).value("f_sperr").toDouble(), f_sperr);
  }

  // Qt's own texts are German whatever the desktop's language.
  void hilfe_auf_deutsch() {
    // Every locale variable is set to "C", so only the program's own choice can make the help
    // German. It runs in the system temp folder because --help writes no file.
    QProcessEnvironment umgebung = offscreen();
    for (const char* n : {"LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE"}) umgebung.insert(n, "C");
    const Lauf l = starten(QDir::tempPath(), {"--help"}, {}, umgebung);
    QCOMPARE(l.status, 0);
    QVERIFY2(l.aus.startsWith("Aufruf: "), l.aus.constData());
    QVERIFY2(l.aus.contains("\nOptionen:\n"), l.aus.constData());
  }

  // Without a display the window cannot open: one German line that names the
  // way without a screen, and the status 2, not an abort.
  void ohne_bildschirm_data() {
    QTest::addColumn<QString>("display");
    QTest::newRow("no display named") << QString();
    QTest::newRow("display not there") << QStringLiteral(":4711");
  }
  void ohne_bildschirm() {
    QFETCH(QString, display);
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM is removed as well, so the program cannot fall back to the offscreen
    // platform that starten would otherwise set.
    for (const char* n : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) umgebung.remove(n);
    if (!display.isEmpty()) umgebung.insert(QStringLiteral("DISPLAY"), display);
    const Arbeitsordner ordner;
    const QMap<QString, QByteArray> vorher = inhalt(ordner.dir.path());
    // No arguments means no file target, so the program would have to open its window.
    const Lauf l = starten(ordner.dir.path(), {}, {}, umgebung);
    QCOMPARE(l.status, 2);
    QCOMPARE(l.fehler.count('\n'), 1);
    QVERIFY2(l.fehler.startsWith("mustrolan: "), l.fehler.constData());
    // The line must point to both ways of running without a screen.
    QVERIFY2(l.fehler.contains("--bild") && l.fehler.contains("--daten"), l.fehler.constData());
    QVERIFY(l.aus.isEmpty());
    QCOMPARE(inhalt(ordner.dir.path()), vorher);
  }

  // The help must name each of the ten options and must leave the folder untouched.
  void hilfe() {
    const Arbeitsordner ordner;
    const QMap<QString, QByteArray> vorher = inhalt(ordner.dir.path());
    const Lauf l = starten(ordner.dir.path(), {"--help"});
    QCOMPARE(l.status, 0);
    QVERIFY2(l.fehler.isEmpty(), l.fehler.constData());
    for (const char* option : {"--signal", "--f-ein", "--f-sperr", "--t-max", "--phasen", "--schwarz",
                               "--daten", "--bild", "--skala", "--nur-diagramme"})
      QVERIFY2(l.aus.contains(option), option);
    QCOMPARE(inhalt(ordner.dir.path()), vorher);
  }
};

// QTEST_MAIN supplies main and creates the application object that initTestCase reaches through
// qApp.
QTEST_MAIN(TstKommandozeile)
#include "tst_kommandozeile.moc"
