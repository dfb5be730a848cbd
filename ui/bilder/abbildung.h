#pragma once
#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>
#include <optional>

class QPainter;
struct Bildquelle;

// The window's picture as a figure for documents: raster (PNG, BMP) or
// vectors (PDF, SVG), with or without the control column.

enum class Bildformat { png, bmp, pdf, svg };

// The format a file name asks for by its extension, in any case; nothing for
// any other extension.
std::optional<Bildformat> bildformat(const QString& datei);

// The format's name as --format takes it and the extension writes it: "png",
// "bmp", "pdf", "svg"; and back, in any case.
QString bildformat_name(Bildformat format);
std::optional<Bildformat> bildformat_aus_name(const QString& name);

// The plots alone: the two plot columns at the full height of the client
// area, up to where the control column begins.
inline constexpr QRect DIAGRAMMBEREICH{0, 0, 780, 706};

// What a figure shows.
struct Abbildung {
  bool nur_diagramme = false;  // the plot columns only, no controls
};

// Size of the figure in the window's pixels.
QSize abbildung_groesse(const Bildquelle& quelle, const Abbildung& a);

// The figure as pixels, exactly as the window shows it.
QImage abbildung_bild(const Bildquelle& quelle, const Abbildung& a);

// Paints the figure through painter, whose device is abbildung_groesse()
// large: the plots as lines, filled rectangles and texts, then the controls
// on top, as the window stacks them.
void abbildung_malen(QPainter& painter, const Bildquelle& quelle, const Abbildung& a);

// The figure's file in the format. PNG, PDF and SVG carry, as metadata, the
// command line that draws the same picture (see befehlszeile()), naming
// datei. Returns nothing and sets grund when the picture cannot be encoded.
std::optional<QByteArray> abbildung_kodieren(const Bildquelle& quelle, const Abbildung& a, Bildformat format,
                                             const QString& datei, QString& grund);

// Encodes the figure in the format of datei's extension and writes it the
// program's one way (see ausgabe.h): a file beside datei, put in datei's place
// only when everything has worked, so a failure leaves any older file as it
// was and no partial file; a FIFO or device in place, without waiting for a
// reader. Returns false and the German reason on failure.
bool abbildung_speichern(const Bildquelle& quelle, const Abbildung& a, const QString& datei, QString& grund);

// Puts the figure on the clipboard as an image, as office programs paste it.
void abbildung_kopieren(const Bildquelle& quelle, const Abbildung& a);

// Keys under which the metadata are stored: PNG text chunks, the PDF
// document information (title, creator), the SVG's <title> and <desc>.
inline constexpr const char* PNG_SCHLUESSEL_BEFEHL = "Comment";
inline constexpr const char* PNG_SCHLUESSEL_PROGRAMM = "Software";
