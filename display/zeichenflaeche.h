#pragma once
#include <QFont>
#include <QHash>
#include <QPoint>
#include <QString>
#include <vector>

#include "display/bild.h"

// The drawing surface the plots are painted on: a bitmap of the window's
// client area with a pen, a brush, a current position and a font.
class Zeichenflaeche {
 public:
  static constexpr int BREITE = 1016, HOEHE = 706;  // the window's client area

  enum class Pinselstil { voll, leer };

  Zeichenflaeche();

  // Drawing state.
  Farbe stiftfarbe{0, 0, 0};
  int stiftbreite = 1;  // 1, 2 or 3
  Farbe pinselfarbe{255, 255, 255};
  Pinselstil pinselstil = Pinselstil::voll;
  Farbe schriftfarbe{0, 0, 0};
  Farbe fensterfarbe{255, 255, 255};  // the window's own background colour

  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void Rectangle(int x1, int y1, int x2, int y2);
  void TextOut(int x, int y, const QString& text);

  QPoint position() const { return position_; }
  const Bild& bild() const { return bild_; }

 private:
  const std::vector<QPoint>& textmaske(const QString& text);

  Bild bild_;
  QPoint position_;
  QFont schrift_;
  int oberlaenge_ = 0;
  QHash<QString, std::vector<QPoint>> masken_;  // glyph pixels of each text written so far
};

// A pen w pixels wide (w > 1) covers the offsets stift_von(w) … stift_von(w) + w − 1
// around every pixel of a line: −1 … 0 for width 2, −1 … 1 for width 3.
constexpr int stift_von(int breite) { return -(breite / 2); }

// Sets pen colour and width together.
inline void stift_setzen(Zeichenflaeche& fl, Farbe c, int breite) {
  fl.stiftfarbe = c;
  fl.stiftbreite = breite;
}
