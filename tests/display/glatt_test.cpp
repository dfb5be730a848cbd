// Zoomed, the time panels place curves and impulses where the values put
// them, between designed pixels, not on the designed pixel rows and columns
// (which at factor 3 would give stair steps three device pixels high).
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <algorithm>
#include <cstdlib>

#include "display/flaeche/malerflaeche.h"
#include "display/diagramme/zeitpanels.h"
#include "signal/berechnen.h"
#include "signal/einstellungen.h"

namespace {

constexpr int K = 3;
constexpr int Y_OBEN = 15, Y_UNTEN = Y_OBEN + 210;  // the input panel's row

int abstand(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// A device pixel shows colour c where it is nearer to c than to white.
bool zeigt(const QImage& bild, int x, int y, Farbe c) {
  const QRgb farbe = qRgb(c.r, c.g, c.b);
  return 2 * abstand(bild.pixel(x, y), farbe) < abstand(qRgb(255, 255, 255), farbe);
}

QImage weiss() {
  QImage bild(Zeichenflaeche::BREITE * K, Zeichenflaeche::HOEHE * K, QImage::Format_RGB32);
  bild.fill(Qt::white);
  return bild;
}

// Height above the base line: (u − u_min) / (u_max − u_min) · 200 designed pixels.
double hoehe(const Zustand& z, Real u) {
  return static_cast<double>((u - z.u_min) / (z.u_max - z.u_min) * 200);
}

// One cosine of 5 kHz over 10 sampling periods: half a period over the
// panel, from the peak at its left end to the trough at its right end,
// gentle near both.
Zustand kosinus() {
  Zustand z;
  signalart_setzen(z, Signalart::eine_frequenz);
  f_ein_setzen(z, 1);
  t_max_setzen(z, 1);
  berechnen(z);
  return z;
}

// The 3-pixel input curve's top edge in each device column follows the
// exact value: where the curve rises or falls by at most half a designed
// pixel per column, its edge moves by at most one device pixel from column
// to column (rounded to designed rows it would jump by 3) and lies within
// 1.5 device pixels of the exact stroke's edge (the stroke's centre at
// (y + ½) · 3, half its 9-pixel width above).
TEST(Glatt, ThickCurveFollowsTheExactValueAtFactorThree) {
  Zustand z = kosinus();
  QImage bild = weiss();
  {
    Malerflaeche fl(bild, K);
    eingangspanel_zeichnen(z, zeithoehen(z), fl, Y_OBEN);
    fl.abschliessen();
  }
  int geprueft = 0;
  int vorige_kante = -1;
  for (int i = 10; i < 240; ++i) {
    const double h0 = hoehe(z, z.u_kont[i]), h1 = hoehe(z, z.u_kont[i + 1]);
    const bool sanft = std::abs(h1 - h0) <= 0.5 && std::abs(hoehe(z, z.u_kont[i - 1]) - h0) <= 0.5 &&
                       std::abs(hoehe(z, z.u_kont[i + 2]) - h1) <= 0.5;
    for (int s = 0; s < K; ++s) {
      // Device column through the middle of designed column 15 + i + s / 3.
      const int x = K * (15 + i) + K / 2 + s;
      int kante = -1;
      for (int y = K * Y_OBEN; y < K * Y_UNTEN && kante < 0; ++y)
        if (zeigt(bild, x, y, z.farbe_ein)) kante = y;
      ASSERT_GE(kante, 0) << "no curve in device column " << x;
      if (sanft) {
        const double t = static_cast<double>(s) / K;  // along the segment from grid point i
        const double y_genau = Y_UNTEN - (h0 + t * (h1 - h0));
        const double oben = K * (y_genau + 0.5) - 1.5 * K;
        EXPECT_NEAR(kante, oben, 1.5) << "column " << x;
        if (vorige_kante >= 0) EXPECT_LE(std::abs(kante - vorige_kante), 1) << "column " << x;
        ++geprueft;
      }
      vorige_kante = sanft ? kante : -1;
    }
  }
  EXPECT_GT(geprueft, 60);
}

// Each impulse's tip, a 5 × 5 square around the sample's value, starts two
// designed pixels above the exact value: its top device row is
// round((y − 2) · 3), the row of the exact y = y_unten − h (rounded to a
// designed row first it would lie up to 1.5 device pixels off). The
// impulses stand on their sampling columns, truncated, as at factor 1.
TEST(Glatt, ImpulseTipsAtTheExactValueAtFactorThree) {
  Zustand z;
  signalart_setzen(z, Signalart::eine_frequenz);
  f_ein_setzen(z, 1);
  t_max_setzen(z, 2);  // 20 sampling periods: the impulses 12.5 designed columns apart
  berechnen(z);
  const int y_oben = 250, y_unten = y_oben + 210;
  QImage bild = weiss();
  {
    Malerflaeche fl(bild, K);
    pampanel_zeichnen(z, zeithoehen(z), fl, y_oben);
    fl.abschliessen();
  }
  int geprueft = 0;
  for (int k = 0; k <= z.n_abtast; ++k) {
    // Above the zero line, where the tip is the impulse's top.
    if (hoehe(z, z.u_abtast[k]) < hoehe(z, 0) + 5) continue;
    const int x = 15 + static_cast<int>(12.5 * k);
    const double y = y_unten - hoehe(z, z.u_abtast[k]);
    int oben = K * Zeichenflaeche::HOEHE;
    for (int gx = K * (x - 2); gx < K * (x + 3); ++gx)
      for (int gy = K * (y_oben - 5); gy < K * (y_unten + 5); ++gy)
        if (zeigt(bild, gx, gy, z.farbe_pam)) {
          oben = std::min(oben, gy);
          break;
        }
    EXPECT_EQ(oben, static_cast<int>(std::nearbyint(K * (y - 2)))) << "impulse " << k;
    ++geprueft;
  }
  EXPECT_GE(geprueft, 8);
}

}  // namespace
