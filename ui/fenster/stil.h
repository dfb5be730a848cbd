#pragma once
#include <QColor>
#include <QProxyStyle>
#include <optional>

// The window property that switches its controls to the high-contrast
// scheme: true for the light variant, false for the dark one; unset for the
// designed look.
inline constexpr char KONTRAST_HELL[] = "mustrolan_kontrast_hell";

// The program's look: Qt's Fusion style, whose scroll bars also show when
// they have the keyboard focus (Fusion alone draws nothing for it, so a
// keyboard user could not tell which bar the arrow keys move), and whose list
// boxes give their text the room of the designed box (Fusion's fixed margins
// and button leave too little of a narrow box). The focus ring is solid and
// dark (display/kontrast), so that it stands out by 3:1 from every panel;
// without the focus every control looks as Fusion draws it. In the
// high-contrast scheme (KONTRAST_HELL on the window) buttons, radio buttons,
// list boxes, frames and scroll bars are drawn flat in the colours of the
// table in display/kontrast: borders, thumbs and marks 3:1 against what lies
// next to them.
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
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
  int pixelMetric(PixelMetric metrik, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
  QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget = nullptr) const override;
  QRect subControlRect(ComplexControl element, const QStyleOptionComplex* option, SubControl teil,
                       const QWidget* widget = nullptr) const override;
  // How wide the focus outline is drawn, in pixels (each of its two lines).
  virtual int linienbreite() const { return 1; }

  // The high-contrast variant of widget's window, if it shows that scheme.
  static std::optional<bool> kontrast_hell(const QWidget* widget);
  // The focus ring's colour for a control of widget's window; the ring has a
  // line of the second colour outside it, so that one of the two stands out
  // from any panel by 3:1 (white and navy; in high contrast the background
  // and the table's focus colour).
  static QColor fokusfarbe(const QWidget* widget);
  static QColor fokusfarbe_aussen(const QWidget* widget);

 private:
  // A ring as wide as linienbreite() along the inside of r.
  void ring(QPainter* painter, const QRect& r, const QColor& farbe) const;
  // The focus ring along the inside of r: the outer line, the ring inside it.
  void fokusring(QPainter* painter, const QRect& r, const QWidget* widget) const;
  // The high-contrast scheme's flat scroll bar.
  void rollbalken_kontrast(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget,
                           bool hell) const;
};
