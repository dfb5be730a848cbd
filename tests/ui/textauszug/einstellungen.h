#pragma once
// The table of settings the dump goes through, written as command lines:
// each signal kind, f_ein at 5, 45, 50, 60 and 80 kHz, f_sperr at its edges
// 1.5 and 80.5 and in between, t_max 5 to 120, some phases, the black
// background and the high-contrast scheme.
#include <QString>
#include <QStringList>
#include <vector>

#include "signal/berechnen.h"
#include "signal/einstellungen.h"
#include "signal/zustand.h"
#include "ui/kommandozeile/kommandozeile.h"

namespace textauszug {

inline const std::vector<QStringList>& einstellungstabelle() {
  static const std::vector<QStringList> tabelle{
      {},  // the start: one frequency at 5 kHz, f_sperr 50.5 kHz, 40 T_s
      {"--signal", "eine", "--f-ein", "45", "--f-sperr", "50.5", "--t-max", "40"},
      {"--signal", "eine", "--f-ein", "50", "--f-sperr", "50.5", "--t-max", "20"},
      {"--signal", "eine", "--f-ein", "60", "--f-sperr", "50.5", "--t-max", "40"},
      {"--signal", "eine", "--f-ein", "80", "--f-sperr", "80.5", "--t-max", "5", "--schwarz"},
      {"--signal", "rechteck", "--f-ein", "40", "--f-sperr", "1.5", "--t-max", "120"},
      {"--signal", "rechteck", "--f-ein", "80", "--f-sperr", "50.5", "--t-max", "60", "--phasen",
       "10,20,30,40,50,60,70,80,90,100", "--kontrast"},
      {"--signal", "rechteck", "--f-ein", "25", "--f-sperr", "20.5", "--t-max", "10"},
      {"--signal", "dreieck", "--f-ein", "45", "--f-sperr", "80.5", "--t-max", "10", "--schwarz", "--kontrast"},
      {"--signal", "dreieck", "--f-ein", "5", "--f-sperr", "50.5", "--t-max", "120", "--phasen", "90,179"},
      {"--signal", "dreieck", "--f-ein", "60", "--f-sperr", "30.5", "--t-max", "100", "--phasen", "0,45,90"},
  };
  return tabelle;
}

// "--signal eine --f-ein 45 …", or "Start" for the start setting.
inline QString einstellungsname(const QStringList& optionen) {
  return optionen.isEmpty() ? QStringLiteral("Start") : optionen.join(QLatin1Char(' '));
}

// The setting as the command line reads it.
inline Einstellungen einstellungen_aus(const QStringList& optionen) {
  QString fehler;
  const auto aufruf = kommandozeile_lesen(QStringList{QStringLiteral("mustrolan")} + optionen, fehler);
  if (!aufruf) qFatal("Einstellung der Tabelle nicht lesbar: %s", qPrintable(fehler));
  return aufruf->einstellungen;
}

// A state in that setting, computed.
inline Zustand zustand_aus(const QStringList& optionen) {
  Zustand z;
  einstellungen_aus(optionen).anwenden(z);
  berechnen(z);
  return z;
}

}  // namespace textauszug
