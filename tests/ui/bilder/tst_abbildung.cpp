// Figures for documents: PNG, PDF and SVG from the command line and from the
// window (Ctrl+S, Ctrl+C), the command line they carry, and how close the
// vector figures come to the window's pixels.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDirIterator>
#include <QFileDialog>
#include <QHash>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QScopeGuard>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <functional>
#include <memory>

#include "signal/einstellungen.h"
#include "signal/farbschema.h"
#include "signal/komponenten.h"
#include "tests/ui/fenster_oeffnen.h"
#include "tests/ui/normaler_benutzer.h"
#include "tests/ui/ordnerinhalt.h"
#include "tests/ui/tab_reihe.h"
#include "ui/bilder/abbildung.h"
#include "ui/bilder/befehlszeile.h"
#include "ui/bilder/bild_speichern_unter.h"
#include "ui/bilder/bildschirm_speichern.h"
#include "ui/dialoge.h"
#include "ui/fenster/stil.h"
#include "ui/fenster/bedienfeld.h"
#include "ui/fenster/hauptfenster.h"
#include "ui/zugang/diagrammflaeche.h"
#include "ui/zugang/zugang.h"

namespace {

constexpr int FRIST_MS = 180000;  // only against a hang

// Runs a command line in a POSIX shell in the folder, the program's name
// standing for the program under test. Returns the exit status, -1 on a
// crash or hang; stderr goes to fehler.
int ausfuehren(const QString& ordner, const QString& befehl, QByteArray* fehler = nullptr) {
  QProcess p;
  p.setWorkingDirectory(ordner);
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  p.setProcessEnvironment(umgebung);
  p.start(QStringLiteral("/bin/sh"),
          {QStringLiteral("-c"), QStringLiteral("mustrolan() { '%1' \"$@\"; }; %2")
                                     .arg(QStringLiteral(MUSTROLAN_BIN), befehl)});
  if (!p.waitForStarted() || !p.waitForFinished(FRIST_MS) || p.exitStatus() != QProcess::NormalExit) {
    p.kill();
    p.waitForFinished();
    return -1;
  }
  if (fehler) *fehler = p.readAllStandardError();
  return p.exitCode();
}

// Runs an external tool, in the environment given or the test's own; its
// standard output, or a null array on failure.
QByteArray werkzeug(const QString& programm, const QStringList& argumente,
                    const QProcessEnvironment& umgebung = QProcessEnvironment::systemEnvironment()) {
  QProcess p;
  p.setProcessEnvironment(umgebung);
  p.start(programm, argumente);
  if (!p.waitForStarted() || !p.waitForFinished(FRIST_MS) || p.exitStatus() != QProcess::NormalExit ||
      p.exitCode() != 0)
    return {};
  const QByteArray aus = p.readAllStandardOutput();
  return aus.isNull() ? QByteArray("") : aus;
}

QByteArray lesen(const QString& datei) {
  QFile f(datei);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The PDF rendered at 96 dpi, as the window shows it, without smoothing
// unless asked for.
QImage pdf_raster(const QString& pdf, const QString& ordner, bool geglaettet = false) {
  const QString stamm = ordner + QStringLiteral("/raster");
  const char* glatt = geglaettet ? "yes" : "no";
  if (werkzeug(QStringLiteral("pdftoppm"), {"-r", "96", "-aa", glatt, "-aaVector", glatt, "-png",
                                             "-singlefile", pdf, stamm})
          .isNull())
    return {};
  return QImage(stamm + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// The rows where a line of dark text begins inside a rectangle of a picture:
// a row with dark pixels below one without.
QList<int> zeilenanfaenge(const QImage& b, const QRect& r) {
  QList<int> anfaenge;
  bool vorher = false;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    bool dunkel = false;
    for (int x = r.left(); x <= r.right() && !dunkel; ++x)
      dunkel = qRed(b.pixel(x, y)) + qGreen(b.pixel(x, y)) + qBlue(b.pixel(x, y)) < 200;
    if (dunkel && !vorher) anfaenge << y;
    vorher = dunkel;
  }
  return anfaenge;
}

QImage svg_raster(const QString& svg, QSize groesse) {
  QSvgRenderer r(svg);
  if (!r.isValid()) return {};
  QImage bild(groesse, QImage::Format_RGB32);
  bild.fill(Qt::magenta);  // whatever the SVG leaves out shows
  QPainter p(&bild);
  r.render(&p);
  return bild;
}

// The SVG rendered by rsvg-convert, at 96 dpi, as on a machine whose only
// fonts are those in schriftordner: a fontconfig file of its own names that
// folder alone. What the SVG leaves out shows in magenta.
QImage rsvg_raster(const QString& svg, const QString& schriftordner) {
  QTemporaryDir ordner;
  const QString konfiguration = ordner.filePath(QStringLiteral("fonts.conf"));
  {
    QFile f(konfiguration);
    if (!f.open(QIODevice::WriteOnly)) return {};
    f.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                           "<fontconfig><dir>%1</dir><cachedir>%2</cachedir></fontconfig>\n")
                .arg(schriftordner, ordner.filePath(QStringLiteral("cache")))
                .toUtf8());
  }
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  umgebung.insert(QStringLiteral("FONTCONFIG_FILE"), konfiguration);
  umgebung.remove(QStringLiteral("FONTCONFIG_PATH"));
  const QString png = ordner.filePath(QStringLiteral("rsvg.png"));
  if (werkzeug(QStringLiteral("rsvg-convert"), {"-b", "#ff00ff", "-o", png, svg}, umgebung).isNull()) return {};
  return QImage(png).convertToFormat(QImage::Format_RGB32);
}

// Whether a pixel of nearly the same colour (each channel within 64) lies in
// b at (x, y) or one pixel away.
bool gefunden(QRgb p, const QImage& b, int x, int y) {
  for (int v = y - 1; v <= y + 1; ++v)
    for (int u = x - 1; u <= x + 1; ++u) {
      if (u < 0 || v < 0 || u >= b.width() || v >= b.height()) continue;
      const QRgb q = b.pixel(u, v);
      if (std::abs(qRed(p) - qRed(q)) <= 64 && std::abs(qGreen(p) - qGreen(q)) <= 64 &&
          std::abs(qBlue(p) - qBlue(q)) <= 64)
        return true;
    }
  return false;
}

// How a rendered figure b compares with the window's picture a. Lines half
// a pixel apart and smoothed edges count as found; texts, which vector
// figures write in a scalable face, differ in their glyphs.
struct Vergleich {
  // Share of the pixels not found in the other picture, a in b or b in a,
  // whichever is larger, in the plots and in the control column: catches a
  // wrong scheme, layout or fill.
  double fern_diagramme = 1, fern_steuerung = 0;
  // Of every colour that covers at least 100 pixels of a's plots, the text
  // colour aside, the smallest share of its pixels found in b: catches a
  // missing, moved or recoloured curve, line or band, however thin. (The
  // controls are the style's business: their smoothed texts and gradients
  // come out differently on another device.)
  double farbtreue = 0;
  // Of a's pixels in the text colour (texts, axes, frames), in the whole
  // picture, the share found in b: drops where texts come in other glyphs or
  // at other places.
  double schrifttreue = 0;
};

Vergleich vergleichen(const QImage& a, const QImage& b_ganz, QRgb schriftfarbe) {
  Vergleich e;
  if (a.isNull() || b_ganz.width() < a.width() || b_ganz.height() < a.height()) return e;
  const QImage b = b_ganz.copy(a.rect());
  QHash<QRgb, std::pair<qint64, qint64>> farben;  // colour: pixels, found
  qint64 fern[2][2] = {};                         // [control column][a in b, b in a]
  qint64 schrift[2] = {};                         // pixels in the text colour, found
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const bool da = gefunden(p, b, x, y);
      const bool diagramm = DIAGRAMMBEREICH.contains(x, y);
      if (diagramm) {
        auto& [alle, treffer] = farben[p];
        ++alle;
        treffer += da;
      }
      if ((p & 0xffffffu) == (schriftfarbe & 0xffffffu)) {
        ++schrift[0];
        schrift[1] += da;
      }
      fern[!diagramm][0] += !da;
      fern[!diagramm][1] += !gefunden(b.pixel(x, y), a, x, y);
    }
  const QRect d = DIAGRAMMBEREICH & a.rect();
  const double n_diagramme = double(d.width()) * d.height();
  const double n_steuerung = double(a.width()) * a.height() - n_diagramme;
  e.fern_diagramme = double(std::max(fern[0][0], fern[0][1])) / n_diagramme;
  e.fern_steuerung = n_steuerung > 0 ? double(std::max(fern[1][0], fern[1][1])) / n_steuerung : 0;
  e.schrifttreue = schrift[0] ? double(schrift[1]) / double(schrift[0]) : 1;
  e.farbtreue = 1;
  for (auto it = farben.cbegin(); it != farben.cend(); ++it)
    if (qRgb(qRed(it.key()), qGreen(it.key()), qBlue(it.key())) != (schriftfarbe | 0xff000000u) &&
        it->first >= 100)
      e.farbtreue = std::min(e.farbtreue, double(it->second) / double(it->first));
  return e;
}

