#include "ui/kommandozeile/kommandozeile.h"

#include "signal/szenarien.h"

QString szenarienliste() {
  QString text;
  int taste = 1;
  for (const Szenario& s : szenarien())
    text += QStringLiteral("%1  Alt+%2  %3\n    %4\n    %5\n")
                .arg(QString::fromUtf8(s.name).leftJustified(14), QString::number(taste++),
                     QString::fromUtf8(::text(s.titel)), QString::fromUtf8(::text(s.satz)),
                     QString::fromStdString(szenario_optionen(s)));
  return text;
}
