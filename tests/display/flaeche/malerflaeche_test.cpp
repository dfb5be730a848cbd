#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <functional>
#include <string>

#include "display/flaeche/malerflaeche.h"
#include "display/flaeche/qbild.h"
#include "display/flaeche/rasterflaeche.h"
#include "display/ablauf/zeichnen.h"
#include "signal/einstellungen.h"
#include "signal/farbschema.h"
#include "signal/komponenten.h"

namespace {

constexpr Farbe STIFT{10, 20, 30}, PINSEL{200, 100, 0};

QImage weisses_bild(int b, int h) {
  QImage bild(b, h, QImage::Format_RGB32);
  bild.fill(Qt::white);
  return bild;
}

QRgb rgb(Farbe c) { return qRgb(c.r, c.g, c.b); }

// The device pixels that are not white, as the smallest rectangle around them.
QRect bemalt(const QImage& b) {
  QRect r;
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x)
      if (b.pixel(x, y) != qRgb(255, 255, 255)) r |= QRect(x, y, 1, 1);
  return r;
}

// Level and upright lines and rectangles, by the rules for whole device
// pixels: a designed edge e lies at round(e · k); a line w pixels wide is
// max(1, round(w · k)) pixels thick wherever it lies, starting at the rounded
// edge of its designed band; every pixel of the rectangle is in one colour.
struct Fall {
  const char* name;
  double k;
  std::function<void(Zeichenflaeche&)> malen;
  QRect erwartet;   // exactly the painted pixels, all of them in the pen colour; empty: nothing
  Farbe innen = STIFT;  // colour in the middle of the rectangle
};

class Scharf : public ::testing::TestWithParam<Fall> {};

TEST_P(Scharf, PaintExactlyTheirDevicePixels) {
  const Fall& f = GetParam();
  QImage bild = weisses_bild(40, 40);
  {
    Malerflaeche fl(bild, static_cast<Real>(f.k));
    fl.stiftfarbe = STIFT;
    fl.pinselfarbe = PINSEL;
    fl.pinselstil = Zeichenflaeche::Pinselstil::leer;
    fl.anfangen();
    f.malen(fl);
    fl.abschliessen();
  }
  EXPECT_EQ(bemalt(bild), f.erwartet);
  if (f.erwartet.isEmpty()) return;
  for (int y = f.erwartet.top(); y <= f.erwartet.bottom(); ++y)
    for (int x = f.erwartet.left(); x <= f.erwartet.right(); ++x) {
      const bool rand = x == f.erwartet.left() || x == f.erwartet.right() || y == f.erwartet.top() ||
                        y == f.erwartet.bottom();
      if (rand || f.innen == STIFT) {
        ASSERT_EQ(bild.pixel(x, y), rgb(STIFT)) << x << "," << y;
      }
    }
  const QPoint m = f.erwartet.center();
  EXPECT_EQ(bild.pixel(m), rgb(f.innen));
}

void linie(Zeichenflaeche& fl, int breite, int x0, int y0, int x1, int y1) {
  fl.stiftbreite = breite;
  fl.MoveTo(x0, y0);
  fl.LineTo(x1, y1);
}

// Pixel rectangles by their first and last device pixel.
QRect von_bis(int x0, int y0, int x1, int y1) { return QRect(QPoint(x0, y0), QPoint(x1, y1)); }

