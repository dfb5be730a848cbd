// Repainting only what changed leaves exactly what a full redraw on a new
// surface leaves: the same pixels and the same drawing state.
#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <memory>
#include <vector>

#include "display/flaeche/malerflaeche.h"
#include "display/flaeche/qbild.h"
#include "display/flaeche/rasterflaeche.h"
#include "display/ablauf/neuzeichnen.h"
#include "display/ablauf/zeichnen.h"
#include "signal/einstellungen.h"
#include "signal/farbschema.h"
#include "signal/komponenten.h"

namespace {

// A surface of either kind with its picture.
struct Flaeche {
  Real k;
  QImage bild;
  std::unique_ptr<Zeichenflaeche> fl;

  explicit Flaeche(Real faktor) : k(faktor) {
    if (k == 1) {
      fl = std::make_unique<Rasterflaeche>();
      return;
    }
    bild = QImage(static_cast<int>(std::nearbyint(Zeichenflaeche::BREITE * k)),
                  static_cast<int>(std::nearbyint(Zeichenflaeche::HOEHE * k)), QImage::Format_RGB32);
    bild.fill(Qt::gray);
    fl = std::make_unique<Malerflaeche>(bild, k);
  }
  QImage pixel() const { return k == 1 ? qbild(static_cast<Rasterflaeche&>(*fl).bild()) : bild; }
};

// A change of the controls, as the window makes it.
using Aenderung = std::function<void(Zustand&, Zeichenflaeche&)>;

Aenderung fsperr(int p) { return [p](Zustand& z, Zeichenflaeche&) { f_sperr_setzen(z, p); }; }
Aenderung fein(int p) { return [p](Zustand& z, Zeichenflaeche&) { f_ein_setzen(z, p); }; }
Aenderung tmax(int i) { return [i](Zustand& z, Zeichenflaeche&) { t_max_setzen(z, i); }; }
Aenderung art(Signalart a) { return [a](Zustand& z, Zeichenflaeche&) { signalart_setzen(z, a); }; }
Aenderung phasen(unsigned saat) {
  return [saat](Zustand& z, Zeichenflaeche&) {
    Zufallsgenerator g(saat);
    zufalls_phasen(z, g);
  };
}
Aenderung schema(bool weiss) {
  return [weiss](Zustand& z, Zeichenflaeche& fl) {
    farbschema_setzen(z, weiss);
    fl.schriftfarbe = z.farbe_vordergrund;
  };
}
// The high-contrast scheme on or off, its texts in the scheme's foreground.
Aenderung kontrast(bool an) {
  return [an](Zustand& z, Zeichenflaeche& fl) {
    fl.hoher_kontrast = an;
    fl.schriftfarbe = z.farbe_vordergrund;
  };
}
// The cutoff dragged from a to b, one position a step.
std::vector<Aenderung> ziehen(std::function<Aenderung(int)> setzen, int a, int b) {
  std::vector<Aenderung> s;
  for (int p = a; p != b; p += a < b ? 1 : -1) s.push_back(setzen(p));
  s.push_back(setzen(b));
  return s;
}
std::vector<Aenderung> und(std::vector<Aenderung> a, const std::vector<Aenderung>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct Folge {
  const char* name;
  std::vector<Aenderung> schritte;
};

const std::vector<Folge>& folgen() {
  static const std::vector<Folge> f = {
      {"cutoff_down_and_up_in_a_band_with_phases",
       und({art(Signalart::rechteck_band), fein(16), tmax(7), phasen(20150906)},
           und(ziehen(fsperr, 80, 60), ziehen(fsperr, 3, 12)))},
      {"cutoff_over_one_cosine", und({fein(9)}, ziehen(fsperr, 30, 70))},
      {"input_frequency_up_and_down", und(ziehen(fein, 1, 16), ziehen(fein, 15, 1))},
      {"input_frequency_in_a_triangle_band",
       und({art(Signalart::dreieck_band), tmax(2)}, ziehen(fein, 1, 16))},
      {"time_range", {tmax(0), tmax(7), tmax(3), tmax(1), fsperr(20), tmax(5), tmax(0)}},
      {"signal_kind_and_phases",
       {art(Signalart::rechteck_band), phasen(1), phasen(2), art(Signalart::dreieck_band), phasen(3),
        art(Signalart::eine_frequenz), fsperr(4), art(Signalart::rechteck_band)}},
      {"colour_scheme",
       {schema(false), fsperr(10), fein(3), schema(true), fsperr(11), schema(false), tmax(6), schema(false)}},
      {"nothing_changes", {fsperr(50), fsperr(50), fsperr(50)}},
      {"high_contrast",
       {kontrast(true), fsperr(10), art(Signalart::rechteck_band), schema(false), fein(3), kontrast(false),
        tmax(6), kontrast(true), schema(true), fsperr(60), art(Signalart::eine_frequenz), kontrast(false)}},
  };
  return f;
}

void zustand_gleich(const Zeichenflaeche& a, const Zeichenflaeche& b) {
  EXPECT_EQ(a.stiftfarbe, b.stiftfarbe);
  EXPECT_EQ(a.stiftbreite, b.stiftbreite);
  EXPECT_EQ(a.pinselfarbe, b.pinselfarbe);
  EXPECT_EQ(a.pinselstil, b.pinselstil);
  EXPECT_EQ(a.schriftfarbe, b.schriftfarbe);
  EXPECT_EQ(a.fensterfarbe, b.fensterfarbe);
  EXPECT_EQ(a.hoher_kontrast, b.hoher_kontrast);
  EXPECT_EQ(a.position(), b.position());
}

struct Fall {
  Real k;
  int folge;
};

void PrintTo(const Fall& f, std::ostream* os) {
  *os << folgen()[static_cast<std::size_t>(f.folge)].name << " at factor " << static_cast<double>(f.k);
}

class Neuzeichnen : public ::testing::TestWithParam<Fall> {};

// After every step the surface that was repainted in part, step by step,
// equals a new surface of the same kind given one full redraw of the same
// setting (with the font colour and scheme the window gives it).
TEST_P(Neuzeichnen, EqualsAFullRedrawOnANewSurface) {
  const Fall& fall = GetParam();
  const Folge& folge = folgen()[static_cast<std::size_t>(fall.folge)];
  Zustand z;
  Flaeche teilweise(fall.k);
  Zeichenstand stand;
  neu_zeichnen(z, *teilweise.fl, stand);
  int schritt = 0;
  for (const Aenderung& a : folge.schritte) {
    SCOPED_TRACE(::testing::Message() << folge.name << ", step " << schritt++);
    a(z, *teilweise.fl);
    neu_zeichnen(z, *teilweise.fl, stand);

    Zustand frisch = z;
    Flaeche ganz(fall.k);
    ganz.fl->schriftfarbe = teilweise.fl->schriftfarbe;
    ganz.fl->hoher_kontrast = teilweise.fl->hoher_kontrast;
    zeichnen(frisch, *ganz.fl);
    ASSERT_TRUE(teilweise.pixel() == ganz.pixel());
    zustand_gleich(*teilweise.fl, *ganz.fl);
    if (HasFailure()) return;
  }
}

std::vector<Fall> faelle() {
  std::vector<Fall> f;
  for (Real k : {1.0L, 1.25L, 2.0L, 3.0L})
    for (int i = 0; i < static_cast<int>(folgen().size()); ++i)
      if (k == 1 || i != 2) f.push_back({k, i});  // scaled: every sequence but the longest
  return f;
}

INSTANTIATE_TEST_SUITE_P(Folgen, Neuzeichnen, ::testing::ValuesIn(faelle()),
                         [](const ::testing::TestParamInfo<Fall>& i) {
                           const int k = static_cast<int>(std::nearbyint(i.param.k * 100));
                           return std::string(folgen()[static_cast<std::size_t>(i.param.folge)].name) +
                                  "_k" + std::to_string(k);
                         });

// A step of the cutoff changes only the output signal and its spectrum: the
// repainted area lies below the lower separator (rows 474 and 475) and leaves
// the rows of the upper panels alone; without a change nothing is repainted.
// A new surface is painted whole.
TEST(Neuzeichnen, ACutoffStepRepaintsOnlyTheBottomRow) {
  Zustand z;
  Rasterflaeche fl;
  Zeichenstand stand;
  const std::vector<Rechteck> erst = neu_zeichnen(z, fl, stand);
  ASSERT_EQ(erst.size(), 1u);
  EXPECT_EQ(erst[0], (Rechteck{0, 0, Zeichenflaeche::BREITE, Zeichenflaeche::HOEHE}));
  f_sperr_setzen(z, 40);
  const std::vector<Rechteck> schritt = neu_zeichnen(z, fl, stand);
  ASSERT_FALSE(schritt.empty());
  for (const Rechteck& r : schritt) EXPECT_GE(r.oben, 476) << r.oben;
  EXPECT_TRUE(neu_zeichnen(z, fl, stand).empty());

  Rasterflaeche andere;
  const std::vector<Rechteck> neu = neu_zeichnen(z, andere, stand);
  ASSERT_EQ(neu.size(), 1u);
  EXPECT_EQ(neu[0], (Rechteck{0, 0, Zeichenflaeche::BREITE, Zeichenflaeche::HOEHE}));
}

}  // namespace
