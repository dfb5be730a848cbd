#pragma once
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "signal/schreibweise.h"
#include "signal/texte/bedienung.h"
#include "signal/zustand.h"

// The controls of the window, one row each: what kind of control, where it
// lies, which setting it sets, its texts (caption, tooltip, spoken name and
// description, as keys of signal/texte/bedienung.inc) and its place in the
// Tab order. The window builds and names its controls from here, the
// screen-reader access speaks them from here, the page reads the table
// (web/schnittstelle.cpp); how a setting is written is in schreibweise.h.

enum class Bedienelement {
  Panel1, Label1, RG_ein, RG_ein_eine, RG_ein_rechteck, RG_ein_dreieck, B_phi, Label2, L_fein, SB_fein,
  Panel5, Label12, Label15, CB_tmax, Memo1,
  Panel3, Label11, Label14, Label3, Label13, L_fsperr, SB_fsperr,
  B_hintergrund, Bdruck, Bende,
  Diagramme,  // the six plots, one Tab stop after the controls
};

enum class Elementart { feld, beschriftung, wertanzeige, gruppe, auswahl, knopf, rollbalken, liste, textfeld, diagramme };

enum class Textart { beschriftung, kurzinfo, name, beschreibung };

// The desktop's window, or the page.
enum class Oberflaeche { fenster, seite };

// The page's text where it says something else than the window's: its own,
// or none.
struct Seitentext {
  enum class Art { wie_fenster, eigener, keiner } art = Art::wie_fenster;
  BedienText text{};
};

struct Bedienzeile {
  Bedienelement element;
  const char* name;  // as designed; the page's id
  Elementart art;
  std::optional<Bedienelement> in{};         // the panel or group it lies in
  std::optional<Einstellung> einstellung{};  // the setting it sets or shows
  int wert = -1;                             // a radio item: the position it selects
  std::optional<Bedienelement> fuer{};       // a caption: the control it names
  int tab = 0;                               // its place in the Tab order from 1; 0: none
  // The window's texts, by Textart.
  std::optional<BedienText> beschriftung{}, kurzinfo{}, name_text{}, beschreibung{};
  // The page's, where they differ.
  Seitentext seite_beschriftung{}, seite_kurzinfo{}, seite_name{}, seite_beschreibung{};
};

// Every control, in the window's order of making them.
std::span<const Bedienzeile> bedienelemente();
const Bedienzeile& bedienzeile(Bedienelement e);

// The Tab stops in their order (a group stands for its items).
std::vector<Bedienelement> tab_reihe();

// A control's text, placeholders filled: the time range's list of factors,
// B_phi's phases of the state z. Nothing where it has none.
std::optional<std::string> bedientext(Bedienelement e, Textart art, Oberflaeche aus, const Zustand& z);
std::optional<std::string> bedientext(Bedienelement e, Textart art, Oberflaeche aus = Oberflaeche::fenster);

// The entries of CB_tmax, padded as designed ("    5 Ts", "  10 Ts",
// "100 Ts"), and how each is spoken ("5 Abtastperioden").
std::string tmax_eintrag(int index);
std::string tmax_eintrag_name(const std::string& sprechzahl);

// The table for the page as JSON:
//   {"bedienelemente": [{"name", "art", "in", "einstellung", "wert", "fuer",
//     "tab", "beschriftung", "kurzinfo", "sprechname", "beschreibung"
//     (the page's texts, null where it has none), "eintraege" (CB_tmax)}, …],
//    "einstellungen": [{"name", "option", "adresse", "mit_wert", "werte"
//     (each position's value as written), "erste" (the position of the
//     first), "start" (the start setting's value)}, …]}
std::string bedienelemente_json();
