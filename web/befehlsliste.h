#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "display/flaeche/zeichenflaeche.h"

// The kinds of operation, as the page reads them (befehle.js, written from
// these by befehle_schreiben).
enum class Befehl : std::int32_t { linie = 1, rechteck = 2, text = 3, beschneiden = 4, frei = 5 };

// A surface that writes each operation of a redraw as BEFEHLSLAENGE integers,
// in designed pixels: art (Befehl), x1, y1, x2, y2, colour (0xRRGGBB: pen, or
// font for a text), pen width, fill (0xRRGGBB or −1 for none), text (index
// into texte, or −1). A clip holds its rectangle in x1 … y2.
class Befehlsliste final : public Zeichenflaeche {
 public:
  static constexpr int BEFEHLSLAENGE = 9;

  void LineTo(int x, int y) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void TextOut(int x, int y, std::string_view text) override;
  void beschneiden(std::optional<Rechteck> r) override;
  // Generous: room for the widest glyphs of the scalable face.
  Rechteck textrahmen(int x, int y, std::string_view text) override { return rahmen(x, y, text); }
  static Rechteck rahmen(int x, int y, std::string_view text);

  void leeren() {
    daten.clear();
    texte.clear();
  }
  int anzahl() const { return static_cast<int>(daten.size() / BEFEHLSLAENGE); }

  std::vector<std::int32_t> daten;
  std::vector<std::string> texte;

 private:
  void schreiben(Befehl art, int x1, int y1, int x2, int y2, Farbe c, int breite, std::int32_t fuellung,
                 std::int32_t text);
};
