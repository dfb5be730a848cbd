#pragma once
#include <QString>
#include <optional>

class TForm1;

// The phases typed in whole degrees, as --phasen takes them ("90,90": phi[1],
// phi[2], the others stay): read by the settings' one grammar and applied as
// the command line applies them. A text it does not take gives --phasen's
// error line and changes nothing.
std::optional<QString> phasen_anwenden(TForm1& fenster, const QString& text);

// "Phasen eingeben …": asks for the phases with the current ones filled in;
// after a wrong text asks again under its error line, until the text is
// taken or the question cancelled.
void phasen_fragen(TForm1& fenster);
