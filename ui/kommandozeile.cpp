/*
 * Reads the command line into an Aufruf and runs it without opening a window. kommandozeile_lesen
 * checks the options in turn and stops at the first problem, setting fehler and returning nothing.
 * aufruf_ausfuehren builds the JSON data from a computed state and the image from a window built
 * offscreen, and writes the files only after both exist. Einstellungen reaches the JSON through
 * the state directly and reaches the image through the window's controls, the way a user would set
 * them.
 */
#include "ui/kommandozeile.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QComboBox>
#include <QFileInfo>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScrollBar>
#include <cstdio>

#include "signal/berechnen.h"
#include "signal/daten_json.h"
#include "signal/farbschema.h"
#include "signal/komponenten.h"
#include "ui/tform1.h"

namespace {

const QString VERSION = QStringLiteral("06.01");

bool passt(const QString& wert, const char* muster, QRegularExpressionMatch* treffer = nullptr) {
  // anchoredPattern makes the whole value match, not just part of it, so "150" does not pass the
  // pattern "[0-9]{1,2}".
  const QRegularExpression re(QRegularExpression::anchoredPattern(QString::fromLatin1(muster)));
  const QRegularExpressionMatch m = re.match(wert);
  if (treffer) *treffer = m;
  return m.hasMatch();
}

// One value per option; each check returns an error line or nothing.
std::optional<QString> signal_lesen(const QString& w, Einstellungen& e) {
  // Only the three words are accepted, and case matters: "Eine" is rejected.
  if (w == QLatin1String("eine")) e.signal = Signalart::eine_frequenz;
  else if (w == QLatin1String("rechteck")) e.signal = Signalart::rechteck_band;
  else if (w == QLatin1String("dreieck")) e.signal = Signalart::dreieck_band;
  else return QStringLiteral("--signal: »%1« ist nicht erlaubt; erlaubt sind eine, rechteck, dreieck").arg(w);
  return std::nullopt;
}

std::optional<QString> f_ein_lesen(const QString& w, Einstellungen& e) {
  // Anything other than one or two digits gives -1, which fails the range test. "15" gives
  // position 3; "7" fails because it is not a multiple of 5, and "85" fails the range.
  const int khz = passt(w, "[0-9]{1,2}") ? w.toInt() : -1;
  if (khz < 5 || khz > 80 || khz % 5 != 0)
    return QStringLiteral("--f-ein: »%1« ist nicht erlaubt; erlaubt sind 5, 10, 15 … 80 (kHz)").arg(w);
  e.fein_position = khz / 5;
  return std::nullopt;
}

std::optional<QString> f_sperr_lesen(const QString& w, Einstellungen& e) {
  QRegularExpressionMatch m;
  // The point and 5 are required and a trailing 0 is optional, so "12.5" and "12.50" both give
  // position 12. "0.5" gives 0, which the range test rejects.
  const int ganz = passt(w, "([0-9]{1,2})\\.50?", &m) ? m.captured(1).toInt() : -1;
  if (ganz < 1 || ganz > 80)
    return QStringLiteral("--f-sperr: »%1« ist nicht erlaubt; erlaubt sind 1.5, 2.5 … 80.5 (kHz)").arg(w);
  e.fsperr_position = ganz;
  return std::nullopt;
}

std::optional<QString> t_max_lesen(const QString& w, Einstellungen& e) {
  // Up to three digits, then looked up in TMAX_FAKTOREN; the index of the first matching entry is
  // stored, and a value that is not in the table falls through to the error.
  const int n = passt(w, "[0-9]{1,3}") ? w.toInt() : -1;
  for (std::size_t i = 0; i < TMAX_FAKTOREN.size(); ++i)
    if (TMAX_FAKTOREN[i] == n) {
      e.tmax_index = static_cast<int>(i);
      return std::nullopt;
    }
  return QStringLiteral("--t-max: »%1« ist nicht erlaubt; erlaubt sind 5, 10, 20, 40, 60, 80, 100, 120 (Abtastperioden)").arg(w);
}

std::optional<QString> phasen_lesen(const QString& w, Einstellungen& e) {
  const QString fehler = QStringLiteral(
      "--phasen: »%1« ist nicht erlaubt; erlaubt sind bis zu zehn ganze Grad 0 … 179, durch Kommas getrennt").arg(w);
  // Splitting an empty value, or "30,,45", leaves an empty part, which fails the digit pattern.
  // Leading zeros pass: "007" reads as 7.
  const QStringList teile = w.split(QLatin1Char(','));
  if (teile.size() > 10) return fehler;
  std::vector<int> grad;
  for (const QString& t : teile) {
    const int d = passt(t, "[0-9]{1,3}") ? t.toInt() : -1;
    if (d < 0 || d > 179) return fehler;
    grad.push_back(d);
  }
  // Assigned only once every part has passed, so a bad list leaves the settings as they were.
  e.phasen_grad = grad;
  return std::nullopt;
}

std::optional<QString> ziel_pruefen(const char* option, const QString& datei, bool bild) {
  if (datei.isEmpty()) return QStringLiteral("%1: der Dateiname fehlt").arg(QLatin1String(option));
  // "-" means standard output and is allowed only for --daten; for --bild it has no suffix and
  // fails the suffix check.
  if (datei == QLatin1String("-") && !bild) return std::nullopt;
  if (bild) {
    // The suffix is compared in lower case, so "bild.PNG" is accepted.
    const QString endung = QFileInfo(datei).suffix().toLower();
    if (endung != QLatin1String("png") && endung != QLatin1String("bmp"))
      return QStringLiteral("--bild: »%1« hat keine erlaubte Endung; erlaubt sind .png und .bmp").arg(datei);
  }
  // This catches only a directory that already exists; a missing parent directory shows up when
  // the file is written.
  if (QFileInfo(datei).isDir())
    return QStringLiteral("%1: »%2« ist ein Ordner, keine Datei").arg(QLatin1String(option), datei);
  return std::nullopt;
}

// Writes the data all at once or not at all, so a failed write leaves any
// older file as it was.
bool schreiben(const QString& datei, const QByteArray& inhalt, QString& fehler) {
  // The condition stops at the first step that fails, so commit is not reached after a short write
  // or a failed open.
  QSaveFile f(datei);
  if (f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size() && f.commit()) return true;
  fehler = QStringLiteral("»%1« kann nicht geschrieben werden: %2").arg(datei, f.errorString());
  return false;
}

}  // namespace

