/*
 * Draws the three line spectra of the middle column from positions that spektrumlagen rounds once
 * per redraw. Each panel first draws its frame with rahmen, then its lines, each with its own pen,
 * and ends by setting the 1-pixel foreground pen again. The PAM and output panels both read pam_x
 * and pam_hoehe, so both draw PAM line j at the same column and height. The input panel works out
 * its own columns and heights. Lines outside f_min … f_max are skipped everywhere.
 */
#include "display/spektrumpanels.h"

#include <cmath>

#include "display/achse.h"
#include "display/skalierung.h"
#include "display/zeichenflaeche.h"

namespace {

// A panel's placement and texts; its base line lies SPEKTRUMSPALTE.hoehe rows below y_oben.
struct Zeile {
  int y_oben;
  int spanne;  // height of a line with A = 1
  int beschriftung_x;
  const char* beschriftung;
  const char* achsentitel;
  constexpr int y_unten() const { return y_oben + SPEKTRUMSPALTE.hoehe; }
};

constexpr Zeile EINGANG{15, 175, 450, "[ Zweiseitiges ]  Linienspektrum", "U zeitkontinuierlich ( f )"};
constexpr Zeile PAM{250, 170, 410, "[ Zweiseitiges ]  Linienspektrum mit periodischer Wiederholung",
                    "U zeitdiskret ( f )"};
constexpr Zeile AUSGANG{485, 170, 405, "[ Zweiseitiges ]  Linienspektrum im Durchlassbereich",
                        "U rekonstruiert ( f )"};
static_assert(PAM.spanne == AUSGANG.spanne, "the output spectrum reuses the PAM lines' heights");

const char* const MARKENTEXTE[5] = {"-1.00", "-0.50", "0.00", "0.50", "1.00"};

// Inclusive at both ends, so a line exactly on f_min or f_max is drawn.
bool im_bereich(const Zustand& z, Real f) { return z.f_min <= f && f <= z.f_max; }

// A tick paints the rows y_unten − 3 … y_unten + 3.
void strich(Zeichenflaeche& fl, int x, int y_unten) {
  fl.MoveTo(x, y_unten - 3);
  // A 1-pixel LineTo leaves out its end pixel, so ending at y_unten + 4 paints through y_unten +
  // 3.
  fl.LineTo(x, y_unten + 4);
}

// Frequency axis, its labels, amplitude axis and ticks.
void rahmen(const Zustand& z, const Spektrumlagen& s, Zeichenflaeche& fl, const Zeile& zeile) {
  const int y_unten = zeile.y_unten();
  const int x0 = s.x_null;
  fl.stiftfarbe = z.farbe_vordergrund;
  achse_waagrecht(fl, SPEKTRUMSPALTE.x_links, y_unten, SPEKTRUMSPALTE.x_rechts + 10);
  fl.TextOut(SPEKTRUMSPALTE.x_rechts - 14, y_unten + 17, QStringLiteral("f / f s"));
  fl.TextOut(zeile.beschriftung_x, y_unten + 17, QString::fromUtf8(zeile.beschriftung));
  // Starting 3 rows below the base line makes the axis meet the ticks' lowest row.
  achse_senkrecht(fl, x0, y_unten + 3, zeile.y_oben);
  fl.TextOut(x0 + 15, zeile.y_oben - 3, QString::fromUtf8(zeile.achsentitel));

  for (int m = 0; m < 5; ++m) {
    const int x = s.marken[m];
    strich(fl, x, y_unten);
    fl.TextOut(x - 13, y_unten + 5, QString::fromLatin1(MARKENTEXTE[m]));
  }
  for (int x : s.striche) strich(fl, x, y_unten);
}

// A line from the base line up to the given height.
void spektrallinie(Zeichenflaeche& fl, const Zeile& zeile, int x, int hoehe) {
  fl.MoveTo(x, zeile.y_unten());
  fl.LineTo(x, zeile.y_unten() - hoehe);
}

}  // namespace

Spektrumlagen spektrumlagen(const Zustand& z) {
  Spektrumlagen s;
  s.x_null = frequenz_x(z, 0);
  const Real marken[5] = {-z.f_s, -0.5L * z.f_s, 0, 0.5L * z.f_s, z.f_s};
  for (int m = 0; m < 5; ++m) s.marken[m] = frequenz_x(z, marken[m]);
  // Twenty-one ticks, i = -10 … 10 stored at index i + 10; for example, i = -5 lands at -0.5 f_s,
  // where a mark column also falls.
  for (int i = -10; i <= 10; ++i) s.striche[i + 10] = frequenz_x(z, (i * 0.1L) * z.f_s);
  for (int j = 1; j <= 40; ++j) {
    const Linie& l = z.spektrum_pam[j];
    // Out-of-range entries keep their zero defaults, and both drawing loops skip exactly those
    // lines, so they are never read.
    if (!im_bereich(z, l.f)) continue;
    s.pam_x[j] = frequenz_x(z, l.f);
    // Heights are scaled to PAM.spanne, and the output panel reuses them, which is why its span
    // must match.
    s.pam_hoehe[j] = linien_hoehe(z, l.A, PAM.spanne);
  }
  return s;
}

