#pragma once
#include <QString>
#include <optional>
#include <vector>

#include "signal/einstellungen.h"
#include "ui/bilder/abbildung.h"
#include "signal/zustand.h"

class TForm1;
struct Szenario;

// What the command line asks for.
struct Aufruf {
  Einstellungen einstellungen;
  QString daten;  // --daten: a file, or "-" for standard output
  QString bild;   // --bild: a .png, .bmp, .pdf or .svg file, or any target with --format
  Bildformat format = Bildformat::png;  // the picture's format: --format, else the extension
  bool nur_diagramme = false;  // --nur-diagramme: the picture without the controls
  Real skala = 1;  // --skala: the window's factor for --bild
  QString klang;    // --klang: the sound as a WAV file, or "-" for standard output
  QString tabelle;  // --tabelle: the table of values as CSV, or "-" for standard output
  const Szenario* szenario = nullptr;  // --szenario: the setting the options start from
  QString ausgabe;  // --help, --version or --szenarien: the text to print instead

  // A call that writes and prints nothing opens the window in its setting.
  bool fenster() const {
    return daten.isEmpty() && bild.isEmpty() && klang.isEmpty() && tabelle.isEmpty() && ausgabe.isEmpty();
  }
};

// Parses the arguments (the first is the program). On bad input returns
// nothing and sets fehler to one German line naming the option.
std::optional<Aufruf> kommandozeile_lesen(const QStringList& argumente, QString& fehler);

// Runs a parsed call without a window on screen; returns the exit status.
int aufruf_ausfuehren(const Aufruf& aufruf);

// Brings the window, made and shown with Form_create, into the call's setting
// as a user would set the controls, and names the scenario's point in a note.
void fenster_einstellen(TForm1& fenster, const Aufruf& aufruf);

// --szenarien: every scenario with its key, name, title, sentence and options.
QString szenarienliste();
