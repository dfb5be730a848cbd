#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "display/flaeche/zeichenflaeche.h"

// A surface that writes each operation of a redraw as nine integers, for the
// page to paint them at the device's resolution or as SVG: art (1 line,
// 2 rectangle, 3 text, 4 clip to a rectangle, 5 no clip), x1, y1, x2, y2,
// colour (0xRRGGBB: pen, or font for a text), pen width, fill (0xRRGGBB or −1
// for none), text (index into texte, or −1).
class Befehlsliste final : public Zeichenflaeche {
 public:
  void LineTo(int x, int y) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void TextOut(int x, int y, std::string_view text) override;
  void beschneiden(std::optional<Rechteck> r) override;
  // Generous: room for the widest glyphs of the scalable face.
  Rechteck textrahmen(int x, int y, std::string_view text) override;

  void leeren() {
    daten.clear();
    texte.clear();
  }
  int anzahl() const { return static_cast<int>(daten.size() / 9); }

  std::vector<std::int32_t> daten;
  std::vector<std::string> texte;

 private:
  void schreiben(std::int32_t art, int x1, int y1, int x2, int y2, Farbe c, int breite, std::int32_t fuellung,
                 std::int32_t text);
};