void Einstellungen::anwenden(Zustand& z) const {
  // Each setting is applied only if it was given; anything missing keeps the state's own value.
  if (signal) signalart_setzen(z, *signal);
  if (fein_position) f_ein_setzen(z, *fein_position);
  if (fsperr_position) f_sperr_setzen(z, *fsperr_position);
  if (tmax_index) t_max_setzen(z, *tmax_index);
  phasen_anwenden(z);
  if (schwarz) farbschema_setzen(z, false);
}

void Einstellungen::phasen_anwenden(Zustand& z) const {
  if (!phasen_grad) return;
  // The degrees fill phi[1] onward; phi[0] and any entries past the list keep their values.
  for (std::size_t j = 0; j < phasen_grad->size(); ++j)
    z.phi[static_cast<int>(j) + 1] = phase_aus_grad((*phasen_grad)[j]);
}

void Einstellungen::steuerelemente_anwenden(TForm1& fenster) const {
  // The Signalart's integer value is used as the index of its radio button, so the enum's order
  // must match the buttons' order.
  if (signal) fenster.RG_ein_eintrag[static_cast<int>(*signal)]->setChecked(true);
  if (fein_position) fenster.SB_fein->setValue(*fein_position);
  if (fsperr_position) fenster.SB_fsperr->setValue(*fsperr_position);
  // tmax_klick is called explicitly after the index changes, and is skipped when the combo box
  // already shows that index.
  if (tmax_index && *tmax_index != fenster.CB_tmax->currentIndex()) {
    fenster.CB_tmax->setCurrentIndex(*tmax_index);
    fenster.tmax_klick();
  }
  if (schwarz) fenster.invertieren_click();
}

