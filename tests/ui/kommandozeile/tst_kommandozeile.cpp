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
#include <QElapsedTimer>
#include <csignal>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "display/flaeche/qbild.h"
#include "display/flaeche/rasterflaeche.h"
#include "display/ablauf/zeichnen.h"
#include "signal/einstellungen.h"
#include "signal/farbschema.h"
#include "signal/komponenten.h"
#include "tests/ui/pfade.h"
#include "tests/ui/ordnerinhalt.h"
#include "ui/anwendung.h"

namespace {

// Three minutes. starten waits this long for a run to finish, fifo_mit_leser uses it as the limit
// of its read loop, and standardausgabe_in_datei and geschlossene_pipe use it in their own waits.
// A run that takes longer counts as a hang, never as a result.
constexpr int FRIST_MS = 180000;  // only against a hang; a run takes well under a second

// The outcome of one run of the program as a child process, filled by starten.
struct Lauf {
  // Stays -1 when the process did not start, did not finish within FRIST_MS or ended by a signal.
  // A test that expects 0 or 2 therefore fails on a hang or crash instead of reading a stale exit
  // code.
  int status = -1;
  QByteArray aus, fehler;
};

// Copies the test's own environment and sets QT_QPA_PLATFORM to offscreen, so the child can build
// its widgets and pictures without a display. ohne_bildschirm builds its environment itself,
// because it needs the platform variable removed rather than set.
QProcessEnvironment offscreen() {
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  return umgebung;
}

Lauf starten(const QString& ordner, const QStringList& argumente, const QString& ausgabedatei = {},
             const QProcessEnvironment& umgebung = offscreen()) {
  QProcess p;
  p.setWorkingDirectory(ordner);
  p.setProcessEnvironment(umgebung);
  // With a redirect the output goes to the file, so l.aus stays empty.
  if (!ausgabedatei.isEmpty()) p.setStandardOutputFile(ausgabedatei);
  p.start(QStringLiteral(MUSTROLAN_BIN), argumente);
  Lauf l;
  // A run that never starts, outlives FRIST_MS or ends by a signal is treated the same way. Tests
  // that expect a signal, such as geschlossene_pipe, therefore drive their own QProcess rather
  // than calling this.
  if (!p.waitForStarted() || !p.waitForFinished(FRIST_MS) || p.exitStatus() != QProcess::NormalExit) {
    // Kill and wait first, so the process is reaped before its standard error is read and the
    // QProcess goes out of scope.
    p.kill();
    p.waitForFinished();
    l.fehler = "Programm abgestürzt oder hängt: " + p.readAllStandardError();
    return l;
  }
  // Only a normal exit reaches here, so exitCode is the program's own status: 0 for success, 2 for
  // refused input or a failed write.
  l.status = p.exitCode();
  l.aus = p.readAllStandardOutput();
  l.fehler = p.readAllStandardError();
  return l;
}

// A folder with older files at the places the calls write to.
struct Arbeitsordner {
  // The folder and everything in it are removed when the Arbeitsordner goes out of scope, so each
  // test starts from the same four entries.
  QTemporaryDir dir;
  // The template: two regular files with known contents that a run must either leave alone or
  // replace whole, plus two directories. Tests that expect a refusal aim their output at alt.json
  // or alt.png, so a run that wrongly went ahead would change the folder and the content
  // comparison would catch it.
  Arbeitsordner() {
    schreiben(QStringLiteral("alt.png"), "ALT-PNG");
    schreiben(QStringLiteral("alt.json"), "ALT-JSON");
    // A directory with a picture's name, so --bild ordner.png must be refused even though the
    // extension is acceptable.
    QDir(dir.path()).mkpath(QStringLiteral("ordner.png"));
    QDir(dir.path()).mkpath(QStringLiteral("ordner"));
  }
  // Writes a template file in full; every later comparison depends on these bytes.
  void schreiben(const QString& name, const QByteArray& daten) const {
    QFile f(pfad(name));
    // A short write counts as failure too; qFatal ends the whole test binary, since no test could
    // be judged against a broken template.
    if (!f.open(QIODevice::WriteOnly) || f.write(daten) != daten.size()) qFatal("Vorlage nicht schreibbar");
  }
  QString pfad(const QString& name) const { return dir.filePath(name); }
};

// Parses program output as a JSON object. On a parse error it only warns and returns the object of
// the failed document, which has no members, so later value() checks fail on missing keys rather
// than crashing.
QJsonObject json_lesen(const QByteArray& daten) {
  QJsonParseError fehler;
  const QJsonDocument d = QJsonDocument::fromJson(daten, &fehler);
  // The warning puts the parser's reason into the test log next to the failing comparison.
  if (fehler.error != QJsonParseError::NoError) qWarning("JSON: %s", qPrintable(fehler.errorString()));
  return d.object();
}

// π at the full precision of the 80-bit type, written out here.
constexpr long double PI_L = 3.14159265358979323846264338327950288L;

// A character device made in the folder like the one in /dev (root only);
// empty where that is not allowed.
QString geraet(const Arbeitsordner& ordner, const char* name, unsigned major_nummer, unsigned minor_nummer) {
  // Hands the folder path of name to geraet_anlegen. Major 1 with minor 3 or 7 are the numbers of
  // /dev/null and /dev/full on Linux, so the copy behaves like those devices.
  return geraet_anlegen(ordner.pfad(QLatin1String(name)), major_nummer, minor_nummer);
}

// What the output names: JSON data or a picture of the window.
// The WAV file of the sound: a 44-byte RIFF header for 16-bit PCM, mono,
// 44.1 kHz, then 1.5 s + 0.25 s + 1.5 s = 143325 samples, all little-endian.
void wav_pruefen(const QByteArray& d) {
  // Reads four bytes at i as a little-endian unsigned value: the bytes 44 AC 00 00 give 0xAC44 =
  // 44100. halb does the same with two bytes. Both index without a bounds check, which the size
  // comparison below guards.
  const auto wort = [&d](int i) { return quint32(quint8(d[i])) | quint32(quint8(d[i + 1])) << 8 |
                                         quint32(quint8(d[i + 2])) << 16 | quint32(quint8(d[i + 3])) << 24; };
  const auto halb = [&d](int i) { return quint32(quint8(d[i])) | quint32(quint8(d[i + 1])) << 8; };
  // 143325 mono samples at 2 bytes each make 286650 data bytes, and the whole file is 286694 bytes
  // with the header.
  const quint32 daten = 143325 * 2;
  QCOMPARE(d.size(), qsizetype(44 + daten));
  QCOMPARE(d.left(4), QByteArray("RIFF"));
  // The RIFF size counts everything after its own eight bytes: 36 more header bytes plus the data,
  // 286686.
  QCOMPARE(wort(4), 36 + daten);
  QCOMPARE(d.mid(8, 8), QByteArray("WAVEfmt "));
  QCOMPARE(wort(16), 16u);
  QCOMPARE(halb(20), 1u);       // PCM
  QCOMPARE(halb(22), 1u);       // mono
  QCOMPARE(wort(24), 44100u);   // samples a second
  // The byte rate follows from the lines around it: 44100 samples × 1 channel × 2 bytes = 88200.
  QCOMPARE(wort(28), 88200u);   // bytes a second
  QCOMPARE(halb(32), 2u);       // bytes a sample
  QCOMPARE(halb(34), 16u);      // bits a sample
  QCOMPARE(d.mid(36, 4), QByteArray("data"));
  QCOMPARE(wort(40), daten);
}

// The byte-order mark, then the header.
const QByteArray CSV_KOPF = "Tabelle;f in kHz;f/f_s;Amplitude;Phase in Grad;Herkunft;Tiefpass;k;"
                            "t in \xC2\xB5s;u[k]\r\n";
// Each CSV file begins with these three bytes, followed by the command line and then CSV_KOPF, as
// the csv check in pruefen and tabelle_als_csv expect.
const QByteArray BOM = "\xEF\xBB\xBF";

// Checks one output by its kind, art. Anything not wav, csv, json, svg or pdf is decoded as a
// picture in the format art names (png and bmp in this file) and must have the window's full size.
// Other kinds are checked only at the head and tail, so a truncated file still fails.
void pruefen(const QByteArray& daten, const QByteArray& art) {
  if (art == "wav") {
    wav_pruefen(daten);
  } else if (art == "csv") {
    // The start setting: one 5 kHz cosine, 40 T_s.
    // The first row: the command line of that setting.
    QVERIFY2(daten.startsWith(BOM + "mustrolan --signal eine --f-ein 5 --f-sperr 50.5 --t-max 40 --phasen 0\r\n" +
                              CSV_KOPF + "Eingangsspektrum;-5;-0,05;1;0;"),
             daten.left(200).constData());
    // With f/f_s = −0,05 at −5 kHz, f_s is 100 kHz and T_s is 10 µs. So the last row, k = 40,
    // falls at 400 µs. There the 5 kHz cosine has run exactly two periods, so its value is 1.
    QVERIFY2(daten.endsWith("Abtastwerte;;;;;;;40;400;1\r\n"), daten.right(100).constData());
  } else if (art == "json") {
    // JSON frequencies are in Hz: the start setting's 5 kHz appears as 5000.
    QCOMPARE(json_lesen(daten).value("f_ein").toDouble(), 5000.0);
  } else if (art == "svg") {
    // trimmed() allows a final newline after the closing tag or the end marker.
    QVERIFY2(daten.startsWith("<?xml") && daten.trimmed().endsWith("</svg>"), daten.left(100).constData());
  } else if (art == "pdf") {
    QVERIFY2(daten.startsWith("%PDF-") && daten.trimmed().endsWith("%%EOF"), daten.left(100).constData());
  } else {
    // QImage::fromData returns a null image of size 0 × 0 when the bytes do not decode in that
    // format, so a wrong format fails the size comparison.
    QCOMPARE(QImage::fromData(daten, art.constData()).size(), QSize(Zeichenflaeche::BREITE, Zeichenflaeche::HOEHE));
  }
}

// A path under /proc, where a new file cannot be created, so the output check must fail.
// falsche_eingabe also verifies that none of these names came into being.
QString unwritable(const char* name) { return QStringLiteral("/proc/mustrolan-tst-%1").arg(QLatin1String(name)); }

}  // namespace

