/*
 * Records the lines a plain text box shows and redraws them in another font. textfeld_satz walks
 * each block's layout lines and keeps those whose cursor rectangle lies in the viewport, with
 * their text and baseline. textfeld_malen fills the background and draws those lines at the same
 * baselines.
 */
#include "ui/bilder/textfeld_satz.h"

#include <QPainter>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

Textfeldsatz textfeld_satz(QPlainTextEdit& feld) {
  Textfeldsatz s;
  s.ansicht = feld.viewport();
  s.hintergrund = feld.viewport()->palette().color(feld.viewport()->backgroundRole());
  s.schrift = feld.palette().color(QPalette::Text);
  const int hoehe = feld.viewport()->height();
  for (QTextBlock b = feld.document()->begin(); b.isValid(); b = b.next()) {
    const QTextLayout* satz = b.layout();
    if (!satz) continue;
    for (int i = 0; i < satz->lineCount(); ++i) {
      const QTextLine zeile = satz->lineAt(i);
      QTextCursor c(b);
      c.setPosition(b.position() + zeile.textStart());
      const QRect ort = feld.cursorRect(c);
      // Lines come top to bottom, so the first one starting at or below the viewport's bottom ends
      // the walk, while lines wholly above the top are skipped.
      if (ort.top() >= hoehe) return s;
      if (ort.bottom() < 0) continue;
      // The baseline is the cursor rectangle's top plus the line's ascent, for example top 20 and
      // ascent 12.5 give y 32.5.
      s.zeilen.push_back({b.text().mid(zeile.textStart(), zeile.textLength()),
                          QPointF(ort.left(), ort.top() + zeile.ascent())});
    }
  }
  return s;
}

void textfeld_malen(QPainter& p, const Textfeldsatz& satz, const QFont& schrift) {
  p.fillRect(QRect(QPoint(0, 0), satz.ansicht->size()), satz.hintergrund);
  p.setFont(schrift);
  p.setPen(satz.schrift);
  for (const Textfeldsatz::Zeile& z : satz.zeilen) {
    QString text = z.text;
    while (text.endsWith(QLatin1Char(' ')) || text.endsWith(QChar::LineSeparator)) text.chop(1);
    p.drawText(z.grundlinie, text);
  }
}
