/*
 * Builds the spoken notices for the f ein and f sperr scroll bars from language texts filled with
 * arguments. Those arguments are the sweep's pace in steps per second, the frequency reached in
 * kilohertz, and the spectrum message for the Zustand. The Durchlaufregler picks both the text and
 * which of f_ein or f_sperr is spoken.
 */
#include "display/durchlaufansage.h"

#include "display/beschreibung.h"
#include "display/sprechtext.h"
#include "signal/durchlauf.h"
#include "signal/texte.h"
#include "signal/texte/sprache.h"

namespace {

using T = SprachText;

// Converts the timer setting with schritte_je_sekunde, then formats it for speech through
// sprechzahl with the argument 1.
std::string tempo(int takt) { return sprechzahl(schritte_je_sekunde(takt), 1); }

}  // namespace

std::string durchlauf_ansage_start(Durchlaufregler regler, int takt) {
  return text(regler == Durchlaufregler::fein ? T::durchlauf_start_fein : T::durchlauf_start_fsperr, {tempo(takt)});
}

std::string durchlauf_ansage_tempo(int takt) { return text(T::durchlauf_tempo, {tempo(takt)}); }

std::string durchlauf_ansage_stopp(const Zustand& z, Durchlaufregler regler) {
  const bool fein = regler == Durchlaufregler::fein;
  return text(fein ? T::durchlauf_stopp_fein : T::durchlauf_stopp_fsperr,
              {sprech_khz(fein ? z.f_ein : z.f_sperr), meldung_spektrum(z)});
}

// Same arguments as the stop notice, with its own texts for a step made by hand.
std::string regler_ansage(const Zustand& z, Durchlaufregler regler) {
  const bool fein = regler == Durchlaufregler::fein;
  return text(fein ? T::regler_fein : T::regler_fsperr, {sprech_khz(fein ? z.f_ein : z.f_sperr), meldung_spektrum(z)});
}
