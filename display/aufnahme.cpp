/*
 * Records drawing calls as steps grouped into parts, so that a redraw can compare each part with
 * an earlier recording, bound the pixels it can reach and replay it onto a surface. beginnen
 * empties the recording and takes the surface's drawing state; the drawing calls then append steps
 * that carry the pen, brush and font state they need, with texts kept aside and named by rank.
 * teil_gleich, teile_getrennt and reichweite inspect parts, and abspielen restores each step's
 * state on the target before repeating its call.
 */
#include "display/aufnahme.h"

#include <algorithm>

// Must run before recording, so no steps, part starts or texts of an earlier redraw remain and
// recording starts from the surface's state.
void Aufnahme::beginnen(const Zeichenflaeche& fl) {
  schritte_.clear();
  teil_anfang_.clear();
  texte_.clear();
  zustand_uebernehmen(fl);
}

void Aufnahme::MoveTo(int x, int y) {
  schritte_.push_back({.art = Schritt::Art::bewegen, .x1 = x, .y1 = y, .x2 = 0, .y2 = 0});
  position_ = {x, y};
}

// The start comes from the current position, so a line's step is complete in itself and equal
// strokes compare equal.
void Aufnahme::LineTo(int x, int y) {
  schritte_.push_back({.art = Schritt::Art::linie, .x1 = position_.x(), .y1 = position_.y(), .x2 = x,
                       .y2 = y, .stift = stiftfarbe, .breite = stiftbreite});
  position_ = {x, y};
}

void Aufnahme::Rectangle(int x1, int y1, int x2, int y2) {
  schritte_.push_back({.art = Schritt::Art::rechteck, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2,
                       .stift = stiftfarbe, .pinsel = pinselfarbe, .breite = stiftbreite,
                       .stil = pinselstil});
  // Two rectangles with a clear brush then compare equal whatever fill colour happened to be set.
  if (pinselstil == Pinselstil::leer) schritte_.back().pinsel = {};  // a clear brush reads no colour
}

void Aufnahme::TextOut(int x, int y, const QString& text) {
  schritte_.push_back({.art = Schritt::Art::text, .x1 = x, .y1 = y, .x2 = 0, .y2 = 0, .schrift = schriftfarbe,
                       .text = static_cast<int>(texte_.size())});
  texte_.push_back(text);
}

// Texts are compared by their characters; a step names its text by rank,
// which is the same in both when all steps before it are.
bool Aufnahme::teil_gleich(int t, const Aufnahme& a) const {
  // A part missing from either recording, or of another length, counts as changed.
  if (t >= teile() || t >= a.teile()) return false;
  const std::size_t n = ende(t) - anfang(t);
  if (a.ende(t) - a.anfang(t) != n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    const Schritt& s = schritte_[anfang(t) + i];
    const Schritt& o = a.schritte_[a.anfang(t) + i];
    if (s.art == Schritt::Art::text) {
      if (texte_[static_cast<std::size_t>(s.text)] != a.texte_[static_cast<std::size_t>(o.text)] ||
          s.x1 != o.x1 || s.y1 != o.y1 || s.schrift != o.schrift)
        return false;
    } else if (!(s == o)) {
      return false;
    }
  }
  return true;
}

// A part that opens with a line draws from the position the part before left, so it depends on
// that part; neu_zeichnen then repaints everything.
bool Aufnahme::teile_getrennt() const {
  for (int t = 0; t < teile(); ++t)
    if (anfang(t) < ende(t) && schritte_[anfang(t)].art == Schritt::Art::linie) return false;
  return true;
}

// A line or rectangle reaches at most its pen's width past its corners; three
// designed pixels more cover the smoothing of a scaled surface.
Rechteck Aufnahme::reichweite(int t, Zeichenflaeche& fl) const {
  // Starts empty; dazu ignores empty boxes and joins the rest, so a part of moves only stays
  // empty. A 1-pixel pen gives a margin of 4.
  Rechteck r;
  const auto dazu = [&r](const Rechteck& s) {
    if (!s.leer()) r = r.leer() ? s : r.umfassend(s);
  };
  for (std::size_t i = anfang(t); i < ende(t); ++i) {
    const Schritt& s = schritte_[i];
    switch (s.art) {
      case Schritt::Art::bewegen: break;
      case Schritt::Art::linie:
      case Schritt::Art::rechteck: {
        // The +1 makes the far corner's pixel fall inside the box, whose right and bottom edges
        // lie outside it.
        const Rechteck e = Rechteck::aus_ecken(s.x1, s.y1, s.x2, s.y2);
        dazu(Rechteck{e.links, e.oben, e.rechts + 1, e.unten + 1}.erweitert(std::max(s.breite, 1) + 3));
        break;
      }
      case Schritt::Art::text:
        // A text's extent depends on the surface's font, so the surface measures it.
        dazu(fl.textrahmen(s.x1, s.y1, texte_[static_cast<std::size_t>(s.text)]));
        break;
    }
  }
  return r;
}

// A line still starts at the surface's current position, which the part's own moves or the part
// before set.
void Aufnahme::abspielen(int t, Zeichenflaeche& fl) const {
  for (std::size_t i = anfang(t); i < ende(t); ++i) {
    const Schritt& s = schritte_[i];
    switch (s.art) {
      case Schritt::Art::bewegen:
        fl.MoveTo(s.x1, s.y1);
        break;
      case Schritt::Art::linie:
        stift_setzen(fl, s.stift, s.breite);
        fl.LineTo(s.x2, s.y2);
        break;
      case Schritt::Art::rechteck:
        stift_setzen(fl, s.stift, s.breite);
        fl.pinselfarbe = s.pinsel;
        fl.pinselstil = s.stil;
        fl.Rectangle(s.x1, s.y1, s.x2, s.y2);
        break;
      case Schritt::Art::text:
        fl.schriftfarbe = s.schrift;
        fl.TextOut(s.x1, s.y1, texte_[static_cast<std::size_t>(s.text)]);
        break;
    }
  }
}
