#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "signal/texte/tasten.h"

// The program's keys in one table, as data: the window binds the rows'
// shortcuts to its commands, the help lists every row, the command line names
// the scenarios' keys, and the page reads its own column. Keys are written as
// portable text ("Ctrl+Shift+K", "F11", "Alt+1"); a standard key such as
// "Save" or "Copy" stands for every binding the desktop gives it, and has a
// shown form for the help. Keys that the controls or the plots handle
// themselves (Tab, the arrows, Escape) have rows without shortcuts.

enum class Befehl {
  // The window's.
  groesser, kleiner, normalgroesse, vollbild, kontrast, speichern, kopieren, hilfe,
  // The lecture tools'.
  szenario, durchlauf_fein, durchlauf_fsperr, langsamer, schneller, anhoeren, werte, kontextmenue,
  // The help window's.
  naechste_ueberschrift, vorige_ueberschrift
};

// The prefix of a standard key in a portable sequence: "Standard:Save".
inline constexpr std::string_view STANDARDTASTE = "Standard:";

struct Kuerzel {
  Befehl befehl;
  std::vector<std::string> folgen;  // for szenario: one per scenario, in their order
  // The page's keys for the command; empty where the page binds none (a
  // browser keeps F5, F6, F7, Ctrl+T, Ctrl+W, Ctrl+N and Alt+digits to itself).
  std::vector<std::string> seite;
};

struct Tastenzeile {
  std::vector<std::string> gezeigt;   // the keys the help names, joined by ", "
  std::optional<TastenText> in_worten;  // instead, where the keys are named in words
  bool lauf = false;                  // gezeigt is a run: its first and last, " … " between
  TastenText wirkung;                 // what they do (HTML)
  std::vector<Kuerzel> kuerzel;
  bool nur_fenster = false;           // only the window has it (its context menu): not in the page's help
};

const std::vector<Tastenzeile>& tastentabelle();

// The portable sequences of one command, as the table binds them.
std::vector<std::string> folgen_von(Befehl befehl);

// The key of the n-th scenario (from 1): Alt+1 … Alt+9, then Alt+0 for the
// tenth; none beyond, where a further scenario needs a rule of its own.
std::optional<std::string> szenariotaste(std::size_t nummer);

// A portable sequence as the user reads it: "Ctrl+Shift+K" → "Strg+Umschalt+K".
std::string tastenname(std::string_view folge);

// The keys column of a row as the help shows it.
std::string tasten_gezeigt(const Tastenzeile& zeile);
