#pragma once
#include <QPaintDevice>
#include <memory>

class QPaintEngine;

// A paint device in front of another (the SVG generator): everything painted
// on it reaches the other device unchanged through a painter of its own,
// except texts. Each text comes as the outlines of its glyphs, exactly as the
// font gives them at the place the text layout put them, filled in the pen's
// colour, so that the picture no longer needs the font on the machine that
// shows it; over the outlines the same text follows once more, fully
// transparent, so that it can still be found and copied.
//
// Paint on it with one QPainter, begun and ended as on the device itself; the
// device behind it must outlive it.
class Umrissgeraet : public QPaintDevice {
 public:
  explicit Umrissgeraet(QPaintDevice& ziel);
  ~Umrissgeraet() override;
  Umrissgeraet(const Umrissgeraet&) = delete;
  Umrissgeraet& operator=(const Umrissgeraet&) = delete;

  QPaintEngine* paintEngine() const override;

 protected:
  int metric(PaintDeviceMetric m) const override;

 private:
  QPaintDevice& ziel_;
  std::unique_ptr<QPaintEngine> maschine_;
};
