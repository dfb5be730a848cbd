#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "display/flaeche/bild.h"
#include "display/flaeche/zeichenflaeche.h"

// The surface at factor 1: a bitmap of the window's client area, painted
// pixel by pixel by exact rules (Bresenham lines, square pen footprints,
// the designed strike's glyph bitmaps), so every redraw gives the same pixels
// on every machine.
class Rasterflaeche final : public Zeichenflaeche {
 public:
  Rasterflaeche();

  void LineTo(int x, int y) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void TextOut(int x, int y, std::string_view text) override;
  void beschneiden(std::optional<Rechteck> r) override;
  Rechteck textrahmen(int x, int y, std::string_view text) override;
  bool deckend() const override { return true; }

  const Bild& bild() const { return bild_; }

 private:
  // The glyph pixels of a text, relative to the top left of its first
  // character cell, and the smallest rectangle around them.
  struct Maske {
    std::vector<Punkt> punkte;
    Rechteck rahmen;
  };
  const Maske& textmaske(std::string_view text);

  Bild bild_;
  std::unordered_map<std::string, Maske> masken_;  // of each text written so far
};