// "Close": at most 2.5 % of the plots' pixels and 10 % of the control
// column's apart (their texts are a larger share of it), and every colour of
// the plots at least 97 % in its place.
bool nah(const Vergleich& v) {
  return v.fern_diagramme <= 0.025 && v.fern_steuerung <= 0.10 && v.farbtreue >= 0.97;
}

class FalscheDialoge : public Dialoge {
 public:
  QStringList warnungen;
  bool frage(const QString&) override { return false; }
  void warnung(const QString& text) override { warnungen << text; }
  void meldung(const QString&) override {}
};

// Calls f once a modal dialog of type T is open (looking for about five
// seconds).
template <typename T>
void sobald_offen(std::function<void(T*)> f) {
  auto* uhr = new QTimer;
  uhr->setInterval(20);
  QObject::connect(uhr, &QTimer::timeout, [uhr, f, rest = 250]() mutable {
    auto* d = qobject_cast<T*>(QApplication::activeModalWidget());
    if (d || --rest == 0) {
      uhr->stop();
      uhr->deleteLater();
    }
    if (d) f(d);
  });
  uhr->start();
}

// Types a file name into the dialog's name field, as a user does.
void tippen(QFileDialog* d, const QString& name) {
  auto* feld = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  QVERIFY(feld);
  feld->setText(name);
}

}  // namespace

class TstAbbildung : public QObject {
  Q_OBJECT

