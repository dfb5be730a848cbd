#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "signal/einstellungen.h"
#include "signal/szenarien.h"
#include "signal/texte.h"
#include "signal/zustand.h"

// How a setting is written: its option on the command line ("--f-ein"), its
// key in the page's address ("f-ein"), which values it takes and how they
// read and print. One grammar for the command line, the scenarios, the
// figures' metadata and the page's address:
//   signal   eine, rechteck, dreieck
//   f-ein    one or two digits, a multiple of 5 from 5 to 80 ("05" too)
//   f-sperr  one or two digits N from 1 to 80, then "." or ",", then 5 or 50
//   t-max    one to three digits, one of the factors of TMAX_FAKTOREN
//   phasen   up to ten values of one to three digits 0 … 179, "," between
//   verlangsamung  one to four digits, 10 … 1000
//   schwarz, kontrast  flags without a value
// No blanks, no signs, nothing else.

enum class Einstellung { signal, f_ein, f_sperr, t_max, phasen, schwarz, kontrast, verlangsamung };

struct Einstellungsart {
  Einstellung einstellung;
  const char* option;   // on the command line, with its dashes
  const char* adresse;  // its key in the page's address; nullptr: not there
  bool mit_wert;        // takes a value (else a flag)
  Textschluessel hilfe;  // its line in --help
  std::optional<Textschluessel> wertname;  // the value's name in --help
};

// Every setting, in the order the command line writes them.
std::span<const Einstellungsart> einstellungsarten();
const Einstellungsart& einstellungsart(Einstellung e);

// The signal kinds as written, in the order of Signalart.
std::span<const char* const> signalnamen();

// "a, b oder c" (oder: "a, b, c").
std::string aufzaehlung(const std::vector<std::string>& teile, bool oder = true);
// The time-range factors as a list: "5, 10, 20 … oder 120".
std::string tmax_faktoren_text(bool oder = true);

// The --help line of a setting, lists filled in.
std::string hilfetext(Einstellung e);

// Reads a value into its position in e. A wrong value gives the error line
// "name: »value« ist nicht erlaubt; erlaubt sind …", name as the user wrote
// the setting ("--f-ein" or "f-ein"), and leaves e alone. Flags take no value
// and set themselves.
std::optional<std::string> wert_lesen(Einstellung art, std::string_view wert, Einstellungen& e,
                                      std::string_view name);

// The value of a setting set in e, as wert_lesen reads it back ("eine",
// "60", "50.5", "40", "0,30"); nothing where e leaves it out or a flag is off.
std::optional<std::string> wert_schreiben(Einstellung art, const Einstellungen& e);

// The set settings as command-line options, in the order of the table:
// "--signal eine --f-ein 60 --f-sperr 50.5 --t-max 40 --phasen 0".
std::string optionen_schreiben(const Einstellungen& e);

// The command line that opens the state's setting again, the phases in
// their short form: "mustrolan --signal eine --f-ein 60 --f-sperr 50.5
// --t-max 40 --phasen 0", with --kontrast where asked for.
std::string befehlszeile_einstellung(const Zustand& z, bool kontrast = false);

// A scenario's setting as command-line options, in the syntax the command
// line takes: "--signal eine --f-ein 60 --f-sperr 50.5 --t-max 40 --phasen 0".
std::string szenario_optionen(const Szenario& s);

// The page's address: "#signal=eine&f-ein=5&…&schwarz" for the settings it
// carries; reading takes it with or without "#", %XX decoded (to UTF-8), and
// gives the positions of the good keys and one line for each bad one: a key
// it does not know, a value missing, not allowed or badly escaped, a value
// after a flag. A line shows a key or value with at most 40 characters, then
// "…"; after six lines one more says how many bad keys are left. Reading
// also takes "szenario=NAME" (the names of --szenario): the scenario lies
// beneath the other keys, as --szenario beneath the other options.
std::string adresse_schreiben(const Einstellungen& e);
struct Adresse {
  Einstellungen einstellungen;  // the scenario's beneath the keys'
  const Szenario* szenario = nullptr;
  std::vector<std::string> fehler;
};
Adresse adresse_lesen(std::string_view adresse);

// The state's setting as control positions, the phases as the given form
// of phasen_text has them.
enum class Phasenform { voll, kurz };
Einstellungen einstellungen_aus_zustand(const Zustand& z, Phasenform phasen = Phasenform::voll);

// The phases phi[1 … 10] in whole degrees as --phasen takes them,
// "12,0,179,…": all ten (voll), or without the trailing zeros but at least
// one value (kurz).
std::string phasen_text(const Zustand& z, Phasenform form);
