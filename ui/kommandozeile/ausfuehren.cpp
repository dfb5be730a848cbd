/*
 * Runs a parsed call without a window and writes each output it asks for. Data, sound and table
 * share one computed Zustand. The picture is drawn by a hidden Hauptfenster set up as the program
 * opens it. Each target's Ausgabe is first prepared with its content and then finished: those
 * reporting an_ort() first, the rest only after all of those have worked. Any failure prints one
 * line to stderr and returns 2; success returns 0.
 */
#include "ui/kommandozeile/kommandozeile.h"

#include <QByteArray>
#include <cstdio>
#include <deque>

#include "signal/berechnen.h"
#include "signal/daten_json.h"
#include "signal/klang.h"
#include "signal/komponenten.h"
#include "signal/texte/meldungen.h"
#include "signal/wertetabelle.h"
#include "signal/wertetabelle_csv.h"
#include "ui/bilder/abbildung.h"
#include "ui/bilder/ausgabe.h"
#include "ui/fenster/hauptfenster.h"
#include "ui/kommandozeile/meldung.h"
#include "ui/qtext.h"

namespace {

// One of the call's outputs: what goes where.
struct Ziel {
  // datei and inhalt are held by reference, so the name and buffer passed in must outlive the
  // Ziel. Here they are fields of the call and buffers declared before the deque.
  Ziel(const char* o, const QString& d, const QByteArray& i) : option(o), datei(d), inhalt(i), ausgabe(d) {}
  const char* option;
  const QString& datei;
  const QByteArray& inhalt;
  Ausgabe ausgabe;
};

}  // namespace

int aufruf_ausfuehren(const Aufruf& a) {
  QByteArray json, wav, csv;
  // The signal is computed only when some output needs it. One Zustand feeds all three, so they
  // describe the same state.
  if (!a.daten.isEmpty() || !a.klang.isEmpty() || !a.tabelle.isEmpty()) {
    Zustand z;
    a.einstellungen.anwenden(z);
    berechnen(z);
    if (!a.daten.isEmpty()) json = QByteArray::fromStdString(daten_json(z));
    // Without a slowdown among the settings, the sound uses KLANG_ZEITLUPE.
    if (!a.klang.isEmpty()) wav = QByteArray::fromStdString(
        klang_wav(z, a.einstellungen.verlangsamung.value_or(KLANG_ZEITLUPE)));
    if (!a.tabelle.isEmpty()) csv = QByteArray::fromStdString(wertetabelle_csv(wertetabelle(z)));
  }
  QByteArray bilddaten;
  QString fehler;
  // Every failure ends here. The message is folded to one line, so a file name with line breaks
  // cannot split it.
  auto melden = [&fehler] {
    std::fprintf(stderr, "mustrolan: %s\n", qPrintable(eine_zeile(fehler)));
    return 2;
  };
  // The picture gets its own state and a clock-seeded generator. The phases go straight into the
  // state; every other setting goes through the window's controls.
  if (!a.bild.isEmpty()) {
    Zustand z;
    Zufallsgenerator zufall = zufallsgenerator_aus_uhr();
    a.einstellungen.phasen_anwenden(z);
    Hauptfenster fenster(z, zufall);  // as the program opens it, so the figure is the same
    fenster.Form_create();
    fenster.einstellungen_anwenden(a.einstellungen);
    fenster.zoom_setzen(a.skala);
    QString grund;
    // Returns nothing on failure and leaves the reason in grund.
    const auto kodiert =
        abbildung_kodieren(fenster.bildquelle(), Abbildung{a.nur_diagramme}, a.format, a.bild, grund);
    if (!kodiert) {
      fehler = qtext(MeldungsText::bild_fehler, grund);
      return melden();
    }
    bilddaten = *kodiert;
  }

  // A deque, because emplace_back never relocates the Ziel already in it, so Ausgabe need be
  // neither copyable nor movable.
  std::deque<Ziel> ziele;
  // This order decides which failure is reported when several targets would fail.
  if (!a.daten.isEmpty()) ziele.emplace_back("--daten", a.daten, json);
  if (!a.bild.isEmpty()) ziele.emplace_back("--bild", a.bild, bilddaten);
  if (!a.klang.isEmpty()) ziele.emplace_back("--klang", a.klang, wav);
  if (!a.tabelle.isEmpty()) ziele.emplace_back("--tabelle", a.tabelle, csv);
  const auto fehlgeschlagen = [&](const Ziel& z) {
    // "-" means standard output, whose message names only the option and the reason.
    fehler = z.datei == QLatin1String("-")
                 ? qtext(MeldungsText::standardausgabe_fehler, QLatin1String(z.option), z.ausgabe.grund())
                 : qtext(MeldungsText::datei_fehler, QLatin1String(z.option), z.datei, z.ausgabe.grund());
    return melden();
  };
  // Every output is prepared before any is finished, so a preparing failure stops the call before
  // anything is finished.
  for (Ziel& z : ziele)
    if (!z.ausgabe.vorbereiten(z.inhalt)) return fehlgeschlagen(z);
  // What goes into a pipe or device cannot be taken back: it goes first, and
  // the files take their places only once it has worked.
  for (const bool an_ort : {true, false})
    for (Ziel& z : ziele)
      if (z.ausgabe.an_ort() == an_ort && !z.ausgabe.abschliessen()) return fehlgeschlagen(z);
  return 0;
}
