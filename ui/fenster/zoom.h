#pragma once
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>
#include <vector>

#include "signal/zustand.h"

// The factors the window steps through with Ctrl+Plus and Ctrl+Minus.
inline constexpr std::array<Real, 7> ZOOMSTUFEN{1.0L, 1.25L, 1.5L, 1.75L, 2.0L, 2.5L, 3.0L};

// A designed length times the factor, in whole pixels, rounded up so that
// the scaled client area holds every scaled pixel: 706 × 1.25 gives 883.
int skaliert(int entwurf, Real faktor);

// The client area at the factor: 1016 × 706 at factor 1.
QSize client_groesse(Real faktor);

// A designed rectangle times the factor: each edge rounded to the nearest
// pixel, so neighbouring rectangles stay neighbours.
QRect skaliert(const QRect& entwurf, Real faktor);

// The zoom steps at which the window, its frame included, fits a screen area
// of the given size, smallest first. Factor 1 is always among them, even on a
// screen too small for it.
std::vector<Real> passende_zoomstufen(QSize verfuegbar, QMargins rahmen);

// Where the window's outer top left corner goes on a screen of the given size:
// the 1024 × 740 window centred, 28 pixels left free at the bottom, halves
// truncated toward zero. Never above or left of the screen: where the window
// fits the screen it stands wholly on it, where it does not (a small screen,
// or a scale factor that leaves few logical pixels) its title bar stays on it.
QPoint startposition(QSize schirm);