// The test class. Each private slot is one test, and a slot named X_data supplies the rows that
// QTest runs X with, once per row. Almost every test runs the built program as a child in a fresh
// Arbeitsordner. It judges the program only by exit status, standard output, standard error and
// what the folder holds afterwards.
class TstKommandozeile : public QObject {
  Q_OBJECT

 private slots:
  // The test's own application object, made by QTEST_MAIN, is prepared by anwendung_einrichten
  // before any test runs.
  void initTestCase() { anwendung_einrichten(*qApp); }

  // Each row is an argument list the program must refuse, plus a piece of text the one error line
  // must contain. Most rows also name an output such as alt.json or alt.png. If the fault were
  // ignored, that file would be rewritten, and falsche_eingabe would see it.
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
    zeile("unbekannte Option", {"--foo", "--daten", "alt.json"}, "»--foo«");
    // An unknown option is named without its value: the line shows »--foo«, not the whole
    // »--foo=3«.
    zeile("unbekannte Option mit Wert", {"--foo=3", "--daten", "alt.json"}, "»--foo«");
    zeile("unbekannte kurze Option", {"-x", "--daten", "alt.json"}, "»-x«");
    zeile("unbekannte kurze Option in Gruppe", {"-hx", "--daten", "alt.json"}, "»-hx«");
    zeile("Option falsch geschrieben", {"--fein", "10", "--daten", "alt.json"}, "fein");
    zeile("Argument ohne Option", {"--daten", "alt.json", "extra"}, "»extra«");
    zeile("nur ein Dateiname", {"neu.json"}, "»neu.json«");
    zeile("Schalter mit Wert", {"--schwarz=ja", "--daten", "alt.json"}, "--schwarz");
    // After "--" every argument counts as a positional one, so "--daten" is refused as a stray
    // argument rather than being taken as the output option.
    zeile("Option nach --", {"--", "--daten", "alt.json"}, "»--daten« ist keine Option");

    // Without an output the window would open: faults are reported first,
    // and no window opens.
    zeile("Fenster: f-ein 7", {"--f-ein", "7"}, fein);
    // Each of these rows names no output, so a successful parse would open the window. Here the
    // status must be 2 with the error line, before any window appears.
    zeile("Fenster: unbekannte Option", {"--foo", "--f-ein", "10"}, "»--foo«");
    zeile("Fenster: skala", {"--skala", "2"}, "--skala");
    zeile("Fenster: nur-diagramme", {"--signal", "dreieck", "--nur-diagramme"}, "--nur-diagramme");
    zeile("Fenster: format", {"--format", "png"}, "--format");
    zeile("Fenster: Argument ohne Option", {"--f-ein", "10", "extra"}, "»extra«");

    // Scenarios.
    const QString szenario = QStringLiteral("--szenario");
    // Scenario keys are matched exactly: "aliasing" is listed by --szenarien, but "Aliasing" in
    // the next row is refused.
    zeile("szenario unbekannt", {"--szenario", "gibtsnicht", "--daten", "alt.json"}, "»gibtsnicht«");
    zeile("szenario unbekannt, Fenster", {"--szenario", "Aliasing"}, "»Aliasing«");
    zeile("szenario leer", {"--szenario", ""}, szenario);
    zeile("szenario am Ende", {"--daten", "alt.json", "--szenario"}, szenario);
    zeile("szenario doppelt", {"--szenario", "band", "--szenario", "band", "--daten", "alt.json"}, szenario);
    // --szenarien is a switch, so a value attached with "=" is refused like any other switch given
    // a value.
    zeile("szenarien mit Wert", {"--szenarien=alle"}, "--szenarien");

    // Sound and table go where the other outputs go, never into the same target.
    const QString klang = QStringLiteral("--klang"), tabelle = QStringLiteral("--tabelle");
    // Sound and table targets go through the same checks as --daten and --bild: no directory, no
    // missing parent folder, no empty name.
    zeile("klang ist Ordner", {"--klang", "ordner"}, klang);
    zeile("klang in fehlendem Ordner", {"--klang", "fehlt/neu.wav"}, klang);
    zeile("klang leer", {"--klang", ""}, klang);
    zeile("klang am Ende", {"--szenario", "aliasing", "--klang"}, klang);
    zeile("tabelle ist Ordner", {"--tabelle", "."}, tabelle);
    zeile("tabelle vor Option", {"--tabelle", "--daten", "alt.json"}, tabelle);
    zeile("tabelle nicht beschreibbar", {"--tabelle", unwritable("werte.csv"), "--daten", "neu.json"}, tabelle);
    zeile("tabelle und daten auf stdout", {"--daten", "-", "--tabelle", "/dev/stdout"}, tabelle);
    // "neu.wav" and "./neu.wav" are one file, so the two outputs clash. In each clash row here,
    // the error names the option given second.
    zeile("klang und tabelle gleich", {"--klang", "neu.wav", "--tabelle", "./neu.wav"}, tabelle);
    zeile("bild und klang gleich", {"--bild", "neu.png", "--klang", "neu.png"}, klang);
    zeile("Kontrast mit Wert", {"--kontrast=ja", "--daten", "alt.json"}, "--kontrast");

    // Values off the grid.
    zeile("f-ein 7", {"--f-ein", "7", "--daten", "alt.json"}, fein);
    // Accepted elsewhere in this file are 5, 10, 40, 50, 60 and 80 kHz. 0, 7, 85, a negative value
    // and "5.0" are refused, so only a plain whole number on the grid passes.
    zeile("f-ein 0", {"--f-ein", "0", "--daten", "alt.json"}, fein);
    zeile("f-ein 85", {"--f-ein", "85", "--bild", "alt.png"}, fein);
    zeile("f-ein -5", {"--f-ein", "-5", "--daten", "alt.json"}, fein);
    zeile("f-ein 5.0", {"--f-ein", "5.0", "--daten", "alt.json"}, fein);
    // Cutoffs accepted elsewhere are 1.5, 30.5, 50.5, 60.5 and 80.5, also written with a comma.
    // Whole numbers, 0.5, 81.5 and malformed separators are refused.
    zeile("f-sperr 2.0", {"--f-sperr", "2.0", "--bild", "alt.png"}, sperr);
    zeile("f-sperr 0.5", {"--f-sperr", "0.5", "--daten", "alt.json"}, sperr);
    zeile("f-sperr 81.5", {"--f-sperr", "81.5", "--daten", "alt.json"}, sperr);
    zeile("f-sperr 2;5", {"--f-sperr", "2;5", "--daten", "alt.json"}, sperr);
    zeile("f-sperr 2,,5", {"--f-sperr", "2,,5", "--daten", "alt.json"}, sperr);
    zeile("f-sperr 2", {"--f-sperr", "2", "--daten", "alt.json"}, sperr);
    // 5, 20, 40 and 120 sample periods are accepted elsewhere. 0, 30 and 1200 are refused.
    zeile("t-max 30", {"--t-max", "30", "--daten", "alt.json"}, tmax);
    zeile("t-max 0", {"--t-max", "0", "--daten", "alt.json"}, tmax);
    zeile("t-max 1200", {"--t-max", "1200", "--daten", "alt.json"}, tmax);
    // Phases are whole degrees, at most ten of them, separated by single commas. 30, 10 and 20
    // pass elsewhere; 180, negative values, fractions and empty entries are refused.
    zeile("phasen 180", {"--phasen", "180", "--daten", "alt.json"}, phasen);
    zeile("phasen -1", {"--phasen", "10,-1", "--daten", "alt.json"}, phasen);
    zeile("phasen 11 Werte", {"--phasen", "1,2,3,4,5,6,7,8,9,10,11", "--daten", "alt.json"}, phasen);
    zeile("phasen Lücke", {"--phasen", "1,,2", "--daten", "alt.json"}, phasen);
    zeile("phasen Bruch", {"--phasen", "1.5", "--daten", "alt.json"}, phasen);
    zeile("signal sinus", {"--signal", "sinus", "--daten", "alt.json"}, signal);
    zeile("signal groß", {"--signal", "Eine", "--daten", "alt.json"}, signal);

