/*
 * Parses the command line with QCommandLineParser into an Aufruf and checks it further than the
 * parser does, giving each fault as one German line. The parser learns help, version, one option
 * per setting from the settings' table, and the scenario and output options. When the parser
 * fails, parserfehler rebuilds a German message from the raw arguments. Otherwise --help,
 * --version and --szenarien return at once with their text. Then come, in order, checks for values
 * that are options, stray arguments, repeats, settings, scenario, targets, format, scale and
 * shared targets; the first fault ends the reading.
 */
#include "ui/kommandozeile/kommandozeile.h"

#include <QCommandLineParser>
#include <QStringList>
#include <iterator>
#include <utility>

#include "signal/szenarien.h"
#include "signal/texte/meldungen.h"
#include "ui/bilder/ausgabe.h"
#include "ui/kommandozeile/meldung.h"
#include "ui/kommandozeile/optionen.h"
#include "ui/qtext.h"
#include "ui/version.h"

namespace {

const QString VERSION = QStringLiteral(MUSTROLAN_VERSION_ZWEISTELLIG);

// An unknown option as the user typed it: "-x", "--foo" (without "=value"),
// or the group "-xv" it came in; the parser reports only the bare name.
QString wie_eingegeben(const QString& name, const QStringList& argumente) {
  // Starts at 1 to skip the program, and stops at "--", after which the parser reads no more
  // options.
  for (int i = 1; i < argumente.size(); ++i) {
    const QString& a = argumente[i];
    if (a == QLatin1String("--")) break;
    if (a.startsWith(QLatin1String("--"))) {
      const qsizetype gleich = a.indexOf(QLatin1Char('='));
      // For a long option, compares the text between the dashes and any "=". With a = "--foo=3",
      // gleich is 5 and mid(2, 3) is "foo"; the result "--foo" drops the value.
      if (a.mid(2, gleich < 0 ? -1 : gleich - 2) == name) return gleich < 0 ? a : a.left(gleich);
    } else if (a.startsWith(QLatin1Char('-')) && name.size() == 1 && a.indexOf(name, 1) > 0) {
      // A one-letter name found after the first dash of a short group, such as "v" in "-xv",
      // returns the whole group.
      return a;
    }
  }
  // When the name is not found as typed, it is rebuilt with one dash for a single letter and two
  // otherwise.
  return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// The parser's own messages are English; says in German which option lacks
// its value or has one it does not take.
QString parserfehler(const QCommandLineParser& p, const QStringList& argumente,
                     const QStringList& mit_wert) {
  // An unknown option comes first. Only the first one the parser reports is named.
  if (!p.unknownOptionNames().isEmpty())
    return qtext(MeldungsText::unbekannte_option, wie_eingegeben(p.unknownOptionNames().first(), argumente));
  // Otherwise scans the long options itself. A value-taking option that is the last argument and
  // has no "=" lacks its value; an option without a value that is given an "=" has one it does not
  // take. Short options are not examined here.
  for (int i = 1; i < argumente.size(); ++i) {
    const QString& a = argumente[i];
    if (a == QLatin1String("--")) break;
    if (!a.startsWith(QLatin1String("--"))) continue;
    const qsizetype gleich = a.indexOf(QLatin1Char('='));
    const QString name = a.mid(2, gleich < 0 ? -1 : gleich - 2);
    if (mit_wert.contains(name) && gleich < 0 && i + 1 == argumente.size())
      return qtext(MeldungsText::wert_fehlt, name);
    if (!mit_wert.contains(name) && gleich >= 0)
      return qtext(MeldungsText::kein_wert, name);
  }
  // Anything else keeps the parser's English text inside a German frame.
  return qtext(MeldungsText::befehlszeile_fehlerhaft, p.errorText());
}

// Returns at the first fault with fehler set; kommandozeile_lesen then folds fehler into one line.
std::optional<Aufruf> lesen(const QStringList& argumente, QString& fehler) {
  QCommandLineParser p;
  p.setApplicationDescription(qtext(MeldungsText::befehlszeile_beschreibung));
  const auto option = [](QStringList namen, MeldungsText beschreibung) {
    return QCommandLineOption(namen, qtext(beschreibung));
  };
  const auto mit_wert_von = [](const QString& name, MeldungsText beschreibung, MeldungsText wert) {
    return QCommandLineOption(name, qtext(beschreibung), qtext(wert));
  };
  const QCommandLineOption hilfe = option({QStringLiteral("h"), QStringLiteral("help")}, MeldungsText::option_hilfe);
  const QCommandLineOption version =
      option({QStringLiteral("v"), QStringLiteral("version")}, MeldungsText::option_version);
  // The settings, from their table.
  QList<QCommandLineOption> einstellungen;
  // One option per entry of the settings' table, built by einstellungsoption.
  for (const Einstellungsart& e : einstellungsarten()) einstellungen << einstellungsoption(e);
  const QCommandLineOption daten =
      mit_wert_von(QStringLiteral("daten"), MeldungsText::option_daten, MeldungsText::wert_datei);
  const QCommandLineOption bild =
      mit_wert_von(QStringLiteral("bild"), MeldungsText::option_bild, MeldungsText::wert_datei);
  const QCommandLineOption skala =
      mit_wert_von(QStringLiteral("skala"), MeldungsText::option_skala, MeldungsText::wert_faktor);
  const QCommandLineOption format =
      mit_wert_von(QStringLiteral("format"), MeldungsText::option_format, MeldungsText::wert_format);
  const QCommandLineOption nur_diagramme =
      option({QStringLiteral("nur-diagramme")}, MeldungsText::option_nur_diagramme);
  const QCommandLineOption szenario =
      mit_wert_von(QStringLiteral("szenario"), MeldungsText::option_szenario, MeldungsText::wert_name);
  const QCommandLineOption szenarien_zeigen = option({QStringLiteral("szenarien")}, MeldungsText::option_szenarien);
  const QCommandLineOption klang =
      mit_wert_von(QStringLiteral("klang"), MeldungsText::option_klang, MeldungsText::wert_datei);
  const QCommandLineOption tabelle =
      mit_wert_von(QStringLiteral("tabelle"), MeldungsText::option_tabelle, MeldungsText::wert_datei);
  // The order they are added in is the order of the lines in --help.
  p.addOptions(QList<QCommandLineOption>{hilfe, version} + einstellungen +
               QList<QCommandLineOption>{szenario, szenarien_zeigen, daten, bild, format, skala, nur_diagramme,
                                         klang, tabelle});

  // Names, without dashes, of every option that takes a value, for parserfehler and the check
  // against values that are options. The output options are listed by hand, so a new option with a
  // value belongs both here and among the options above.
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
  // --help, --version and --szenarien take precedence and skip every later check, even of faulty
  // values.
  if (p.isSet(hilfe)) {
    a.ausgabe = p.helpText();
    return a;
  }
  if (p.isSet(version)) {
    // Ends in a newline because main writes ausgabe unchanged with fputs.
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
      // Only a leading "--" is refused, so a value such as "-1" still passes here.
      fehler = qtext(MeldungsText::wert_ist_option, n, p.value(n));
      return std::nullopt;
    }
  // Any bare argument is refused, naming the first one.
  if (!p.positionalArguments().isEmpty()) {
    fehler = qtext(MeldungsText::keine_option, p.positionalArguments().first());
    return std::nullopt;
  }
  // optionNames holds a name once for each time it was given, so a count above one means a repeat,
  // as in "--daten a --daten b".
  const QStringList namen = p.optionNames();
  for (const QString& n : namen)
    if (namen.count(n) > 1) {
      fehler = qtext(MeldungsText::mehrfach, n);
      return std::nullopt;
    }

  // Settings are read in table order, and the first value the grammar refuses ends the reading.
  for (const Einstellungsart& e : einstellungsarten())
    if (p.isSet(optionsname(e)))
      if (auto f = einstellung_lesen(e, p.value(optionsname(e)), a.einstellungen)) {
        fehler = *f;
        return std::nullopt;
      }

  if (p.isSet(szenario)) {
    const QString name = p.value(szenario);
    a.szenario = szenario_finden(name.toStdString());
    // An unknown scenario gets the list of every scenario's name in the message.
    if (!a.szenario) {
      QStringList namen;
      for (const Szenario& s : szenarien()) namen << QString::fromUtf8(s.name);
      fehler = qtext(MeldungsText::szenario_unbekannt, name, namen.join(QStringLiteral(", ")));
      return std::nullopt;
    }
    // The options given one by one go before the scenario's.
    szenario_unterlegen(a.einstellungen, *a.szenario);
  }

  if (p.isSet(daten)) {
    a.daten = p.value(daten);
    if (auto f = ziel_pruefen("--daten", a.daten)) { fehler = *f; return std::nullopt; }
  }
  if (p.isSet(bild)) {
    a.bild = p.value(bild);
    if (auto f = ziel_pruefen("--bild", a.bild)) { fehler = *f; return std::nullopt; }
    // Passes --format only when it was given, so format_bestimmen can fall back to the extension.
    const auto angabe = p.isSet(format) ? std::optional<QString>(p.value(format)) : std::nullopt;
    if (auto f = format_bestimmen(a.bild, angabe, a.format)) { fehler = *f; return std::nullopt; }
  } else if (p.isSet(format)) {
    fehler = qtext(MeldungsText::nur_mit_bild, QStringLiteral("--format"));
    return std::nullopt;
  }
  a.nur_diagramme = p.isSet(nur_diagramme);
  if (a.nur_diagramme && a.bild.isEmpty()) {
    fehler = qtext(MeldungsText::nur_mit_bild, QStringLiteral("--nur-diagramme"));
    return std::nullopt;
  }
  if (p.isSet(skala)) {
    // The check for --bild comes before the value is read, so "--skala x" without --bild reports
    // the missing picture, not the bad factor.
    if (a.bild.isEmpty()) {
      fehler = qtext(MeldungsText::nur_mit_bild, QStringLiteral("--skala"));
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
  // Compares each pair of set targets once (j < i) and names the later option against the earlier
  // one. A clash of --tabelle with --daten gives i = 3 and j = 0.
  for (std::size_t i = 0; i < std::size(ziele); ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (!ziele[i].second.isEmpty() && !ziele[j].second.isEmpty() &&
          gleiches_ziel(ziele[j].second, ziele[i].second)) {
        fehler = qtext(MeldungsText::schon_ziel, QLatin1String(ziele[i].first), ziele[i].second,
                       QLatin1String(ziele[j].first));
        return std::nullopt;
      }
  return a;
}

}  // namespace

std::optional<Aufruf> kommandozeile_lesen(const QStringList& argumente, QString& fehler) {
  auto a = lesen(argumente, fehler);
  // Folding happens once here, for every message lesen sets, including those of parserfehler and
  // the readers.
  fehler = eine_zeile(fehler);
  return a;
}
