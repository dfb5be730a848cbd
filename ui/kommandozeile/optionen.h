#pragma once
#include <QCommandLineOption>
#include <QString>
#include <optional>

#include "signal/einstellungen.h"
#include "signal/real.h"
#include "signal/schreibweise.h"
#include "ui/bilder/abbildung.h"

// The value of one option, read as the user typed it. Each reader returns an
// error line naming the option and what it allows, or nothing once it has
// stored the value.

// A setting's option for the parser: its name, --help line and value name
// from the settings' table (signal/schreibweise.h).
QCommandLineOption einstellungsoption(const Einstellungsart& a);
QString optionsname(const Einstellungsart& a);  // without the dashes
// Reads a setting's value into e, as the settings' grammar reads it.
std::optional<QString> einstellung_lesen(const Einstellungsart& a, const QString& wert, Einstellungen& e);

// --skala: a factor from 0.5 to 4 with at most two decimals, "." or "," before them.
std::optional<QString> skala_lesen(const QString& wert, Real& skala);

// A file the call writes to (option is "--daten", "--bild" …): "-" for
// standard output, otherwise a name that is not a folder, in a folder that
// exists.
std::optional<QString> ziel_pruefen(const char* option, const QString& datei);

// The picture's format: --format where given (angabe), else the extension of
// datei. Without either, or with a --format the extension contradicts, an
// error line.
std::optional<QString> format_bestimmen(const QString& datei, const std::optional<QString>& angabe,
                                        Bildformat& format);
