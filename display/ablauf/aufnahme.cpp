#include "display/ablauf/aufnahme.h"

#include <algorithm>

void Aufnahme::beginnen(const Zeichenflaeche& fl) {
  schritte_.clear();
  teil_anfang_.clear();
  texte_.clear();
  zustand_uebernehmen(fl);
}

void Aufnahme::MoveTo(int x, int y) { fein_bewegen(auf_pixel(x, y)); }
void Aufnahme::LineTo(int x, int y) { fein_linie(auf_pixel(x, y)); }
void Aufnahme::Rectangle(int x1, int y1, int x2, int y2) {
  fein_rechteck(auf_pixel(x1, y1), auf_pixel(x2, y2));
}

void Aufnahme::fein_bewegen(Feinpunkt p) {
  schritte_.push_back({.art = Schritt::Art::bewegen, .x1 = p.pixel.x, .y1 = p.pixel.y, .x2 = 0, .y2 = 0,
                       .gx1 = p.genau.x, .gy1 = p.genau.y});
  position_ = p.pixel;
  genau_ = p.genau;
}

void Aufnahme::fein_linie(Feinpunkt p) {
  schritte_.push_back({.art = Schritt::Art::linie, .x1 = position_.x, .y1 = position_.y, .x2 = p.pixel.x,
                       .y2 = p.pixel.y, .gx1 = genau_.x, .gy1 = genau_.y, .gx2 = p.genau.x,
                       .gy2 = p.genau.y, .stift = stiftfarbe, .breite = stiftbreite});
  position_ = p.pixel;
  genau_ = p.genau;
}

void Aufnahme::fein_rechteck(Feinpunkt a, Feinpunkt b) {
  schritte_.push_back({.art = Schritt::Art::rechteck, .x1 = a.pixel.x, .y1 = a.pixel.y, .x2 = b.pixel.x,
                       .y2 = b.pixel.y, .gx1 = a.genau.x, .gy1 = a.genau.y, .gx2 = b.genau.x,
                       .gy2 = b.genau.y, .stift = stiftfarbe, .pinsel = pinselfarbe, .breite = stiftbreite,
                       .stil = pinselstil});
  if (pinselstil == Pinselstil::leer) schritte_.back().pinsel = {};  // a clear brush reads no colour
}

void Aufnahme::TextOut(int x, int y, std::string_view text) {
  schritte_.push_back({.art = Schritt::Art::text, .x1 = x, .y1 = y, .x2 = 0, .y2 = 0, .schrift = schriftfarbe,
                       .text = static_cast<int>(texte_.size())});
  texte_.emplace_back(text);
}

// Texts are compared by their characters.
bool Aufnahme::schritt_gleich(std::size_t i, const Aufnahme& a, std::size_t j) const {
  const Schritt &s = schritte_[i], &o = a.schritte_[j];
  if (s.art != Schritt::Art::text || o.art != Schritt::Art::text) return s == o;
  return s.x1 == o.x1 && s.y1 == o.y1 && s.schrift == o.schrift &&
         texte_[static_cast<std::size_t>(s.text)] == a.texte_[static_cast<std::size_t>(o.text)];
}

bool Aufnahme::gleich_lang(int t, const Aufnahme& a) const {
  return t < teile() && t < a.teile() && ende(t) - anfang(t) == a.ende(t) - a.anfang(t);
}

bool Aufnahme::teil_gleich(int t, const Aufnahme& a) const {
  if (!gleich_lang(t, a)) return false;
  for (std::size_t i = anfang(t), j = a.anfang(t); i < ende(t); ++i, ++j)
    if (!schritt_gleich(i, a, j)) return false;
  return true;
}

bool Aufnahme::teile_getrennt() const {
  for (int t = 0; t < teile(); ++t) {
    for (std::size_t i = anfang(t); i < ende(t); ++i) {
      if (schritte_[i].art == Schritt::Art::bewegen) break;
      if (schritte_[i].art == Schritt::Art::linie) return false;
    }
  }
  return true;
}

// A line or rectangle reaches at most its pen's width past its corners; three
// designed pixels more cover the smoothing of a scaled surface and the exact
// positions, which lie less than a pixel from the designed ones.
Rechteck Aufnahme::schritt_reichweite(std::size_t i, Zeichenflaeche& fl) const {
  const Schritt& s = schritte_[i];
  switch (s.art) {
    case Schritt::Art::bewegen: return {};
    case Schritt::Art::linie:
    case Schritt::Art::rechteck: {
      const Rechteck e = Rechteck::aus_ecken(s.x1, s.y1, s.x2, s.y2);
      return Rechteck{e.links, e.oben, e.rechts + 1, e.unten + 1}.erweitert(std::max(s.breite, 1) + 3);
    }
    case Schritt::Art::text: return fl.textrahmen(s.x1, s.y1, texte_[static_cast<std::size_t>(s.text)]);
  }
  return {};
}

