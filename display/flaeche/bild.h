#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "display/flaeche/rechteck.h"
#include "signal/farbe.h"

// A bitmap that owns its pixels. Every write outside it is clipped away.
class Bild {
 public:
  Bild(int breite, int hoehe);

  int breite() const { return breite_; }
  int hoehe() const { return hoehe_; }
  Rechteck flaeche() const { return {0, 0, breite_, hoehe_}; }

  Farbe pixel(int x, int y) const;

  // Confines every later write to the part of r inside the bitmap; the
  // whole bitmap by default.
  void beschneiden(const Rechteck& r) { clip_ = r.schnitt(flaeche()); }
  void nicht_beschneiden() { clip_ = flaeche(); }
  // Whether a write into r can change a pixel.
  bool erreicht(const Rechteck& r) const { return !r.schnitt(clip_).leer(); }

  // The pixels, row after row, each 0xffRRGGBB (QImage::Format_RGB32 in
  // the machine's byte order).
  const std::uint32_t* pixeldaten() const { return pixel_.data(); }
  std::ptrdiff_t zeilenlaenge() const { return breite_; }  // pixels from one row to the next

  // Writes many pixels of one colour in place. Lives only as long as one
  // drawing operation.
  class Schreiber {
   public:
    Schreiber(Bild& b, Farbe c);

    // One pixel, clipped.
    void punkt(int x, int y) const {
      const Rechteck& c = bild_.clip_;
      if (static_cast<unsigned>(x - c.links) < static_cast<unsigned>(c.rechts - c.links) &&
          static_cast<unsigned>(y - c.oben) < static_cast<unsigned>(c.unten - c.oben)) {
        daten_[y * zeile_ + x] = wert_;
        bild_.geaendert_[y >> STREIFEN] |= std::uint64_t{1} << (x >> bild_.block_);
      }
    }
    // The part of r that lies inside the bitmap.
    void feld(const Rechteck& r) const;

    // Unclipped access: if r lies wholly inside the bitmap and its clip,
    // returns true, and every pixel of r may then be written through zeiger().
    bool freigeben(const Rechteck& r) const {
      const Rechteck& c = bild_.clip_;
      if (r.links < c.links || r.oben < c.oben || r.rechts > c.rechts || r.unten > c.unten)
        return false;
      if (!r.leer()) bild_.markieren(r);
      return true;
    }
    std::uint32_t* zeiger(int x, int y) const { return daten_ + y * zeile_ + x; }
    std::ptrdiff_t zeilenlaenge() const { return zeile_; }  // pixels from one row to the next
    std::uint32_t wert() const { return wert_; }

   private:
    Bild& bild_;
    std::uint32_t* daten_;
    std::ptrdiff_t zeile_;
    std::uint32_t wert_;
  };

 private:
  // Pixels are tracked in blocks of 2^block_ (at least 16) columns and
  // 2^STREIFEN rows: since the whole bitmap was last filled with grund_, only
  // the blocks marked in geaendert_ can hold another colour. Filling the whole
  // bitmap with grund_ again then needs to write those blocks only.
  static constexpr int STREIFEN = 3;

  void markieren(const Rechteck& r);  // r lies inside the bitmap and is not empty
  void ganz_fuellen(std::uint32_t wert);
  void grund_fuellen(const Rechteck& r);  // r lies inside the bitmap and is not empty

  int breite_, hoehe_;
  std::vector<std::uint32_t> pixel_;  // 0xffRRGGBB per pixel, rows without gaps
  int block_;
  std::uint32_t grund_;
  std::vector<std::uint64_t> geaendert_;  // per band of rows, bit b for the columns of block b
  Rechteck clip_;  // writes outside are dropped
};
