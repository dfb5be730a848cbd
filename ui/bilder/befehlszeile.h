#pragma once
#include <QString>

#include "signal/zustand.h"

// The command line that draws a picture again: every setting that shapes the
// plots, written as the options the command line reads, e.g.
//   mustrolan --signal rechteck --f-ein 80 --f-sperr 1.5 --t-max 120
//             --phasen 10,20 --schwarz --kontrast --nur-diagramme --skala 1.5 --bild bild.png
// Settings at their defaults are written too, so the line does not depend on
// what the defaults are; the scale only when it is not 1, with at most two
// decimals as the command line takes it. The file is named without its folder and quoted for
// a POSIX shell where it needs it; a format given ("png") is written as --format.
// kontrast: the plots are in the high-contrast scheme.
QString befehlszeile(const Zustand& z, bool kontrast, bool nur_diagramme, Real skala, const QString& datei,
                     const QString& format = QString());

// A word as a POSIX shell reads it back unchanged: as it is when it holds only
// harmless characters, otherwise in single quotes.
QString shell_wort(const QString& wort);
