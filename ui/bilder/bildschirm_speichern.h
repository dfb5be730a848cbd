#pragma once
#include <QImage>
#include <QRect>
#include <QString>
#include <functional>

class QIODevice;
class QWidget;
class Dialoge;

// Saves a picture of the whole primary screen as the next free numbered file
// MUSTROLAN01.BMP … MUSTROLAN99.BMP in the current working folder, asking first
// and reporting the result through the dialogs. Never replaces a file.
// Where the platform refuses a whole-screen capture, the picture of fenster
// is saved instead.
void bildschirm_speichern(QWidget& fenster, Dialoge& dialoge);

// ---------------------------------------------------------------------------
// The parts of the operation, open to tests.

// The picture of fenster that is saved where the screen cannot be captured:
// as it looks, but without the mark of the keyboard focus.
QImage fensteraufnahme(QWidget& fenster);

// The texts of the dialogs, with "\n" for each line break.
QString bdruck_frage_text();                   // confirmation, Yes/No
QString bdruck_alle_belegt_text();             // warning: all 99 numbers taken
QString bdruck_erfolg_text(const QString& datei);  // result message
// Warning when the file cannot be created or written.
QString bdruck_fehler_text(const QString& datei, const QString& grund);
// Warning when no picture could be taken at all.
QString bdruck_aufnahme_fehlt_text();
// The first three as a screen reader speaks them: in words, naming the folder
// the file goes to (the working folder).
QString bdruck_frage_gesprochen();
QString bdruck_alle_belegt_gesprochen();
QString bdruck_erfolg_gesprochen(const QString& datei);

// "MUSTROLAN07.BMP" for 7: the prefix, two digits, the extension, no folder.
QString bdruck_dateiname(int nummer);
// Whether anything of that name exists in the current working folder: a
// file (whatever its permissions), a folder, or a link, a dangling one too.
bool bdruck_name_belegt(const QString& name);
// The lowest number from ab to 99 whose name is not taken, or 0 if none is.
int bdruck_freie_nummer(int ab = 1);

// Where the picture comes from and how it is written.
struct Bildschirmaufnahme {
  // The whole primary screen, taken after the confirmation dialog has gone;
  // a null image when the platform refuses.
  std::function<QImage()> bildschirm;
  // The program's own window, taken instead when bildschirm gives nothing.
  std::function<QImage()> fenster;
  // Bits per pixel of the file: 24 or 32.
  int bits = 24;
  // Writes the picture into the newly created, empty file; returns false and
  // the reason on failure. Empty: bmp_schreiben.
  std::function<bool(const QImage& bild, int bits, QIODevice& ziel, QString* fehler)> schreiben;
};

struct Speicherergebnis {
  enum Art { abgebrochen, alle_belegt, gespeichert, fehlgeschlagen };
  Art art = abgebrochen;
  QString datei;  // the file written, or the one that failed
  QString grund;  // the German reason for a failure
};

// The whole operation with an injected capture and writer: asks, searches
// the lowest free number, shows the hourglass, takes the picture, creates the
// file exclusively (going on with the next free number should the name have
// been taken meanwhile), writes it and reports through the dialogs. A failed
// write removes the partial file and ends in a warning naming the file and
// the reason. Cursor and picture are given back on every path before any
// dialog after the confirmation appears.
Speicherergebnis bildschirm_speichern(Dialoge& dialoge, const Bildschirmaufnahme& aufnahme);

// Waits, user input held back, until the window system has asked for the
// part of fenster that verdeckt (a global rectangle, e.g. where a dialog
// stood) covered, and fenster has put it on the screen again; at most
// hoechstens_ms. Returns false if the wait ended at that limit.
bool warten_bis_aufgedeckt(QWidget& fenster, const QRect& verdeckt, int hoechstens_ms);

// Bits per pixel of the primary screen as the file takes them: its depth if
// that is 24 or 32, else 24.
int bdruck_bits_des_bildschirms();
