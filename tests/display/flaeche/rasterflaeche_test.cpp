/*
 * Tests the raster surface's drawing primitives pixel by pixel: lines, rectangles, clipping, the
 * current position, text glyphs and background fills. Most cases draw on a fresh Rasterflaeche and
 * turn a region of its bitmap into rows of characters with ausschnitt, so an expected picture can
 * be written out and compared as a whole. The text cases first require the derived 13-pixel plot
 * font and fail at once when it is absent. The fill test instead compares the whole 1016 × 706
 * bitmap with a copy taken just before each fill.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "display/flaeche/qbild.h"
#include "display/flaeche/rasterflaeche.h"
#include "display/schrift.h"

namespace {

// The three colours map to '#', 'o' and '.'; any other colour, such as a blended edge, shows as
// '?' and makes the comparison fail visibly.
constexpr Farbe STIFT{10, 20, 30}, PINSEL{200, 100, 0}, WEISS{255, 255, 255};

// The pixels of a region: '#' pen colour, 'o' brush colour, '.' untouched white.
std::vector<std::string> ausschnitt(const Bild& b, Rechteck r) {
  std::vector<std::string> zeilen;
  for (int y = r.oben; y < r.unten; ++y) {
    std::string z;
    for (int x = r.links; x < r.rechts; ++x) {
      const Farbe c = b.pixel(x, y);
      z += c == STIFT ? '#' : c == PINSEL ? 'o' : c == WEISS ? '.' : '?';
    }
    zeilen.push_back(z);
  }
  return zeilen;
}

// One primitive case: malen draws on the surface, bereich picks the region and erwartet holds its
// rows as ausschnitt writes them.
struct Fall {
  const char* name;
  std::function<void(Zeichenflaeche&)> malen;
  Rechteck bereich;
  std::vector<std::string> erwartet;
};

class Grundformen : public ::testing::TestWithParam<Fall> {};

TEST_P(Grundformen, PaintExactlyTheirPixels) {
  const Fall& f = GetParam();
  Rasterflaeche fl;
  fl.stiftfarbe = STIFT;
  fl.pinselfarbe = PINSEL;
  // An empty brush makes Rectangle draw only its outline unless a case switches to a solid brush
  // itself.
  fl.pinselstil = Zeichenflaeche::Pinselstil::leer;
  f.malen(fl);
  EXPECT_EQ(ausschnitt(fl.bild(), f.bereich), f.erwartet);
}

// The width stays set on the surface, so it also applies to anything the case draws afterwards.
void linie(Zeichenflaeche& fl, int breite, int x0, int y0, int x1, int y1) {
  fl.stiftbreite = breite;
  fl.MoveTo(x0, y0);
  fl.LineTo(x1, y1);
}

// The top left 7 × 6 pixels are enough to hold every small case with a white border left around
// it.
const Rechteck ECKE{0, 0, 7, 6};

INSTANTIATE_TEST_SUITE_P(
    Tabelle, Grundformen,
    ::testing::Values(
        Fall{"thin line leaves out its end pixel", [](auto& fl) { linie(fl, 1, 1, 1, 5, 1); }, ECKE,
             {".......", ".####..", ".......", ".......", ".......", "......."}},
        Fall{"thin line backwards", [](auto& fl) { linie(fl, 1, 5, 1, 1, 1); }, ECKE,
             {".......", "..####.", ".......", ".......", ".......", "......."}},
        Fall{"thin diagonal", [](auto& fl) { linie(fl, 1, 1, 1, 4, 4); }, ECKE,
             {".......", ".#.....", "..#....", "...#...", ".......", "......."}},
        Fall{"thin vertical upward", [](auto& fl) { linie(fl, 1, 2, 4, 2, 1); }, ECKE,
             {".......", ".......", "..#....", "..#....", "..#....", "......."}},
        Fall{"zero length paints nothing, thin", [](auto& fl) { linie(fl, 1, 3, 3, 3, 3); }, ECKE,
             {".......", ".......", ".......", ".......", ".......", "......."}},
        Fall{"zero length paints nothing, wide", [](auto& fl) { linie(fl, 3, 3, 3, 3, 3); }, ECKE,
             {".......", ".......", ".......", ".......", ".......", "......."}},
        Fall{"3-pixel band with round ends over both end points",
             [](auto& fl) { linie(fl, 3, 2, 2, 4, 2); }, ECKE,
             {".......", ".#####.", ".#####.", ".#####.", ".......", "......."}},
        Fall{"3-pixel diagonal: the footprint on every pixel of the line",
             [](auto& fl) { linie(fl, 3, 2, 1, 4, 4); }, ECKE,
             {".###...", ".####..", ".####..", "..####.", "..####.", "...###."}},
        Fall{"2-pixel vertical line", [](auto& fl) { linie(fl, 2, 3, 1, 3, 4); }, ECKE,
             {"..##...", "..##...", "..##...", "..##...", "..##...", "......."}},
        Fall{"thin outline, right and bottom exclusive",
             [](auto& fl) { fl.Rectangle(1, 1, 5, 4); }, ECKE,
             {".......", ".####..", ".#..#..", ".####..", ".......", "......."}},
        Fall{"corners in either order", [](auto& fl) { fl.Rectangle(5, 4, 1, 1); }, ECKE,
             {".......", ".####..", ".#..#..", ".####..", ".......", "......."}},
        Fall{"solid brush fills, pen outlines",
             [](auto& fl) {
               // The rectangle [1, 6) × [1, 5) gets its edge pixels in the pen colour and the
               // inner 3 × 2 pixels in the brush colour.
               fl.pinselstil = Zeichenflaeche::Pinselstil::voll;
               fl.Rectangle(1, 1, 6, 5);
             },
             ECKE, {".......", ".#####.", ".#ooo#.", ".#ooo#.", ".#####.", "......."}},
        Fall{"3-pixel outline of a 3 × 3 square is a solid 5 × 5 square",
             [](auto& fl) {
               // Each 3-pixel edge spreads one pixel to either side of the thin outline of [2,
               // 5)², so together they cover columns and rows 1 … 5 completely.
               fl.stiftbreite = 3;
               fl.Rectangle(2, 2, 5, 5);
             },
             ECKE, {".......", ".#####.", ".#####.", ".#####.", ".#####.", ".#####."}},
        Fall{"empty rectangle paints nothing",
             [](auto& fl) {
               // Left and right are both 2, so the rectangle has no width and neither the fill nor
               // the outline paints anything.
               fl.pinselstil = Zeichenflaeche::Pinselstil::voll;
               fl.Rectangle(2, 1, 2, 5);
             },
             ECKE, {".......", ".......", ".......", ".......", ".......", "......."}},
        Fall{"line from outside is clipped", [](auto& fl) { linie(fl, 1, -3, -3, 3, 3); }, ECKE,
             {"#......", ".#.....", "..#....", ".......", ".......", "......."}},
        Fall{"rectangle reaching outside keeps its visible edges",
             [](auto& fl) { fl.Rectangle(-10, -10, 3, 4); }, ECKE,
             {"..#....", "..#....", "..#....", "###....", ".......", "......."}},
        Fall{"wide line across the bottom right corner is clipped",
             [](auto& fl) { linie(fl, 3, 1010, 705, 1030, 705); },
             Rechteck{1010, 702, 1016, 706}, {"......", "......", "######", "######"}},
        Fall{"whole outer window rectangle shows only its left and top edge",
             [](auto& fl) { fl.Rectangle(0, 0, 1024, 740); }, Rechteck{1012, 702, 1016, 706},
             {"....", "....", "....", "...."}}),
    [](const auto& info) {
      // Parameter names may only contain letters, digits and underscores, so spaces, hyphens and
      // the × sign are turned into '_'.
      std::string n = info.param.name;
      for (char& c : n) if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

// LineTo leaves the current position at the end point, and a Rectangle drawn afterwards does not
// move it.
TEST(Grundformen, LineToMovesTheCurrentPosition) {
  Rasterflaeche fl;
  fl.MoveTo(3, 4);
  fl.LineTo(8, 9);
  EXPECT_EQ(fl.position(), (Punkt{8, 9}));
  fl.Rectangle(0, 0, 2, 2);
  EXPECT_EQ(fl.position(), (Punkt{8, 9}));
}

TEST(Text, ChangesOnlyGlyphPixelsBelowAndRightOfItsCorner) {
  Rasterflaeche fl;
  // The brush and pen share one colour, so the whole 80 × 30 area is uniformly PINSEL before the
  // text is written.
  fl.pinselstil = Zeichenflaeche::Pinselstil::voll;
  fl.pinselfarbe = PINSEL;
  fl.stiftfarbe = PINSEL;
  fl.Rectangle(0, 0, 80, 30);
  fl.schriftfarbe = STIFT;
  fl.TextOut(10, 10, "u (t) 0.50");
  int glyphen = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 80; ++x) {
      const Farbe c = fl.bild().pixel(x, y);
      // Any pixel that is neither colour would mean the text blends its edges or paints a
      // background box behind its glyphs.
      ASSERT_TRUE(c == PINSEL || c == STIFT) << x << "," << y;  // no smoothing, no background
      if (c == STIFT) {
        ++glyphen;
        EXPECT_GE(x, 10);
        EXPECT_GE(y, 10);
      }
    }
  // More than 20 glyph pixels shows the text was drawn at all, so the position checks above were
  // not met trivially.
  EXPECT_GT(glyphen, 20);
}

// The plot font is the 13-pixel strike of "MS Sans Serif": each text is the
// strike's own glyph bitmaps, with the top left of the first 13-pixel cell at
// the given point. The pictures are the strike's bitmaps laid side by side at
// their advances, with a 2-pixel margin of untouched white all round.
struct Textfall {
  const char* text;
  std::vector<std::string> bild;
};

class Plotschrift : public ::testing::TestWithParam<Textfall> {};

TEST_P(Plotschrift, TextIsTheStrikesGlyphsAtTheCellCorner) {
  // ASSERT stops this case when the font is missing; the message names the packages the derived
  // font is built from.
  ASSERT_TRUE(entwurfsschrift_da(13)) << "no derived MS Sans Serif (fonts-wine, python3-fonttools)";
  const Textfall& fall = GetParam();
  Rasterflaeche fl;
  fl.pinselstil = Zeichenflaeche::Pinselstil::voll;
  // White fill with a white pen whitens the area, and the brush goes back to empty so TextOut
  // paints only glyph pixels.
  fl.pinselfarbe = fl.stiftfarbe = WEISS;
  fl.Rectangle(0, 0, 100, 40);
  fl.pinselstil = Zeichenflaeche::Pinselstil::leer;
  fl.schriftfarbe = STIFT;
  fl.TextOut(6, 4, fall.text);
  const int breite = static_cast<int>(fall.bild.front().size());
  // The text is written at (6, 4) and the region starts at (4, 2): a 2-pixel margin on the left
  // and top, and 17 rows for the 13-pixel cell plus 2 margin rows above and below; the width comes
  // from the expected picture.
  EXPECT_EQ(ausschnitt(fl.bild(), {4, 2, 4 + breite, 2 + 17}), fall.bild);
}

// There are exactly two cases, so the index alone picks each one's name.
INSTANTIATE_TEST_SUITE_P(
    Texte, Plotschrift,
    ::testing::Values(Textfall{"-1.00",
                               {
                                   "............................",
                                   "............................",
                                   "............................",
                                   "............................",
                                   "........#.......###...###...",
                                   "......###......#...#.#...#..",
                                   "........#......#...#.#...#..",
                                   "........#......#...#.#...#..",
                                   "........#......#...#.#...#..",
                                   "...##...#......#...#.#...#..",
                                   "........#......#...#.#...#..",
                                   "........#......#...#.#...#..",
                                   "........#...#...###...###...",
                                   "............................",
                                   "............................",
                                   "............................",
                                   "............................",
                               }},
                      Textfall{"u (f)",
                               {
                                   "......................",
                                   "......................",
                                   "......................",
                                   "......................",
                                   ".............#..#.#...",
                                   "............#..#...#..",
                                   "............#..#...#..",
                                   "...#...#....#..##..#..",
                                   "...#...#....#..#...#..",
                                   "...#...#....#..#...#..",
                                   "...#...#....#..#...#..",
                                   "...#..##....#..#...#..",
                                   "....##.#....#..#...#..",
                                   ".............#....#...",
                                   "......................",
                                   "......................",
                                   "......................",
                               }}),
    [](const ::testing::TestParamInfo<Textfall>& i) { return i.index == 0 ? "Zahl" : "Klammern"; });
// Filling with the background colour, clipped or not, at the bitmap's edges
// or inside, turns exactly the pixels of the rectangle to that colour and
// leaves every other pixel as it was, after lines in many places and after
// an earlier fill.
TEST(Flaechen, BackgroundFillsChangeExactlyTheirRectangle) {
  constexpr Farbe WEISS{255, 255, 255};
  struct Fuellung {
    Rechteck r;
    // Without a clip the rectangle is limited only by the bitmap itself.
    std::optional<Rechteck> clip;
  };
  // The cases reach past the bottom and right of the bitmap, start at negative coordinates, and
  // are clipped, in one case to a single row.
  const std::vector<Fuellung> fuellungen = {
      {{0, 470, 1024, 740}, std::nullopt},   {{5, 3, 1000, 700}, Rechteck{17, 9, 1016, 481}},
      {{290, 0, 1016, 706}, std::nullopt},   {{-3, -3, 40, 30}, std::nullopt},
      {{0, 0, 1024, 740}, Rechteck{33, 100, 47, 101}},
  };
  Rasterflaeche fl;
  fl.pinselstil = Zeichenflaeche::Pinselstil::voll;
  for (const Fuellung& f : fuellungen) {
    // Red shades i · 4 and widths 1 … 3 cycle, with end points wrapped into the bitmap; the lines
    // pile up over all cases, so every fill lands on varied earlier content, including earlier
    // fills.
    for (int i = 0; i < 60; ++i) {  // lines across the whole bitmap
      stift_setzen(fl, Farbe{static_cast<std::uint8_t>(i * 4), 0, 0}, 1 + i % 3);
      fl.MoveTo((i * 97) % 1016, (i * 53) % 706);
      fl.LineTo((i * 31 + 500) % 1016, (i * 71 + 100) % 706);
    }
    // copy() makes a deep copy, so the reference keeps the pixels from before the fill while the
    // surface changes.
    const QImage vorher = qbild(fl.bild()).copy();
    // A white 1-pixel pen puts the outline on the rectangle's own edge pixels, so together with
    // the fill exactly the rectangle turns white.
    stift_setzen(fl, WEISS, 1);  // the outline lies inside the rectangle
    fl.pinselfarbe = WEISS;
    fl.beschneiden(f.clip);
    fl.Rectangle(f.r.links, f.r.oben, f.r.rechts, f.r.unten);
    // Clipping is cleared again so the next case's lines are not limited to this clip.
    fl.beschneiden(std::nullopt);
    // The expected white area is the rectangle cut by its clip, or by itself when there is none,
    // then by the bitmap: {5, 3, 1000, 700} with clip {17, 9, 1016, 481} gives {17, 9, 1000, 481},
    // and {-3, -3, 40, 30} gives {0, 0, 40, 30}.
    const Rechteck weiss = f.r.schnitt(f.clip.value_or(f.r)).schnitt({0, 0, 1016, 706});
    for (int y = 0; y < 706; ++y)
      for (int x = 0; x < 1016; ++x) {
        const bool drin = weiss.links <= x && x < weiss.rechts && weiss.oben <= y && y < weiss.unten;
        const QRgb erwartet = drin ? qRgb(255, 255, 255) : vorher.pixel(x, y);
        // Every pixel of the bitmap is checked, and ASSERT stops at the first one that differs.
        ASSERT_EQ(qbild(fl.bild()).pixel(x, y), erwartet) << x << "," << y;
      }
  }
}

}  // namespace
