#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "display/flaeche/rechteck.h"
#include "display/flaeche/zeichenflaeche.h"

// A surface that paints nothing: it keeps every operation of a redraw, part
// by part, with the drawing state the operation reads, so that two redraws
// can be compared part by part and a part played on a real surface later.
class Aufnahme final : public Zeichenflaeche {
 public:
  struct Schritt {
    enum class Art : std::uint8_t { bewegen, linie, rechteck, text };
    Art art;
    int x1, y1, x2, y2;  // bewegen: to (x1, y1); linie: from (x1, y1) to (x2, y2); rechteck: corners
    double gx1 = 0, gy1 = 0, gx2 = 0, gy2 = 0;  // the same points exactly
    Farbe stift{}, pinsel{}, schrift{};
    int breite = 1;
    Pinselstil stil = Pinselstil::leer;
    int text = -1;  // rank in texte_
    friend bool operator==(const Schritt&, const Schritt&) = default;
  };

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void TextOut(int x, int y, std::string_view text) override;
  void fein_bewegen(Feinpunkt p) override;
  void fein_linie(Feinpunkt p) override;
  void fein_rechteck(Feinpunkt a, Feinpunkt b) override;
  void beschneiden(std::optional<Rechteck>) override {}
  Rechteck textrahmen(int, int, std::string_view) override { return {}; }

  // Starts afresh with the drawing state of fl.
  void beginnen(const Zeichenflaeche& fl);
  // Operations from here on belong to the next part.
  void teil_beginnen() { teil_anfang_.push_back(schritte_.size()); }
  int teile() const { return static_cast<int>(teil_anfang_.size()); }

  // Whether part t holds the same operations, texts and states as part t of a.
  bool teil_gleich(int t, const Aufnahme& a) const;
  // Whether part t holds as many operations as part t of a.
  bool gleich_lang(int t, const Aufnahme& a) const;
  // Whether each part moves before its first line: it then ends a polyline
  // left open before it and never draws from where the part before it left
  // the pen.
  bool teile_getrennt() const;
  // The designed rectangle holding every pixel part t paints on fl.
  Rechteck reichweite(int t, Zeichenflaeche& fl) const;
  // For parts of equal length: rectangles that hold, for each operation of
  // part t that differs from its counterpart in a, the pixels of both.
  void geaenderte_reichweiten(int t, const Aufnahme& a, Zeichenflaeche& fl, long long verschnitt,
                              std::vector<Rechteck>& gebiete) const;
  // Paints part t on fl exactly as the redraw painted it.
  void abspielen(int t, Zeichenflaeche& fl) const;

 private:
  bool schritt_gleich(std::size_t i, const Aufnahme& a, std::size_t j) const;
  Rechteck schritt_reichweite(std::size_t i, Zeichenflaeche& fl) const;
  // Rectangles holding every pixel that step i paints differently from step j of a.
  void unterschied(std::size_t i, const Aufnahme& a, std::size_t j, Zeichenflaeche& fl,
                   std::vector<Rechteck>& teile) const;
  std::size_t anfang(int t) const { return teil_anfang_[static_cast<std::size_t>(t)]; }
  std::size_t ende(int t) const {
    return t + 1 < teile() ? teil_anfang_[static_cast<std::size_t>(t) + 1] : schritte_.size();
  }

  std::vector<Schritt> schritte_;
  std::vector<std::size_t> teil_anfang_;  // first step of each part
  std::vector<std::string> texte_;
};
