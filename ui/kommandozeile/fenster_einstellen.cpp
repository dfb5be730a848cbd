#include "ui/kommandozeile/kommandozeile.h"

#include "ui/fenster/tform1.h"
#include "ui/fenster/vorlesung.h"

void fenster_einstellen(TForm1& fenster, const Aufruf& aufruf) {
  fenster.einstellungen_anwenden(aufruf.einstellungen);
  if (aufruf.szenario) szenario_nennen(fenster, *aufruf.szenario);
}
