#pragma once
#include <QKeySequence>
#include <QList>

#include "signal/tastentabelle.h"

// The key table's portable sequences as the window binds them; a standard
// key brings every binding the desktop gives it.
QList<QKeySequence> tastenfolgen(Befehl befehl);
QList<QKeySequence> qtastenfolgen(const std::vector<std::string>& folgen);