std::optional<Aufruf> kommandozeile_lesen(const QStringList& argumente, QString& fehler) {
  QCommandLineParser p;
  p.setApplicationDescription(QStringLiteral(
      "Abtastung und Rekonstruktion periodischer Signale (f s = 100 kHz).\n"
      "Ohne Argumente öffnet sich das Programmfenster."));
  const QCommandLineOption hilfe({QStringLiteral("h"), QStringLiteral("help")},
                                 QStringLiteral("Zeigt diese Hilfe."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Zeigt die Version."));
  const QCommandLineOption signal(QStringLiteral("signal"),
                                  QStringLiteral("Signalart: eine, rechteck oder dreieck."),
                                  QStringLiteral("ART"));
  const QCommandLineOption f_ein(QStringLiteral("f-ein"),
                                 QStringLiteral("(max.) Signalfrequenz: 5, 10 … 80 kHz."),
                                 QStringLiteral("KHZ"));
  const QCommandLineOption f_sperr(QStringLiteral("f-sperr"),
                                   QStringLiteral("Sperr-Grenzfrequenz: 1.5, 2.5 … 80.5 kHz."),
                                   QStringLiteral("KHZ"));
  const QCommandLineOption t_max(QStringLiteral("t-max"),
                                 QStringLiteral("Zeitbereich: 5, 10, 20, 40, 60, 80, 100 oder 120 Ts."),
                                 QStringLiteral("N"));
  const QCommandLineOption phasen(QStringLiteral("phasen"),
                                  QStringLiteral("Phasenwinkel phi[1 …] in ganzen Grad 0 … 179."),
                                  QStringLiteral("D1,D2,…"));
  const QCommandLineOption schwarz(QStringLiteral("schwarz"),
                                   QStringLiteral("Schwarzer Hintergrund."));
  const QCommandLineOption daten(QStringLiteral("daten"),
                                 QStringLiteral("Schreibt die berechneten Werte als JSON (- für die Standardausgabe)."),
                                 QStringLiteral("DATEI"));
  const QCommandLineOption bild(QStringLiteral("bild"),
                                QStringLiteral("Schreibt das Bild des Fensters als PNG oder BMP."),
                                QStringLiteral("DATEI"));
  p.addOptions({hilfe, version, signal, f_ein, f_sperr, t_max, phasen, schwarz, daten, bild});

  if (!p.parse(argumente)) {
    // An unknown option is reported by its name; any other parse error uses the parser's own text.
    if (!p.unknownOptionNames().isEmpty())
      fehler = QStringLiteral("unbekannte Option »%1«; siehe --help").arg(p.unknownOptionNames().first());
    else
      fehler = QStringLiteral("%1 (siehe --help)").arg(p.errorText());
    return std::nullopt;
  }
  Aufruf a;
  // Help comes before version, and both return before the values and targets are checked.
  if (p.isSet(hilfe)) {
    a.ausgabe = p.helpText();
    return a;
  }
  if (p.isSet(version)) {
    a.ausgabe = QStringLiteral("mustrolan %1\n").arg(VERSION);
    return a;
  }
  if (!p.positionalArguments().isEmpty()) {
    fehler = QStringLiteral("»%1« ist keine Option; siehe --help").arg(p.positionalArguments().first());
    return std::nullopt;
  }
  // optionNames lists one entry for each time an option appears, so "--signal eine --signal
  // dreieck" counts "signal" twice and is rejected.
  const QStringList namen = p.optionNames();
  for (const QString& n : namen)
    if (namen.count(n) > 1) {
      fehler = QStringLiteral("--%1 ist mehrfach angegeben; jede Option ist nur einmal erlaubt").arg(n);
      return std::nullopt;
    }

  // Each option is paired with its reader; they are checked in this order and the first error
  // wins.
  const struct {
    const QCommandLineOption& option;
    std::optional<QString> (*lesen)(const QString&, Einstellungen&);
  } werte[] = {{signal, signal_lesen}, {f_ein, f_ein_lesen}, {f_sperr, f_sperr_lesen},
               {t_max, t_max_lesen}, {phasen, phasen_lesen}};
  for (const auto& w : werte)
    if (p.isSet(w.option))
      if (auto f = w.lesen(p.value(w.option), a.einstellungen)) {
        fehler = *f;
        return std::nullopt;
      }
  a.einstellungen.schwarz = p.isSet(schwarz);

  // At least one output is required; the window only opens when there are no arguments at all.
  if (!p.isSet(daten) && !p.isSet(bild)) {
    fehler = QStringLiteral("es fehlt --daten DATEI oder --bild DATEI; ohne Argumente öffnet sich das Fenster");
    return std::nullopt;
  }
  if (p.isSet(daten)) {
    a.daten = p.value(daten);
    if (auto f = ziel_pruefen("--daten", a.daten, false)) { fehler = *f; return std::nullopt; }
  }
  if (p.isSet(bild)) {
    a.bild = p.value(bild);
    if (auto f = ziel_pruefen("--bild", a.bild, true)) { fehler = *f; return std::nullopt; }
  }
  return a;
}

int aufruf_ausfuehren(const Aufruf& a) {
  QByteArray json;
  if (!a.daten.isEmpty()) {
    // A fresh state for the data: the settings go straight into it before it is computed.
    Zustand z;
    a.einstellungen.anwenden(z);
    berechnen(z);
    json = QByteArray::fromStdString(daten_json(z));
  }
  QByteArray bilddaten;
  if (!a.bild.isEmpty()) {
    // Only the phases go into the state before the window exists; the other settings go through
    // the controls after Form_create.
    Zustand z;
    Zufallsgenerator zufall = zufallsgenerator_aus_uhr();
    a.einstellungen.phasen_anwenden(z);
    TForm1 fenster(z, zufall);
    fenster.Form_create();
    a.einstellungen.steuerelemente_anwenden(fenster);
    QBuffer puffer(&bilddaten);
    puffer.open(QIODevice::WriteOnly);
    // The format name is the upper-case suffix, which ziel_pruefen has already limited to png or
    // bmp.
    const QByteArray format = QFileInfo(a.bild).suffix().toUpper().toLatin1();
    fenster.client_bild().convertToFormat(QImage::Format_RGB888).save(&puffer, format.constData());
  }

  QString fehler;
  // Both outputs already exist at this point; the data is written first, and if it fails the image
  // is not written.
  if (!a.daten.isEmpty()) {
    if (a.daten == QLatin1String("-")) {
      // Raw JSON bytes go to standard output and are flushed immediately.
      std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
      std::fflush(stdout);
    } else if (!schreiben(a.daten, json, fehler)) {
      std::fprintf(stderr, "mustrolan: --daten: %s\n", qPrintable(fehler));
      return 2;
    }
  }
  if (!a.bild.isEmpty() && !schreiben(a.bild, bilddaten, fehler)) {
    std::fprintf(stderr, "mustrolan: --bild: %s\n", qPrintable(fehler));
    return 2;
  }
  // 0 on success; every write failure above returns 2 after printing its reason to stderr.
  return 0;
}
