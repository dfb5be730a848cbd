#pragma once
#include <cstddef>
#include <iterator>

// The sweep for the lecture, as the window and the page run it: a scroll bar
// steps up to its end, down to its start and up again, one step of the bar
// at a time, at one of a few paces.

// The paces, in milliseconds per step, slowest first, and the one a sweep
// starts with (500 ms: two steps a second).
inline constexpr int DURCHLAUF_TAKTE[] = {2000, 1000, 700, 500, 350, 250, 150};
inline constexpr int DURCHLAUF_TAKT_START = 3;
inline constexpr int DURCHLAUF_TAKTE_ANZAHL = static_cast<int>(std::size(DURCHLAUF_TAKTE));

// The direction (+1 up, −1 down) of a sweep that starts at wert: upward,
// unless the bar stands at its end already.
constexpr int durchlauf_startrichtung(int wert, int maximum) { return wert < maximum ? 1 : -1; }

// The direction of the next step from wert, the last step having gone in
// richtung: it turns round at either end.
constexpr int durchlauf_richtung(int wert, int minimum, int maximum, int richtung) {
  if (wert >= maximum) return -1;
  if (wert <= minimum) return 1;
  return richtung;
}

// Steps a second at a pace (an index into DURCHLAUF_TAKTE).
constexpr double schritte_je_sekunde(int takt) { return 1000.0 / DURCHLAUF_TAKTE[takt]; }