void eingangsspektrum_zeichnen(const Zustand& z, const Spektrumlagen& s, Zeichenflaeche& fl) {
  rahmen(z, s, fl, EINGANG);
  // With a single frequency only its n_linien lines are drawn; otherwise the first 20.
  const int letzte = z.eine_frequenz ? z.n_linien : 20;
  for (int j = 1; j <= letzte; ++j) {
    const Linie& l = z.spektrum_ein[j];
    if (!im_bereich(z, l.f)) continue;
    stift_setzen(fl, l.farbe, 1);
    spektrallinie(fl, EINGANG, frequenz_x(z, l.f), linien_hoehe(z, l.A, EINGANG.spanne));
  }
  stift_setzen(fl, z.farbe_vordergrund, 1);
}

void pamspektrum_zeichnen(const Zustand& z, const Spektrumlagen& s, Zeichenflaeche& fl) {
  rahmen(z, s, fl, PAM);
  for (int j = 1; j <= 40; ++j) {
    const Linie& l = z.spektrum_pam[j];
    if (!im_bereich(z, l.f)) continue;
    // Lines coloured FARBE_SPIEGEL are drawn with a 2-pixel pen.
    stift_setzen(fl, l.farbe, l.farbe == FARBE_SPIEGEL ? 2 : 1);
    spektrallinie(fl, PAM, s.pam_x[j], s.pam_hoehe[j]);
  }
  stift_setzen(fl, z.farbe_vordergrund, 1);
}

// The output spectrum shades the two stop bands and shows each line as passed
// or stopped. A line passes only strictly below the cutoff, as in the
// reconstruction: a line on the cutoff is stopped.
void ausgangsspektrum_zeichnen(const Zustand& z, const Spektrumlagen& s, Zeichenflaeche& fl) {
  rahmen(z, s, fl, AUSGANG);
  const int y_schatten = AUSGANG.y_oben + 20, y_unten = AUSGANG.y_unten();
  fl.pinselstil = Zeichenflaeche::Pinselstil::voll;
  fl.pinselfarbe = FARBE_SPERRBAND;
  fl.stiftfarbe = FARBE_SPERRBAND;
  const int xl = frequenz_x(z, -z.f_sperr);
  // A band is shaded only where it is visible: if -f_sperr maps at or left of column 305, nothing
  // is filled. The pen shares the band colour so the outline does not show.
  if (xl > 305) fl.Rectangle(305, y_schatten, xl, y_unten);
  const int xr = frequenz_x(z, z.f_sperr);
  if (xr < SPEKTRUMSPALTE.x_rechts - 15) fl.Rectangle(xr, y_schatten, SPEKTRUMSPALTE.x_rechts - 15, y_unten);
  // Sets the clear brush again, as the panels promise to leave it.
  fl.pinselstil = Zeichenflaeche::Pinselstil::leer;

  // With a single frequency only the first 10 PAM lines are considered.
  const int letzte = z.eine_frequenz ? 10 : 40;
  for (int j = 1; j <= letzte; ++j) {
    const Linie& l = z.spektrum_pam[j];
    if (!im_bereich(z, l.f)) continue;
    const bool durchgelassen = std::fabs(l.f) < z.f_sperr;
    // With a single frequency, passed lines take farbe_linie and stopped ones farbe_gesperrt.
    // Otherwise stopped lines are FARBE_UNTERDRUECKT, and passed lines keep farbe_linie or are
    // drawn 2 pixels wide in FARBE_SPIEGEL.
    if (z.eine_frequenz)
      stift_setzen(fl, durchgelassen ? z.farbe_linie : z.farbe_gesperrt, 1);
    else if (!durchgelassen)
      stift_setzen(fl, FARBE_UNTERDRUECKT, 1);
    else if (l.farbe == z.farbe_linie)
      stift_setzen(fl, z.farbe_linie, 1);
    else
      stift_setzen(fl, FARBE_SPIEGEL, 2);
    spektrallinie(fl, AUSGANG, s.pam_x[j], s.pam_hoehe[j]);
  }
  stift_setzen(fl, z.farbe_vordergrund, 1);
}
