#pragma once
#include <memory>
#include <optional>
#include <string_view>

#include "display/flaeche/rechteck.h"
#include "display/flaeche/stift.h"
#include "signal/farbe.h"

// A designed pixel position.
struct Punkt {
  int x = 0, y = 0;
  friend bool operator==(const Punkt&, const Punkt&) = default;
};

// A position between designed pixels, exactly.
struct Genaupunkt {
  double x = 0, y = 0;
  friend bool operator==(const Genaupunkt&, const Genaupunkt&) = default;
};

// A point of a curve or an impulse: the designed pixel the exact raster
// paints it on, and where it lies exactly, in designed pixels (a whole number
// is the pixel's own place), which a surface at another scale places it at.
struct Feinpunkt {
  Punkt pixel;
  Genaupunkt genau;
};

// A point that lies exactly on its designed pixel.
constexpr Feinpunkt auf_pixel(int x, int y) {
  return {{x, y}, {static_cast<double>(x), static_cast<double>(y)}};
}

// The drawing surface the plots are painted on. The panels draw in designed
// coordinates, the pixels of the window's 1016 × 706 client area at factor 1;
// only the surface knows the device and its scale. It carries a pen, a brush,
// a current position and a font colour, which last from one redraw to the next.
// Texts are UTF-8.
class Zeichenflaeche {
 public:
  static constexpr int BREITE = 1016, HOEHE = 706;  // the window's designed client area
  // The window's designed outer size, its frame included.
  static constexpr int FENSTER_BREITE = 1024, FENSTER_HOEHE = 740;

  enum class Pinselstil { voll, leer };

  virtual ~Zeichenflaeche() = default;

  // Drawing state.
  Farbe stiftfarbe{0, 0, 0};
  int stiftbreite = 1;  // 1, 2 or 3
  Farbe pinselfarbe{255, 255, 255};
  Pinselstil pinselstil = Pinselstil::voll;
  Farbe schriftfarbe{0, 0, 0};
  Farbe fensterfarbe{255, 255, 255};  // the window's own background colour
  // The plots in the high-contrast scheme (display/kontrast.h): the panels
  // ask for every colour through it and show a line's kind by its shape too.
  bool hoher_kontrast = false;

  virtual void MoveTo(int x, int y) {
    position_ = {x, y};
    genau_ = auf_pixel(x, y).genau;
  }
  virtual void LineTo(int x, int y) = 0;
  virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
  virtual void TextOut(int x, int y, std::string_view text) = 0;

  // MoveTo, LineTo and Rectangle for what lies between designed pixels. A
  // surface of designed pixels paints the pixels; one at another scale may
  // place them exactly.
  virtual void fein_bewegen(Feinpunkt p) { MoveTo(p.pixel.x, p.pixel.y); }
  virtual void fein_linie(Feinpunkt p) { LineTo(p.pixel.x, p.pixel.y); }
  virtual void fein_rechteck(Feinpunkt a, Feinpunkt b) {
    Rectangle(a.pixel.x, a.pixel.y, b.pixel.x, b.pixel.y);
  }

  // The redraw calls these before its first and after its last operation; a
  // surface that collects work hands it to its device in abschliessen.
  virtual void anfangen() {}
  virtual void abschliessen() {}

  // Confines every later operation to the designed rectangle r, or with no r
  // lets it reach the whole surface again. Inside r each operation paints
  // exactly the pixels it paints without the confinement.
  virtual void beschneiden(std::optional<Rechteck> r) = 0;
  // A surface that paints the same pixels from another thread at the same
  // time, each confined to its own rectangles; none where the device
  // cannot be shared.
  virtual std::unique_ptr<Zeichenflaeche> zweite() { return nullptr; }
  // Whether every operation sets the pixels it paints to one colour, whatever
  // was painted before and however operations follow one another, so that an
  // operation that did not change paints the same pixels as before.
  virtual bool deckend() const { return false; }
  // The designed rectangle holding every pixel that TextOut(x, y, text) can paint.
  virtual Rechteck textrahmen(int x, int y, std::string_view text) = 0;

  Punkt position() const { return position_; }

  // Takes over pen, brush, font colour, window colour and position of another
  // surface, as when the window changes its scale.
  void zustand_uebernehmen(const Zeichenflaeche& andere) { Zeichenflaeche::operator=(andere); }

 protected:
  Zeichenflaeche() = default;
  Zeichenflaeche(const Zeichenflaeche&) = default;
  Zeichenflaeche& operator=(const Zeichenflaeche&) = default;

  Punkt position_;
  Genaupunkt genau_;  // the current position exactly
};

// Sets pen colour and width together.
inline void stift_setzen(Zeichenflaeche& fl, Farbe c, int breite) {
  fl.stiftfarbe = c;
  fl.stiftbreite = breite;
}
