#pragma once
#include <QString>
#include <optional>

#include "signal/einstellungen.h"
#include "signal/real.h"
#include "ui/bilder/abbildung.h"

// The value of one option, read as the user typed it. Each reader returns an
// error line naming the option and what it allows, or nothing once it has
// stored the value.

// --signal: eine, rechteck or dreieck.
std::optional<QString> signal_lesen(const QString& wert, Einstellungen& e);
// --f-ein: 5, 10 … 80 kHz.
std::optional<QString> f_ein_lesen(const QString& wert, Einstellungen& e);
// --f-sperr: 1.5, 2.5 … 80.5 kHz, with a point or a comma.
std::optional<QString> f_sperr_lesen(const QString& wert, Einstellungen& e);
// --t-max: one of the time ranges in sampling periods.
std::optional<QString> t_max_lesen(const QString& wert, Einstellungen& e);
// --phasen: up to ten whole degrees 0 … 179, separated by commas.
std::optional<QString> phasen_lesen(const QString& wert, Einstellungen& e);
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
