#pragma once
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "display/beschreibung.h"
#include "display/diagrammwahl.h"

class TForm1;

// The six plots as one Tab stop for the keyboard, lying over the picture and
// transparent for the mouse. Up and Down step through the plots in reading
// order, Left and Right through the current plot's elements, Page Up and
// Page Down by ten, Home and End to the first and last; Escape hands the
// focus back to "Programm beenden". While it has the focus, a frame marks the
// current plot or element; otherwise it paints nothing.
class Diagrammflaeche : public QWidget {
  Q_OBJECT

 public:
  explicit Diagrammflaeche(TForm1& fenster);

  // After every redraw: the elements anew (when next asked for), the place
  // kept within them, the geometry to the window's zoom.
  void neu_gezeichnet();

  const Zustand& zustand() const;
  // The current plot, and its current element; −1 while the plot as a whole
  // is selected.
  Diagramm diagramm() const { return DIAGRAMME[static_cast<std::size_t>(diagramm_)]; }
  int diagramm_index() const { return diagramm_; }
  int element() const { return element_; }
  // Worked out when first asked for after a redraw.
  const std::vector<Diagrammelement>& elemente(int diagramm) const;
  // A designed rectangle in this widget's coordinates.
  QRect widgetrahmen(const Rechteck& r) const;
  // Width of the frame around the selection: 3 pixels times the zoom.
  int rahmenbreite() const;

 signals:
  // The selection moved to another plot or element (or the focus came in).
  void auswahl_gewechselt();
  // The elements were computed anew after a redraw.
  void elemente_erneuert();
  // The focus came in (the current plot or element is kept from before).
  void betreten();
  // A key moved the selection (after auswahl_gewechselt).
  void element_gewaehlt();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  void waehlen(Diagrammtaste t);  // the selection after the key (display/diagrammwahl.h)
  QRect auswahlrahmen() const;  // in widget coordinates, frame included

  TForm1& fenster_;
  int diagramm_ = 0;
  int element_ = -1;
  mutable std::array<std::optional<std::vector<Diagrammelement>>, 6> elemente_;
};
