#pragma once
class QLabel;
class QString;
class QWidget;

// A short note to the user in a small popup of its own, centred over the
// window, that goes away by itself after notiz_dauer_ms(text); a new note replaces
// the one showing. It writes in the window's font, so it follows the zoom
// and the screen's pixel ratio as the controls do. It is a window of its own,
// never part of the window's picture or of a figure.
void notiz_zeigen(QWidget& fenster, const QString& text);

// Takes the window's note away at once, if one shows (before the screen is
// captured).
void notiz_verbergen(QWidget& fenster);

// The window's note, shown or not; nothing before the first one.
QLabel* notiz(QWidget& fenster);

inline constexpr int NOTIZ_DAUER_MS = 3000;  // the least a note stays
inline constexpr int NOTIZ_DAUER_MAX_MS = 10000;

// How long a note stays: long enough to read it, about 70 ms a character
// after a second to notice it, at least NOTIZ_DAUER_MS, at most NOTIZ_DAUER_MAX_MS.
int notiz_dauer_ms(const QString& text);
