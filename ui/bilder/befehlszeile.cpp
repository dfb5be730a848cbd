/*
 * Builds a one-line shell command that redraws the current picture: the settings from
 * befehlszeile_einstellung, then the scope, scale, format and the file name, joined by single
 * spaces.
 */
#include "ui/bilder/befehlszeile.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include "signal/schreibweise.h"

QString shell_wort(const QString& wort) {
  static const QRegularExpression harmlos(QStringLiteral("^[A-Za-z0-9_./+,:=@%-]+$"));
  if (harmlos.match(wort).hasMatch()) return wort;
  QString s = wort;
  // Each single quote becomes '\'' (close, escaped quote, reopen), so it's is written as
  // 'it'\''s'.
  s.replace(QLatin1Char('\''), QLatin1String("'\\''"));
  return QLatin1Char('\'') + s + QLatin1Char('\'');
}

QString befehlszeile(const Zustand& z, bool kontrast, bool nur_diagramme, Real skala, const QString& datei,
                     const QString& format) {
  QString name = QFileInfo(datei).fileName();
  if (name.startsWith(QLatin1Char('-'))) name.prepend(QLatin1String("./"));  // not taken for an option
  QStringList w{QString::fromStdString(befehlszeile_einstellung(z, kontrast))};
  if (nur_diagramme) w << QStringLiteral("--nur-diagramme");
  if (skala != 1) {
    // Two decimals with trailing zeros and a bare point dropped: 1.5 gives "1.50" and then "1.5";
    // 2 gives "2.00", then "2.", then "2".
    QString s = QString::number(static_cast<double>(skala), 'f', 2);
    while (s.endsWith(QLatin1Char('0'))) s.chop(1);
    if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    w << QStringLiteral("--skala") << s;
  }
  if (!format.isEmpty()) w << QStringLiteral("--format") << format;
  w << QStringLiteral("--bild") << shell_wort(name);
  return w.join(QLatin1Char(' '));
}