INSTANTIATE_TEST_SUITE_P(
    Tabelle, Scharf,
    ::testing::Values(
        // Designed columns 1 … 4 of row 1: device [2, 10) × [2, 4).
        Fall{"thin level line at 2", 2, [](auto& fl) { linie(fl, 1, 1, 1, 5, 1); }, von_bis(2, 2, 9, 3)},
        // Backwards: designed columns 2 … 5.
        Fall{"thin line backwards at 2", 2, [](auto& fl) { linie(fl, 1, 5, 1, 1, 1); }, von_bis(4, 2, 11, 3)},
        // Columns [round(1.5), round(7.5)) = [2, 8), rows from round(15) = 15, round(1.5) = 2 thick.
        Fall{"thin level line at 1.5", 1.5, [](auto& fl) { linie(fl, 1, 1, 10, 5, 10); }, von_bis(2, 15, 7, 16)},
        // Row 11 starts at round(16.5) = 16 (halves to even): still 2 thick.
        Fall{"thin level line at 1.5, odd row", 1.5, [](auto& fl) { linie(fl, 1, 1, 11, 5, 11); },
             von_bis(2, 16, 7, 17)},
        // Upward from row 4 to 1: designed rows 2 … 4 = [2, 5) → [round(2.5), round(6.25)) = [2, 6);
        // column 3 from round(3.75) = 4, round(1.25) = 1 thick.
        Fall{"thin upright line at 1.25", 1.25, [](auto& fl) { linie(fl, 1, 3, 4, 3, 1); }, von_bis(4, 2, 4, 5)},
        // 3 pixels over both ends: designed [1, 6) × [1, 4) → [2, 12) × [2, 8).
        Fall{"3-pixel level line at 2", 2, [](auto& fl) { linie(fl, 3, 2, 2, 4, 2); }, von_bis(2, 2, 11, 7)},
        // 2 pixels, offsets −1 … 0: designed [2, 4) × [0, 5) → [4, 8) × [0, 10).
        Fall{"2-pixel upright line at 2", 2, [](auto& fl) { linie(fl, 2, 3, 1, 3, 4); }, von_bis(4, 0, 7, 9)},
        // 3 pixels at 1.5: designed [1, 6) × [9, 12) → columns [2, 9), rows from round(13.5) = 14,
        // round(4.5) = 4 thick.
        Fall{"3-pixel level line at 1.5", 1.5, [](auto& fl) { linie(fl, 3, 2, 10, 4, 10); }, von_bis(2, 14, 8, 17)},
        Fall{"zero length paints nothing, thin", 2, [](auto& fl) { linie(fl, 1, 3, 3, 3, 3); }, QRect()},
        Fall{"zero length paints nothing, wide", 2, [](auto& fl) { linie(fl, 3, 3, 3, 3, 3); }, QRect()},
        // Outline along columns 1 and 4, rows 1 and 3: [2, 10) × [2, 8), hollow.
        Fall{"thin outline at 2", 2, [](auto& fl) { fl.Rectangle(1, 1, 5, 4); }, von_bis(2, 2, 9, 7),
             Farbe{255, 255, 255}},
        // At 1.5: every edge rounded, the outline inside the rectangle [2, 8) × [2, 6).
        Fall{"solid rectangle at 1.5", 1.5,
             [](auto& fl) {
               fl.pinselstil = Zeichenflaeche::Pinselstil::voll;
               fl.Rectangle(1, 1, 5, 4);
             },
             von_bis(2, 2, 7, 5), PINSEL},
        // The impulse tip: a 3-pixel outline of a 3 × 3 square is a solid 5 × 5 one, [8, 18)².
        Fall{"impulse tip at 2", 2,
             [](auto& fl) {
               fl.stiftbreite = 3;
               fl.Rectangle(5, 5, 8, 8);
             },
             von_bis(8, 8, 17, 17)},
        Fall{"empty rectangle paints nothing", 2,
             [](auto& fl) {
               fl.pinselstil = Zeichenflaeche::Pinselstil::voll;
               fl.Rectangle(2, 1, 2, 5);
             },
             QRect()}),
    [](const auto& info) {
      std::string n = info.param.name;
      for (char& c : n) if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

// A slanted line is a smoothed stroke through the pixel centres: from the
// centre of (1, 1) to that of (4, 4), 2 device pixels wide at factor 2.
TEST(Schraeg, SmoothedStrokeThroughTheScaledCentres) {
  QImage bild = weisses_bild(20, 20);
  {
    Malerflaeche fl(bild, 2);
    fl.stiftfarbe = STIFT;
    fl.MoveTo(1, 1);
    fl.LineTo(4, 4);
    fl.abschliessen();
  }
  for (int i = 3; i <= 8; ++i) EXPECT_EQ(bild.pixel(i, i), rgb(STIFT)) << i;
  bool gemischt = false;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      const QRgb p = bild.pixel(x, y);
      if (p == qRgb(255, 255, 255)) continue;
      // Nothing further from the line than half the width and the square end.
      const double abstand = std::abs((x + 0.5) - (y + 0.5)) / std::sqrt(2.0);
      EXPECT_LT(abstand, 1.0 + 1.0) << x << "," << y;
      EXPECT_GE(x, 1);
      EXPECT_LE(x, 10);
      gemischt |= p != rgb(STIFT);
    }
  EXPECT_TRUE(gemischt);  // the edges are smoothed, not stair-stepped
}

// Device edge of a designed one: rounded, halves to the even neighbour.
int kante(Real e, double k) { return static_cast<int>(std::nearbyint(e * static_cast<Real>(k))); }

// A text lies with its first character cell's top left at the scaled point,
// about as wide as the factor-1 text times the factor, and its height fits a
// character cell of the scaled size.
TEST(Text, ScaledTextKeepsItsPlaceAndSize) {
  const char* const text = "[ Zweiseitiges ]  Linienspektrum";
  Rasterflaeche r;
  r.pinselstil = Zeichenflaeche::Pinselstil::voll;
  r.Rectangle(0, 0, 400, 40);
  r.schriftfarbe = STIFT;
  r.TextOut(10, 10, text);
  QRect eins;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 400; ++x)
      if (r.bild().pixel(x, y) == STIFT) eins |= QRect(x, y, 1, 1);
  ASSERT_FALSE(eins.isEmpty());
  for (double k : {1.25, 1.5, 2.0, 3.0}) {
    QImage bild = weisses_bild(static_cast<int>(400 * k), static_cast<int>(40 * k));
    {
      Malerflaeche fl(bild, static_cast<Real>(k));
      fl.schriftfarbe = STIFT;
      fl.TextOut(10, 10, text);
      fl.abschliessen();
    }
    const QRect tinte = bemalt(bild);
    ASSERT_FALSE(tinte.isEmpty()) << k;
    EXPECT_GE(tinte.left(), kante(10, k)) << k;
    EXPECT_GE(tinte.top(), kante(10, k)) << k;
    EXPECT_LE(tinte.bottom(), kante(10 + 16, k)) << k;
    EXPECT_NEAR(tinte.width(), eins.width() * k, eins.width() * k * 0.08) << k;
    EXPECT_NEAR(tinte.height(), eins.height() * k, 3 * k) << k;
  }
}

