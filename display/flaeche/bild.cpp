/*
 * Keeps a bitmap of 0xffRRGGBB words with change tracking. Every write through Schreiber marks the
 * blocks it touches in geaendert_. Filling the whole bitmap rewrites every pixel when the colour
 * becomes the new grund_, or only the marked blocks when it is grund_ already. grund_fuellen
 * repaints part of the bitmap with grund_ and clears the marks of the blocks it covers entirely.
 * Schreiber::feld picks among these paths.
 */
#include "display/flaeche/bild.h"

#include <algorithm>
#include <bit>

namespace {
// Sets the alpha byte opaque and places red, green and blue in bits 16–23, 8–15 and 0–7; (255, 0,
// 0) gives 0xffff0000.
std::uint32_t rgb(Farbe c) { return 0xff000000u | std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b; }
}  // namespace

Bild::Bild(int breite, int hoehe)
    : breite_(breite),
      hoehe_(hoehe),
      pixel_(static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe), 0xffffffffu),
      block_(4),
      grund_(0xffffffffu),
      geaendert_(static_cast<std::size_t>(((hoehe - 1) >> STREIFEN) + 1), 0),
      clip_(flaeche()) {
  while ((64 << block_) < breite) ++block_;  // 64 blocks cover a row
}

Farbe Bild::pixel(int x, int y) const {
  const std::uint32_t p = pixel_[static_cast<std::size_t>(y) * static_cast<std::size_t>(breite_) + static_cast<std::size_t>(x)];
  return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p)};
}

void Bild::markieren(const Rechteck& r) {
  const int von = r.links >> block_, bis = (r.rechts - 1) >> block_;
  // Sets bits von through bis: with von 2 and bis 4, ~0 >> 61 gives 0b111, which shifted by 2
  // covers bits 2–4.
  const std::uint64_t maske = (~std::uint64_t{0} >> (63 - (bis - von))) << von;
  for (int streifen = r.oben >> STREIFEN; streifen <= (r.unten - 1) >> STREIFEN; ++streifen)
    geaendert_[streifen] |= maske;
}

void Bild::ganz_fuellen(std::uint32_t wert) {
  // A new background colour rewrites every pixel, so no block differs from grund_ any more and
  // every mark is cleared.
  if (wert != grund_) {
    std::uint32_t* zeile = pixel_.data();
    for (int y = 0; y < hoehe_; ++y, zeile += breite_) std::fill(zeile, zeile + breite_, wert);
    grund_ = wert;
    std::fill(geaendert_.begin(), geaendert_.end(), 0);
    return;
  }
  // The colour is grund_ already, so only marked blocks can differ; they are rewritten and their
  // marks cleared.
  for (std::size_t streifen = 0; streifen < geaendert_.size(); ++streifen) {
    std::uint64_t m = geaendert_[streifen];
    geaendert_[streifen] = 0;
    const int oben = static_cast<int>(streifen) << STREIFEN;
    const int unten = std::min(oben + (1 << STREIFEN), hoehe_);
    while (m != 0) {  // each run of marked blocks
      const int von = std::countr_zero(m);
      const int bis = von + std::countr_one(m >> von);
      // Clears the run just handled; a shift by 64 would be undefined, hence the test.
      m &= bis >= 64 ? 0 : ~std::uint64_t{0} << bis;
      // The last block may reach past the right edge, so rechts is cut at breite_.
      const int links = von << block_, rechts = std::min(bis << block_, breite_);
      std::uint32_t* zeile = pixel_.data() + static_cast<std::ptrdiff_t>(oben) * breite_;
      for (int y = oben; y < unten; ++y, zeile += breite_)
        std::fill(zeile + links, zeile + rechts, wert);
    }
  }
}

// Filling with grund_ needs to write only the marked blocks: the others hold
// grund_ already. A block that lies wholly in r holds only grund_ afterwards.
void Bild::grund_fuellen(const Rechteck& r) {
  const int von = r.links >> block_, bis = (r.rechts - 1) >> block_;
  const std::uint64_t spalten = (~std::uint64_t{0} >> (63 - (bis - von))) << von;
  // Blocks whose columns lie wholly in r; the last block ends at the bitmap's edge.
  const int ganz_von = (r.links + (1 << block_) - 1) >> block_;
  // When r reaches the right edge, the last, partial block counts as whole, since it has no
  // columns beyond the bitmap.
  const int ganz_bis = r.rechts == breite_ ? bis + 1 : r.rechts >> block_;  // exclusive
  std::uint64_t ganz = 0;
  for (int b = ganz_von; b < ganz_bis; ++b) ganz |= std::uint64_t{1} << b;
  for (int streifen = r.oben >> STREIFEN; streifen <= (r.unten - 1) >> STREIFEN; ++streifen) {
    const int s_oben = streifen << STREIFEN, s_unten = std::min(s_oben + (1 << STREIFEN), hoehe_);
    const int oben = std::max(s_oben, r.oben), unten = std::min(s_unten, r.unten);
    std::uint64_t& markiert = geaendert_[static_cast<std::size_t>(streifen)];
    std::uint64_t m = markiert & spalten;
    while (m != 0) {  // each run of marked blocks
      const int a = std::countr_zero(m);
      const int e = a + std::countr_one(m >> a);
      m &= e >= 64 ? 0 : ~std::uint64_t{0} << e;
      const int links = std::max(a << block_, r.links), rechts = std::min(e << block_, r.rechts);
      std::uint32_t* zeile = pixel_.data() + static_cast<std::ptrdiff_t>(oben) * breite_;
      for (int y = oben; y < unten; ++y, zeile += breite_) std::fill(zeile + links, zeile + rechts, grund_);
    }
    // Marks are cleared only when r covers every row of the band; in a band covered only in part,
    // other rows may still differ.
    if (oben == s_oben && unten == s_unten) markiert &= ~ganz;
  }
}

Bild::Schreiber::Schreiber(Bild& b, Farbe c)
    : bild_(b), daten_(b.pixel_.data()), zeile_(b.breite_), wert_(rgb(c)) {}

void Bild::Schreiber::feld(const Rechteck& r) const {
  const Rechteck s = r.schnitt(bild_.clip_);
  if (s.leer()) return;
  // A write over the whole bitmap takes the path that may replace grund_.
  if (s == bild_.flaeche()) return bild_.ganz_fuellen(wert_);
  // Writing grund_ needs only the marked blocks, because the unmarked ones hold it already.
  if (wert_ == bild_.grund_) return bild_.grund_fuellen(s);
  bild_.markieren(s);
  std::uint32_t* p = daten_ + s.oben * zeile_ + s.links;
  const int b = s.rechts - s.links;
  if (b <= 3) {  // upright lines and narrow bands: no set-up per row
    for (int y = s.oben; y < s.unten; ++y, p += zeile_) {
      p[0] = wert_;
      if (b > 1) p[1] = wert_;
      if (b > 2) p[2] = wert_;
    }
    return;
  }
  for (int y = s.oben; y < s.unten; ++y, p += zeile_) std::fill(p, p + b, wert_);
}
