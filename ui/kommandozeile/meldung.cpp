/*
 * Escapes characters that would break a one-line message. Newline, carriage return and tab become
 * \n, \r and \t. Other C0 controls, DEL and the Unicode line and paragraph separators become \x
 * with at least two lowercase hex digits (U+2028 gives \x2028); everything else is copied
 * unchanged.
 */
#include "ui/kommandozeile/meldung.h"

QString eine_zeile(const QString& text) {
  QString s;
  for (const QChar c : text) {
    if (c == QLatin1Char('\n')) s += QLatin1String("\\n");
    else if (c == QLatin1Char('\r')) s += QLatin1String("\\r");
    else if (c == QLatin1Char('\t')) s += QLatin1String("\\t");
    else if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == QChar::LineSeparator ||
             c == QChar::ParagraphSeparator)
      s += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
    else s += c;
  }
  return s;
}
