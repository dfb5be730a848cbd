#include "display/flaeche/rasterflaeche.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "display/schrift.h"

Rasterflaeche::Rasterflaeche() : bild_(BREITE, HOEHE), schrift_(plotschrift()) {
  oberlaenge_ = QFontMetrics(schrift_).ascent();
}

namespace {

// The lines are Bresenham lines. A 1-pixel line paints every pixel of the line
// but its end pixel. A wider pen puts its footprint on every pixel of the line,
// both ends included: a square of the pen's width centred on the pixel (offsets
// -1 … 0 for width 2, -1 … 1 for width 3), which is also the digital disc of
// that diameter, so wide lines get round ends. All pixels of a line have the
// same colour, so each pixel needs painting only once, in any order.

// A line that lies wholly in the bitmap, 1 pixel wide.
void duenne_linie(const Bild::Schreiber& stift, int x0, int y0, int x, int y) {
  const int dx = std::abs(x - x0), dy = -std::abs(y - y0);
  const qsizetype sx = x0 < x ? 1 : -1;
  const qsizetype sy = y0 < y ? stift.zeilenlaenge() : -stift.zeilenlaenge();
  const QRgb c = stift.wert();
  QRgb* p = stift.zeiger(x0, y0);
  QRgb* const ende = stift.zeiger(x, y);
  int fehler = dx + dy;
  while (p != ende) {
    *p = c;
    const int e2 = 2 * fehler;
    if (e2 >= dy) { fehler += dy; p += sx; }
    if (e2 <= dx) { fehler += dx; p += sy; }
  }
}

// A line that lies wholly in the bitmap with a pen W pixels wide. p follows
// the top left corner of the footprint. After the first footprint, a step in x
// adds only the square's leading column and a step in y only its leading row.
template <int W>
void breite_linie(const Bild::Schreiber& stift, int x0, int y0, int x, int y) {
  constexpr int von = stift_von(W);
  const qsizetype zl = stift.zeilenlaenge();
  const int dx = std::abs(x - x0), dy = -std::abs(y - y0);
  const qsizetype sx = x0 < x ? 1 : -1, sy = y0 < y ? zl : -zl;
  const qsizetype spalte = x0 < x ? W - 1 : 0, zeile = y0 < y ? (W - 1) * zl : 0;
  const QRgb c = stift.wert();
  QRgb* p = stift.zeiger(x0 + von, y0 + von);
  QRgb* const ende = stift.zeiger(x + von, y + von);
  for (int j = 0; j < W; ++j)
    for (int i = 0; i < W; ++i) p[j * zl + i] = c;
  int fehler = dx + dy;
  while (p != ende) {
    const int e2 = 2 * fehler;
    const bool in_x = e2 >= dy, in_y = e2 <= dx;
    if (in_x) { fehler += dy; p += sx; }
    if (in_y) { fehler += dx; p += sy; }
    if (in_x)
      for (int j = 0; j < W; ++j) p[spalte + j * zl] = c;
    if (in_y)
      for (int i = 0; i < W; ++i) p[zeile + i] = c;
  }
}

// Any line, clipped pixel by pixel: for lines that reach past the bitmap.
void beschnittene_linie(const Bild::Schreiber& stift, int breite, int x0, int y0, int x, int y) {
  const int von = stift_von(breite);
  const auto stempel = [&](int px, int py) {
    if (breite <= 1)
      stift.punkt(px, py);
    else
      stift.feld({px + von, py + von, px + von + breite, py + von + breite});
  };
  const int dx = std::abs(x - x0), sx = x0 < x ? 1 : -1;
  const int dy = -std::abs(y - y0), sy = y0 < y ? 1 : -1;
  int fehler = dx + dy;
  for (;;) {
    const bool ende = x0 == x && y0 == y;
    if (!ende || breite > 1) stempel(x0, y0);
    if (ende) break;
    const int e2 = 2 * fehler;
    if (e2 >= dy) { fehler += dy; x0 += sx; }
    if (e2 <= dx) { fehler += dx; y0 += sy; }
  }
}

}  // namespace

