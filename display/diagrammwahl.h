#pragma once
#include <functional>

// Which plot and element a keyboard user has selected among the six plots,
// and how a key moves that selection: the same rule for the window and the
// page. Up and Down step through the plots in reading order (the plot as a
// whole selected), Left and Right through the current plot's elements, Page
// Up and Page Down by ten, Home and End to the first and last; the selection
// stays within the plots and within the plot's elements.
struct Diagrammwahl {
  int diagramm = 0;  // 0 … 5, reading order (DIAGRAMME)
  int element = -1;  // −1: the plot as a whole
  friend bool operator==(const Diagrammwahl&, const Diagrammwahl&) = default;
};

enum class Diagrammtaste { hoch, runter, links, rechts, bild_hoch, bild_runter, pos1, ende };

// The selection (diagramm, element) clamped: to the six plots, and to the
// plot's elements (anzahl(diagramm) of them; none: the plot as a whole).
Diagrammwahl diagrammwahl(int diagramm, int element, const std::function<int(int)>& anzahl);

// The selection after the key.
Diagrammwahl diagrammwahl_nach(Diagrammwahl w, Diagrammtaste t, const std::function<int(int)>& anzahl);
