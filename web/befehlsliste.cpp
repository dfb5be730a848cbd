/*
 * Records each drawing call as one row of nine integers appended to daten, keeping texts aside in
 * texte by index. A line starts where the previous LineTo left the pen, so calls must come in
 * drawing order.
 */
#include "web/befehlsliste.h"

namespace {
// Packs the colour as 0xRRGGBB: r 255, g 128, b 0 gives 0xFF8000.
std::int32_t wert(Farbe c) { return std::int32_t{c.r} << 16 | std::int32_t{c.g} << 8 | c.b; }
}  // namespace

void Befehlsliste::schreiben(Befehl art, int x1, int y1, int x2, int y2, Farbe c, int breite,
                             std::int32_t fuellung, std::int32_t text) {
  daten.insert(daten.end(), {static_cast<std::int32_t>(art), x1, y1, x2, y2, wert(c), breite, fuellung, text});
}

void Befehlsliste::LineTo(int x, int y) {
  if (position_.x != x || position_.y != y)  // a line of zero length paints nothing
    schreiben(Befehl::linie, position_.x, position_.y, x, y, stiftfarbe, stiftbreite, -1, -1);
  // The pen moves even when nothing was written, so the next line starts here.
  position_ = {x, y};
}

void Befehlsliste::Rectangle(int x1, int y1, int x2, int y2) {
  schreiben(Befehl::rechteck, x1, y1, x2, y2, stiftfarbe, stiftbreite,
            pinselstil == Pinselstil::voll ? wert(pinselfarbe) : -1, -1);
}

void Befehlsliste::TextOut(int x, int y, std::string_view text) {
  // The index is taken before emplace_back, so it names the slot this text fills: with two texts
  // stored, it gets 2.
  schreiben(Befehl::text, x, y, 0, 0, schriftfarbe, 1, -1, static_cast<std::int32_t>(texte.size()));
  texte.emplace_back(text);
}

void Befehlsliste::beschneiden(std::optional<Rechteck> r) {
  if (r)
    schreiben(Befehl::beschneiden, r->links, r->oben, r->rechts, r->unten, {}, 0, -1, -1);
  else
    schreiben(Befehl::frei, 0, 0, 0, 0, {}, 0, -1, -1);
}

Rechteck Befehlsliste::rahmen(int x, int y, std::string_view text) {
  // Ten pixels per character plus two on each side: "abc" at (10, 20) gives 8, 18, 42, 38.
  return {x - 2, y - 2, x + 2 + 10 * static_cast<int>(text.size()), y + 18};
}
