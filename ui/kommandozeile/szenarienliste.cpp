#include "ui/kommandozeile/kommandozeile.h"

#include "signal/szenarien.h"
#include "signal/texte/hilfe.h"
#include "ui/qtext.h"

QString szenarienliste() {
  QString text;
  int taste = 1;
  for (const Szenario& s : szenarien())
    text += QStringLiteral("%1  %2  %3\n    %4\n    %5\n")
                .arg(QString::fromUtf8(s.name).leftJustified(14),
                     qtext(HilfeText::szenario_taste, QString::number(taste++)),
                     QString::fromUtf8(s.titel), QString::fromUtf8(s.satz),
                     QString::fromStdString(szenario_optionen(s)));
  return text;
}