  QTemporaryDir dir;
  QString pfad(const QString& name) const { return dir.filePath(name); }

  Zustand z;
  Zufallsgenerator zufall{7};
  std::unique_ptr<Hauptfenster> f;

 private slots:
  void initTestCase() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(dir.isValid());
  }
  void init() {
    QVERIFY(fenster_oeffnen(f, z, zufall));
  }
  void cleanup() { f.reset(); }

  // The line written for a state, spelled out option by option.
  void befehlszeile_schreibt_die_einstellungen_data() {
    QTest::addColumn<int>("art");
    QTest::addColumn<int>("fein");    // SB_fein position
    QTest::addColumn<int>("sperr");   // SB_fsperr position
    QTest::addColumn<int>("tmax");    // CB_tmax index
    QTest::addColumn<QList<int>>("grad");
    QTest::addColumn<bool>("schwarz");
    QTest::addColumn<bool>("kontrast");
    QTest::addColumn<bool>("nur");
    QTest::addColumn<double>("skala");
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("Start") << 0 << 1 << 50 << 3 << QList<int>{} << false << false << false << 1.0 << "/tmp/a/bild.png"
                           << "mustrolan --signal eine --f-ein 5 --f-sperr 50.5 --t-max 40 --phasen 0 --bild bild.png";
    QTest::newRow("alles anders")
        << 1 << 16 << 1 << 7 << QList<int>{10, 20} << true << false << true << 1.5 << "abb.pdf"
        << "mustrolan --signal rechteck --f-ein 80 --f-sperr 1.5 --t-max 120 --phasen 10,20 --schwarz "
           "--nur-diagramme --skala 1.5 --bild abb.pdf";
    QTest::newRow("zehn Phasen, Nullen innen")
        << 2 << 10 << 80 << 0 << QList<int>{179, 0, 1, 2, 3, 4, 5, 6, 7, 8} << false << false << false << 2.0
        << "x.svg"
        << "mustrolan --signal dreieck --f-ein 50 --f-sperr 80.5 --t-max 5 --phasen 179,0,1,2,3,4,5,6,7,8 "
           "--skala 2 --bild x.svg";
    QTest::newRow("Leerzeichen und Apostroph")
        << 0 << 1 << 50 << 3 << QList<int>{} << false << false << false << 1.25 << "/tmp/Tom's Bild 1.png"
        << "mustrolan --signal eine --f-ein 5 --f-sperr 50.5 --t-max 40 --phasen 0 --skala 1.25 --bild 'Tom'\\''s Bild 1.png'";
    QTest::newRow("Name wie eine Option")
        << 0 << 1 << 50 << 3 << QList<int>{} << false << false << false << 1.0 << "/tmp/-x.png"
        << "mustrolan --signal eine --f-ein 5 --f-sperr 50.5 --t-max 40 --phasen 0 --bild ./-x.png";
    QTest::newRow("hoher Kontrast")
        << 0 << 1 << 50 << 3 << QList<int>{} << true << true << false << 1.0 << "k.png"
        << "mustrolan --signal eine --f-ein 5 --f-sperr 50.5 --t-max 40 --phasen 0 --schwarz --kontrast "
           "--bild k.png";
  }
  void befehlszeile_schreibt_die_einstellungen() {
    QFETCH(int, art);
    QFETCH(int, fein);
    QFETCH(int, sperr);
    QFETCH(int, tmax);
    QFETCH(QList<int>, grad);
    QFETCH(bool, schwarz);
    QFETCH(bool, kontrast);
    QFETCH(bool, nur);
    QFETCH(double, skala);
    QFETCH(QString, datei);
    QFETCH(QString, erwartet);
    Zustand s;
    signalart_setzen(s, static_cast<Signalart>(art));
    f_ein_setzen(s, fein);
    f_sperr_setzen(s, sperr);
    t_max_setzen(s, tmax);
    for (int j = 0; j < grad.size(); ++j) s.phi[j + 1] = phase_aus_grad(grad[j]);
    if (schwarz) farbschema_setzen(s, false);
    QCOMPARE(befehlszeile(s, kontrast, nur, skala, datei), erwartet);
  }

  // Running the command line a PNG carries gives that PNG again, byte for byte.
  void png_metadaten_zeichnen_das_bild_wieder() {
    QTemporaryDir ordner;
    QCOMPARE(ausfuehren(ordner.path(), QStringLiteral("mustrolan --signal dreieck --f-ein 45 --f-sperr 30.5 "
                                                      "--t-max 20 --phasen 5,170,33 --schwarz --bild 'erst mal.png'")),
             0);
    const QString erst = ordner.filePath(QStringLiteral("erst mal.png"));
    const QByteArray vorlage = lesen(erst);
    const QImage bild(erst);
    QVERIFY(!bild.isNull());
    const QString befehl = bild.text(QLatin1String(PNG_SCHLUESSEL_BEFEHL));
    QVERIFY2(befehl.startsWith(QLatin1String("mustrolan ")), qPrintable(befehl));
    QVERIFY(QFile::remove(erst));
    QCOMPARE(ausfuehren(ordner.path(), befehl), 0);
    QCOMPARE(lesen(erst), vorlage);
  }

  // A figure saved from the window, after random phases and other settings,
  // is drawn again by the command line it carries.
  void fenster_png_metadaten_zeichnen_das_bild_wieder_data() {
    QTest::addColumn<bool>("nur");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QSize>("groesse");
    QTest::addColumn<bool>("kontrast");  // Ctrl+Shift+K pressed
    QTest::newRow("nur Diagramme") << true << 1.0 << QSize(780, 706) << false;
    QTest::newRow("ganzes Fenster") << false << 1.0 << QSize(1016, 706) << false;
    QTest::newRow("nur Diagramme, Zoom 1.5") << true << 1.5 << QSize(1170, 1059) << false;
    QTest::newRow("ganzes Fenster, Zoom 1.25") << false << 1.25 << QSize(1270, 883) << false;
    QTest::newRow("hoher Kontrast") << true << 1.0 << QSize(780, 706) << true;
    QTest::newRow("hoher Kontrast, Zoom 1.5") << false << 1.5 << QSize(1524, 1059) << true;
  }
  void fenster_png_metadaten_zeichnen_das_bild_wieder() {
    QFETCH(bool, nur);
    QFETCH(double, zoom);
    QFETCH(QSize, groesse);
    QFETCH(bool, kontrast);
    f->zoom_setzen(zoom);
    if (kontrast) QTest::keyClick(f.get(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f->hoher_kontrast(), kontrast);
    f->bedienfeld().RG_ein_eintrag(1)->click();
    f->bedienfeld().B_phi()->click();
    f->bedienfeld().SB_fsperr()->setValue(12);
    f->invertieren_click();
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("fenster.png"));
    QString grund;
    QVERIFY2(abbildung_speichern(f->bildquelle(), Abbildung{nur}, datei, grund), qPrintable(grund));
    const QImage vorlage(datei);
    const QString befehl = vorlage.text(QLatin1String(PNG_SCHLUESSEL_BEFEHL));
    QVERIFY(befehl.contains(QLatin1String("--phasen ")));
    QCOMPARE(befehl.contains(QLatin1String(" --kontrast ")), kontrast);
    QVERIFY(QFile::remove(datei));
    QCOMPARE(ausfuehren(ordner.path(), befehl), 0);
    QCOMPARE(vorlage.size(), groesse);
    const QImage neu(datei);
    QCOMPARE(neu.size(), groesse);
    // The plots exactly; the controls may differ in focus and hover.
    const QRect diagramme(0, 0, 780 * zoom, 706 * zoom);
    QCOMPARE(neu.convertToFormat(QImage::Format_RGB32).copy(diagramme),
             vorlage.convertToFormat(QImage::Format_RGB32).copy(diagramme));
  }

  // PDF and SVG open, carry the texts as text and the command line, and look
  // like the PNG of the same settings.
  void vektorbilder_data() {
    QTest::addColumn<QString>("endung");
    QTest::addColumn<QString>("optionen");
    QTest::addColumn<QString>("befehl");  // what the figure must carry, the extension left out
    for (const char* endung : {"pdf", "svg"}) {
      const QString e = QLatin1String(endung);
      QTest::addRow("%s weiß", endung)
          << e << QStringLiteral("--signal rechteck --f-ein 40 --f-sperr 25.5")
          << QStringLiteral("mustrolan --signal rechteck --f-ein 40 --f-sperr 25.5 --t-max 40 --phasen 0 --bild v.");
      QTest::addRow("%s schwarz, nur Diagramme", endung)
          << e << QStringLiteral("--signal dreieck --f-ein 80 --t-max 10 --phasen 10,90 --schwarz --nur-diagramme")
          << QStringLiteral("mustrolan --signal dreieck --f-ein 80 --f-sperr 50.5 --t-max 10 --phasen 10,90 "
                            "--schwarz --nur-diagramme --bild v.");
    }
  }
  void vektorbilder() {
    QFETCH(QString, endung);
    QFETCH(QString, optionen);
    QFETCH(QString, befehl);
    QTemporaryDir ordner;
    QByteArray fehler;
    QCOMPARE(ausfuehren(ordner.path(), QStringLiteral("mustrolan %1 --bild v.png && mustrolan %1 --bild v.%2")
                                           .arg(optionen, endung), &fehler),
             0);
    QVERIFY2(fehler.isEmpty(), fehler.constData());
    const QImage png = QImage(ordner.filePath(QStringLiteral("v.png"))).convertToFormat(QImage::Format_RGB32);
    const QString vektor = ordner.filePath(QStringLiteral("v.") + endung);

    QStringList texte{"u zeitkontinuierlich (t)", "u zeitdiskret [k]", "U rekonstruiert ( f )",
                      "Linienspektrum im Durchlassbereich", "f / f s", "-0.50"};
    if (!optionen.contains(QLatin1String("--nur-diagramme")))
      texte << "Programm beenden" << "Zufällige Phasenwinkel";
    QString text, getragen;
    QImage raster;
    if (endung == QLatin1String("pdf")) {
      QVERIFY(lesen(vektor).startsWith("%PDF-"));
      text = QString::fromUtf8(werkzeug(QStringLiteral("pdftotext"), {"-raw", vektor, "-"}));
      const QString info = QString::fromUtf8(werkzeug(QStringLiteral("pdfinfo"), {vektor}));
      getragen = info.section(QLatin1Char('\n'), 0, 0).section(QLatin1Char(':'), 1).trimmed();
      raster = pdf_raster(vektor, ordner.path());
      // Every font is embedded: pdffonts says "yes" in its column "emb".
      const QStringList schriften = QString::fromUtf8(werkzeug(QStringLiteral("pdffonts"), {vektor}))
                                        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
      // A heading, a rule, then the fonts.
      QVERIFY2(schriften.size() > 2, qPrintable(schriften.join(QLatin1Char('\n'))));
      const qsizetype emb = schriften.first().indexOf(QLatin1String("emb"));
      QVERIFY(emb > 0);
      for (const QString& zeile : schriften.mid(2))
        QVERIFY2(zeile.mid(emb, 3) == QLatin1String("yes"), qPrintable(zeile));
    } else {
      const QByteArray daten = lesen(vektor);
      QVERIFY(daten.contains("<svg"));
      // The texts are those of the <text> elements, each of them invisible:
      // the glyphs show as outlines.
      QXmlStreamReader xml(daten);
      QStringList sichtbar;
      while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("desc")) {
          getragen = xml.readElementText();
        } else if (xml.name() == QLatin1String("text")) {
          const QXmlStreamAttributes a = xml.attributes();
          const bool unsichtbar = a.value(QLatin1String("fill")) == QLatin1String("none") ||
                                  (a.hasAttribute(QLatin1String("fill-opacity")) &&
                                   a.value(QLatin1String("fill-opacity")).toDouble() == 0);
          const QString t = xml.readElementText();
          if (!unsichtbar) sichtbar << t;
          text += t + QLatin1Char('\n');
        }
      }
      QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
      QVERIFY2(sichtbar.isEmpty(), qPrintable(sichtbar.join(QLatin1String(" | "))));
      raster = svg_raster(vektor, png.size());
    }
    QCOMPARE(getragen, befehl + endung);
    QVERIFY(!raster.isNull());
    QVERIFY(raster.width() >= png.width() && raster.height() >= png.height());
    const QRgb schrift = optionen.contains(QLatin1String("--schwarz")) ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    const Vergleich v = vergleichen(png, raster, schrift);
    qInfo("%s: fern %.2f %% (Diagramme), %.2f %% (Bedienelemente), Farbtreue %.3f",
          qPrintable(QFileInfo(vektor).fileName()), 100 * v.fern_diagramme, 100 * v.fern_steuerung, v.farbtreue);
    QVERIFY(nah(v));
    for (const QString& t : texte) {
      // The words as they are; runs of blanks may shrink.
      const QString muster = QRegularExpression::escape(t).replace(QLatin1String("\\ "), QLatin1String("\\s+"));
      QVERIFY2(text.contains(QRegularExpression(muster)), qPrintable(t));
    }
    // The explanation box (Memo1, designed at 783, 243, 230 × 220) is set as
    // the window sets it: the same lines, starting on the same rows (a row's
    // difference where the faces' glyphs differ in height).
    if (!optionen.contains(QLatin1String("--nur-diagramme"))) {
      const QRect memo(790, 250, 218, 210);
      const QList<int> fenster = zeilenanfaenge(png, memo), bild = zeilenanfaenge(raster, memo);
      QString beide;
      for (int y : fenster) beide += QString::number(y) + QLatin1Char(' ');
      beide += QLatin1String("| ");
      for (int y : bild) beide += QString::number(y) + QLatin1Char(' ');
      QVERIFY2(fenster.size() >= 8 && fenster.size() == bild.size(), qPrintable(beide));
      for (qsizetype i = 0; i < fenster.size(); ++i) QVERIFY2(std::abs(fenster[i] - bild[i]) <= 1, qPrintable(beide));
    }

  }

  // An SVG looks alike wherever it is shown. Rendered by rsvg-convert on a
  // machine with the DejaVu fonts only, it comes as close to the PNG as the
  // PDF does, and rendered PDF and SVG nearly coincide, their texts included
  // (a text left to the viewer's fonts moves and changes its glyphs); with
  // other fonts (Liberation only) not one pixel differs.
  void svg_ohne_die_schriften_des_programms_data() {
    QTest::addColumn<QString>("optionen");
    QTest::newRow("ganzes Fenster") << QStringLiteral("--signal rechteck --f-ein 40 --f-sperr 25.5 --phasen 0,30");
    QTest::newRow("nur Diagramme, schwarz")
        << QStringLiteral("--signal dreieck --f-ein 80 --t-max 10 --phasen 10,90 --schwarz --nur-diagramme");
    QTest::newRow("ganzes Fenster, Skala 2") << QStringLiteral("--f-ein 35 --t-max 20 --skala 2");
  }
  void svg_ohne_die_schriften_des_programms() {
    QFETCH(QString, optionen);
    QTemporaryDir ordner;
    QCOMPARE(ausfuehren(ordner.path(), QStringLiteral("mustrolan %1 --bild v.png && mustrolan %1 --bild v.pdf && "
                                                      "mustrolan %1 --bild v.svg")
                                           .arg(optionen)),
             0);
    const QImage png = QImage(ordner.filePath(QStringLiteral("v.png"))).convertToFormat(QImage::Format_RGB32);
    // Both smoothed, as rsvg-convert always renders.
    const QImage pdf = pdf_raster(ordner.filePath(QStringLiteral("v.pdf")), ordner.path(), true);
    const QString svg = ordner.filePath(QStringLiteral("v.svg"));
    const QImage dejavu = rsvg_raster(svg, QStringLiteral("/usr/share/fonts/truetype/dejavu"));
    const QImage liberation = rsvg_raster(svg, QStringLiteral("/usr/share/fonts/truetype/liberation2"));
    QVERIFY(!png.isNull() && !pdf.isNull() && !dejavu.isNull() && !liberation.isNull());
    const QRgb schrift = optionen.contains(QLatin1String("--schwarz")) ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    const Vergleich p = vergleichen(png, pdf, schrift);
    const Vergleich s = vergleichen(png, dejavu, schrift);
    const Vergleich u = vergleichen(pdf.copy(png.rect()), dejavu, schrift);
    qInfo("gegen PNG: fern %.2f / %.2f %% (Diagramme), %.2f / %.2f %% (Bedienelemente), Farbtreue %.3f / %.3f, "
          "Schrifttreue %.3f / %.3f (PDF / SVG); SVG gegen PDF: fern %.3f %%, %.2f %%",
          100 * p.fern_diagramme, 100 * s.fern_diagramme, 100 * p.fern_steuerung, 100 * s.fern_steuerung,
          p.farbtreue, s.farbtreue, p.schrifttreue, s.schrifttreue, 100 * u.fern_diagramme, 100 * u.fern_steuerung);
    QVERIFY(nah(s));
    // The margins allow for the two renderers' smoothing.
    QVERIFY(s.fern_diagramme <= p.fern_diagramme + 0.005);
    QVERIFY(s.fern_steuerung <= p.fern_steuerung + 0.02);
    QVERIFY(s.farbtreue >= p.farbtreue - 0.005);
    QVERIFY(s.schrifttreue >= p.schrifttreue - 0.02);
    // The same shapes in the same places: a thousandth of the plots and a
    // fiftieth of the control column (where the SVG cannot clip) apart.
    QVERIFY(u.fern_diagramme <= 0.001);
    QVERIFY(u.fern_steuerung <= 0.02);
    QCOMPARE(dejavu, liberation);
  }

  // The measure of closeness tells a picture from one of other settings and
  // from one that lacks a thin part.
  void nah_erkennt_abweichungen() {
    QTemporaryDir ordner;
    QCOMPARE(ausfuehren(ordner.path(), QStringLiteral("mustrolan --phasen 0 --bild a.png && "
                                                      "mustrolan --phasen 30 --bild b.png")),
             0);
    const QImage a = QImage(ordner.filePath(QStringLiteral("a.png"))).convertToFormat(QImage::Format_RGB32);
    const QImage b = QImage(ordner.filePath(QStringLiteral("b.png"))).convertToFormat(QImage::Format_RGB32);
    const QRgb schwarz = qRgb(0, 0, 0);
    QVERIFY(nah(vergleichen(a, a, schwarz)));
    QVERIFY(!nah(vergleichen(a, b, schwarz)));
    // The input curve, a thin line in its own colour, painted over.
    QImage ohne = a;
    for (int y = 0; y < ohne.height(); ++y)
      for (int x = 0; x < ohne.width(); ++x)
        if (ohne.pixel(x, y) == qRgb(199, 91, 255) && x < 780) ohne.setPixel(x, y, qRgb(255, 255, 255));
    const Vergleich v = vergleichen(a, ohne, schwarz);
    QVERIFY(v.fern_diagramme < 0.025);
    QVERIFY(!nah(v));
  }

  void nur_diagramme_ist_der_linke_teil() {
    QTemporaryDir ordner;
    QCOMPARE(ausfuehren(ordner.path(), QStringLiteral("mustrolan --f-ein 20 --bild g.png && "
                                                      "mustrolan --f-ein 20 --nur-diagramme --bild n.bmp")),
             0);
    const QImage ganz = QImage(ordner.filePath(QStringLiteral("g.png"))).convertToFormat(QImage::Format_RGB32);
    const QImage nur = QImage(ordner.filePath(QStringLiteral("n.bmp"))).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(nur.size(), QSize(780, 706));
    QCOMPARE(nur, ganz.copy(0, 0, 780, 706));
  }

  // No figure shows the mark of the keyboard focus, wherever Tab has put it:
  // PNG (the command line's and Ctrl+S's), SVG, the clipboard's picture and
  // the BMP capture's picture of the window look as when no control has the
  // focus. The window itself keeps showing the mark.
  void keine_fokusmarke_in_abbildungen_data() {
    QTest::addColumn<int>("stelle");
    for (int i = 0; i < TAB_STOPPS; ++i) QTest::newRow(TAB_REIHE[i]) << i;
  }
  void keine_fokusmarke_in_abbildungen() {
    QFETCH(int, stelle);
    // The program's own style, which marks a focused scroll bar too.
    QApplication::setStyle(new Programmstil);
    const auto zurueck = qScopeGuard([] { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); });
    QWidget* ziel = tab_ziel(*f, stelle);
    QWidget* davor = tab_ziel(*f, stelle - 1);
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    const auto abbildungen = [&] {
      QString grund;
      const QByteArray png = abbildung_kodieren(f->bildquelle(), Abbildung{}, Bildformat::png, QString(), grund).value();
      const QByteArray svg = abbildung_kodieren(f->bildquelle(), Abbildung{}, Bildformat::svg, QString(), grund).value();
      f->bild_kopieren_taste();
      return std::vector<QImage>{QImage::fromData(png).convertToFormat(QImage::Format_RGB32),
                                 QImage::fromData(svg).convertToFormat(QImage::Format_RGB32),
                                 QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
                                 fensteraufnahme(*f).convertToFormat(QImage::Format_RGB32)};
    };
    davor->setFocus(Qt::TabFocusReason);
    QTest::keyClick(davor, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ziel);
    // On the plots the mark is the cursor around the element chosen by key.
    if (ziel == f->zugang()->diagramme()) QTest::keyClick(ziel, Qt::Key_Right);
    // The plots' cursor is painted for the screen only, so a grab never
    // holds it (tst_zugang looks at the screen); the controls' marks show in it.
    const bool diagramme = ziel == f->zugang()->diagramme();
    const QImage mit_marke = ziel->grab().toImage();
    const std::vector<QImage> mit = abbildungen();
    QCOMPARE(ziel->grab().toImage(), mit_marke);  // the window still shows it
    ziel->clearFocus();
    if (!diagramme) QVERIFY(ziel->grab().toImage() != mit_marke);
    const std::vector<QImage> ohne = abbildungen();
    const char* wege[] = {"PNG", "SVG", "Zwischenablage", "BMP-Fensterbild"};
    for (std::size_t i = 0; i < mit.size(); ++i) {
      QVERIFY2(!mit[i].isNull(), wege[i]);
      QVERIFY2(mit[i] == ohne[i], wege[i]);
    }
  }

  // A vector figure leaves the window as it was: its labels keep their
  // face and width, at factor 1 and at a zoom step.
  void vektorbild_laesst_das_fenster_wie_es_war_data() {
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("format");
    for (double zoom : {1.0, 1.5}) {
      QTest::addRow("PDF %g", zoom) << zoom << int(Bildformat::pdf);
      QTest::addRow("SVG %g", zoom) << zoom << int(Bildformat::svg);
    }
  }
  void vektorbild_laesst_das_fenster_wie_es_war() {
    QFETCH(double, zoom);
    QFETCH(int, format);
    f->zoom_setzen(zoom);
    const QImage vorher = f->grab().toImage();
    QString grund;
    for (int mal = 0; mal < 2; ++mal)
      QVERIFY(abbildung_kodieren(f->bildquelle(), Abbildung{}, Bildformat(format), QString(), grund));
    QCOMPARE(f->grab().toImage(), vorher);
  }

  void strg_c_legt_das_bild_in_die_zwischenablage() {
    QApplication::clipboard()->clear();
    f->bedienfeld().SB_fein()->setValue(7);
    QTest::keyClick(f.get(), Qt::Key_C, Qt::ControlModifier);
    const QImage ablage = QApplication::clipboard()->image();
    QCOMPARE(ablage.size(), QSize(1016, 706));
    // The window as it looks, without the focus mark.
    if (QWidget* fokus = f->focusWidget()) fokus->clearFocus();
    QCOMPARE(ablage.convertToFormat(QImage::Format_RGB32), f->grab().toImage().convertToFormat(QImage::Format_RGB32));
  }

  // Ctrl+S writes the format and extent chosen, at the window's zoom: PNG in
  // pixels, SVG in pixels, PDF in points at 96 pixels per inch.
  void strg_s_speichert_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QSize>("pixel");  // the figure's size in the window's pixels
    const auto zeile = [](int filter, double zoom, QSize pixel) {
      const QString f = speicherfilter().at(filter);
      QTest::addRow("%s, Zoom %g", qPrintable(f), zoom) << f << zoom << pixel;
    };
    for (int i = 0; i < 6; ++i) zeile(i, 1, i % 2 ? QSize(780, 706) : QSize(1016, 706));
    zeile(0, 2, QSize(2032, 1412));
    zeile(2, 2, QSize(2032, 1412));
    zeile(5, 1.5, QSize(1170, 1059));
  }
  void strg_s_speichert() {
    QFETCH(QString, filter);
    QFETCH(double, zoom);
    QFETCH(QSize, pixel);
    FalscheDialoge dialoge;
    f->dialoge_setzen(&dialoge);
    f->zoom_setzen(zoom);
    QTemporaryDir ordner;
    const QString endung = filter_endung(filter);
    const QString datei = ordner.filePath(QStringLiteral("s.") + endung);
    const bool nur = filter_nur_diagramme(filter);
    QCOMPARE(nur, filter.contains(QLatin1String("nur Diagramme")));
    f->speicherort_setzen([&] { return std::optional<Speicherwahl>(Speicherwahl{datei, nur}); });
    QTest::keyClick(f.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(dialoge.warnungen, QStringList());
    QCOMPARE(inhalt(ordner.path()).keys(), QStringList{QStringLiteral("s.") + endung});
    const QByteArray daten = lesen(datei);
    if (endung == QLatin1String("png")) {
      QVERIFY(daten.startsWith("\x89PNG"));
      QCOMPARE(QImage(datei).size(), pixel);
    } else if (endung == QLatin1String("svg")) {
      QVERIFY(daten.startsWith("<?xml"));
      QCOMPARE(QSvgRenderer(datei).viewBox(), QRect(QPoint(0, 0), pixel));
    } else {
      QVERIFY(daten.startsWith("%PDF-"));
      const QString info = QString::fromUtf8(werkzeug(QStringLiteral("pdfinfo"), {datei}));
      const QString seite = QStringLiteral("Page size:       %1 x %2 pts")
                                .arg(std::ceil(pixel.width() * 0.75))
                                .arg(std::ceil(pixel.height() * 0.75));
      QVERIFY2(info.contains(seite), qPrintable(info));
    }
  }

  void strg_s_abgebrochen_schreibt_nichts() {
    FalscheDialoge dialoge;
    f->dialoge_setzen(&dialoge);
    QTemporaryDir ordner;
    f->speicherort_setzen([] { return std::optional<Speicherwahl>(); });
    QTest::keyClick(f.get(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(dialoge.warnungen.isEmpty());
    QVERIFY(inhalt(ordner.path()).isEmpty());
  }

  // A failure leaves the folder as it was and names the file and the reason.
  void strg_s_fehler_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("grund");  // part of the reason
    QTest::addColumn<bool>("als_benutzer");
    QTest::newRow("Ordner fehlt") << "fehlt/x.pdf" << "" << false;
    QTest::newRow("Ziel ist ein Ordner") << "ordner.svg" << "" << false;
    QTest::newRow("Ordner schreibgeschützt, alte Datei bleibt") << "alt.png" << "" << true;
    QTest::newRow("keine Bildendung") << "x.jpg" << ".jpg" << false;
  }
  void strg_s_fehler() {
    QFETCH(QString, name);
    QFETCH(QString, grund);
    QFETCH(bool, als_benutzer);
    FalscheDialoge dialoge;
    f->dialoge_setzen(&dialoge);
    QTemporaryDir ordner;
    QVERIFY(QDir(ordner.path()).mkdir(QStringLiteral("ordner.svg")));
    {
      QFile alt(ordner.filePath(QStringLiteral("alt.png")));
      QVERIFY(alt.open(QIODevice::WriteOnly));
      alt.write("ALT");
    }
    QVERIFY(QFile::setPermissions(ordner.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                     QFileDevice::ReadOther | QFileDevice::ExeOther));
    const QMap<QString, QByteArray> vorher = inhalt(ordner.path());
    const QString datei = ordner.filePath(name);
    f->speicherort_setzen([&] { return std::optional<Speicherwahl>(Speicherwahl{datei, false}); });
    {
      std::unique_ptr<AlsNormalerBenutzer> benutzer;
      if (als_benutzer) {
        benutzer = std::make_unique<AlsNormalerBenutzer>();
        QVERIFY2(benutzer->gewechselt(), qPrintable(benutzer->fehler()));
      }
      f->bild_speichern_taste();
    }
    QVERIFY(QFile::setPermissions(ordner.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                     QFileDevice::ExeOwner));
    QCOMPARE(dialoge.warnungen.size(), 1);
    const QString w = dialoge.warnungen.first();
    QVERIFY2(w.contains(datei), qPrintable(w));
    QVERIFY2(w.contains(QLatin1String("Grund: ")) && w.section(QLatin1String("Grund: "), 1).size() > 3, qPrintable(w));
    QVERIFY2(w.contains(grund), qPrintable(w));
    QCOMPARE(inhalt(ordner.path()), vorher);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
  }

  // The real dialog asks before a file is replaced; No keeps the file.
  void dialog_fragt_vor_dem_ersetzen() {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("da.png"));
    {
      QFile alt(datei);
      QVERIFY(alt.open(QIODevice::WriteOnly));
      alt.write("ALT");
    }
    bool gefragt = false, zweimal = false;
    sobald_offen<QFileDialog>([&](QFileDialog* d) {
      d->selectNameFilter(speicherfilter().first());
      tippen(d, QStringLiteral("da"));  // the dialog adds the type's extension
      sobald_offen<QMessageBox>([&, d](QMessageBox* frage) {
        gefragt = frage->text().contains(QLatin1String("da.png"));
        frage->button(QMessageBox::No) ? frage->button(QMessageBox::No)->click() : frage->reject();
        // Back in the file dialog, which stays open: give up.
        QTimer::singleShot(50, d, [&, d] {
          zweimal = QApplication::activeModalWidget() == d;
          d->reject();
        });
      });
      d->setDirectory(QFileInfo(datei).absolutePath());
      QMetaObject::invokeMethod(d, "accept");
    });
    const auto wahl = speicherort_erfragen(*f);
    QVERIFY(gefragt);
    QVERIFY(zweimal);
    QVERIFY(!wahl);
    QCOMPARE(lesen(datei), QByteArray("ALT"));
  }

  // The dialog offers the three formats, with and without the controls.
  void dialog_waehlt_format_und_umfang() {
    QTemporaryDir ordner;
    const QString filter = speicherfilter().at(3);  // PDF, plots only
    sobald_offen<QFileDialog>([&](QFileDialog* d) {
      d->setDirectory(ordner.path());
      d->selectNameFilter(filter);
      emit d->filterSelected(filter);
      tippen(d, QStringLiteral("abb"));
      QMetaObject::invokeMethod(d, "accept");
    });
    const auto wahl = speicherort_erfragen(*f);
    QVERIFY(wahl);
    QCOMPARE(wahl->datei, ordner.filePath(QStringLiteral("abb.pdf")));
    QVERIFY(wahl->nur_diagramme);
  }
};

QTEST_MAIN(TstAbbildung)
#include "tst_abbildung.moc"
