#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;
struct Bildquelle;
class Dialoge;

// "Bild speichern unter …": the window's figure as PNG, PDF or SVG, with or
// without the control column, in a file the user picks.

// Where the figure goes and what it shows.
struct Speicherwahl {
  QString datei;
  bool nur_diagramme = false;
};

// The choices of the dialog's type list: each format once with the whole
// window and once with the plots alone.
QStringList speicherfilter();
// Whether a choice of that list stands for the plots alone, and its extension.
bool filter_nur_diagramme(const QString& filter);
QString filter_endung(const QString& filter);

// Asks with the platform's save dialog, which asks before it lets a file be
// replaced. Starts in the folder and with the type chosen last time. Nothing
// when the user cancels.
std::optional<Speicherwahl> speicherort_erfragen(QWidget& fenster);

// Asks where (through erfragen), then writes the figure there, whole or not
// at all. A failure ends in a warning that names the file and the reason; a
// written file is confirmed in a note and a notice for a screen reader.
// Returns whether a file was written.
bool bild_speichern_unter(const Bildquelle& quelle, Dialoge& dialoge,
                          const std::function<std::optional<Speicherwahl>()>& erfragen);

// The warning for a figure that could not be written.
QString speichern_fehler_text(const QString& datei, const QString& grund);
