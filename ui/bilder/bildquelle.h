#pragma once
#include <QImage>
#include <QRect>
#include <vector>

#include "display/flaeche/zeichenflaeche.h"
#include "signal/zustand.h"

class QLabel;
class QWidget;

// What a figure is made from: the window as it renders itself, controls
// included, and the plots' picture with the state and surface it was painted
// from. The window hands this out (TForm1::bildquelle()); the figures need
// nothing else of it.
struct Bildquelle {
  QWidget& fenster;
  Real faktor;         // the window's zoom, in its own (logical) pixels
  QRect bildrechteck;  // where the picture lies in the window
  const Zustand& zustand;
  const Zeichenflaeche& flaeche;  // the surface the plots were last painted on
  QImage bild;                    // its picture, in device pixels
  std::vector<QLabel*> wertlabels;  // labels that keep their text's width
};
