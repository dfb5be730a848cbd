#include "display/diagramme/spektrumpanels.h"

#include <algorithm>

#include "display/diagramme/achse.h"
#include "display/flaeche/zeichenflaeche.h"
#include "display/kontrast.h"

namespace {

const char* const MARKENTEXTE[5] = {"-1.00", "-0.50", "0.00", "0.50", "1.00"};

// A tick paints the rows y_unten − 3 … y_unten + 3.
void strich(Zeichenflaeche& fl, int x, int y_unten) {
  fl.MoveTo(x, y_unten - 3);
  fl.LineTo(x, y_unten + 4);
}

// Frequency axis, its labels, amplitude axis and ticks.
void rahmen(const Zustand& z, const Spektrumlagen& s, Zeichenflaeche& fl, const Spektrumzeile& zeile) {
  const int y_unten = zeile.y_unten();
  const int x0 = s.x_null;
  fl.stiftfarbe = anzeigefarbe(z, fl, z.farbe_vordergrund);
  achse_waagrecht(fl, SPEKTRUMSPALTE.x_links, y_unten, SPEKTRUMSPALTE.x_rechts + 10);
  fl.TextOut(SPEKTRUMSPALTE.x_rechts - 14, y_unten + 17, text(SprachText::achse_frequenz));
  fl.TextOut(zeile.beschriftung_x, y_unten + 17, text(zeile.beschriftung));
  achse_senkrecht(fl, x0, y_unten + 3, zeile.y_oben);
  fl.TextOut(x0 + 15, zeile.y_oben - 3, text(zeile.achsentitel));

  for (int m = 0; m < 5; ++m) {
    const int x = s.marken[m];
    strich(fl, x, y_unten);
    fl.TextOut(x - 13, y_unten + 5, MARKENTEXTE[m]);
  }
  for (int x : s.striche) strich(fl, x, y_unten);
}

// What a line is, which the high-contrast scheme shows by its shape as well
// as by its colour.
enum class Linienform { gewoehnlich, gesperrt, spiegel };

// The dashes of a stopped line: this many pixels drawn, then a gap, from the tip down.
constexpr int STRICH = 4, LUECKE = 3;
// The square on the tip of an image line: this many pixels wide and high.
constexpr int MARKE = 6;

// A line from the base line up to the given height, with the given pen. In
// the high-contrast scheme a stopped line is dashed (its tip always drawn)
// and an image line carries a filled square on its tip.
void spektrallinie(const Zustand& z, Zeichenflaeche& fl, const Spektrumzeile& zeile, Stift stift, Linienform art,
                   int x, int hoehe) {
  const int unten = zeile.y_unten();
  stift_setzen(fl, anzeigefarbe(z, fl, stift.farbe), stift.breite);
  if (!fl.hoher_kontrast || art == Linienform::gewoehnlich || hoehe <= 0) {
    fl.MoveTo(x, unten);
    fl.LineTo(x, unten - hoehe);
    return;
  }
  if (art == Linienform::gesperrt) {
    // A 1-pixel line paints the rows unten … unten − hoehe + 1.
    for (int oben = unten - hoehe + 1; oben <= unten; oben += STRICH + LUECKE) {
      fl.MoveTo(x, std::min(oben + STRICH - 1, unten));
      fl.LineTo(x, oben - 1);
    }
    return;
  }
  fl.MoveTo(x, unten);
  fl.LineTo(x, unten - hoehe);
  // The pen's footprint reaches stift_von(breite) past the tip; the square
  // starts there, centred on the line's columns.
  const int oben = unten - hoehe + stift_von(stift.breite);
  const int links = x + stift_von(stift.breite) - (MARKE - stift.breite) / 2;
  stift_setzen(fl, fl.stiftfarbe, 1);
  fl.pinselfarbe = fl.stiftfarbe;
  fl.pinselstil = Zeichenflaeche::Pinselstil::voll;
  fl.Rectangle(links, oben, links + MARKE, oben + MARKE);
  fl.pinselstil = Zeichenflaeche::Pinselstil::leer;
}

// The lines drawn in the image colour are the image lines.
Linienform art_der_farbe(Farbe c) { return c == FARBE_SPIEGEL ? Linienform::spiegel : Linienform::gewoehnlich; }

}  // namespace

bool im_bereich(const Zustand& z, Real f) { return z.f_min <= f && f <= z.f_max; }

// One cosine: n_linien entries, of which only the first two are filled.
int eingangsspektrum_eintraege(const Zustand& z) { return z.eine_frequenz ? z.n_linien : 20; }

// One cosine: ten entries, of which only the first four are filled.
int ausgangsspektrum_eintraege(const Zustand& z) { return z.eine_frequenz ? 10 : 40; }

// Image lines (pure red) 2 pixels wide, baseband lines 1 pixel.
Stift pamlinie_stift(const Linie& l) { return {l.farbe, l.farbe == FARBE_SPIEGEL ? 2 : 1}; }

