#include "display/zeichenflaeche.h"

#include <QFontMetrics>
#include <QPainter>
#include <cstdlib>

#include "display/schrift.h"

Zeichenflaeche::Zeichenflaeche() : bild_(BREITE, HOEHE), schrift_(plotschrift()) {
  oberlaenge_ = QFontMetrics(schrift_).ascent();
}

void Zeichenflaeche::MoveTo(int x, int y) { position_ = {x, y}; }

// The pen's footprint at one point: a square of the pen's width centred on it
// (offsets -1 … 0 for width 2, -1 … 1 for width 3), which is also the digital
// disc of that diameter, so wide lines get round ends.
void Zeichenflaeche::stempel(int x, int y) {
  if (stiftbreite <= 1) {
    bild_.setze(x, y, stiftfarbe);
    return;
  }
  const int von = -(stiftbreite / 2);
  bild_.fuellen({x + von, y + von, x + von + stiftbreite, y + von + stiftbreite}, stiftfarbe);
}

// Bresenham from the current position to (x, y). A 1-pixel line paints its
// start pixel and leaves out its end pixel; a wider pen covers both ends.
// A line of zero length paints nothing, whatever the pen.
void Zeichenflaeche::LineTo(int x, int y) {
  int x0 = position_.x(), y0 = position_.y();
  position_ = {x, y};
  if (x0 == x && y0 == y) return;
  const bool mit_ende = stiftbreite > 1;
  const int dx = std::abs(x - x0), sx = x0 < x ? 1 : -1;
  const int dy = -std::abs(y - y0), sy = y0 < y ? 1 : -1;
  int fehler = dx + dy;
  for (;;) {
    const bool ende = x0 == x && y0 == y;
    if (!ende || mit_ende) stempel(x0, y0);
    if (ende) break;
    const int e2 = 2 * fehler;
    if (e2 >= dy) { fehler += dy; x0 += sx; }
    if (e2 <= dx) { fehler += dx; y0 += sy; }
  }
}

// Fills the inside per the brush, then outlines with the pen along the
// smaller x and y and the larger x − 1 and y − 1 (right and bottom exclusive);
// a wider pen's outline is centred on those lines.
void Zeichenflaeche::Rectangle(int x1, int y1, int x2, int y2) {
  const Rechteck r = Rechteck::aus_ecken(x1, y1, x2, y2);
  if (r.leer()) return;
  if (pinselstil == Pinselstil::voll) bild_.fuellen(r, pinselfarbe);
  const int von = -(stiftbreite / 2), w = stiftbreite;
  const int l = r.links + von, o = r.oben + von;                // outer corner, top left
  const int re = r.rechts - 1 + von, u = r.unten - 1 + von;     // band start, right and bottom
  bild_.fuellen({l, o, re + w, o + w}, stiftfarbe);             // top
  bild_.fuellen({l, u, re + w, u + w}, stiftfarbe);             // bottom
  bild_.fuellen({l, o, l + w, u + w}, stiftfarbe);              // left
  bild_.fuellen({re, o, re + w, u + w}, stiftfarbe);            // right
}

// The glyph pixels of a text, relative to the top left of its first character
// cell, rendered once without antialiasing and kept.
const std::vector<QPoint>& Zeichenflaeche::textmaske(const QString& text) {
  auto it = masken_.find(text);
  if (it != masken_.end()) return *it;
  const QFontMetrics m(schrift_);
  QImage maske(m.horizontalAdvance(text) + 4, m.height() + 2, QImage::Format_ARGB32);
  maske.fill(Qt::transparent);
  {
    QPainter p(&maske);
    p.setFont(schrift_);
    p.setPen(Qt::black);
    p.drawText(0, oberlaenge_, text);
  }
  std::vector<QPoint> punkte;
  for (int y = 0; y < maske.height(); ++y)
    for (int x = 0; x < maske.width(); ++x)
      if (qAlpha(maske.pixel(x, y)) >= 128) punkte.emplace_back(x, y);
  return *masken_.insert(text, std::move(punkte));
}

// Writes the text in the font colour with a clear background: only the glyph
// pixels change.
void Zeichenflaeche::TextOut(int x, int y, const QString& text) {
  for (const QPoint& p : textmaske(text)) bild_.setze(x + p.x(), y + p.y(), schriftfarbe);
}
