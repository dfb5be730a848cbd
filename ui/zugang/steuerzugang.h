#pragma once
#include <functional>

#include "signal/real.h"

class QAccessibleInterface;
class QMessageBox;
class QScrollBar;
class QString;
class QWidget;

// Accessible interfaces for the window's own Qt controls where Qt's would
// mislead a screen reader, put in place of those.

// The window: a window object named by its title, cleaned for speech.
void fenster_als_fenster(QWidget* fenster);
// A panel: a named group, not a frame (which a screen reader takes for an
// inactive window).
void als_gruppe(QWidget* panel);
// A scroll bar whose value is the setting in its unit: wert(position) gives
// it; setting a value moves the scroll bar to the nearest position, as the
// mouse would. While still() holds (a sweep runs it), it shows no value, so
// that a screen reader does not speak every step.
void als_wertregler(QScrollBar* balken, std::function<Real(int)> wert, std::function<bool()> still);
// A message box read once, in words: an alert named by the spoken text, with
// no other text (its label, which holds the screen's markup, left out).
void als_meldungsfenster(QMessageBox* box, const QString& gesprochen);
