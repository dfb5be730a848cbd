#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <string>
#include <vector>

#include "display/flaeche/glyphen.h"
#include "display/flaeche/rasterflaeche.h"
#include "display/schrift.h"

namespace {

constexpr Farbe TINTE{10, 20, 30};
constexpr int FLECK = 60;

// The pixels FreeType sets for the text in the derived 13-pixel strike,
// unsmoothed, with the top left of the first cell at (x, y), in the top left
// FLECK × FLECK pixels: '#' set, '.' not.
std::vector<std::string> von_freetype(const QString& text, int x, int y) {
  QImage b(FLECK, FLECK, QImage::Format_ARGB32);
  b.fill(Qt::transparent);
  {
    QPainter p(&b);
    p.setFont(plotschrift());
    p.setPen(Qt::black);
    p.drawText(x, y + QFontMetrics(plotschrift()).ascent(), text);
  }
  std::vector<std::string> zeilen;
  for (int r = 0; r < b.height(); ++r) {
    std::string z;
    for (int s = 0; s < b.width(); ++s) z += qAlpha(b.pixel(s, r)) >= 128 ? '#' : '.';
    zeilen.push_back(z);
  }
  return zeilen;
}

std::vector<std::string> von_tabelle(const std::string& utf8, int x, int y) {
  Rasterflaeche fl;
  fl.schriftfarbe = TINTE;
  fl.TextOut(x, y, utf8);
  std::vector<std::string> zeilen;
  for (int r = 0; r < FLECK; ++r) {
    std::string z;
    for (int s = 0; s < FLECK; ++s) z += fl.bild().pixel(s, r) == TINTE ? '#' : '.';
    zeilen.push_back(z);
  }
  return zeilen;
}

}  // namespace

// Every character of the strike from the table, between two others, gives
// the pixels that FreeType renders from the font itself: the glyph, its
// offset from the cell and its advance.
TEST(Glyphentabelle, EveryCharacterAsFreeTypeRendersTheStrike) {
  ASSERT_TRUE(entwurfsschrift_da(13)) << "no derived MS Sans Serif (fonts-wine, python3-fonttools)";
  int geprueft = 0;
  for (char32_t c = 0x21; c <= 0xffff; ++c) {
    if (!glyphe(c)) continue;
    const char32_t text[] = {U'H', c, U'|'};
    const QString q = QString::fromUcs4(text, 3);
    EXPECT_EQ(von_tabelle(q.toUtf8().toStdString(), 3, 20), von_freetype(q, 3, 20))
        << "U+" << std::hex << static_cast<unsigned>(c);
    ++geprueft;
  }
  EXPECT_GT(geprueft, 400);
}

// The plots' own texts, and spaces between words, in pieces that fit.
TEST(Glyphentabelle, PlotTextsAsFreeTypeRendersThem) {
  ASSERT_TRUE(entwurfsschrift_da(13));
  for (const char* t : {"f / f s", "u zeit", "kontinuierlich", "(t) [k]", "diskret", "rekonstruiert",
                        "-1.00", "0.50", "[ Zwei ]  Lin", "W\xc3\xa4hle \xc3\x9f"})
    EXPECT_EQ(von_tabelle(t, 2, 20), von_freetype(QString::fromUtf8(t), 2, 20)) << t;
}

struct Utf8Fall {
  const char* name;
  std::string text;
  std::u32string zeichen;
};

class Utf8 : public ::testing::TestWithParam<Utf8Fall> {};

// UTF-8 as RFC 3629 defines it: one to four bytes, no overlong forms, no
// surrogates, nothing above U+10FFFF; each byte that begins no valid sequence
// is one U+FFFD.
TEST_P(Utf8, DecodesAsTheStandardSays) {
  const std::vector<char32_t> z = zeichen_aus_utf8(GetParam().text);
  EXPECT_EQ(std::u32string(z.begin(), z.end()), GetParam().zeichen);
}

INSTANTIATE_TEST_SUITE_P(
    Glyphen, Utf8,
    ::testing::Values(Utf8Fall{"ascii", "f / f s", U"f / f s"},
                      Utf8Fall{"two_bytes", "\xc3\xa4\xc3\x9f", U"\u00e4\u00df"},
                      Utf8Fall{"three_bytes", "\xe2\x88\x92", U"\u2212"},
                      Utf8Fall{"four_bytes", "\xf0\x9f\x98\x80", U"\U0001F600"},
                      Utf8Fall{"lone_continuation", "a\x80z", U"a\ufffdz"},
                      Utf8Fall{"cut_short", "a\xc3", U"a\ufffd"},
                      Utf8Fall{"overlong", "\xc0\xaf", U"\ufffd\ufffd"},
                      Utf8Fall{"surrogate", "\xed\xa0\x80", U"\ufffd\ufffd\ufffd"},
                      Utf8Fall{"beyond_unicode", "\xf4\x90\x80\x80", U"\ufffd\ufffd\ufffd\ufffd"}),
    [](const auto& info) { return std::string(info.param.name); });
