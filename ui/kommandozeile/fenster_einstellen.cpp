#include "ui/kommandozeile/kommandozeile.h"

#include "ui/fenster/tform1.h"
#include "ui/fenster/vorlesung.h"

void fenster_einstellen(TForm1& fenster, const Aufruf& aufruf) {
  fenster.einstellungen_anwenden(aufruf.einstellungen);
  // The lecture tools hang on the window the program opens (Hauptfenster).
  if (auto* vorlesung = fenster.findChild<Vorlesung*>(QString(), Qt::FindDirectChildrenOnly))
    if (aufruf.einstellungen.verlangsamung) vorlesung->verlangsamung_setzen(*aufruf.einstellungen.verlangsamung);
  if (aufruf.szenario) szenario_nennen(fenster, *aufruf.szenario);
}
