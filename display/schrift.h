#pragma once
#include <QFont>

#include "signal/zustand.h"

// The program's typeface: Liberation Sans, loaded from its file so that every
// machine set up by the README draws the same glyphs. Needs a QGuiApplication.
QString schriftfamilie();

// The plot font: 11 pixels, regular, without antialiasing.
QFont plotschrift();

// The font of the controls' texts: 13 pixels, regular.
QFont steuerschrift();

// The designed font at faktor times its size, for the window at another zoom
// or on a screen with another pixel density: a scalable face, smoothed, at the
// whole pixel size whose advance widths come closest to faktor times the
// designed font's, so every text keeps its place in the scaled layout. At
// factor 1 the designed font itself.
QFont skalierte_schrift(const QFont& entwurf, Real faktor);
