#pragma once
class QAccessibleInterface;
class QObject;

// The accessible side of the plots: the chart "Diagramme" (the widget
// Diagrammflaeche) with the six plots as children, each named and described
// anew on every redraw, and each plot's elements as its children, named by
// their readout in spoken German. The selection of the keyboard is the
// accessible focus.

// The interface of a Diagrammflaeche, for the accessibility factory.
QAccessibleInterface* diagrammzugang(QObject* flaeche);
