#pragma once
// The command line in the dump: the real program run with --help,
// --version, --szenarien, a table of faulty calls (one for every error line
// the command line has), the lines it writes when it finds no screen, the
// command line a picture carries in its metadata, and the text outputs
// --daten and --tabelle. Each call with its exit status, standard output and
// standard error; the folder it ran in is <ORDNER>, the program <PROGRAMM>.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <utility>
#include <vector>

#include "tests/ui/textauszug/auszug.h"
#include "tests/ui/textauszug/einstellungen.h"

namespace textauszug {

// The environment of every call: no screen unless a call names one, and a
// fixed locale, so that the dump does not follow the machine it runs on.
inline QProcessEnvironment befehlsumgebung() {
  QProcessEnvironment u = QProcessEnvironment::systemEnvironment();
  for (const char* weg : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "LANGUAGE"})
    u.remove(QString::fromLatin1(weg));
  u.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
  u.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
  return u;
}

// A call as the user would type it: blanks and invisible characters quoted.
inline QString aufrufzeile(const QStringList& argumente) {
  QStringList teile{QStringLiteral("mustrolan")};
  for (const QString& arg : argumente) {
    const QString s = sichtbar(arg, true).chopped(2);  // visible, a final blank too
    teile << (arg.isEmpty() || s != arg || arg.contains(QLatin1Char(' ')) ? QLatin1Char('\'') + s + QLatin1Char('\'')
                                                                           : arg);
  }
  return teile.join(QLatin1Char(' '));
}

struct Befehl {
  Befehl(QString n, QStringList a) : name(std::move(n)), argumente(std::move(a)) {}
  QString name;
  QStringList argumente;
  QProcessEnvironment umgebung = befehlsumgebung();
  QString ausgabedatei;  // standard output goes there where set
};

class Befehlsfolge {
 public:
  Befehlsfolge() {
    // Older files at the places calls name, and folders where files are expected.
    for (const char* datei : {"alt.json", "alt.png"}) {
      QFile f(QDir(ordner_.path()).filePath(QLatin1String(datei)));
      if (!f.open(QIODevice::WriteOnly) || f.write("ALT") != 3) qFatal("Vorlage nicht schreibbar");
    }
    for (const char* o : {"ordner", "ordner.png"}) QDir(ordner_.path()).mkpath(QLatin1String(o));
  }

  void ausfuehren(Auszug& a, const Befehl& b) {
    QProcess p;
    p.setWorkingDirectory(ordner_.path());
    p.setProcessEnvironment(b.umgebung);
    if (!b.ausgabedatei.isEmpty()) p.setStandardOutputFile(b.ausgabedatei);
    p.start(QStringLiteral(MUSTROLAN_BIN), b.argumente);
    const QString k = QStringLiteral("%1 (%2)").arg(aufrufzeile(b.argumente), b.name);
    if (!p.waitForStarted() || !p.waitForFinished(180000) || p.exitStatus() != QProcess::NormalExit) {
      p.kill();
      p.waitForFinished();
      a.eintrag(k, QStringLiteral("(abgestürzt oder hängt)"));
      return;
    }
    a.eintrag(k + ".status", QString::number(p.exitCode()));
    // A byte-order mark stays visible (QString::fromUtf8 would drop it).
    const QByteArray roh = p.readAllStandardOutput();
    const bool bom = roh.startsWith("\xEF\xBB\xBF");
    const QString aus = (bom ? QString(QChar(0xFEFF)) : QString()) + QString::fromUtf8(roh.mid(bom ? 3 : 0));
    const QString fehler = QString::fromUtf8(p.readAllStandardError());
    if (!aus.isEmpty()) a.eintrag(k + ".ausgabe", aus);
    if (!fehler.isEmpty()) a.eintrag(k + ".fehler", fehler);
  }

  QString pfad(const QString& name) const { return QDir(ordner_.path()).filePath(name); }

