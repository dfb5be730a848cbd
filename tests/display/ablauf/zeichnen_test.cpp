#include <gtest/gtest.h>

#include <set>

#include "display/flaeche/qbild.h"
#include "display/flaeche/rasterflaeche.h"
#include "display/ablauf/zeichnen.h"
#include "signal/einstellungen.h"
#include "signal/farbschema.h"
#include "signal/komponenten.h"

namespace {

constexpr Farbe WEISS{255, 255, 255}, SCHWARZ{0, 0, 0}, BLAU{0, 0, 255}, ROT{255, 0, 0},
    SILBER{192, 192, 192}, GRAU{204, 204, 204}, PAM{0, 135, 255};

struct Bildtest : ::testing::Test {
  Zustand z;
  Rasterflaeche fl;
  Farbe px(int x, int y) const { return fl.bild().pixel(x, y); }
  // Every pixel of column x from y_von to y_bis (both included) has colour c.
  void spalte(int x, int y_von, int y_bis, Farbe c) const {
    for (int y = y_von; y <= y_bis; ++y) ASSERT_EQ(px(x, y), c) << "x " << x << " y " << y;
  }
  void zeile(int y, int x_von, int x_bis, Farbe c) const {
    for (int x = x_von; x <= x_bis; ++x) ASSERT_EQ(px(x, y), c) << "x " << x << " y " << y;
  }
};

TEST_F(Bildtest, StartUpFrameSeparatorsAndZeroLines) {
  zeichnen(z, fl);
  spalte(0, 0, 705, SCHWARZ);  // the frame's left edge
  zeile(0, 0, 779, SCHWARZ);   // and its top edge
  spalte(1015, 1, 3, WEISS);   // right edge lies outside the client area
  for (int y : {239, 240, 474, 475}) EXPECT_EQ(px(290, y), SCHWARZ) << y;
  for (int y : {238, 241, 473, 476}) EXPECT_EQ(px(290, y), WEISS) << y;
  for (int y_null : {125, 360, 595}) {
    zeile(y_null, 10, 13, SCHWARZ);
    EXPECT_EQ(px(12, y_null - 1), WEISS);
    EXPECT_EQ(px(12, y_null + 1), WEISS);
  }
}

TEST_F(Bildtest, StartUpSpectra) {
  zeichnen(z, fl);
  for (int x : {519, 541}) {
    spalte(x, 31, 205, BLAU);  // input: up to y = 30, end pixel left out
    EXPECT_EQ(px(x, 30), WEISS);
    spalte(x, 271, 440, BLAU);  // PAM baseband
  }
  for (int x : {315, 316, 743, 744}) spalte(x, 270, 440, ROT);  // images, 2 pixels wide
  EXPECT_EQ(px(317, 350), WEISS);
  // Output: silver stop bands over 305 … 415 and 644 … 744, rows 505 … 674.
  for (int y : {505, 600, 674}) {
    zeile(y, 305, 315, SILBER);
    zeile(y, 317, 415, SILBER);
    zeile(y, 644, 743, SILBER);
  }
  for (int y : {505, 600}) {
    EXPECT_EQ(px(304, y), WEISS);
    EXPECT_EQ(px(416, y), WEISS);
    EXPECT_EQ(px(643, y), WEISS);
    EXPECT_EQ(px(745, y), WEISS);
  }
  EXPECT_EQ(px(400, 504), WEISS);
  EXPECT_EQ(px(400, 675), SCHWARZ);  // the base line stays unshaded
  spalte(316, 506, 674, GRAU);       // stopped lines over the shading
  spalte(744, 506, 674, GRAU);
  spalte(519, 506, 675, BLAU);
}

TEST_F(Bildtest, TicksStandOnTheirColumns) {
  zeichnen(z, fl);
  const std::set<int> striche{305, 327, 350, 373, 395, 417, 440, 463, 485, 507, 530,
                              553, 575, 597, 620, 643, 665, 687, 710, 733, 755};
  for (int y_unten : {205, 440}) {
    for (int x = 300; x <= 760; ++x)
      ASSERT_EQ(px(x, y_unten + 3), striche.count(x) ? SCHWARZ : WEISS) << x;
    spalte(327, y_unten - 3, y_unten + 3, SCHWARZ);
    EXPECT_EQ(px(327, y_unten - 4), WEISS);
    EXPECT_EQ(px(327, y_unten + 4), WEISS);
  }
  // Inside a stop band a tick loses its upper three pixels to the shading.
  spalte(327, 672, 674, SILBER);
  spalte(327, 675, 678, SCHWARZ);
}

TEST_F(Bildtest, TriangularLineHeights) {
  signalart_setzen(z, Signalart::dreieck_band);
  zeichnen(z, fl);
  // 3.5 kHz, A = 0.7, lies in column 538: 122 pixels high on the 175 span, 119 on 170.
  spalte(538, 205 - 121, 205, BLAU);
  EXPECT_EQ(px(538, 205 - 122), WEISS);
  spalte(538, 440 - 118, 440, BLAU);
  EXPECT_EQ(px(538, 440 - 119), WEISS);
}

struct Sperrfall {
  int position;
  int links_ende, rechts_anfang;  // last column of the left band, first of the right one
};

class Sperrband : public Bildtest, public ::testing::WithParamInterface<Sperrfall> {};

TEST_P(Sperrband, BothBandsAtTheEndsOfTheCutoffRange) {
  f_sperr_setzen(z, GetParam().position);
  zeichnen(z, fl);
  const int l = GetParam().links_ende, r = GetParam().rechts_anfang;
  EXPECT_EQ(px(l, 600), SILBER);
  EXPECT_EQ(px(l + 1, 600), WEISS);
  EXPECT_EQ(px(r - 1, 600), WEISS);
  EXPECT_EQ(px(r, 600), SILBER);
  EXPECT_EQ(px(744, 600), px(744, 600) == GRAU ? GRAU : SILBER);
  EXPECT_EQ(px(745, 600), WEISS);
}

INSTANTIATE_TEST_SUITE_P(Enden, Sperrband,
                         ::testing::Values(Sperrfall{1, 526, 533}, Sperrfall{80, 348, 711}));

TEST_F(Bildtest, ImpulsesStandOnTruncatedColumns) {
  t_max_setzen(z, 4);  // 60 Ts: k = 4 lies 16 2/3 pixels from the origin, at x = 31
  zeichnen(z, fl);
  spalte(30, 343, 349, PAM);
  spalte(32, 343, 349, PAM);
  spalte(33, 343, 349, WEISS);  // rounding would put the impulse on 32, painting 31 … 33
}

TEST_F(Bildtest, LineOnTheCutoffIsDrawnAsStopped) {
  signalart_setzen(z, Signalart::rechteck_band);
  f_sperr_setzen(z, 1);  // 1.5 kHz, exactly on the third line
  zeichnen(z, fl);
  spalte(533, 506, 674, WEISS);  // +1.5 kHz, white on the shading
  spalte(532, 506, 675, BLAU);   // +1 kHz passes
  spalte(527, 506, 675, WEISS);  // −1.5 kHz, white on white
  spalte(528, 506, 675, BLAU);   // −1 kHz passes
}

// A redraw leaves nothing of the pictures before it, whatever they showed.
TEST_F(Bildtest, RedrawOnAUsedSurfaceEqualsAFreshOne) {
  Zufallsgenerator gen(5);
  for (int runde = 0; runde < 12; ++runde) {
    signalart_setzen(z, static_cast<Signalart>(runde % 3));
    f_ein_setzen(z, 1 + (runde * 5) % 16);
    f_sperr_setzen(z, 1 + (runde * 37) % 80);
    t_max_setzen(z, runde % 8);
    zufalls_phasen(z, gen);
    if (runde % 4 == 3) {
      farbschema_setzen(z, !z.hintergrund_weiss);
      fl.schriftfarbe = z.farbe_vordergrund;
    }
    zeichnen(z, fl);
    Zustand frisch = z;  // same settings, phases and scheme
    Rasterflaeche neu;
    neu.schriftfarbe = fl.schriftfarbe;
    zeichnen(frisch, neu);
    ASSERT_TRUE(qbild(fl.bild()) == qbild(neu.bild())) << "Runde " << runde;
  }
}

TEST_F(Bildtest, BlackSchemeRecoloursBackgroundAxesAndTexts) {
  zeichnen(z, fl);
  farbschema_setzen(z, false);
  fl.schriftfarbe = z.farbe_vordergrund;
  zeichnen(z, fl);
  EXPECT_EQ(px(290, 100), SCHWARZ);
  EXPECT_EQ(px(0, 100), WEISS);
  zeile(125, 10, 13, WEISS);
  EXPECT_EQ(px(15, 25), z.farbe_ein);  // the input curve keeps its colour
  spalte(519, 31, 205, (Farbe{0, 255, 255}));
  spalte(316, 506, 674, (Farbe{221, 221, 221}));
  int weiss = 0;
  for (int y = 8; y < 24; ++y)
    for (int x = 30; x < 140; ++x) {
      ASSERT_TRUE(px(x, y) == SCHWARZ || px(x, y) == WEISS);
      weiss += px(x, y) == WEISS;
    }
  EXPECT_GT(weiss, 50);  // the title is written in white
  EXPECT_EQ(fl.stiftbreite, 1);
  EXPECT_EQ(fl.stiftfarbe, WEISS);
  EXPECT_EQ(fl.pinselstil, Zeichenflaeche::Pinselstil::leer);
  EXPECT_EQ(fl.fensterfarbe, SCHWARZ);
}

}  // namespace
