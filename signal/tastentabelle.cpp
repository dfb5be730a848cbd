/*
 * Holds the program's key table and the helpers that read it. The table is built once, its
 * scenario row from szenariotaste; folgen_von searches it for one command's sequences, tastenname
 * splits a portable sequence at its separators and puts the language's key names in, and
 * tasten_gezeigt forms a row's key column for the help from those names.
 */
#include "signal/tastentabelle.h"

#include "signal/szenarien.h"

namespace {

using T = TastenText;

std::vector<std::string> szenariotasten() {
  std::vector<std::string> t;
  // Scenarios count from 1; one beyond the tenth gets no key and is left out, so the list can be
  // shorter than szenarien().
  for (std::size_t n = 1; n <= szenarien().size(); ++n)
    if (const auto taste = szenariotaste(n)) t.push_back(*taste);
  return t;
}

}  // namespace

const std::vector<Tastenzeile>& tastentabelle() {
  // Built on the first call; rows hold text keys rather than texts, so the help follows the
  // language whenever tasten_gezeigt resolves them. The scenario row uses the same key list for
  // what the help shows and what the window binds.
  static const std::vector<Tastenzeile> tabelle{
      {{"Tab", "Shift+Tab"}, {}, false, T::w_fokus, {}},
      {{}, T::pfeiltasten, false, T::w_pfeile, {}},
      {{"Space", "Return"}, {}, false, T::w_ausloesen, {}},
      {{"Ctrl++", "Ctrl+-"}, {}, false, T::w_zoom,
       {{Befehl::groesser, {"Ctrl++", "Ctrl+="}, {}}, {Befehl::kleiner, {"Ctrl+-"}, {}}}},
      {{"Ctrl+0"}, {}, false, T::w_normalgroesse, {{Befehl::normalgroesse, {"Ctrl+0"}, {}}}},
      {{"F11"}, {}, false, T::w_vollbild, {{Befehl::vollbild, {"F11"}, {}}}},
      {{"Ctrl+Shift+K"}, {}, false, T::w_kontrast, {{Befehl::kontrast, {"Ctrl+Shift+K"}, {}}}},
      {{"Ctrl+S"}, {}, false, T::w_speichern, {{Befehl::speichern, {"Standard:Save"}, {"Ctrl+S"}}}},
      {{"Ctrl+C"}, {}, false, T::w_kopieren, {{Befehl::kopieren, {"Standard:Copy"}, {}}}},
      {szenariotasten(), {}, true, T::w_szenario, {{Befehl::szenario, szenariotasten(), {}}}},
      {{"F5"}, {}, false, T::w_durchlauf_fein, {{Befehl::durchlauf_fein, {"F5"}, {"D"}}}},
      {{"Shift+F5"}, {}, false, T::w_durchlauf_fsperr, {{Befehl::durchlauf_fsperr, {"Shift+F5"}, {"S"}}}},
      {{"F6", "F7"}, {}, false, T::w_tempo,
       {{Befehl::langsamer, {"F6"}, {"-"}}, {Befehl::schneller, {"F7"}, {"+"}}}},
      {{"F8"}, {}, false, T::w_anhoeren, {{Befehl::anhoeren, {"F8"}, {}}}},
      {{"Ctrl+T"}, {}, false, T::w_werte, {{Befehl::werte, {"Ctrl+T"}, {}}}},
      {{}, T::rechtsklick, false, T::w_menue, {}, true},
      {{"Shift+F10", "Menu"}, {}, false, T::w_menue_tastatur,
       {{Befehl::kontextmenue, {"Shift+F10", "Menu"}, {"Shift+F10", "Menu"}}}},
      {{}, T::tab_nach_erklaerung, false, T::w_in_diagramme, {}},
      {{"Up", "Down"}, {}, false, T::w_diagramm_wechseln, {}},
      {{"Left", "Right"}, {}, false, T::w_element_wechseln, {}},
      {{"PgUp", "PgDown"}, {}, false, T::w_zehn_elemente, {}},
      {{"Home", "End"}, {}, false, T::w_erstes_letztes, {}},
      {{}, T::esc_diagramme, false, T::w_zurueck, {}},
      {{"F1"}, {}, false, T::w_hilfe, {{Befehl::hilfe, {"F1"}, {"F1"}}}},
      {{"Esc"}, {}, false, T::w_hilfe_schliessen, {}},
      {{"H", "Shift+H"}, {}, false, T::w_ueberschrift,
       {{Befehl::naechste_ueberschrift, {"H"}, {}}, {Befehl::vorige_ueberschrift, {"Shift+H"}, {}}}, true},
  };
  return tabelle;
}

std::vector<std::string> folgen_von(Befehl befehl) {
  // The first shortcut of that command in table order wins; a command without one gives an empty
  // list.
  for (const Tastenzeile& zeile : tastentabelle())
    for (const Kuerzel& k : zeile.kuerzel)
      if (k.befehl == befehl) return k.folgen;
  return {};
}

std::optional<std::string> szenariotaste(std::size_t nummer) {
  if (nummer < 1 || nummer > 10) return std::nullopt;
  // 3 gives "Alt+3"; 10 gives 10 % 10, so "Alt+0".
  return "Alt+" + std::to_string(nummer % 10);
}

std::string tastenname(std::string_view folge) {
  // Portable names with a name of their own for the reader; anything else
  // (letters, digits, F-keys) reads as written.
  static const std::pair<std::string_view, TastenText> NAMEN[] = {
      {"Ctrl", T::name_strg},      {"Shift", T::name_umschalt}, {"Alt", T::name_alt},
      {"+", T::name_plus},         {"-", T::name_minus},        {"Tab", T::name_tab},
      {"Space", T::name_leertaste}, {"Return", T::name_eingabe}, {"Esc", T::name_esc},
      {"Home", T::name_pos1},      {"End", T::name_ende},       {"PgUp", T::name_bild_auf},
      {"PgDown", T::name_bild_ab}, {"Up", T::name_hoch},        {"Down", T::name_runter},
      {"Left", T::name_links},     {"Right", T::name_rechts},   {"Menu", T::name_menue},
  };
  const auto name = [](std::string_view teil) -> std::string {
    // Only a whole part matches, so "Ctrl" becomes its name while "F11" or "K" stays as written.
    for (const auto& [portabel, t] : NAMEN)
      if (teil == portabel) return text(t);
    return std::string(teil);
  };
  std::string aus;
  std::size_t anfang = 0;
  while (anfang < folge.size()) {
    // A "+" right after a separator is the key itself ("Ctrl++").
    std::size_t ende = folge.find('+', anfang + 1);
    if (ende == std::string_view::npos) ende = folge.size();
    if (!aus.empty()) aus += '+';
    aus += name(folge.substr(anfang, ende - anfang));
    anfang = ende + 1;
  }
  return aus;
}

std::string tasten_gezeigt(const Tastenzeile& zeile) {
  if (zeile.in_worten) return text(*zeile.in_worten);
  // A run of a single key falls through to the list; the scenario row reads as its first key, the
  // catalogue's "bis" text, then its last.
  if (zeile.lauf && zeile.gezeigt.size() > 1)
    return tastenname(zeile.gezeigt.front()) + text(T::bis) + tastenname(zeile.gezeigt.back());
  std::string aus;
  for (const std::string& f : zeile.gezeigt) {
    if (!aus.empty()) aus += ", ";
    aus += tastenname(f);
  }
  return aus;
}
