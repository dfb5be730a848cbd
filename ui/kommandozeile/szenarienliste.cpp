/*
 * Lists the scenarios in table order. Each gets one line with its name padded to 14 columns, its
 * key and its title, then indented lines with its sentence and its options. The key comes from the
 * scenario's 1-based position.
 */
#include "ui/kommandozeile/kommandozeile.h"

#include "signal/schreibweise.h"
#include "signal/szenarien.h"
#include "signal/tastentabelle.h"

QString szenarienliste() {
  QString text;
  std::size_t nummer = 1;
  for (const Szenario& s : szenarien())
    text += QStringLiteral("%1  %2  %3\n    %4\n    %5\n")
                .arg(QString::fromUtf8(s.name).leftJustified(14),
                     QString::fromStdString(tastenname(szenariotaste(nummer++).value_or(""))),
                     QString::fromUtf8(s.titel), QString::fromUtf8(s.satz),
                     QString::fromStdString(szenario_optionen(s)));
  return text;
}
