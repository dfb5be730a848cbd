// The redraw paints the background and the spectra while the series are
// computed, the time column afterwards. That must give the picture and the
// drawing state of painting the nine parts in their order, one after the
// other, as written out here.
#include <gtest/gtest.h>

#include <QImage>

#include "display/flaeche/malerflaeche.h"
#include "display/flaeche/qbild.h"
#include "display/flaeche/rasterflaeche.h"
#include "display/ablauf/teile.h"
#include "display/ablauf/zeichnen.h"
#include "signal/berechnen.h"
#include "signal/einstellungen.h"
#include "signal/farbschema.h"
#include "signal/komponenten.h"

namespace {

// The parts in their order: background, separator, input, separator, PAM,
// output, then the three spectra.
void in_reihenfolge(Zustand& z, Zeichenflaeche& fl) {
  berechnen(z);
  fl.anfangen();
  const Lagen l = lagen(z);
  for (int t = 0; t < TEILE; ++t) teil_zeichnen(static_cast<Teil>(t), z, l, fl);
  abschluss_setzen(z, fl);
  fl.abschliessen();
}

// Every signal kind, input frequency and time range, with the cutoff, the
// phases and the colour scheme varying along.
std::vector<Zustand> einstellungen() {
  std::vector<Zustand> alle;
  int n = 0;
  for (Signalart art : {Signalart::eine_frequenz, Signalart::rechteck_band, Signalart::dreieck_band})
    for (int fein = FEIN_POS_MIN; fein <= FEIN_POS_MAX; ++fein)
      for (int tmax = 0; tmax < static_cast<int>(TMAX_FAKTOREN.size()); ++tmax, ++n) {
        Zustand z;
        signalart_setzen(z, art);
        f_ein_setzen(z, fein);
        t_max_setzen(z, tmax);
        f_sperr_setzen(z, std::array{FSPERR_POS_MIN, 20, 51, FSPERR_POS_MAX}[static_cast<std::size_t>(n % 4)]);
        if (n % 3 != 0) {
          Zufallsgenerator g(static_cast<Zufallsgenerator::result_type>(n));
          zufalls_phasen(z, g);
        }
        farbschema_setzen(z, n % 5 != 0);
        alle.push_back(z);
      }
  return alle;
}

void erwarte_gleich(const Zeichenflaeche& a, const Zeichenflaeche& b, const QImage& bild_a,
                    const QImage& bild_b, int n) {
  ASSERT_TRUE(bild_a == bild_b) << "setting " << n;
  EXPECT_EQ(a.position(), b.position()) << "setting " << n;
  EXPECT_EQ(a.stiftfarbe, b.stiftfarbe);
  EXPECT_EQ(a.stiftbreite, b.stiftbreite);
  EXPECT_EQ(a.pinselstil, b.pinselstil);
}

TEST(Teile, RedrawEqualsThePartsInTheirOrderOnTheRaster) {
  int n = 0;
  for (Zustand z : einstellungen()) {
    Zustand z2 = z;
    Rasterflaeche a, b;
    a.schriftfarbe = b.schriftfarbe = z.farbe_vordergrund;
    zeichnen(z, a);
    in_reihenfolge(z2, b);
    erwarte_gleich(a, b, qbild(a.bild()), qbild(b.bild()), n++);
  }
}

// Zoomed, the scalable face and smoothed strokes reach other pixels.
TEST(Teile, RedrawEqualsThePartsInTheirOrderZoomed) {
  const std::vector<Zustand> alle = einstellungen();
  for (Real k : {1.25L, 2.0L, 3.0L})
    for (std::size_t n = 0; n < alle.size(); n += 37) {
      Zustand z = alle[n], z2 = alle[n];
      const QSize groesse(static_cast<int>(std::nearbyint(Zeichenflaeche::BREITE * k)),
                          static_cast<int>(std::nearbyint(Zeichenflaeche::HOEHE * k)));
      QImage bild_a(groesse, QImage::Format_RGB32), bild_b(groesse, QImage::Format_RGB32);
      bild_a.fill(Qt::gray);
      bild_b.fill(Qt::gray);
      Malerflaeche a(bild_a, k), b(bild_b, k);
      a.schriftfarbe = b.schriftfarbe = z.farbe_vordergrund;
      zeichnen(z, a);
      in_reihenfolge(z2, b);
      erwarte_gleich(a, b, bild_a, bild_b, static_cast<int>(n));
    }
}

}  // namespace
