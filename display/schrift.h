#pragma once
#include <QFont>

// The program's typeface: Liberation Sans, loaded from its file so that every
// machine set up by the README draws the same glyphs. Needs a QGuiApplication.
QString schriftfamilie();

// The plot font: 11 pixels, regular, without antialiasing.
QFont plotschrift();

// The font of the controls' texts: 13 pixels, regular.
QFont steuerschrift();
