/*
 * Clamps a selection of plot and element and works out the selection after a navigation key. Every
 * key's result goes back through diagrammwahl, so the clamping lives in one place. The anzahl
 * callback gives the element count of the clamped plot.
 */
#include "display/diagrammwahl.h"

#include <algorithm>

#include "display/beschreibung.h"

Diagrammwahl diagrammwahl(int diagramm, int element, const std::function<int(int)>& anzahl) {
  Diagrammwahl w;
  w.diagramm = std::clamp(diagramm, 0, static_cast<int>(DIAGRAMME.size()) - 1);
  const int n = anzahl(w.diagramm);
  // A plot with no elements always yields the plot as a whole; otherwise the element stays within
  // −1 … n − 1, so with n = 5 an element of 9 becomes 4.
  w.element = n == 0 ? -1 : std::clamp(element, -1, n - 1);
  return w;
}

Diagrammwahl diagrammwahl_nach(Diagrammwahl w, Diagrammtaste t, const std::function<int(int)>& anzahl) {
  const int d = w.diagramm, i = w.element;
  switch (t) {
    case Diagrammtaste::hoch: return diagrammwahl(d - 1, -1, anzahl);
    case Diagrammtaste::runter: return diagrammwahl(d + 1, -1, anzahl);
    // Left from the whole plot (−1) gives max(−2, 0) = 0, the first element, and from element 0 it
    // stays there.
    case Diagrammtaste::links: return diagrammwahl(d, std::max(i - 1, 0), anzahl);
    case Diagrammtaste::rechts: return diagrammwahl(d, i + 1, anzahl);
    case Diagrammtaste::bild_hoch: return diagrammwahl(d, std::max(i - 10, 0), anzahl);
    // From the whole plot, Page Down lands on element 9, the same as −1 + 10.
    case Diagrammtaste::bild_runter: return diagrammwahl(d, i < 0 ? 9 : i + 10, anzahl);
    case Diagrammtaste::pos1: return diagrammwahl(d, 0, anzahl);
    case Diagrammtaste::ende: break;
  }
  // End selects the last element; for a plot without elements, anzahl(d) − 1 is −1, the plot as a
  // whole.
  return diagrammwahl(d, anzahl(d) - 1, anzahl);
}