// From the current position to (x, y). A line of zero length paints nothing,
// whatever the pen.
void Rasterflaeche::LineTo(int x, int y) {
  const int x0 = position_.x(), y0 = position_.y();
  position_ = {x, y};
  genau_ = QPointF(x, y);
  if (x0 == x && y0 == y) return;
  const int breite = std::max(stiftbreite, 1), von = stift_von(breite);
  const int links = std::min(x0, x), rechts = std::max(x0, x);
  const int oben = std::min(y0, y), unten = std::max(y0, y);
  if (!bild_.erreicht({links + von, oben + von, rechts + von + breite, unten + von + breite})) return;
  const Bild::Schreiber stift(bild_, stiftfarbe);
  if (x0 == x || y0 == y) {
    // Upright and level lines cover a rectangle; a 1-pixel one without its end pixel.
    if (breite > 1)
      stift.feld({links + von, oben + von, rechts + von + breite, unten + von + breite});
    else if (x0 == x)
      stift.feld({x0, y0 < y ? y0 : y + 1, x0 + 1, y0 < y ? y : y0 + 1});
    else
      stift.feld({x0 < x ? x0 : x + 1, y0, x0 < x ? x : x0 + 1, y0 + 1});
    return;
  }
  if (!stift.freigeben({links + von, oben + von, rechts + von + breite, unten + von + breite}))
    return beschnittene_linie(stift, breite, x0, y0, x, y);
  switch (breite) {
    case 1: return duenne_linie(stift, x0, y0, x, y);
    case 2: return breite_linie<2>(stift, x0, y0, x, y);
    case 3: return breite_linie<3>(stift, x0, y0, x, y);
    default: return beschnittene_linie(stift, breite, x0, y0, x, y);
  }
}

// Fills the inside per the brush, then outlines with the pen along the
// smaller x and y and the larger x − 1 and y − 1 (right and bottom exclusive);
// a wider pen's outline is centred on those lines.
void Rasterflaeche::Rectangle(int x1, int y1, int x2, int y2) {
  const Rechteck r = Rechteck::aus_ecken(x1, y1, x2, y2);
  if (r.leer()) return;
  if (pinselstil == Pinselstil::voll) Bild::Schreiber(bild_, pinselfarbe).feld(r);
  const int von = stift_von(stiftbreite), w = stiftbreite;
  const int l = r.links + von, o = r.oben + von;                // outer corner, top left
  const int re = r.rechts - 1 + von, u = r.unten - 1 + von;     // band start, right and bottom
  const Bild::Schreiber stift(bild_, stiftfarbe);
  stift.feld({l, o, re + w, o + w});   // top
  stift.feld({l, u, re + w, u + w});   // bottom
  stift.feld({l, o, l + w, u + w});    // left
  stift.feld({re, o, re + w, u + w});  // right
}

// Rendered once without antialiasing and kept.
const Rasterflaeche::Maske& Rasterflaeche::textmaske(const QString& text) {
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
  Maske m_neu;
  for (int y = 0; y < maske.height(); ++y)
    for (int x = 0; x < maske.width(); ++x)
      if (qAlpha(maske.pixel(x, y)) >= 128) m_neu.punkte.emplace_back(x, y);
  for (const QPoint& p : m_neu.punkte) {
    const Rechteck punkt{p.x(), p.y(), p.x() + 1, p.y() + 1};
    m_neu.rahmen = m_neu.rahmen.leer() ? punkt : m_neu.rahmen.umfassend(punkt);
  }
  return *masken_.insert(text, std::move(m_neu));
}

// Writes the text in the font colour with a clear background: only the glyph
// pixels change.
void Rasterflaeche::TextOut(int x, int y, const QString& text) {
  const Maske& m = textmaske(text);
  const Rechteck rahmen{m.rahmen.links + x, m.rahmen.oben + y, m.rahmen.rechts + x, m.rahmen.unten + y};
  if (!bild_.erreicht(rahmen)) return;
  const Bild::Schreiber schrift(bild_, schriftfarbe);
  for (const QPoint& p : m.punkte) schrift.punkt(x + p.x(), y + p.y());
}

void Rasterflaeche::beschneiden(std::optional<Rechteck> r) {
  if (r)
    bild_.beschneiden(*r);
  else
    bild_.nicht_beschneiden();
}

// Exactly the glyph pixels' rectangle.
Rechteck Rasterflaeche::textrahmen(int x, int y, const QString& text) {
  const Rechteck& r = textmaske(text).rahmen;
  return {r.links + x, r.oben + y, r.rechts + x, r.unten + y};
}
