#pragma once
#include <QRect>
#include <functional>

class QLabel;
class QString;
class QWidget;

// A short note to the user in a small popup of its own that goes away by
// itself after notiz_dauer_ms(text), or at once on Escape or a mouse click
// in the window or on the note; a new note replaces the one showing. It writes in
// the window's font, so it follows the zoom and the screen's pixel ratio as
// the controls do. It is a window of its own, never part of the window's
// picture or of a figure. Where the window has a place for notes
// (notizplatz_setzen) the note lies there, as wide as the place, its lines
// broken between words; elsewhere it is centred over the window.
// A note is also a notice for a screen reader (notizen_hoeren), unless it
// is still: where a notice of its own already says it in words for a voice
// (the sweep's start and pace).
enum class Notizton { gesprochen, still };
void notiz_zeigen(QWidget& fenster, const QString& text, Notizton ton = Notizton::gesprochen);

// Takes the window's note away at once, if one shows (before the screen is
// captured).
void notiz_verbergen(QWidget& fenster);

// The window's note, shown or not; nothing before the first one.
QLabel* notiz(QWidget& fenster);

// Where a window's notes go, in its own coordinates: within gebiet, as wide
// as it, the top at oben, or higher where the note would reach below gebiet.
struct Notizplatz {
  QRect gebiet;
  int oben = 0;
};
// The window asks platz each time a note shows, so the place follows the zoom.
void notizplatz_setzen(QWidget& fenster, std::function<Notizplatz()> platz);

// Every note shown over the window also goes to hoerer (the screen reader's
// notices), with the text it shows.
void notizen_hoeren(QWidget& fenster, std::function<void(const QString&)> hoerer);

inline constexpr int NOTIZ_DAUER_MS = 3000;  // the least a note stays
inline constexpr int NOTIZ_DAUER_MAX_MS = 10000;

// How long a note stays: long enough to read it, about 70 ms a character
// after a second to notice it, at least NOTIZ_DAUER_MS, at most NOTIZ_DAUER_MAX_MS.
int notiz_dauer_ms(const QString& text);