  // The folder of the moment, however it is spelled, as <ORDNER>; the
  // program's path (--help names it as it was called) as <PROGRAMM>.
  void ordner_verbergen(Auszug& a) const {
    a.ersetzen(QStringLiteral(MUSTROLAN_BIN), QStringLiteral("<PROGRAMM>"));
    a.ersetzen(QDir(ordner_.path()).canonicalPath(), QStringLiteral("<ORDNER>"));
    a.ersetzen(ordner_.path(), QStringLiteral("<ORDNER>"));
  }

 private:
  QTemporaryDir ordner_;
};

// Every faulty call: one for each line the command line can refuse with.
inline std::vector<std::pair<const char*, QStringList>> fehlerhafte_aufrufe() {
  return {
      {"unbekannte Option", {"--foo", "--daten", "alt.json"}},
      {"unbekannte Option mit Wert", {"--foo=3", "--daten", "alt.json"}},
      {"unbekannte kurze Option", {"-x", "--daten", "alt.json"}},
      {"unbekannte kurze Option in einer Gruppe", {"-hx"}},
      {"Argument ohne Option", {"--daten", "alt.json", "extra"}},
      {"nur ein Dateiname, Fenster", {"neu.json"}},
      {"Option nach --", {"--", "--daten", "alt.json"}},
      {"Schalter mit Wert", {"--schwarz=ja", "--daten", "alt.json"}},
      {"Kontrast mit Wert", {"--kontrast=ja", "--daten", "alt.json"}},
      {"szenarien mit Wert", {"--szenarien=alle"}},
      {"Wert fehlt am Ende", {"--daten", "alt.json", "--f-ein"}},
      {"Wert fehlt vor einer Option", {"--f-ein", "--daten", "alt.json"}},
      {"Dateiname fehlt vor einer Option", {"--tabelle", "--daten", "alt.json"}},
      {"Option doppelt", {"--f-ein", "5", "--f-ein", "10", "--daten", "alt.json"}},
      {"Schalter doppelt", {"--schwarz", "--schwarz", "--daten", "alt.json"}},
      {"signal", {"--signal", "sinus", "--daten", "alt.json"}},
      {"signal leer", {"--signal", "", "--daten", "alt.json"}},
      {"f-ein", {"--f-ein", "7", "--daten", "alt.json"}},
      {"f-ein, Fenster", {"--f-ein", "7"}},
      {"f-sperr", {"--f-sperr", "2.0", "--daten", "alt.json"}},
      {"t-max", {"--t-max", "30", "--daten", "alt.json"}},
      {"phasen 180", {"--phasen", "1,2,180", "--daten", "alt.json"}},
      {"phasen elf Werte", {"--phasen", "1,2,3,4,5,6,7,8,9,10,11", "--daten", "alt.json"}},
      {"phasen leer", {"--phasen=", "--daten", "alt.json"}},
      {"Zeilenumbruch im Wert", {"--signal", "eine\nzwei", "--daten", "alt.json"}},
      {"Steuerzeichen im Wert", {"--f-ein", "10\r\t\x01", "--daten", "alt.json"}},
      {"szenario unbekannt", {"--szenario", "gibtsnicht", "--daten", "alt.json"}},
      {"szenario leer", {"--szenario", ""}},
      {"skala ohne bild", {"--skala", "2", "--daten", "alt.json"}},
      {"skala zu klein", {"--skala", "0.49", "--bild", "neu.png"}},
      {"skala am Ende", {"--bild", "neu.png", "--skala"}},
      {"format ohne bild", {"--format", "png", "--daten", "alt.json"}},
      {"format unbekannt", {"--format", "gif", "--bild", "/dev/stdout"}},
      {"format widerspricht der Endung", {"--format", "png", "--bild", "neu.svg"}},
      {"nur-diagramme ohne bild", {"--nur-diagramme", "--daten", "alt.json"}},
      {"bild ohne erlaubte Endung", {"--bild", "neu.jpg"}},
      {"bild auf - ohne format", {"--bild", "-"}},
      {"daten ohne Dateiname", {"--daten", ""}},
      {"daten mit Strich vorn", {"--daten", "-neu.json"}},
      {"daten ist ein Ordner", {"--daten", "ordner"}},
      {"bild ist ein Ordner", {"--bild", "ordner.png"}},
      {"klang in fehlendem Ordner", {"--klang", "fehlt/neu.wav"}},
      {"tabelle unter einer Datei", {"--tabelle", "alt.json/neu.csv"}},
      {"zwei Ausgaben, ein Ziel", {"--daten", "neu.png", "--bild", "./neu.png"}},
      {"daten auf ein volles Gerät", {"--daten", "/dev/full"}},
  };
}

