#pragma once
#include <QKeySequence>
#include <QList>
#include <vector>

// The window's keys in one table: the help lists every row, and the window
// and the lecture tools bind the rows' shortcuts to their commands. Keys that
// Qt's controls or the plots handle themselves (Tab, the arrows, Escape) have
// rows without shortcuts.

enum class Befehl {
  // The window's.
  groesser, kleiner, normalgroesse, vollbild, kontrast, speichern, kopieren, hilfe,
  // The lecture tools'.
  szenario, durchlauf_fein, durchlauf_fsperr, langsamer, schneller, anhoeren, werte
};

struct Kuerzel {
  Befehl befehl;
  QList<QKeySequence> folgen;  // for szenario: one per scenario, in their order
};

struct Tastenzeile {
  const char* tasten;   // as the help names them
  const char* wirkung;  // what they do, as the help says it (HTML)
  std::vector<Kuerzel> kuerzel;
};

const std::vector<Tastenzeile>& tastentabelle();

// The shortcuts of one command, as the table binds them.
QList<QKeySequence> tastenfolgen(Befehl befehl);