    // Huge numbers.
    zeile("f-ein riesig", {"--f-ein", "99999999999999999999", "--daten", "alt.json"}, fein);
    // Numbers beyond any integer range must be refused by name, not wrap around or clamp to a
    // value that would pass.
    zeile("f-sperr riesig", {"--f-sperr", "99999999999999999999.5", "--daten", "alt.json"}, sperr);
    zeile("t-max riesig", {"--t-max", "99999999999999999999", "--daten", "alt.json"}, tmax);
    zeile("phasen riesig", {"--phasen", "99999999999999999999", "--daten", "alt.json"}, phasen);

    // Empty values, and one that would break the line.
    zeile("f-ein leer", {"--f-ein", "", "--daten", "alt.json"}, fein);
    // An empty value is refused for each kind of option, including one attached with "=".
    zeile("signal leer", {"--signal", "", "--daten", "alt.json"}, signal);
    zeile("phasen leer", {"--phasen=", "--daten", "alt.json"}, phasen);
    zeile("daten leer", {"--daten", ""}, daten);
    zeile("bild leer", {"--bild", ""}, bild);
    // A raw newline in the echoed value would break the single error line that falsche_eingabe
    // demands. These rows expect control characters to be shown as escapes instead.
    zeile("Zeilenumbruch im Wert", {"--signal", "eine\nzwei", "--daten", "alt.json"}, signal);
    // Other control characters are written out as well: \t, \r, \xNN.
    zeile("Tabulator im Wert", {"--signal", "eine\tzwei", "--daten", "alt.json"}, "»eine\\tzwei«");
    zeile("Wagenrücklauf im Wert", {"--f-ein", "10\r", "--daten", "alt.json"}, "»10\\r«");
    zeile("Steuerzeichen im Wert", {"--phasen", "1\x01", "--daten", "alt.json"}, "»1\\x01«");

    // Repeated options.
    zeile("f-ein doppelt", {"--f-ein", "5", "--f-ein", "10", "--daten", "alt.json"}, fein);
    // A repeated option is refused even when both values agree, and a repeated switch is refused
    // too.
    zeile("f-ein doppelt gleich", {"--f-ein", "5", "--f-ein", "5", "--daten", "alt.json"}, fein);
    zeile("schwarz doppelt", {"--schwarz", "--schwarz", "--bild", "alt.png"}, "--schwarz");
    zeile("daten doppelt", {"--daten", "alt.json", "--daten", "neu.json"}, daten);

    // Missing values.
    zeile("f-ein am Ende", {"--daten", "alt.json", "--f-ein"}, fein);
    // An option directly after another option is never taken as its value, whether it is long or
    // short.
    zeile("f-ein vor Option", {"--f-ein", "--daten", "alt.json"}, fein);
    zeile("daten am Ende", {"--daten"}, daten);
    zeile("bild am Ende", {"--f-ein", "10", "--bild"}, bild);
    zeile("daten vor Schalter", {"--daten", "--schwarz"}, daten);
    zeile("daten vor kurzer Option", {"--daten", "-h"}, daten);
    zeile("bild vor Option", {"--bild", "--daten", "alt.json"}, bild);
    // A name that begins with "-" is taken only with a folder before it.
    zeile("daten mit Strich vorn", {"--daten", "-neu.json"}, "./-neu.json");

    // Targets that are no writable file.
    zeile("bild ist Ordner", {"--bild", "ordner.png"}, bild);
    // Every way a target can fail to be a writable regular file: a directory, the working folder
    // itself, a missing parent, a regular file used as a folder, or a location under /proc.
    zeile("daten ist Ordner", {"--daten", "ordner"}, daten);
    zeile("daten ist Arbeitsordner", {"--daten", "."}, daten);
    zeile("bild in fehlendem Ordner", {"--bild", "fehlt/neu.png"}, bild);
    zeile("daten in fehlendem Ordner", {"--daten", "fehlt/neu.json"}, daten);
    zeile("daten unter einer Datei", {"--daten", "alt.json/neu.json"}, daten);
    zeile("bild nicht beschreibbar, daten gut", {"--daten", "neu.json", "--bild", unbeschreibbar_png}, bild);
    // A refused picture also stops the JSON on standard output, since falsche_eingabe requires
    // standard output to stay empty.
    zeile("bild nicht beschreibbar, daten auf stdout", {"--daten", "-", "--bild", unbeschreibbar_bmp}, bild);
    zeile("daten nicht beschreibbar, bild gut", {"--daten", unwritable("daten.json"), "--bild", "neu.png"}, daten);
    zeile("daten und bild gleich", {"--daten", "neu.png", "--bild", "./neu.png"}, bild);

    // Wrong picture types.
    zeile("bild jpg", {"--bild", "neu.jpg"}, bild);
    // Pictures accepted elsewhere are png, bmp (also written in upper case), svg and pdf. The
    // extension must be the name's last one.
    zeile("bild ohne Endung", {"--bild", "neu"}, bild);
    zeile("bild auf json", {"--bild", "alt.json"}, bild);
    zeile("bild Endung dahinter", {"--bild", "neu.png.txt"}, bild);
    zeile("bild auf stdout", {"--bild", "-"}, bild);

    // The format of a target without a known extension.
    const QString format = QStringLiteral("--format");
    // A target whose name has no extension, such as /dev/stdout or "-", needs --format. --format
    // is refused without a picture, with an unknown or empty value, when repeated, or against the
    // name's own extension.
    zeile("bild auf /dev/stdout ohne format", {"--bild", "/dev/stdout"}, format);
    zeile("bild auf - ohne format", {"--bild", "-"}, format);
    zeile("format ohne bild", {"--format", "png", "--daten", "alt.json"}, format);
    zeile("format gif", {"--format", "gif", "--bild", "/dev/stdout"}, format);
    zeile("format leer", {"--format", "", "--bild", "/dev/stdout"}, format);
    zeile("format widerspricht Endung", {"--format", "png", "--bild", "neu.svg"}, format);
    zeile("format doppelt", {"--format", "png", "--format", "png", "--bild", "neu"}, format);
    zeile("format am Ende", {"--bild", "neu", "--format"}, format);
    zeile("daten und bild auf stdout", {"--daten", "-", "--bild", "/dev/stdout", "--format", "png"}, bild);
    zeile("bild pdf in fehlendem Ordner", {"--bild", "fehlt/neu.pdf"}, bild);

    // The plots alone only go with a picture.
    zeile("nur-diagramme ohne bild", {"--nur-diagramme", "--daten", "alt.json"}, "--nur-diagramme");
    // --nur-diagramme is a switch, and it only goes with --bild.
    zeile("nur-diagramme mit Wert", {"--nur-diagramme=ja", "--bild", "neu.svg"}, "--nur-diagramme");