// One cosine: passed lines in farbe_linie, stopped ones in farbe_gesperrt.
// Band: passed baseband lines in farbe_linie, passed images red and 2 pixels
// wide, stopped lines white.
Stift ausgangslinie_stift(const Zustand& z, const Linie& l) {
  const bool durch = durchgelassen(z, l.f);
  if (z.eine_frequenz) return {durch ? z.farbe_linie : z.farbe_gesperrt, 1};
  if (!durch) return {FARBE_UNTERDRUECKT, 1};
  if (l.farbe == z.farbe_linie) return {z.farbe_linie, 1};
  return {FARBE_SPIEGEL, 2};
}

// From 20 pixels below the tip (level with a line of A = 1) down to the base
// line, which stays clear; left from −f_s to −f_sperr, right from f_sperr to
// column 744, ten columns short of +f_s.
Sperrbaender sperrbaender(const Zustand& z) {
  const int oben = AUSGANGSSPEKTRUM.y_oben + 20, unten = AUSGANGSSPEKTRUM.y_unten();
  const int links = SPEKTRUMSPALTE.ursprung_x(), rechts = SPEKTRUMSPALTE.x_rechts - 15;
  Sperrbaender b;
  const int xl = frequenz_x(z, -z.f_sperr);
  if (xl > links) b.links = {links, oben, xl, unten};
  const int xr = frequenz_x(z, z.f_sperr);
  if (xr < rechts) b.rechts = {xr, oben, rechts, unten};
  return b;
}

Spektrumlagen spektrumlagen(const Zustand& z) {
  Spektrumlagen s;
  s.x_null = frequenz_x(z, 0);
  const Real marken[5] = {-z.f_s, -0.5L * z.f_s, 0, 0.5L * z.f_s, z.f_s};
  for (int m = 0; m < 5; ++m) s.marken[m] = frequenz_x(z, marken[m]);
  for (int i = -10; i <= 10; ++i) s.striche[i + 10] = frequenz_x(z, (i * 0.1L) * z.f_s);
  for (int j = 1; j <= 40; ++j) {
    const Linie& l = z.spektrum_pam[j];
    if (!im_bereich(z, l.f)) continue;
    s.pam_x[j] = frequenz_x(z, l.f);
    s.pam_hoehe[j] = linien_hoehe(z, l.A, PAMSPEKTRUM.spanne);
  }
  return s;
}

void eingangsspektrum_zeichnen(const Zustand& z, const Spektrumlagen& s, Zeichenflaeche& fl) {
  rahmen(z, s, fl, EINGANGSSPEKTRUM);
  for (int j = 1; j <= eingangsspektrum_eintraege(z); ++j) {
    const Linie& l = z.spektrum_ein[j];
    if (!im_bereich(z, l.f)) continue;
    spektrallinie(z, fl, EINGANGSSPEKTRUM, eingangslinie_stift(l), Linienform::gewoehnlich, frequenz_x(z, l.f),
                  linien_hoehe(z, l.A, EINGANGSSPEKTRUM.spanne));
  }
  stift_setzen(fl, anzeigefarbe(z, fl, z.farbe_vordergrund), 1);
}

void pamspektrum_zeichnen(const Zustand& z, const Spektrumlagen& s, Zeichenflaeche& fl) {
  rahmen(z, s, fl, PAMSPEKTRUM);
  for (int j = 1; j <= PAMSPEKTRUM_EINTRAEGE; ++j) {
    const Linie& l = z.spektrum_pam[j];
    if (!im_bereich(z, l.f)) continue;
    spektrallinie(z, fl, PAMSPEKTRUM, pamlinie_stift(l), art_der_farbe(l.farbe), s.pam_x[j], s.pam_hoehe[j]);
  }
  stift_setzen(fl, anzeigefarbe(z, fl, z.farbe_vordergrund), 1);
}

// The output spectrum shades the two stop bands and shows each line as passed
// or stopped.
void ausgangsspektrum_zeichnen(const Zustand& z, const Spektrumlagen& s, Zeichenflaeche& fl) {
  rahmen(z, s, fl, AUSGANGSSPEKTRUM);
  fl.pinselstil = Zeichenflaeche::Pinselstil::voll;
  fl.pinselfarbe = anzeigefarbe(z, fl, FARBE_SPERRBAND);
  fl.stiftfarbe = fl.pinselfarbe;
  const Sperrbaender b = sperrbaender(z);
  for (const Rechteck& r : {b.links, b.rechts})
    if (!r.leer()) fl.Rectangle(r.links, r.oben, r.rechts, r.unten);
  fl.pinselstil = Zeichenflaeche::Pinselstil::leer;

  for (int j = 1; j <= ausgangsspektrum_eintraege(z); ++j) {
    const Linie& l = z.spektrum_pam[j];
    if (!im_bereich(z, l.f)) continue;
    Stift stift = ausgangslinie_stift(z, l);
    const bool durch = durchgelassen(z, l.f);
    // A band's stopped lines are white as designed, which the light
    // background would swallow off the stop band: in the high-contrast
    // scheme every stopped line takes the colour for stopped lines.
    if (fl.hoher_kontrast && !durch) stift.farbe = z.farbe_gesperrt;
    const Linienform art = !durch ? Linienform::gesperrt : art_der_farbe(stift.farbe);
    spektrallinie(z, fl, AUSGANGSSPEKTRUM, stift, art, s.pam_x[j], s.pam_hoehe[j]);
  }
  stift_setzen(fl, anzeigefarbe(z, fl, z.farbe_vordergrund), 1);
}