namespace {
// Adds s to r; empty rectangles add nothing.
void dazu(Rechteck& r, const Rechteck& s) {
  if (!s.leer()) r = r.leer() ? s : r.umfassend(s);
}
}  // namespace

Rechteck Aufnahme::reichweite(int t, Zeichenflaeche& fl) const {
  Rechteck r;
  for (std::size_t i = anfang(t); i < ende(t); ++i) dazu(r, schritt_reichweite(i, fl));
  return r;
}

// A filled rectangle whose pen has the brush's colour paints every pixel of
// its designed rectangle in that one colour. Two such rectangles of one
// colour paint their common part alike: only the rim around it, out to where
// either reaches, can differ.
namespace {
bool einfarbig(const Aufnahme::Schritt& s) {
  return s.art == Aufnahme::Schritt::Art::rechteck && s.stil == Zeichenflaeche::Pinselstil::voll &&
         s.stift == s.pinsel;
}
}  // namespace

void Aufnahme::unterschied(std::size_t i, const Aufnahme& a, std::size_t j, Zeichenflaeche& fl,
                           std::vector<Rechteck>& teile) const {
  Rechteck aussen = schritt_reichweite(i, fl);
  dazu(aussen, a.schritt_reichweite(j, fl));
  const Schritt &s = schritte_[i], &o = a.schritte_[j];
  const Rechteck innen =
      Rechteck::aus_ecken(s.x1, s.y1, s.x2, s.y2).schnitt(Rechteck::aus_ecken(o.x1, o.y1, o.x2, o.y2));
  if (!einfarbig(s) || !einfarbig(o) || s.stift != o.stift || innen.leer()) {
    if (!aussen.leer()) teile.push_back(aussen);
    return;
  }
  for (const Rechteck& r : {Rechteck{aussen.links, aussen.oben, aussen.rechts, innen.oben},
                            Rechteck{aussen.links, innen.unten, aussen.rechts, aussen.unten},
                            Rechteck{aussen.links, innen.oben, innen.links, innen.unten},
                            Rechteck{innen.rechts, innen.oben, aussen.rechts, innen.unten}})
    if (!r.leer()) teile.push_back(r);
}

// Operations that follow one another mostly lie side by side (the segments
// of a curve): each joins the rectangle of the one before while that adds
// at most `verschnitt` pixels that neither holds.
void Aufnahme::geaenderte_reichweiten(int t, const Aufnahme& a, Zeichenflaeche& fl, long long verschnitt,
                                      std::vector<Rechteck>& gebiete) const {
  Rechteck laufend;
  std::vector<Rechteck> teile;
  for (std::size_t i = anfang(t), j = a.anfang(t); i < ende(t); ++i, ++j) {
    if (schritt_gleich(i, a, j)) continue;
    teile.clear();
    unterschied(i, a, j, fl, teile);
    for (const Rechteck& r : teile) {
      if (laufend.leer()) {
        laufend = r;
        continue;
      }
      const Rechteck u = laufend.umfassend(r);
      if (u.flaeche() <= laufend.flaeche() + r.flaeche() - laufend.schnitt(r).flaeche() + verschnitt) {
        laufend = u;
      } else {
        gebiete.push_back(laufend);
        laufend = r;
      }
    }
  }
  if (!laufend.leer()) gebiete.push_back(laufend);
}

void Aufnahme::abspielen(int t, Zeichenflaeche& fl) const {
  for (std::size_t i = anfang(t); i < ende(t); ++i) {
    const Schritt& s = schritte_[i];
    switch (s.art) {
      case Schritt::Art::bewegen:
        fl.fein_bewegen(Feinpunkt{{s.x1, s.y1}, {s.gx1, s.gy1}});
        break;
      case Schritt::Art::linie:
        stift_setzen(fl, s.stift, s.breite);
        fl.fein_linie(Feinpunkt{{s.x2, s.y2}, {s.gx2, s.gy2}});
        break;
      case Schritt::Art::rechteck:
        stift_setzen(fl, s.stift, s.breite);
        fl.pinselfarbe = s.pinsel;
        fl.pinselstil = s.stil;
        fl.fein_rechteck(Feinpunkt{{s.x1, s.y1}, {s.gx1, s.gy1}}, Feinpunkt{{s.x2, s.y2}, {s.gx2, s.gy2}});
        break;
      case Schritt::Art::text:
        fl.schriftfarbe = s.schrift;
        fl.TextOut(s.x1, s.y1, texte_[static_cast<std::size_t>(s.text)]);
        break;
    }
  }
}