    // Factors: 0.5 to 4, at most two decimals, only with a picture.
    const QString skala = QStringLiteral("--skala");
    // Factors between 0.5 and 4 with at most two decimals pass. They are accepted only together
    // with --bild.
    zeile("skala ohne bild", {"--skala", "2", "--daten", "alt.json"}, skala);
    zeile("skala 0.49", {"--skala", "0.49", "--bild", "neu.png"}, skala);
    zeile("skala 4.01", {"--skala", "4.01", "--bild", "neu.png"}, skala);
    zeile("skala 0", {"--skala", "0", "--bild", "neu.png"}, skala);
    zeile("skala negativ", {"--skala", "-2", "--bild", "neu.png"}, skala);
    zeile("skala drei Nachkommastellen", {"--skala", "1.125", "--bild", "neu.png"}, skala);
    zeile("skala Prozent", {"--skala", "150%", "--bild", "neu.png"}, skala);
    zeile("skala leer", {"--skala", "", "--bild", "neu.png"}, skala);
    zeile("skala Wort", {"--skala", "doppelt", "--bild", "neu.png"}, skala);
    zeile("skala riesig", {"--skala", "99999999999999999999", "--bild", "neu.png"}, skala);
    zeile("skala am Ende", {"--bild", "neu.png", "--skala"}, skala);
  }

  // Runs one refused call and checks that it fails cleanly. It must give status 2 and nothing on
  // standard output. It must print exactly one line, ending in a newline and starting with the
  // program's name, that names the fault. Afterwards the folder must be unchanged in every name
  // and byte.
  void falsche_eingabe() {
    QFETCH(QStringList, argumente);
    QFETCH(QString, genannt);
    const Arbeitsordner ordner;
    QVERIFY(ordner.dir.isValid());
    // A snapshot of the folder before the run, compared whole afterwards, so any created, removed
    // or rewritten file fails the row.
    const QMap<QString, QByteArray> vorher = inhalt(ordner.dir.path());

    const Lauf l = starten(ordner.dir.path(), argumente);
    const QString fehler = QString::fromUtf8(l.fehler);
    QVERIFY2(l.status == 2, qPrintable(QStringLiteral("Status %1, stderr: %2").arg(l.status).arg(fehler)));
    QVERIFY2(l.aus.isEmpty(), l.aus.left(200).constData());
    QVERIFY2(fehler.endsWith(QLatin1Char('\n')) && fehler.count(QLatin1Char('\n')) == 1,
             qPrintable(QStringLiteral("nicht genau eine Zeile: »%1«").arg(fehler)));
    QVERIFY2(fehler.startsWith(QLatin1String("mustrolan: ")), qPrintable(fehler));
    QVERIFY2(fehler.contains(genannt), qPrintable(QStringLiteral("»%1« fehlt in: %2").arg(genannt, fehler)));
    // None of these English phrases may appear; the error text must be German throughout.
    for (const char* englisch : {"Missing value", "Unexpected value", "Unknown option"})
      QVERIFY2(!fehler.contains(QLatin1String(englisch)), qPrintable(fehler));

    QCOMPARE(inhalt(ordner.dir.path()), vorher);
    // Runs that should have failed at the /proc targets must not have left a file there either.
    for (const char* name : {"bild.png", "bild.bmp", "daten.json", "werte.csv"})
      QVERIFY(!QFile::exists(unwritable(name)));
  }

  // --daten - writes the start setting's JSON to standard output. These are the defaults: a 5 kHz
  // cosine, a 50.5 kHz cutoff and 40 samples. There is one component with 4 lines, 4 × n_komp, as
  // in daten_in_datei. The signal swings between −1 and 1, and the continuous signal starts at 1,
  // the cosine at phase 0.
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
    // u_kont is the continuous signal as a list of numbers; its length is fixed at 251 for this
    // setting.
    QCOMPARE(o.value("u_kont").toArray().size(), 251);
    QCOMPARE(o.value("u_kont").toArray().at(0).toDouble(), 1.0);
    QCOMPARE(inhalt(ordner.dir.path()), vorher);
  }

  // A full disk behind standard output is a failure, not a success.
  void daten_auf_volle_standardausgabe() {
    // Writes to /dev/full fail for lack of space, so success would mean the program ignored a
    // failed write or flush on standard output.
    if (!QFile::exists(QStringLiteral("/dev/full"))) QSKIP("kein /dev/full");
    const Arbeitsordner ordner;
    const Lauf l = starten(ordner.dir.path(), {"--daten", "-"}, QStringLiteral("/dev/full"));
    QCOMPARE(l.status, 2);
    QCOMPARE(l.fehler.count('\n'), 1);
    QVERIFY2(l.fehler.contains("--daten"), l.fehler.constData());
  }

  // The settings reach the file as the controls would set them.
  void daten_in_datei() {
    // Options map to JSON as follows. "rechteck" becomes "rechteck_band". kHz become Hz: 80
    // becomes 80000 and 1.5 becomes 1500. --t-max gives n_abtast. The square wave gives 10
    // components and 40 lines, again 4 × n_komp.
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
    // phi holds one phase in radians for each component. The two given phases fill the first two
    // places, and the rest stay 0.
    const QJsonArray phi = o.value("phi").toArray();
    QCOMPARE(phi.size(), 10);
    QCOMPARE(phi.at(0).toDouble(), double(10 * PI_L / 180));
    QCOMPARE(phi.at(1).toDouble(), double(20 * PI_L / 180));
    QCOMPARE(phi.at(2).toDouble(), 0.0);
  }

  // The colour scheme reaches the data: the baseband lines carry farbe_linie
  // of the scheme, blue (0, 0, 255) on white and cyan (0, 255, 255) on black;
  // the image lines are red in both.
  void daten_im_farbschema_data() {
    // Each row gives the arguments and the colour, as #rrggbb, that every baseband line must
    // carry. --schwarz takes effect wherever it stands, also before or after the output options
    // and with a picture written in the same run.
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("linie");
    QTest::newRow("weiß") << QStringList{"--daten", "neu.json"} << "#0000ff";
    QTest::newRow("schwarz davor") << QStringList{"--schwarz", "--daten", "neu.json"} << "#00ffff";
    QTest::newRow("schwarz danach") << QStringList{"--daten", "neu.json", "--schwarz"} << "#00ffff";
    QTest::newRow("schwarz mit Bild")
        << QStringList{"--schwarz", "--signal", "dreieck", "--daten", "neu.json", "--bild", "neu.png"} << "#00ffff";
  }
  // Reads the colour of each spectral line from the written JSON. The input spectrum has 2 × n
  // lines, all baseband.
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
    // j / n numbers the block: with n = 1, j = 0 and 2 are baseband and take linie, while j = 1
    // and 3 are images and must be red, matching the order of the PAM rows in tabelle_als_csv.
    for (int j = 0; j < 4 * n; ++j)  // blocks of n: baseband, images, baseband, images
      QCOMPARE(pam.at(j).toObject().value("farbe").toString(), (j / n) % 2 ? QStringLiteral("#ff0000") : linie);
  }

  // Pictures named in lower or upper case; the expected format is what QImageReader finds in the
  // file's bytes.
  void bild_data() {
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("png") << QStringLiteral("neu.png") << QByteArray("png");
    QTest::newRow("BMP groß geschrieben") << QStringLiteral("NEU.BMP") << QByteArray("bmp");
  }

  // Writes a picture named by the row and checks its real format, its size and that the folder
  // gained that file alone.
  void bild() {
    QFETCH(QString, datei);
    QFETCH(QByteArray, format);
    const Arbeitsordner ordner;
    const Lauf l = starten(ordner.dir.path(), {"--bild", datei});
    QCOMPARE(l.status, 0);
    QVERIFY(l.aus.isEmpty());
    QVERIFY2(l.fehler.isEmpty(), l.fehler.constData());
    QImageReader leser(ordner.pfad(datei));
    QCOMPARE(leser.format(), format);
    const QImage b = leser.read();
    QCOMPARE(b.size(), QSize(Zeichenflaeche::BREITE, Zeichenflaeche::HOEHE));
    QStringList neu = inhalt(ordner.dir.path()).keys();
    // Exactly one new entry: neither a temporary nor a half-written file may stay behind.
    QCOMPARE(neu.size(), 5);  // alt.png, alt.json, ordner.png, ordner and the new file
    QVERIFY(neu.contains(datei));
  }

  // The high-contrast scheme maps the display's colours only: the data are
  // the same, byte for byte, with and without --kontrast.
  void daten_mit_kontrast_unveraendert_data() {
    // Rows of settings to run once with and once without --kontrast; an empty row is the start
    // setting.
    QTest::addColumn<QStringList>("argumente");
    QTest::newRow("Start") << QStringList{};
    QTest::newRow("schwarz") << QStringList{"--schwarz"};
    QTest::newRow("Band, gesperrte Linien")
        << QStringList{"--signal", "rechteck", "--f-ein", "80", "--f-sperr", "30.5"};
  }
  // Both runs write JSON to standard output from the same folder, so the outputs must be equal
  // byte for byte. The check that ohne is not empty keeps two empty outputs from passing.
  void daten_mit_kontrast_unveraendert() {
    QFETCH(QStringList, argumente);
    const Arbeitsordner ordner;
    const Lauf ohne = starten(ordner.dir.path(), argumente + QStringList{"--daten", "-"});
    const Lauf mit = starten(ordner.dir.path(), argumente + QStringList{"--kontrast", "--daten", "-"});
    QCOMPARE(ohne.status, 0);
    QCOMPARE(mit.status, 0);
    QVERIFY2(mit.fehler.isEmpty(), mit.fehler.constData());
    QVERIFY(!ohne.aus.isEmpty());
    QCOMPARE(mit.aus, ohne.aus);
  }

  // The plots in the picture are those the window draws for the same settings,
  // with --kontrast in the high-contrast scheme.
  void bild_zeigt_die_einstellungen_data() {
    // Whether --kontrast is put in front of the arguments.
    QTest::addColumn<bool>("kontrast");
    QTest::newRow("entworfen") << false;
    QTest::newRow("hoher Kontrast") << true;
  }
  // Draws the same settings in the test itself with zeichnen on a Rasterflaeche and compares the
  // result with the program's picture pixel by pixel. Both are converted to RGB32 so the formats
  // match.
  void bild_zeigt_die_einstellungen() {
    QFETCH(bool, kontrast);
    const Arbeitsordner ordner;
    QStringList argumente{"--signal", "dreieck", "--f-ein", "50", "--f-sperr", "60.5",
                          "--t-max", "20", "--phasen", "10,20,30", "--schwarz", "--bild", "neu.png"};
    if (kontrast) argumente.prepend(QStringLiteral("--kontrast"));
    const Lauf l = starten(ordner.dir.path(), argumente);
    QCOMPARE(l.status, 0);
    QImage b(ordner.pfad(QStringLiteral("neu.png")));
    QVERIFY(!b.isNull());
    b = b.convertToFormat(QImage::Format_RGB32);

    Zustand z;
    // The setters are given 10, 60 and 2 where the command line says 50, 60.5 and 20. The equal
    // pictures below require these to produce the same state.
    signalart_setzen(z, Signalart::dreieck_band);
    f_ein_setzen(z, 10);
    f_sperr_setzen(z, 60);
    t_max_setzen(z, 2);
    z.phi[1] = 10 * PI_L / 180;
    z.phi[2] = 20 * PI_L / 180;
    z.phi[3] = 30 * PI_L / 180;
    farbschema_setzen(z, false);
    Rasterflaeche fl;
    fl.schriftfarbe = z.farbe_vordergrund;
    fl.hoher_kontrast = kontrast;
    // hoher_kontrast on the surface follows --kontrast, so both rows compare against the matching
    // scheme.
    zeichnen(z, fl);
    // Left of x = 780 nothing but the plots.
    const QRect diagramme(0, 0, 780, Zeichenflaeche::HOEHE);
    // Only the region left of x = 780 is compared; the rest of the picture is not checked here.
    QCOMPARE(b.copy(diagramme), qbild(fl.bild()).copy(diagramme));
  }

  // --skala F gives the window at F times its size: 1016 × 706 times F,
  // rounded up; --skala 1 is the picture without it, byte for byte.
  void bild_skala_data() {
    // Expected sizes are 1016 × 706 times the factor, rounded up. 1.25 gives 1270 × 882.5, so 883.
    // 1,5 gives 1524 × 1059. 0.5 gives 508 × 353. The comma row shows that the factor takes a
    // decimal comma as well as a point.
    QTest::addColumn<QString>("skala");
    QTest::addColumn<QSize>("groesse");
    QTest::newRow("1") << QStringLiteral("1") << QSize(1016, 706);
    QTest::newRow("1.25") << QStringLiteral("1.25") << QSize(1270, 883);
    QTest::newRow("1,5 mit Komma") << QStringLiteral("1,5") << QSize(1524, 1059);
    QTest::newRow("2") << QStringLiteral("2") << QSize(2032, 1412);
    QTest::newRow("0.5") << QStringLiteral("0.5") << QSize(508, 353);
  }
  // Writes neu.png at one factor and checks its pixel size.
  void bild_skala() {
    QFETCH(QString, skala);
    QFETCH(QSize, groesse);
    const Arbeitsordner ordner;
    const Lauf l = starten(ordner.dir.path(), {"--bild", "neu.png", "--skala", skala});
    QCOMPARE(l.status, 0);
    QVERIFY2(l.fehler.isEmpty(), l.fehler.constData());
    const QImage b(ordner.pfad(QStringLiteral("neu.png")));
    QCOMPARE(b.size(), groesse);
    // Only the factor-1 row compares bytes with a run into ordner/neu.png. Equal bytes show that
    // the folder part of the path does not reach the picture.
    if (groesse == QSize(1016, 706)) {
      // The same name in another folder: the picture carries the name.
      QVERIFY(starten(ordner.dir.path(), {"--bild", "ordner/neu.png"}).status == 0);
      // Both files are read whole and compared byte for byte.
      QFile mit(ordner.pfad(QStringLiteral("neu.png"))), ohne(ordner.pfad(QStringLiteral("ordner/neu.png")));
      QVERIFY(mit.open(QIODevice::ReadOnly) && ohne.open(QIODevice::ReadOnly));
      QCOMPARE(mit.readAll(), ohne.readAll());
    }
  }

  // An older file is replaced in one step: whoever still reads it keeps its
  // old content, and no half-written or temporary file stays behind.
  void altes_ziel_ersetzt_erst_bei_erfolg() {
    // The old file is opened before the run. That handle still reads the old seven bytes
    // afterwards, while the path now yields a new picture. So the file was replaced by a new one,
    // not written in place.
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
    QCOMPARE(json_lesen(json.readAll()).value("f_ein").toDouble(), 5000.0);
    // QMap keys come sorted, so this also shows no temporary file is left beside the two replaced
    // ones.
    QCOMPARE(inhalt(ordner.dir.path()).keys(),
             (QStringList{"alt.json", "alt.png", "ordner", "ordner.png"}));
  }

  // A FIFO is written in place for its reader, who gets the whole output, and
  // stays a FIFO; the program waits for a reader that comes late.
  void fifo_mit_leser_data() {
    // Each row gives the arguments, which name in the folder is made a FIFO, and the kind pruefen
    // should check its content as. The last row sends the sound to neu.json, an ordinary file, and
    // only the table to the FIFO.
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("fifo");
    QTest::addColumn<QByteArray>("art");
    QTest::newRow("daten") << QStringList{"--daten", "fifo.json"} << "fifo.json" << QByteArray("json");
    QTest::newRow("bild png") << QStringList{"--bild", "abb.png"} << "abb.png" << QByteArray("png");
    QTest::newRow("bild bmp, daten in Datei")
        << QStringList{"--daten", "neu.json", "--bild", "abb.bmp"} << "abb.bmp" << QByteArray("bmp");
    QTest::newRow("bild ohne Endung, svg")
        << QStringList{"--bild", "abb", "--format", "svg"} << "abb" << QByteArray("svg");
    QTest::newRow("klang") << QStringList{"--klang", "klang.wav"} << "klang.wav" << QByteArray("wav");
    QTest::newRow("tabelle, klang in Datei")
        << QStringList{"--klang", "neu.json", "--tabelle", "werte.csv"} << "werte.csv" << QByteArray("csv");
  }
  // The program must wait for a reader instead of failing or replacing the FIFO with a file. It
  // must then write the whole output through it and leave it a FIFO.
  void fifo_mit_leser() {
    QFETCH(QStringList, argumente);
    QFETCH(QString, fifo);
    QFETCH(QByteArray, art);
    const Arbeitsordner ordner;
    // Made before the run so the program finds the FIFO already there; 0644 gives the owner write
    // access.
    QVERIFY(::mkfifo(pfad8(ordner.pfad(fifo)).constData(), 0644) == 0);
    QProcess p;
    p.setWorkingDirectory(ordner.dir.path());
    p.setProcessEnvironment(offscreen());
    p.start(QStringLiteral(MUSTROLAN_BIN), argumente);
    QVERIFY(p.waitForStarted());
    // The reader comes late; until then the program waits for it.
    QVERIFY2(!p.waitForFinished(300), p.readAllStandardError().constData());
    // O_NONBLOCK lets this open return at once and keeps read() from blocking while the program is
    // still working. An empty read then means only "nothing yet" until the process has ended.
    const int fd = ::open(pfad8(ordner.pfad(fifo)).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    QVERIFY(fd >= 0);
    QByteArray daten;
    QElapsedTimer uhr;
    uhr.start();
    // Reads until the process has ended and the pipe is drained, or until FRIST_MS passes.
    // waitForFinished(5) lets the program run and refreshes QProcess's state between reads.
    for (;;) {
      // 64 KiB per read; a large picture takes many rounds.
      char puffer[65536];
      const ssize_t n = ::read(fd, puffer, sizeof puffer);
      // Appends whatever arrived; a read that returns 0 or −1 takes one of the branches below.
      if (n > 0) daten.append(puffer, n);
      else if (p.state() == QProcess::NotRunning && n <= 0) break;
      else if (uhr.elapsed() > FRIST_MS) break;
      else p.waitForFinished(5);
    }
    ::close(fd);
    // Checked only after the loop, so the process is known to have stopped, either by ending or
    // through the limit, which then fails here.
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    QVERIFY2(p.readAllStandardError().isEmpty(), "stderr");
    QVERIFY(S_ISFIFO(status(ordner.pfad(fifo)).st_mode));
    pruefen(daten, art);
    // The command line in the picture names the format the name does not say.
    if (argumente.contains(QStringLiteral("--format"))) QVERIFY(daten.contains("--format svg --bild abb</desc>"));
    // namen is expected to give the folder's names in sorted order, so the expected list is sorted
    // before the comparison.
    QStringList erwartet{"alt.json", "alt.png", "ordner", "ordner.png", fifo};
    if (argumente.contains(QStringLiteral("neu.json"))) erwartet << QStringLiteral("neu.json");
    erwartet.sort();
    QCOMPARE(namen(ordner.dir.path()), erwartet);
  }

  // Paths that name standard output, whatever it is (here a pipe), write to
  // it; "-" too, for pictures given a format.
  void standardausgabe_data() {
    // Each row names standard output in a different way and gives the kind of output expected
    // there. A file target in the same run must still be written beside it.
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QByteArray>("art");
    QTest::newRow("daten /dev/stdout") << QStringList{"--daten", "/dev/stdout"} << QByteArray("json");
    QTest::newRow("daten /dev/fd/1") << QStringList{"--daten", "/dev/fd/1"} << QByteArray("json");
    QTest::newRow("bild /dev/stdout png")
        << QStringList{"--bild", "/dev/stdout", "--format", "png"} << QByteArray("png");
    QTest::newRow("bild /proc/self/fd/1 bmp")
        << QStringList{"--bild", "/proc/self/fd/1", "--format", "BMP"} << QByteArray("bmp");
    QTest::newRow("bild - pdf") << QStringList{"--bild", "-", "--format", "pdf"} << QByteArray("pdf");
    QTest::newRow("daten /dev/stdout, bild Datei")
        << QStringList{"--daten", "/dev/stdout", "--bild", "neu.svg"} << QByteArray("json");
    QTest::newRow("klang -") << QStringList{"--klang", "-"} << QByteArray("wav");
    QTest::newRow("tabelle -") << QStringList{"--tabelle", "-"} << QByteArray("csv");
    QTest::newRow("tabelle /dev/stdout, bild Datei")
        << QStringList{"--tabelle", "/dev/stdout", "--bild", "neu.svg"} << QByteArray("csv");
  }
  // Standard output is QProcess's pipe here, so everything written through these names lands in
  // l.aus.
  void standardausgabe() {
    QFETCH(QStringList, argumente);
    QFETCH(QByteArray, art);
    const Arbeitsordner ordner;
    const Lauf l = starten(ordner.dir.path(), argumente);
    QVERIFY2(l.status == 0, l.fehler.constData());
    QVERIFY2(l.fehler.isEmpty(), l.fehler.constData());
    pruefen(l.aus, art);
    // neu.svg must exist exactly when the row asked for it.
    QCOMPARE(QFileInfo::exists(ordner.pfad(QStringLiteral("neu.svg"))), argumente.contains(QStringLiteral("neu.svg")));
  }

  // Standard output redirected to a file (>>): /dev/stdout writes through the
  // descriptor after what is there; the file is never replaced.
  void standardausgabe_in_datei() {
    // A file holding "VORHER\n" is opened by QProcess in append mode as the child's standard
    // output.
    const Arbeitsordner ordner;
    const QString aus = ordner.pfad(QStringLiteral("aus.txt"));
    ordner.schreiben(QStringLiteral("aus.txt"), "VORHER\n");
    // The inode before the run. An unchanged inode afterwards shows the file was written through
    // the descriptor, not replaced by a new file of the same name.
    const ino_t inode = status(aus).st_ino;
    QProcess p;
    p.setWorkingDirectory(ordner.dir.path());
    p.setProcessEnvironment(offscreen());
    p.setStandardOutputFile(aus, QIODevice::Append);
    p.start(QStringLiteral(MUSTROLAN_BIN), {"--daten", "/dev/stdout"});
    QVERIFY(p.waitForFinished(FRIST_MS));
    QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
    QFile f(aus);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray inhalt = f.readAll();
    QVERIFY(inhalt.startsWith("VORHER\n"));
    // Skips the seven bytes of "VORHER\n" and checks the rest as the JSON.
    pruefen(inhalt.mid(7), "json");
    QCOMPARE(status(aus).st_ino, inode);
    // The premise of the test: on this system /dev/stdout is a symbolic link, which the program
    // must not replace as it would replace an ordinary target.
    QVERIFY(S_ISLNK(status(QStringLiteral("/dev/stdout")).st_mode));
  }

  // A pipe whose reader has gone ends the program (SIGPIPE), as any Unix
  // tool; nothing is reported as a success.
  void geschlossene_pipe_data() {
    // Outputs that go to standard output through "-" or /dev/stdout.
    QTest::addColumn<QStringList>("argumente");
    QTest::newRow("daten -") << QStringList{"--daten", "-"};
    QTest::newRow("daten /dev/stdout") << QStringList{"--daten", "/dev/stdout"};
    QTest::newRow("bild /dev/stdout") << QStringList{"--bild", "/dev/stdout", "--format", "png"};
    QTest::newRow("klang -") << QStringList{"--klang", "-"};
  }
  // The read end of a pipe is closed before the start, and the child's standard output is pointed
  // at the write end. The program's first write then meets a pipe without a reader. The test
  // relies on QProcess reporting that end as a CrashExit with the signal number as exit code.
  void geschlossene_pipe() {
    QFETCH(QStringList, argumente);
    int rohr[2];
    // rohr[1] stays open in this process until the child has finished, so the pipe exists for the
    // child to inherit.
    QVERIFY(::pipe(rohr) == 0);
    ::close(rohr[0]);
    QProcess p;
    p.setProcessEnvironment(offscreen());
    p.setWorkingDirectory(QDir::tempPath());
    // The lambda runs in the child after fork and before the program starts, so only the child's
    // standard output is redirected.
    p.setChildProcessModifier([schreibende = rohr[1]] { ::dup2(schreibende, STDOUT_FILENO); });
    p.start(QStringLiteral(MUSTROLAN_BIN), argumente);
    // The write end is closed only after the wait, whatever the outcome, so the check below cannot
    // leak the descriptor.
    const bool fertig = p.waitForFinished(FRIST_MS);
    ::close(rohr[1]);
    QVERIFY(fertig);
    QCOMPARE(p.exitStatus(), QProcess::CrashExit);
    QCOMPARE(p.exitCode(), SIGPIPE);
  }

  // Character devices are written in place and stay devices (a copy of
  // /dev/null made in the folder as root, else /dev/null itself, which an
  // ordinary user could not write before); a device takes both outputs.
  void geraet_bleibt_stehen_data() {
    // Each row writes to a name that is then replaced by the path of the null device made for the
    // test.
    QTest::addColumn<QStringList>("argumente");
    QTest::newRow("daten") << QStringList{"--daten", "null"};
    QTest::newRow("bild") << QStringList{"--bild", "null", "--format", "png"};
    QTest::newRow("beide") << QStringList{"--daten", "null", "--bild", "null", "--format", "svg"};
  }
  // Uses a device made in the folder when mknod works. Otherwise it uses /dev/null itself,
  // replacing "null" in the arguments with its full path. As root, mknod must work, so the real
  // /dev/null is never used there.
  void geraet_bleibt_stehen() {
    QFETCH(QStringList, argumente);
    const Arbeitsordner ordner;
    QString null = geraet(ordner, "null", 1, 3);
    if (null.isEmpty()) {
      if (::geteuid() == 0) QFAIL("mknod als root misslungen");  // never /dev/null itself as root
      null = QStringLiteral("/dev/null");
      argumente.replaceInStrings(QStringLiteral("null"), null);
    }
    // The mode and device number before the run; after it, the same name must still be a character
    // device with the same numbers.
    const struct stat vorher = status(null);
    const Lauf l = starten(ordner.dir.path(), argumente);
    QVERIFY2(l.status == 0, l.fehler.constData());
    QVERIFY2(l.fehler.isEmpty(), l.fehler.constData());
    QCOMPARE(status(null).st_mode, vorher.st_mode);
    QCOMPARE(status(null).st_rdev, vorher.st_rdev);
    QStringList erwartet{"alt.json", "alt.png", "ordner", "ordner.png"};
    // insert at index 2 keeps the list sorted: "null" falls between "alt.png" and "ordner".
    if (null.startsWith(ordner.dir.path())) erwartet.insert(2, QStringLiteral("null"));
    QCOMPARE(namen(ordner.dir.path()), erwartet);
  }

  // A full device (a copy of /dev/full as root, else /dev/full itself) says
  // so in German, and the other output is not put in place either.
  void volles_geraet() {
    // The picture goes to a full device and the data to a new file. The run must fail with the
    // reason in German, and neu.json must not appear even though it could have been written.
    // Outputs are put in place only when all of them succeed.
    const Arbeitsordner ordner;
    QString voll = geraet(ordner, "voll", 1, 7);
    if (voll.isEmpty()) {
      if (::geteuid() == 0) QFAIL("mknod als root misslungen");  // never /dev/full itself as root
      voll = QStringLiteral("/dev/full");
    }
    const Lauf l = starten(ordner.dir.path(), {"--daten", "neu.json", "--bild", voll, "--format", "png"});
    QCOMPARE(l.status, 2);
    QCOMPARE(l.fehler.count('\n'), 1);
    QVERIFY2(l.fehler.contains("--bild") && l.fehler.contains("(Auf dem Datenträger ist kein Platz mehr)"),
             l.fehler.constData());
    QVERIFY(S_ISCHR(status(voll).st_mode));
    QVERIFY(!QFileInfo::exists(ordner.pfad(QStringLiteral("neu.json"))));
  }

  // A full disk for a regular file: the German reason, the old file kept, no
  // partial file (a tmpfs of one page, root only).
  void volle_platte() {
    // A plain QTemporaryDir, on which a tmpfs of 4 KiB is mounted, so there is room for the
    // three-byte old file but the run must fail for lack of space. Without root the mount fails
    // and the test is skipped.
    QTemporaryDir ordner;
    const QByteArray mnt = pfad8(ordner.path());
    if (::mount("tmpfs", mnt.constData(), "tmpfs", 0, "size=4k") != 0) QSKIP("kein kleines tmpfs (braucht root)");
    const QString alt = ordner.filePath(QStringLiteral("alt.json"));
    {
      // Written after the mount, so the file lives on the small tmpfs.
      QFile f(alt);
      QVERIFY(f.open(QIODevice::WriteOnly) && f.write("ALT") == 3);
    }
    // Everything is read while the tmpfs is still mounted. The unmount detaches it and its content
    // is gone afterwards.
    const Lauf l = starten(ordner.path(), {"--daten", "alt.json"});
    QFile f(alt);
    const QByteArray inhalt = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    f.close();
    // The checks come only after the unmount: a failing QCOMPARE returns from the test, and
    // checking earlier would leave the mount in place.
    const QStringList danach = namen(ordner.path());
    ::umount2(mnt.constData(), MNT_DETACH);
    // Status 2, the target named and the German reason given; the old file keeps its three bytes
    // and nothing else appears.
    QCOMPARE(l.status, 2);
    QVERIFY2(l.fehler.contains("»alt.json«") && l.fehler.contains("(Auf dem Datenträger ist kein Platz mehr)"),
             l.fehler.constData());
    QCOMPARE(inhalt, QByteArray("ALT"));
    QCOMPARE(danach, QStringList{"alt.json"});
  }

  // The cutoff takes the German decimal comma as well as the point.
  void sperrfrequenz_mit_komma_data() {
    // Each row is the typed cutoff and the value expected in the JSON in Hz. "1,50" shows that a
    // trailing zero after the comma is accepted.
    QTest::addColumn<QString>("wert");
    QTest::addColumn<double>("f_sperr");
    QTest::newRow("50,5") << "50,5" << 50500.0;
    QTest::newRow("1,50") << "1,50" << 1500.0;
    QTest::newRow("80,5") << "80,5" << 80500.0;
    QTest::newRow("50.5") << "50.5" << 50500.0;
  }
  // Writes the JSON to standard output, so no file is involved.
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
    // Every locale variable is set to C, so help text that is German here cannot come from the
    // desktop's language.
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
    // An empty display means DISPLAY is left unset; ":4711" is taken to be an X display that does
    // not exist on the test machine.
    QTest::addColumn<QString>("display");
    QTest::addColumn<QStringList>("argumente");
    QTest::newRow("no display named") << QString() << QStringList{};
    QTest::newRow("display not there") << QStringLiteral(":4711") << QStringList{};
    QTest::newRow("no display, settings")
        << QString() << QStringList{"--signal", "eine", "--f-ein", "60", "--f-sperr", "50,5"};
    QTest::newRow("display not there, scenario") << QStringLiteral(":4711") << QStringList{"--szenario", "band"};
  }
  // All three variables are removed, so Qt has to find a real display and cannot. The line must
  // name --bild and --daten, and the folder must stay as it was.
  void ohne_bildschirm() {
    QFETCH(QString, display);
    QFETCH(QStringList, argumente);
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    for (const char* n : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) umgebung.remove(n);
    if (!display.isEmpty()) umgebung.insert(QStringLiteral("DISPLAY"), display);
    const Arbeitsordner ordner;
    const QMap<QString, QByteArray> vorher = inhalt(ordner.dir.path());
    const Lauf l = starten(ordner.dir.path(), argumente, {}, umgebung);
    QCOMPARE(l.status, 2);
    QCOMPARE(l.fehler.count('\n'), 1);
    QVERIFY2(l.fehler.startsWith("mustrolan: "), l.fehler.constData());
    QVERIFY2(l.fehler.contains("--bild") && l.fehler.contains("--daten"), l.fehler.constData());
    QVERIFY(l.aus.isEmpty());
    QCOMPARE(inhalt(ordner.dir.path()), vorher);
  }

  // --szenarien lists every scenario with its key, sentence and options.
  void szenarienliste() {
    // Runs in the temporary folder, since listing writes no file.
    const Lauf l = starten(QDir::tempPath(), {"--szenarien"});
    QCOMPARE(l.status, 0);
    QVERIFY2(l.fehler.isEmpty(), l.fehler.constData());
    const QString aus = QString::fromUtf8(l.aus);
    // Each scenario line holds its key, the Alt shortcut and its sentence, with the columns padded
    // by spaces.
    QVERIFY2(aus.contains(QStringLiteral("\naliasing        Alt+4  Aliasing bei 60 kHz\n")), qPrintable(aus));
    QVERIFY(aus.contains(QStringLiteral("--signal eine --f-ein 60 --f-sperr 50.5 --t-max 40 --phasen 0\n")));
    for (const char* name : {"kein-aliasing", "knapp-unter", "fs-halbe", "aliasing", "band", "band-aliasing",
                             "grenze-tief", "grenze-hoch", "dreieckband", "sinus-fs-halbe"})
      QVERIFY2(aus.contains(QLatin1String(name)), name);
    QVERIFY(aus.contains(QStringLiteral("\nsinus-fs-halbe  Alt+0  Sinus bei f_s/2\n")));
    // 10 scenarios with three lines each give 30 newlines, so no scenario appears twice and none
    // is left out.
    QCOMPARE(aus.count(QStringLiteral("\n")), 10 * 3);
  }

  // A scenario sets all its controls; options given one by one go before it.
  void szenario_mit_daten_data() {
    // Each row gives the arguments and the signal, cutoff in Hz, input frequency in Hz and sample
    // count expected in the JSON.
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<double>("f_ein");
    QTest::addColumn<double>("f_sperr");
    QTest::addColumn<int>("n_abtast");
    QTest::newRow("aliasing") << QStringList{"--szenario", "aliasing"} << "eine_frequenz" << 60000.0 << 50500.0 << 40;
    // Options given one by one win over the scenario wherever they stand: here --f-sperr comes
    // before the scenario, in the next row --signal and --t-max come after it.
    QTest::newRow("grenze-tief, eigene Grenzfrequenz")
        << QStringList{"--f-sperr", "30,5", "--szenario", "grenze-tief"} << "rechteck_band" << 40000.0 << 30500.0
        << 60;
    QTest::newRow("dreieckband, eigene Signalart und Zeit")
        << QStringList{"--szenario", "dreieckband", "--signal", "eine", "--t-max", "5"} << "eine_frequenz"
        << 40000.0 << 50500.0 << 5;
  }
  void szenario_mit_daten() {
    QFETCH(QStringList, argumente);
    QFETCH(QString, signal);
    QFETCH(double, f_ein);
    QFETCH(double, f_sperr);
    QFETCH(int, n_abtast);
    // --phasen 30 is added to every row, so the first phase must be 30° in radians whatever the
    // scenario sets.
    const Lauf l = starten(QDir::tempPath(), argumente + QStringList{"--phasen", "30", "--daten", "-"});
    QVERIFY2(l.status == 0, l.fehler.constData());
    const QJsonObject o = json_lesen(l.aus);
    QCOMPARE(o.value("signal").toString(), signal);
    QCOMPARE(o.value("f_ein").toDouble(), f_ein);
    QCOMPARE(o.value("f_sperr").toDouble(), f_sperr);
    QCOMPARE(o.value("n_abtast").toInt(), n_abtast);
    QCOMPARE(o.value("phi").toArray().at(0).toDouble(), double(30 * PI_L / 180));
  }

  // --tabelle writes the table of values as the German CSV file: for one
  // 60 kHz cosine at 30° with f sperr 50.5 kHz over 5 T_s, rows worked out by
  // hand (images at ±40 kHz with the phases −30° and +30°, only they pass;
  // u[k] = cos(216° k + 30°)). Its first row is the command line that opens
  // the setting again: run with --tabelle, it writes the same file.
  void tabelle_als_csv() {
    // The aliasing scenario with a 30° phase and 5 T_s, written only to werte.csv. Standard output
    // must stay empty.
    const Arbeitsordner ordner;
    const Lauf l = starten(ordner.dir.path(), {"--szenario", "aliasing", "--phasen", "30", "--t-max", "5",
                                               "--tabelle", "werte.csv"});
    QVERIFY2(l.status == 0, l.fehler.constData());
    QVERIFY(l.aus.isEmpty());
    QFile f(ordner.pfad(QStringLiteral("werte.csv")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The first row expands the scenario into its single options: 60 kHz, 50.5 kHz cutoff, 5 T_s
    // and phase 30.
    const QByteArray befehl = "mustrolan --signal eine --f-ein 60 --f-sperr 50.5 --t-max 5 --phasen 30";
    // With f_s = 100 kHz, the 60 kHz line has its images at 100 − 60 = ±40 kHz, and f/f_s is 0,6
    // and 0,4. Only the images lie below 50.5 kHz and pass. Each sample advances 360° × 60/100 =
    // 216°. So k = 1 gives cos 246° ≈ −0,4067, and rows are 10 µs apart.
    const QByteArray erwartet =
        BOM + befehl + "\r\n" + CSV_KOPF +
        "Eingangsspektrum;-60;-0,6;1;-30;Basisbandlinie der Komponente 1 bei \xE2\x88\x92" "f_1;;;;\r\n"
        "Eingangsspektrum;60;0,6;1;30;Basisbandlinie der Komponente 1;;;;\r\n"
        "PAM-Spektrum;-60;-0,6;1;-30;Basisbandlinie der Komponente 1 bei \xE2\x88\x92" "f_1;;;;\r\n"
        "PAM-Spektrum;-40;-0,4;1;30;Spiegellinie der Komponente 1 neben \xE2\x88\x92" "f_s;;;;\r\n"
        "PAM-Spektrum;40;0,4;1;-30;Spiegellinie der Komponente 1 neben +f_s;;;;\r\n"
        "PAM-Spektrum;60;0,6;1;30;Basisbandlinie der Komponente 1;;;;\r\n"
        "Ausgangsspektrum;-60;-0,6;1;-30;Basisbandlinie der Komponente 1 bei \xE2\x88\x92" "f_1;gesperrt;;;\r\n"
        "Ausgangsspektrum;-40;-0,4;1;30;Spiegellinie der Komponente 1 neben \xE2\x88\x92" "f_s;durchgelassen;;;\r\n"
        "Ausgangsspektrum;40;0,4;1;-30;Spiegellinie der Komponente 1 neben +f_s;durchgelassen;;;\r\n"
        "Ausgangsspektrum;60;0,6;1;30;Basisbandlinie der Komponente 1;gesperrt;;;\r\n"
        // cos 30°, cos 246°, cos 462° = cos 102°, cos 318°, cos 534° = cos 174°, cos 750° = cos 30°
        "Abtastwerte;;;;;;;0;0;0,866025403784439\r\n"
        "Abtastwerte;;;;;;;1;10;-0,4067366430758\r\n"
        "Abtastwerte;;;;;;;2;20;-0,207911690817759\r\n"
        "Abtastwerte;;;;;;;3;30;0,743144825477394\r\n"
        "Abtastwerte;;;;;;;4;40;-0,994521895368273\r\n"
        "Abtastwerte;;;;;;;5;50;0,866025403784439\r\n";
    // Compared byte for byte: separators, decimal commas, CRLF line ends and the number of digits
    // must all match.
    QCOMPARE(f.readAll(), erwartet);
    QStringList wieder;
    // Splitting on spaces works because no argument in the command row contains a space; mid(1)
    // drops the program name.
    for (const QByteArray& w : befehl.split(' ').mid(1)) wieder << QString::fromUtf8(w);
    // Running that command again must write the identical file, command row included.
    const Lauf nochmal = starten(ordner.dir.path(), wieder + QStringList{"--tabelle", "wieder.csv"});
    QVERIFY2(nochmal.status == 0, nochmal.fehler.constData());
    QFile g(ordner.pfad(QStringLiteral("wieder.csv")));
    QVERIFY(g.open(QIODevice::ReadOnly));
    QCOMPARE(g.readAll(), erwartet);
  }

  // --klang writes the WAV file whole, replacing an older file only then.
  void klang_als_wav() {
    // An older WAV file stands at the target and must be replaced whole.
    const Arbeitsordner ordner;
    ordner.schreiben(QStringLiteral("alt.wav"), "ALT-WAV");
    const Lauf l = starten(ordner.dir.path(), {"--szenario", "aliasing", "--klang", "alt.wav"});
    QVERIFY2(l.status == 0, l.fehler.constData());
    QFile f(ordner.pfad(QStringLiteral("alt.wav")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    wav_pruefen(f.readAll());
    // Only alt.wav changed among the names: no temporary file is left.
    QCOMPARE(inhalt(ordner.dir.path()).keys(),
             (QStringList{"alt.json", "alt.png", "alt.wav", "ordner", "ordner.png"}));
  }

  // --verlangsamung: 10 … 1000; the WAV names any factor but 100 in its
  // INFO comment after the samples, and at 100 is the file without it.
  void verlangsamung_data() {
    // Each row is a factor, the expected exit status and either the file's last bytes or the whole
    // expected error line.
    QTest::addColumn<QString>("wert");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("ende");  // the file's last bytes, or the error line
    // The refused value is put in for %1 in each error row.
    const QByteArray fehler = "mustrolan: --verlangsamung: »%1« ist nicht erlaubt; erlaubt sind ganze Zahlen "
                              "10 … 1000 (so oft langsamer)\n";
    QTest::newRow("9") << "9" << 2 << QByteArray(fehler).replace("%1", "9");
    // "--verlangsamung 10" is 18 characters plus a terminating zero, so 19 (0x13). With the chunk
    // header and one pad byte to an even length, it makes 4 + 4 + 19 + 1 = 28 bytes.
    QTest::newRow("10") << "10" << 0 << QByteArray("ICMT\x13\0\0\0--verlangsamung 10\0\0", 28);
    QTest::newRow("100") << "100" << 0 << QByteArray();
    // 20 characters plus the zero give 21 (0x15); 4 + 4 + 21 + 1 pad byte = 30.
    QTest::newRow("1000") << "1000" << 0 << QByteArray("ICMT\x15\0\0\0--verlangsamung 1000\0\0", 30);
    QTest::newRow("1001") << "1001" << 2 << QByteArray(fehler).replace("%1", "1001");
    QTest::newRow("Text") << "langsam" << 2 << QByteArray(fehler).replace("%1", "langsam");
    QTest::newRow("Komma") << "12,5" << 2 << QByteArray(fehler).replace("%1", "12,5");
  }
  // Writes the aliasing sound to standard output without the option and with it, then compares the
  // two. A refused value must give exactly the expected line and no output. 100 must give the same
  // bytes as no option. Any other accepted value must add the comment after the samples.
  void verlangsamung() {
    QFETCH(QString, wert);
    QFETCH(int, status);
    QFETCH(QByteArray, ende);
    const Arbeitsordner ordner;
    // The run without the option is the reference for size and content.
    const Lauf ohne = starten(ordner.dir.path(), {"--szenario", "aliasing", "--klang", "-"});
    const Lauf l = starten(ordner.dir.path(), {"--szenario", "aliasing", "--klang", "-", "--verlangsamung", wert});
    QCOMPARE(l.status, status);
    if (status) {
      QCOMPARE(l.fehler, ende);
      QVERIFY(l.aus.isEmpty());
      return;
    }
    QVERIFY2(l.fehler.isEmpty(), l.fehler.constData());
    // An empty ende marks the factor 100 row.
    if (ende.isEmpty()) {
      QCOMPARE(l.aus, ohne.aus);
      return;
    }
    QVERIFY(l.aus.endsWith(ende));
    // For 10 this is 12 + 28 = 40 bytes more than the reference.
    QCOMPARE(l.aus.size(), ohne.aus.size() + 12 + ende.size());  // "LIST", its size, "INFO"
    // The LIST size counts "INFO" and the ICMT chunk: 4 + 28 = 32 for 10. It fits in the first
    // byte because it stays below 256, so the other three size bytes are zero.
    QVERIFY(l.aus.mid(ohne.aus.size(), 12) == QByteArray("LIST", 4) + QByteArray(1, char(4 + ende.size())) +
                                                  QByteArray(3, '\0') + "INFO");
  }

  // --help prints every option to standard output, exits with 0 and writes no file.
  void hilfe() {
    const Arbeitsordner ordner;
    const QMap<QString, QByteArray> vorher = inhalt(ordner.dir.path());
    const Lauf l = starten(ordner.dir.path(), {"--help"});
    QCOMPARE(l.status, 0);
    QVERIFY2(l.fehler.isEmpty(), l.fehler.constData());
    for (const char* option : {"--signal", "--f-ein", "--f-sperr", "--t-max", "--phasen", "--schwarz", "--kontrast",
                               "--daten", "--bild", "--format", "--skala", "--nur-diagramme", "--szenario",
                               "--szenarien", "--klang", "--tabelle", "--verlangsamung"})
      QVERIFY2(l.aus.contains(option), option);
    QCOMPARE(inhalt(ordner.dir.path()), vorher);
  }
};

// Makes the test's main function, which creates the application object before running the slots.
QTEST_MAIN(TstKommandozeile)
#include "tst_kommandozeile.moc"
