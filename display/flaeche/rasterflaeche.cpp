#include "display/flaeche/rasterflaeche.h"

#include <algorithm>
#include <cstdlib>

#include "display/flaeche/glyphen.h"

Rasterflaeche::Rasterflaeche() : bild_(BREITE, HOEHE) {}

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
  const std::ptrdiff_t sx = x0 < x ? 1 : -1;
  const std::ptrdiff_t sy = y0 < y ? stift.zeilenlaenge() : -stift.zeilenlaenge();
  const std::uint32_t c = stift.wert();
  std::uint32_t* p = stift.zeiger(x0, y0);
  std::uint32_t* const ende = stift.zeiger(x, y);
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
  const std::ptrdiff_t zl = stift.zeilenlaenge();
  const int dx = std::abs(x - x0), dy = -std::abs(y - y0);
  const std::ptrdiff_t sx = x0 < x ? 1 : -1, sy = y0 < y ? zl : -zl;
  const std::ptrdiff_t spalte = x0 < x ? W - 1 : 0, zeile = y0 < y ? (W - 1) * zl : 0;
  const std::uint32_t c = stift.wert();
  std::uint32_t* p = stift.zeiger(x0 + von, y0 + von);
  std::uint32_t* const ende = stift.zeiger(x + von, y + von);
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
  const int x0 = position_.x, y0 = position_.y;
  position_ = {x, y};
  genau_ = auf_pixel(x, y).genau;
  if (x0 == x && y0 == y) return;
  const int breite = std::max(stiftbreite, 1), von = stift_von(breite);
  const int links = std::min(x0, x), rechts = std::max(x0, x);
  const int oben = std::min(y0, y), unten = std::max(y0, y);
  if (!bild_.erreicht({links + von, oben + von, rechts + von + breite, unten + von + breite})) return;
  const Bild::Schreiber stift(bild_, stiftfarbe);
  if (x0 == x || y0 == y) {  // upright and level lines cover a rectangle
    const auto [l, o, r, u] = linienband(x0, y0, x, y, breite);
    return stift.feld({l, o, r, u});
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
  const Bild::Schreiber stift(bild_, stiftfarbe);
  for (const auto& [l, o, re, u] : umrissbaender(r.links, r.oben, r.rechts, r.unten, stiftbreite))
    stift.feld({l, o, re, u});
}

// Each glyph's bitmap with its top left corner oben rows above the baseline
// and links columns right of the pen; the pen then moves on by the glyph's
// advance. The baseline lies glyphen_oberlaenge() rows below the top of the
// character cell. A character the strike lacks paints nothing, and so does a
// soft hyphen, which shows only where a line breaks. Kept per text.
const Rasterflaeche::Maske& Rasterflaeche::textmaske(std::string_view text) {
  auto it = masken_.find(std::string(text));
  if (it != masken_.end()) return it->second;
  Maske m_neu;
  int stift = 0;
  for (char32_t c : zeichen_aus_utf8(text)) {
    const Glyphe* g = c == U'\u00ad' ? nullptr : glyphe(c);
    if (!g) continue;
    const int links = stift + g->links, oben = glyphen_oberlaenge() - g->oben;
    for (int y = 0; y < g->hoehe; ++y)
      for (int x = 0; x < g->breite; ++x)
        if (glyphenpunkt(*g, x, y)) m_neu.punkte.push_back({links + x, oben + y});
    stift += g->vorschub;
  }
  // The order of a scan from the top row down, each row from the left.
  std::sort(m_neu.punkte.begin(), m_neu.punkte.end(),
            [](Punkt a, Punkt b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  m_neu.punkte.erase(std::unique(m_neu.punkte.begin(), m_neu.punkte.end()), m_neu.punkte.end());
  for (const Punkt& p : m_neu.punkte) {
    const Rechteck punkt{p.x, p.y, p.x + 1, p.y + 1};
    m_neu.rahmen = m_neu.rahmen.leer() ? punkt : m_neu.rahmen.umfassend(punkt);
  }
  return masken_.emplace(std::string(text), std::move(m_neu)).first->second;
}

// Writes the text in the font colour with a clear background: only the glyph
// pixels change.
void Rasterflaeche::TextOut(int x, int y, std::string_view text) {
  const Maske& m = textmaske(text);
  const Rechteck rahmen{m.rahmen.links + x, m.rahmen.oben + y, m.rahmen.rechts + x, m.rahmen.unten + y};
  if (!bild_.erreicht(rahmen)) return;
  const Bild::Schreiber schrift(bild_, schriftfarbe);
  for (const Punkt& p : m.punkte) schrift.punkt(x + p.x, y + p.y);
}

void Rasterflaeche::beschneiden(std::optional<Rechteck> r) {
  if (r)
    bild_.beschneiden(*r);
  else
    bild_.nicht_beschneiden();
}

// Exactly the glyph pixels' rectangle.
Rechteck Rasterflaeche::textrahmen(int x, int y, std::string_view text) {
  const Rechteck& r = textmaske(text).rahmen;
  return {r.links + x, r.oben + y, r.rechts + x, r.unten + y};
}