// The whole redraw at factor k is the factor-1 picture enlarged, up to the
// half pixel by which a stepped factor-1 line may stray from the true one:
// - wherever the factor-1 picture shows background or stop-band shading over
//   a pixel and two neighbours on every side, the middle of that pixel's
//   device area shows it too (inside strokes the stepped lines may close a
//   gap narrower than a pixel that the true ones leave open);
// - the pixels the factor-1 picture paints in another colour than the
//   background show that colour, at least half blended, in the device area
//   of the pixel and two neighbours on every side: all but one in 500 (where
//   the thin curve runs along a crowd of impulses, its own width at factor k
//   decides which of their pixels stay in view). A line left out or drawn in
//   the wrong place misses far more.
// The texts are written in the background colour here, which leaves them out
// of both pictures.
struct Bildfall {
  int art, fein, fsperr, tmax;
  bool schwarz;
  double k;
};

int abstand(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

class Vergroessert : public ::testing::TestWithParam<Bildfall> {};

TEST_P(Vergroessert, RedrawIsTheFactorOnePictureEnlarged) {
  const Bildfall& f = GetParam();
  Zustand z;
  signalart_setzen(z, static_cast<Signalart>(f.art));
  f_ein_setzen(z, f.fein);
  f_sperr_setzen(z, f.fsperr);
  t_max_setzen(z, f.tmax);
  Zufallsgenerator gen(7);
  zufalls_phasen(z, gen);
  if (f.schwarz) farbschema_setzen(z, false);

  Rasterflaeche eins;
  eins.schriftfarbe = z.farbe_hintergrund;
  Zustand z1 = z;
  zeichnen(z1, eins);
  const Real k = static_cast<Real>(f.k);
  QImage bild(static_cast<int>(std::ceil(1016 * k)), static_cast<int>(std::ceil(706 * k)),
              QImage::Format_RGB32);
  Malerflaeche fl(bild, k);
  fl.schriftfarbe = z.farbe_hintergrund;
  zeichnen(z, fl);

  const QImage e = qbild(eins.bild());
  const QRgb grund = rgb(z.farbe_hintergrund);
  const auto geraet = [&](int v) { return static_cast<int>(v * f.k); };
  const auto bis = [&](int v) { return static_cast<int>(std::ceil(v * f.k)); };
  int flaechig = 0, linien = 0, fehlend = 0;
  for (int y = 2; y < 704; ++y)
    for (int x = 2; x < 1014; ++x) {
      const QRgb c = e.pixel(x, y);
      bool gleich = true;
      for (int dy = -2; dy <= 2 && gleich; ++dy)
        for (int dx = -2; dx <= 2 && gleich; ++dx) gleich = e.pixel(x + dx, y + dy) == c;
      if (gleich && (c == grund || c == rgb(FARBE_SPERRBAND))) {
        ++flaechig;
        const int gx = static_cast<int>((x + 0.5) * f.k), gy = static_cast<int>((y + 0.5) * f.k);
        ASSERT_EQ(bild.pixel(gx, gy), c) << "designed " << x << "," << y << " device " << gx << "," << gy;
        continue;
      }
      if (c == grund) continue;
      ++linien;
      bool da = false;
      for (int gy = geraet(y - 2); gy < bis(y + 3) && !da; ++gy)
        for (int gx = geraet(x - 2); gx < bis(x + 3) && !da; ++gx)
          da = 2 * abstand(bild.pixel(gx, gy), c) <= abstand(c, grund);
      fehlend += !da;
    }
  EXPECT_GT(flaechig, 500000);
  EXPECT_GT(linien, 3000);
  EXPECT_LE(fehlend * 500, linien) << fehlend << " of " << linien;
}

INSTANTIATE_TEST_SUITE_P(Faktoren, Vergroessert,
                         ::testing::Values(Bildfall{0, 1, 50, 3, false, 2},
                                           Bildfall{1, 16, 80, 7, false, 2},
                                           Bildfall{2, 9, 20, 0, true, 2},
                                           Bildfall{1, 12, 30, 4, true, 1.25},
                                           Bildfall{0, 3, 1, 5, false, 1.5},
                                           Bildfall{2, 16, 45, 6, false, 1.75},
                                           Bildfall{1, 7, 60, 2, true, 2.5},
                                           Bildfall{0, 16, 10, 1, false, 3}),
                         [](const auto& info) {
                           const Bildfall& f = info.param;
                           std::string n = "Art" + std::to_string(f.art) + "_fein" + std::to_string(f.fein) +
                                           (f.schwarz ? "_schwarz" : "") + "_k" +
                                           std::to_string(static_cast<int>(f.k * 100));
                           return n;
                         });

}  // namespace