inline Auszug befehlszeile_auszug(const QString& sprache) {
  Auszug a(QStringLiteral("Textauszug: die Befehlszeile"), sprache);
  Befehlsfolge folge;
  folge.ordner_verbergen(a);

  a.abschnitt(QStringLiteral("Auskunft"));
  for (const QStringList& arg : {QStringList{"--help"}, QStringList{"-h"}, QStringList{"--version"},
                                 QStringList{"-v"}, QStringList{"--szenarien"}})
    folge.ausfuehren(a, {QStringLiteral("Auskunft"), arg});

  a.abschnitt(QStringLiteral("Fehlerhafte Aufrufe"));
  for (const auto& [name, arg] : fehlerhafte_aufrufe()) folge.ausfuehren(a, {QString::fromUtf8(name), arg});
  Befehl voll{QStringLiteral("Standardausgabe auf ein volles Gerät"), {"--daten", "-"}};
  voll.ausgabedatei = QStringLiteral("/dev/full");
  folge.ausfuehren(a, voll);

  a.abschnitt(QStringLiteral("Ohne Bildschirm"));
  folge.ausfuehren(a, {QStringLiteral("weder DISPLAY noch WAYLAND_DISPLAY"), {}});
  folge.ausfuehren(a, {QStringLiteral("Einstellung, weder DISPLAY noch WAYLAND_DISPLAY"), {"--f-ein", "10"}});
  Befehl plattform{QStringLiteral("Plattform, die es nicht gibt"), {}};
  plattform.umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("gibtsnicht"));
  folge.ausfuehren(a, plattform);

  // What a picture says of itself: the program and the command line that
  // draws it again (the PNG's text chunks, the SVG's title and description).
  a.abschnitt(QStringLiteral("Metadaten der Bilder"));
  folge.ausfuehren(a, {QStringLiteral("PNG"),
                       {"--signal", "rechteck", "--f-ein", "80", "--f-sperr", "1.5", "--t-max", "120", "--phasen",
                        "10,20", "--schwarz", "--kontrast", "--nur-diagramme", "--skala", "1.5", "--bild", "mein bild.png"}});
  const QImage png(folge.pfad(QStringLiteral("mein bild.png")));
  for (const QString& schluessel : png.textKeys())
    a.eintrag(QStringLiteral("mein bild.png: Text %1").arg(schluessel), png.text(schluessel));
  folge.ausfuehren(a, {QStringLiteral("SVG"), {"--signal", "dreieck", "--bild", "neu.svg"}});
  QFile svg(folge.pfad(QStringLiteral("neu.svg")));
  const QString xml = svg.open(QIODevice::ReadOnly) ? QString::fromUtf8(svg.readAll()) : QString();
  for (const char* element : {"title", "desc"}) {
    const QRegularExpression re(QStringLiteral("<%1>(.*?)</%1>").arg(QLatin1String(element)),
                                QRegularExpression::DotMatchesEverythingOption);
    a.eintrag(QStringLiteral("neu.svg: <%1>").arg(QLatin1String(element)), re.match(xml).captured(1));
  }

  a.abschnitt(QStringLiteral("Daten und Wertetabelle"));
  const std::vector<QStringList> einstellungen{
      {},
      {"--signal", "eine", "--f-ein", "60", "--f-sperr", "50.5", "--t-max", "5", "--phasen", "30"},
      {"--signal", "dreieck", "--f-ein", "20", "--f-sperr", "14.5", "--t-max", "10", "--phasen", "0,10,20"}};
  for (const QStringList& e : einstellungen) {
    folge.ausfuehren(a, {QStringLiteral("Daten"), e + QStringList{"--daten", "-"}});
    folge.ausfuehren(a, {QStringLiteral("Tabelle"), e + QStringList{"--tabelle", "-"}});
  }
  return a;
}

}  // namespace textauszug
