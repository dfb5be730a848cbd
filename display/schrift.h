#pragma once
#include <QFont>

#include "signal/zustand.h"

// The program's typeface is "MS Sans Serif", drawn from one-strike bitmap
// copies of Wine's free face that the build derives (ms_sans_serif_13.ttf …).
// They are looked for in <program folder>/../share/mustrolan/schriften (an
// installed program) and then in the build folder. Where none is found, the
// program uses Liberation Sans at the same character height. Each function
// needs a QGuiApplication.

// The face whose character cell is zelle pixels high: the strike of that
// height (13, 16 or 20) if it was found, else the stand-in face.
QFont zellenschrift(int zelle);

// Whether the strike of that cell height was found: texts then have exactly
// their designed widths.
bool entwurfsschrift_da(int zelle);

// The plot font: 8 points, a 13-pixel cell (character height 11), regular,
// without antialiasing.
QFont plotschrift();

// The font of the controls' texts: 10 points, a 16-pixel cell (character
// height 13), regular.
QFont steuerschrift();

// Both fonts at faktor times their size, for the window at another zoom or on
// a screen with a scale factor. Where the designed face has a strike of the
// scaled cell height (within half a pixel: 13 × 1.25, 13 × 1.5, 16 × 1.25),
// that strike, sharp and with the designed glyphs. Elsewhere the scalable
// Tahoma of fonts-wine, close to the designed face in its letters, smoothed,
// at the whole pixel size whose advance widths come closest to faktor times
// those of the designed font, so every text keeps its place in the scaled
// layout. At factor 1 the fonts above.
QFont plotschrift(Real faktor);
// The scalable face at that pixel size, smoothed; it can be narrowed, which
// the designed strikes cannot.
QFont skalierbare_schrift(int pixel);
QFont steuerschrift(Real faktor);

// The controls' font for a window at zoom faktor on a screen whose pixel is
// pixelverhaeltnis device pixels: chosen as above for the device's pixels
// (faktor times the ratio), its size given in the window's own pixels. Where
// the device's size is no whole number of the window's pixels, the nearest
// whole size with its advances stretched to the device's size's. At a ratio
// other than 1 always the scalable face: a painter that scales draws a
// strike's glyphs at their own size but spreads their advances.
QFont steuerschrift(Real faktor, qreal pixelverhaeltnis);
