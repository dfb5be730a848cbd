// The plots in the high-contrast scheme at factor 1, read pixel by pixel.
// WCAG 2.1 AA, the formula written out: relative luminance
// L = 0.2126 R + 0.7152 G + 0.0722 B of the linearised channels (c/255 ≤
// 0.04045: c/255/12.92, else ((c/255 + 0.055)/1.055)^2.4), contrast
// (L_hell + 0.05) / (L_dunkel + 0.05). Every painted pixel needs 3:1 against
// what lies behind it, the foreground (axes and texts) 4.5:1.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <set>

#include "display/flaeche/qbild.h"
#include "display/flaeche/rasterflaeche.h"
#include "display/ablauf/zeichnen.h"
#include "signal/einstellungen.h"
#include "signal/farbschema.h"

namespace {

double linear(int c) {
  const double s = c / 255.0;
  return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}
double leuchtdichte(QRgb f) {
  return 0.2126 * linear(qRed(f)) + 0.7152 * linear(qGreen(f)) + 0.0722 * linear(qBlue(f));
}
double kontrast(QRgb a, QRgb b) {
  const double la = leuchtdichte(a), lb = leuchtdichte(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Column of frequency f (kHz) in the spectra: −f_s … +f_s on columns 305 … 755,
// rounded half to even.
int spalte(long double khz) { return 305 + static_cast<int>(std::nearbyint((khz + 100) / 200 * 450)); }

struct Fall {
  const char* name;
  Signalart art;
  int fein, fsperr, tmax;  // control positions: SB_fein (f_ein / 5 kHz), SB_fsperr (f_sperr − 0.5 kHz), CB_tmax
  bool schwarz;
};
void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

QImage kontrastbild(const Fall& f, bool kontrast = true) {
  Zustand z;
  signalart_setzen(z, f.art);
  f_ein_setzen(z, f.fein);
  f_sperr_setzen(z, f.fsperr);
  t_max_setzen(z, f.tmax);
  z.phi[1] = 0.7L;
  z.phi[3] = 2.1L;
  farbschema_setzen(z, !f.schwarz);
  Rasterflaeche fl;
  fl.hoher_kontrast = kontrast;
  fl.schriftfarbe = z.farbe_vordergrund;
  zeichnen(z, fl);
  return qbild(fl.bild()).copy();  // the pixels outlive the surface
}

// The output spectrum's stop bands: rows 505 … 674; left from column 305 to
// the column of −f_sperr, right from the column of f_sperr to column 744.
bool im_sperrband(const Fall& f, int x, int y) {
  if (y < 505 || y > 674) return false;
  const long double sperr = f.fsperr + 0.5L;
  return (x >= 305 && x < spalte(-sperr)) || (x >= spalte(sperr) && x < 745);
}

class Kontrastbild : public testing::TestWithParam<Fall> {};

// What lies behind a pixel is the background, or in the stop bands the band's
// colour; each is read off the picture: the frame's left edge has the
// foreground, left of the plots lies the background, at the left end of the
// band the band.
TEST_P(Kontrastbild, EveryPixelStandsOutFromWhatLiesBehindIt) {
  const Fall& f = GetParam();
  const QImage b = kontrastbild(f);
  const QRgb vorne = b.pixel(0, 100), grund = b.pixel(3, 100), band = b.pixel(305, 600);
  ASSERT_NE(grund, band);
  EXPECT_GE(kontrast(band, grund), 3.0);
  std::set<QRgb> farben;
  int geprueft = 0;
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < 780; ++x) {
      const QRgb c = b.pixel(x, y);
      const QRgb hinten = im_sperrband(f, x, y) ? band : grund;
      if (c == hinten) continue;
      farben.insert(c);
      ++geprueft;
      const double mindestens = c == vorne ? 4.5 : 3.0;
      if (kontrast(c, hinten) < mindestens) {
        ADD_FAILURE() << "(" << x << ", " << y << "): (" << qRed(c) << ", " << qGreen(c) << ", " << qBlue(c)
                      << ") on (" << qRed(hinten) << ", " << qGreen(hinten) << ", " << qBlue(hinten)
                      << ") only " << kontrast(c, hinten) << ":1";
        return;
      }
    }
  EXPECT_GT(geprueft, 10000);
  EXPECT_GE(farben.size(), 6u);  // axes, input, PAM, output, lines, …
}

// One cosine at 20 kHz, f_sperr 50.5 kHz: the PAM spectrum shows the baseband
// lines at ±20 kHz and the image lines at ±80 kHz, A = 1; the output spectrum
// passes ±20 kHz and stops ±80 kHz, which lie on the stop band.
class Linienform : public testing::TestWithParam<bool> {};

TEST_P(Linienform, StoppedAndImageLinesDifferInShape) {
  const QImage b = kontrastbild({"", Signalart::eine_frequenz, 4, 50, 3, GetParam()});
  const QRgb grund = b.pixel(3, 100);
  const int durch = spalte(20), gesperrt = spalte(80);
  // Output spectrum: base line 675, a line of A = 1 paints the rows 675 … 506.
  const QRgb durchfarbe = b.pixel(durch, 506), sperrfarbe = b.pixel(gesperrt, 506);
  int luecken_durch = 0, luecken_gesperrt = 0;
  for (int y = 506; y < 675; ++y) {
    luecken_durch += b.pixel(durch, y) != durchfarbe;
    luecken_gesperrt += b.pixel(gesperrt, y) != sperrfarbe;
  }
  EXPECT_EQ(luecken_durch, 0) << "a passed line is solid";
  EXPECT_GE(luecken_gesperrt, 30) << "a stopped line is dashed";
  EXPECT_LE(luecken_gesperrt, 120) << "a stopped line is still mostly drawn";

  // PAM spectrum: base line 440; the image line is 2 pixels wide (columns
  // x − 1 and x), its top row 440 − 170 − 1 = 269. A mark on its tip reaches
  // two columns past the line on either side; the baseband line has none.
  const QRgb spiegel = b.pixel(gesperrt, 350);
  for (int y : {270, 272})
    for (int x : {gesperrt - 3, gesperrt + 2}) EXPECT_EQ(b.pixel(x, y), spiegel) << x << ", " << y;
  for (int y : {270, 272})
    for (int x : {durch - 2, durch + 2}) EXPECT_EQ(b.pixel(x, y), grund) << x << ", " << y;
}

// A stopped line off the stop band shows: triangle band at 5 kHz, f_sperr
// 1.5 kHz; component 1 at 0.5 kHz with A = 0.1 has its image at 99.5 kHz,
// column 305 + round(199.5 / 200 · 450) = 754, right of the band's end
// (column 744), 17 pixels high (rows 658 … 674 of the output spectrum).
// Most of its pixels stand out from the background (a dashed line has gaps).
TEST_P(Linienform, AStoppedLineOffTheStopBandShows) {
  const QImage b = kontrastbild({"", Signalart::dreieck_band, 1, 1, 0, GetParam()});
  const QRgb grund = b.pixel(3, 100);
  ASSERT_EQ(spalte(99.5L), 754);
  int sichtbar = 0;
  for (int y = 658; y <= 674; ++y) sichtbar += b.pixel(754, y) != grund && kontrast(b.pixel(754, y), grund) >= 3;
  EXPECT_GE(sichtbar, 8);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Kontrastbild,
    testing::Values(Fall{"cosine_20kHz_light", Signalart::eine_frequenz, 4, 50, 3, false},
                    Fall{"cosine_20kHz_dark", Signalart::eine_frequenz, 4, 50, 3, true},
                    Fall{"cosine_70kHz_aliased_light", Signalart::eine_frequenz, 14, 40, 5, false},
                    Fall{"cosine_70kHz_aliased_dark", Signalart::eine_frequenz, 14, 40, 5, true},
                    Fall{"rectangle_band_80kHz_images_passed_light", Signalart::rechteck_band, 16, 30, 7, false},
                    Fall{"rectangle_band_80kHz_images_passed_dark", Signalart::rechteck_band, 16, 30, 7, true},
                    Fall{"triangle_band_5kHz_stopped_off_the_band_light", Signalart::dreieck_band, 1, 1, 0, false},
                    Fall{"triangle_band_5kHz_stopped_off_the_band_dark", Signalart::dreieck_band, 1, 1, 0, true}),
    [](const testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });
INSTANTIATE_TEST_SUITE_P(Varianten, Linienform, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& i) { return i.param ? "dark" : "light"; });

}  // namespace
