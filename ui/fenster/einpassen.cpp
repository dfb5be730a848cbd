#include "ui/fenster/einpassen.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

#include "display/schrift.h"

namespace {

// How far the label's ink reaches: its text without the trailing blanks.
int textbreite(const QLabel* l) {
  QString text = l->text();
  while (text.endsWith(QLatin1Char(' '))) text.chop(1);
  return QFontMetrics(l->font()).horizontalAdvance(text);
}

}  // namespace

void beschriftung_einpassen(QLabel* l, int breite) {
  l->setFont(QFont());  // family and size from the window again, no stretch
  const int natuerlich = textbreite(l);
  if (natuerlich <= breite || natuerlich == 0) return l->resize(breite, l->height());
  // Stretch is whole percent; narrow a step further until the text fits. A
  // designed strike cannot be narrowed: then the scalable face of its size.
  QFont f;
  const int pixel = QFontInfo(l->font()).pixelSize();
  if (QFontInfo(l->font()).family() != QFontInfo(skalierbare_schrift(pixel)).family())
    f = skalierbare_schrift(pixel);
  for (int prozent = std::min(100, 100 * breite / natuerlich); prozent >= 50; --prozent) {
    f.setStretch(prozent);
    l->setFont(f);
    if (textbreite(l) <= breite) break;
  }
  l->resize(breite, l->height());
}
