#pragma once
#include <QProxyStyle>

// The program's look: Qt's Fusion style, whose scroll bars also show when
// they have the keyboard focus (Fusion alone draws nothing for it, so a
// keyboard user could not tell which bar the arrow keys move).
class Programmstil : public QProxyStyle {
 public:
  Programmstil();
  void drawComplexControl(ComplexControl element, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget = nullptr) const override;
  // How wide the focus outline is drawn, in pixels.
  virtual int linienbreite() const { return 1; }
};
