#include "ui/kommandozeile/kommandozeile.h"

#include <QCommandLineParser>
#include <QStringList>
#include <iterator>
#include <utility>

#include "signal/szenarien.h"
#include "ui/bilder/ausgabe.h"
#include "ui/kommandozeile/meldung.h"
#include "ui/kommandozeile/optionen.h"
#include "ui/version.h"

namespace {

const QString VERSION = QStringLiteral(MUSTROLAN_VERSION_ZWEISTELLIG);

// An unknown option as the user typed it: "-x", "--foo" (without "=value"),
// or the group "-xv" it came in; the parser reports only the bare name.
QString wie_eingegeben(const QString& name, const QStringList& argumente) {
  for (int i = 1; i < argumente.size(); ++i) {
    const QString& a = argumente[i];
    if (a == QLatin1String("--")) break;
    if (a.startsWith(QLatin1String("--"))) {
      const qsizetype gleich = a.indexOf(QLatin1Char('='));
      if (a.mid(2, gleich < 0 ? -1 : gleich - 2) == name) return gleich < 0 ? a : a.left(gleich);
    } else if (a.startsWith(QLatin1Char('-')) && name.size() == 1 && a.indexOf(name, 1) > 0) {
      return a;
    }
  }
  return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// The parser's own messages are English; says in German which option lacks
// its value or has one it does not take.
QString parserfehler(const QCommandLineParser& p, const QStringList& argumente,
                     const QStringList& mit_wert) {
  if (!p.unknownOptionNames().isEmpty())
    return QStringLiteral("unbekannte Option »%1«; siehe --help")
        .arg(wie_eingegeben(p.unknownOptionNames().first(), argumente));
  for (int i = 1; i < argumente.size(); ++i) {
    const QString& a = argumente[i];
    if (a == QLatin1String("--")) break;
    if (!a.startsWith(QLatin1String("--"))) continue;
    const qsizetype gleich = a.indexOf(QLatin1Char('='));
    const QString name = a.mid(2, gleich < 0 ? -1 : gleich - 2);
    if (mit_wert.contains(name) && gleich < 0 && i + 1 == argumente.size())
      return QStringLiteral("--%1: der Wert fehlt; siehe --help").arg(name);
    if (!mit_wert.contains(name) && gleich >= 0)
      return QStringLiteral("--%1 nimmt keinen Wert an; siehe --help").arg(name);
  }
  return QStringLiteral("die Befehlszeile ist fehlerhaft (%1); siehe --help").arg(p.errorText());
}

std::optional<Aufruf> lesen(const QStringList& argumente, QString& fehler) {
  QCommandLineParser p;
  p.setApplicationDescription(QStringLiteral(
      "Abtastung und Rekonstruktion periodischer Signale (f s = 100 kHz).\n"
      "Ohne --daten, --bild, --klang und --tabelle öffnet sich das Programmfenster,\n"
      "in der angegebenen Einstellung."));
  const QCommandLineOption hilfe({QStringLiteral("h"), QStringLiteral("help")},
                                 QStringLiteral("Zeigt diese Hilfe."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Zeigt die Version."));
  // The settings, from their table.
  QList<QCommandLineOption> einstellungen;
  for (const Einstellungsart& e : einstellungsarten()) einstellungen << einstellungsoption(e);
  const QCommandLineOption daten(QStringLiteral("daten"),
                                 QStringLiteral("Schreibt die berechneten Werte als JSON (- für die Standardausgabe)."),
                                 QStringLiteral("DATEI"));
  const QCommandLineOption bild(QStringLiteral("bild"),
                                QStringLiteral("Schreibt das Bild des Fensters als PNG, BMP, PDF oder SVG."),
                                QStringLiteral("DATEI"));
  const QCommandLineOption skala(QStringLiteral("skala"),
                                 QStringLiteral("Faktor für --bild, 0.5 bis 4 (1 = 1016 × 706 Pixel)."),
                                 QStringLiteral("F"));
  const QCommandLineOption format(QStringLiteral("format"),
                                  QStringLiteral("Bildformat für --bild, wenn DATEI keine Endung .png, .bmp, .pdf "
                                                 "oder .svg hat (etwa /dev/stdout): png, bmp, pdf oder svg."),
                                  QStringLiteral("FORMAT"));
  const QCommandLineOption nur_diagramme(QStringLiteral("nur-diagramme"),
                                         QStringLiteral("Das Bild zeigt nur die Diagramme, ohne die Bedienelemente."));
  const QCommandLineOption szenario(QStringLiteral("szenario"),
                                    QStringLiteral("Stellt ein Lehrszenario ein (Liste: --szenarien); einzeln "
                                                   "angegebene Einstellungen gehen vor."),
                                    QStringLiteral("NAME"));
  const QCommandLineOption szenarien_zeigen(QStringLiteral("szenarien"),
                                            QStringLiteral("Zeigt die Lehrszenarien mit ihren Einstellungen."));
  const QCommandLineOption klang(QStringLiteral("klang"),
                                 QStringLiteral("Schreibt den Klang (Eingang, Pause, Ausgang, 100-fach verlangsamt) "
                                                "als WAV-Datei (- für die Standardausgabe)."),
                                 QStringLiteral("DATEI"));
  const QCommandLineOption tabelle(QStringLiteral("tabelle"),
                                   QStringLiteral("Schreibt die Wertetabelle (Spektrallinien und Abtastwerte) als "
                                                  "CSV-Datei (- für die Standardausgabe)."),
                                   QStringLiteral("DATEI"));
  p.addOptions(QList<QCommandLineOption>{hilfe, version} + einstellungen +
               QList<QCommandLineOption>{szenario, szenarien_zeigen, daten, bild, format, skala, nur_diagramme,
                                         klang, tabelle});

  QStringList mit_wert;
  for (const Einstellungsart& e : einstellungsarten())
    if (e.mit_wert) mit_wert << optionsname(e);
  mit_wert << QStringList{QStringLiteral("daten"), QStringLiteral("bild"), QStringLiteral("format"),
                          QStringLiteral("skala"), QStringLiteral("szenario"), QStringLiteral("klang"),
                          QStringLiteral("tabelle")};
  if (!p.parse(argumente)) {
    fehler = parserfehler(p, argumente, mit_wert);
    return std::nullopt;
  }
  Aufruf a;
  if (p.isSet(hilfe)) {
    a.ausgabe = p.helpText();
    return a;
  }
  if (p.isSet(version)) {
    a.ausgabe = QStringLiteral("mustrolan %1\n").arg(VERSION);
    return a;
  }
  if (p.isSet(szenarien_zeigen)) {
    a.ausgabe = szenarienliste();
    return a;
  }
  // "--f-ein --daten x" gives --f-ein the value "--daten": the value is missing.
  for (const QString& n : mit_wert)
    if (p.isSet(n) && p.value(n).startsWith(QLatin1String("--"))) {
      fehler = QStringLiteral("--%1: der Wert fehlt; »%2« ist eine Option").arg(n, p.value(n));
      return std::nullopt;
    }
  if (!p.positionalArguments().isEmpty()) {
    fehler = QStringLiteral("»%1« ist keine Option; siehe --help").arg(p.positionalArguments().first());
    return std::nullopt;
  }
  const QStringList namen = p.optionNames();
  for (const QString& n : namen)
    if (namen.count(n) > 1) {
      fehler = QStringLiteral("--%1 ist mehrfach angegeben; jede Option ist nur einmal erlaubt").arg(n);
      return std::nullopt;
    }

  for (const Einstellungsart& e : einstellungsarten())
    if (p.isSet(optionsname(e)))
      if (auto f = einstellung_lesen(e, p.value(optionsname(e)), a.einstellungen)) {
        fehler = *f;
        return std::nullopt;
      }

  if (p.isSet(szenario)) {
    const QString name = p.value(szenario);
    a.szenario = szenario_finden(name.toStdString());
    if (!a.szenario) {
      QStringList namen;
      for (const Szenario& s : szenarien()) namen << QString::fromUtf8(s.name);
      fehler = QStringLiteral("--szenario: »%1« gibt es nicht; erlaubt sind %2 (siehe --szenarien)")
                   .arg(name, namen.join(QStringLiteral(", ")));
      return std::nullopt;
    }
    // The options given one by one go before the scenario's.
    a.einstellungen.ergaenzen(szenario_einstellungen(*a.szenario));
  }

  if (p.isSet(daten)) {
    a.daten = p.value(daten);
    if (auto f = ziel_pruefen("--daten", a.daten)) { fehler = *f; return std::nullopt; }
  }
  if (p.isSet(bild)) {
    a.bild = p.value(bild);
    if (auto f = ziel_pruefen("--bild", a.bild)) { fehler = *f; return std::nullopt; }
    const auto angabe = p.isSet(format) ? std::optional<QString>(p.value(format)) : std::nullopt;
    if (auto f = format_bestimmen(a.bild, angabe, a.format)) { fehler = *f; return std::nullopt; }
  } else if (p.isSet(format)) {
    fehler = QStringLiteral("--format gilt nur zusammen mit --bild DATEI");
    return std::nullopt;
  }
  a.nur_diagramme = p.isSet(nur_diagramme);
  if (a.nur_diagramme && a.bild.isEmpty()) {
    fehler = QStringLiteral("--nur-diagramme gilt nur zusammen mit --bild DATEI");
    return std::nullopt;
  }
  if (p.isSet(skala)) {
    if (a.bild.isEmpty()) {
      fehler = QStringLiteral("--skala gilt nur zusammen mit --bild DATEI");
      return std::nullopt;
    }
    if (auto f = skala_lesen(p.value(skala), a.skala)) { fehler = *f; return std::nullopt; }
  }
  if (p.isSet(klang)) {
    a.klang = p.value(klang);
    if (auto f = ziel_pruefen("--klang", a.klang)) { fehler = *f; return std::nullopt; }
  }
  if (p.isSet(tabelle)) {
    a.tabelle = p.value(tabelle);
    if (auto f = ziel_pruefen("--tabelle", a.tabelle)) { fehler = *f; return std::nullopt; }
  }
  // No two outputs into one target: they would mix or lose each other.
  const std::pair<const char*, const QString&> ziele[] = {
      {"--daten", a.daten}, {"--bild", a.bild}, {"--klang", a.klang}, {"--tabelle", a.tabelle}};
  for (std::size_t i = 0; i < std::size(ziele); ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (!ziele[i].second.isEmpty() && !ziele[j].second.isEmpty() &&
          gleiches_ziel(ziele[j].second, ziele[i].second)) {
        fehler = QStringLiteral("%1: »%2« ist schon das Ziel von %3")
                     .arg(QLatin1String(ziele[i].first), ziele[i].second, QLatin1String(ziele[j].first));
        return std::nullopt;
      }
  return a;
}

}  // namespace

std::optional<Aufruf> kommandozeile_lesen(const QStringList& argumente, QString& fehler) {
  auto a = lesen(argumente, fehler);
  fehler = eine_zeile(fehler);
  return a;
}
