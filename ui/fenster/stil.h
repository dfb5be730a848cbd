#pragma once
#include <QProxyStyle>

// The program's look: Qt's Fusion style, whose scroll bars also show when
// they have the keyboard focus (Fusion alone draws nothing for it, so a
// keyboard user could not tell which bar the arrow keys move), and whose list
// boxes give their text the room of the designed box (Fusion's fixed margins
// and button leave too little of a narrow box).
class Programmstil : public QProxyStyle {
 public:
  // The program's own measures of a list box at factor 1, which a zoomed
  // style scales with all others: the width of its drop-down button at the
  // right edge, and how far its text field begins from its left edge (the
  // frame and one pixel free).
  static constexpr PixelMetric PM_Listenknopf = PixelMetric(PM_CustomBase + 1);
  static constexpr PixelMetric PM_Listenrand = PixelMetric(PM_CustomBase + 2);

  Programmstil();
  void drawComplexControl(ComplexControl element, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget = nullptr) const override;
  int pixelMetric(PixelMetric metrik, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
  QRect subControlRect(ComplexControl element, const QStyleOptionComplex* option, SubControl teil,
                       const QWidget* widget = nullptr) const override;
  // How wide the focus outline is drawn, in pixels.
  virtual int linienbreite() const { return 1; }
};
