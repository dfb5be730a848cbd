/*
 * Holds the one table of controls, ZEILEN, in the order of Bedienelement, and answers every
 * question about a control from it. bedientext() first picks a text key for the surface through
 * schluessel_von(): a page row may take the window's key, its own key, or none. It then fills the
 * placeholders of the few keys that have them. tab_reihe() orders the rows that carry a Tab
 * number. bedienelemente_json() writes the whole table, with the page's texts at the start state,
 * and every setting's list of written values.
 */
#include "signal/bedienelemente.h"

#include "signal/json_text.h"

namespace {

using B = Bedienelement;
using E = Elementart;
using T = BedienText;

// Marks a page text that differs from the window's: schluessel_von() returns t for the page.
constexpr Seitentext eigener(BedienText t) { return {Seitentext::Art::eigener, t}; }
// Marks a text the page leaves out: schluessel_von() gives nothing for the page, whatever the
// window has. Fields left unset keep wie_fenster and show the window's text.
constexpr Seitentext KEINER{Seitentext::Art::keiner, {}};

// The page writes a tooltip as a title, a name as aria-label, legend or
// label-for, and no descriptions; a caption speaks for itself there.
constexpr Bedienzeile ZEILEN[] = {
    // Input signal.
    {.element = B::Panel1, .name = "Panel1", .art = E::feld,
     .name_text = T::panel1_name, .seite_name = KEINER},
    {.element = B::Label1, .name = "Label1", .art = E::beschriftung, .in = B::Panel1,
     .beschriftung = T::label1, .name_text = T::label1, .seite_name = KEINER},
    {.element = B::RG_ein, .name = "RG_ein", .art = E::gruppe, .in = B::Panel1, .einstellung = Einstellung::signal,
     .tab = 4, .kurzinfo = T::rg_ein_kurzinfo, .name_text = T::rg_ein_name, .seite_kurzinfo = KEINER},
    {.element = B::RG_ein_eine, .name = "RG_ein_0", .art = E::auswahl, .in = B::RG_ein,
     .einstellung = Einstellung::signal, .wert = 0, .beschriftung = T::rg_ein_eine,
     .kurzinfo = T::rg_ein_eine_kurzinfo, .name_text = T::rg_ein_eine, .beschreibung = T::rg_ein_eine_beschreibung,
     .seite_name = KEINER, .seite_beschreibung = KEINER},
    {.element = B::RG_ein_rechteck, .name = "RG_ein_1", .art = E::auswahl, .in = B::RG_ein,
     .einstellung = Einstellung::signal, .wert = 1, .beschriftung = T::rg_ein_rechteck,
     .kurzinfo = T::rg_ein_rechteck_kurzinfo, .name_text = T::rg_ein_rechteck_name,
     .beschreibung = T::rg_ein_rechteck_beschreibung, .seite_name = KEINER, .seite_beschreibung = KEINER},
    {.element = B::RG_ein_dreieck, .name = "RG_ein_2", .art = E::auswahl, .in = B::RG_ein,
     .einstellung = Einstellung::signal, .wert = 2, .beschriftung = T::rg_ein_dreieck,
     .kurzinfo = T::rg_ein_dreieck_kurzinfo, .name_text = T::rg_ein_dreieck_name,
     .beschreibung = T::rg_ein_dreieck_beschreibung, .seite_name = KEINER, .seite_beschreibung = KEINER},
    {.element = B::B_phi, .name = "B_phi", .art = E::knopf, .in = B::Panel1, .einstellung = Einstellung::phasen,
     .tab = 6, .beschriftung = T::b_phi, .kurzinfo = T::b_phi_kurzinfo, .name_text = T::b_phi,
     .beschreibung = T::b_phi_beschreibung, .seite_name = KEINER,
     .seite_beschreibung = KEINER},
    {.element = B::Label2, .name = "Label2", .art = E::beschriftung, .in = B::Panel1,
     .einstellung = Einstellung::f_ein, .fuer = B::SB_fein, .beschriftung = T::label2, .kurzinfo = T::f_ein_kurzinfo,
     .name_text = T::f_ein_name, .seite_kurzinfo = KEINER, .seite_name = KEINER},
    {.element = B::L_fein, .name = "L_fein", .art = E::wertanzeige, .in = B::Panel1,
     .einstellung = Einstellung::f_ein, .beschriftung = T::l_fein, .kurzinfo = T::f_ein_kurzinfo,
     .seite_beschriftung = KEINER, .seite_kurzinfo = KEINER},
    {.element = B::SB_fein, .name = "SB_fein", .art = E::rollbalken, .in = B::Panel1,
     .einstellung = Einstellung::f_ein, .tab = 5, .kurzinfo = T::f_ein_kurzinfo, .name_text = T::f_ein_name,
     .beschreibung = T::f_ein_beschreibung, .seite_kurzinfo = eigener(T::f_ein_kurzinfo_seite),
     .seite_name = eigener(T::f_ein_name_seite), .seite_beschreibung = KEINER},

    // Time range.
    {.element = B::Panel5, .name = "Panel5", .art = E::feld,
     .name_text = T::panel5_name, .seite_name = KEINER},
    {.element = B::Label12, .name = "Label12", .art = E::beschriftung, .in = B::Panel5,
     .einstellung = Einstellung::t_max, .fuer = B::CB_tmax, .beschriftung = T::label12,
     .kurzinfo = T::t_max_kurzinfo, .name_text = T::t_max_name, .seite_kurzinfo = KEINER, .seite_name = KEINER},
    {.element = B::Label15, .name = "Label15", .art = E::beschriftung, .in = B::Panel5,
     .einstellung = Einstellung::t_max, .beschriftung = T::label15, .kurzinfo = T::t_max_kurzinfo,
     .name_text = T::label15_name, .seite_kurzinfo = KEINER, .seite_name = KEINER},
    {.element = B::CB_tmax, .name = "CB_tmax", .art = E::liste, .in = B::Panel5, .einstellung = Einstellung::t_max,
     .tab = 8, .kurzinfo = T::t_max_kurzinfo, .name_text = T::t_max_name, .beschreibung = T::t_max_beschreibung,
     .seite_kurzinfo = eigener(T::t_max_kurzinfo_seite), .seite_name = eigener(T::label12),
     .seite_beschreibung = KEINER},

    // Explanation.
    {.element = B::Memo1, .name = "Memo1", .art = E::textfeld, .tab = 9, .beschriftung = T::memo1,
     .kurzinfo = T::memo1_kurzinfo, .name_text = T::memo1_name, .beschreibung = T::memo1_beschreibung,
     .seite_kurzinfo = eigener(T::memo1_beschreibung), .seite_beschreibung = KEINER},

    // Reconstruction filter.
    {.element = B::Panel3, .name = "Panel3", .art = E::feld,
     .name_text = T::panel3_name, .seite_name = KEINER},
    {.element = B::Label11, .name = "Label11", .art = E::beschriftung, .in = B::Panel3,
     .beschriftung = T::label11, .name_text = T::label11_name, .seite_name = KEINER},
    {.element = B::Label14, .name = "Label14", .art = E::beschriftung, .in = B::Panel3,
     .beschriftung = T::label14, .name_text = T::label14_name, .seite_name = KEINER},
    {.element = B::Label3, .name = "Label3", .art = E::beschriftung, .in = B::Panel3,
     .beschriftung = T::label3, .name_text = T::label3, .seite_name = KEINER},
    {.element = B::Label13, .name = "Label13", .art = E::beschriftung, .in = B::Panel3,
     .einstellung = Einstellung::f_sperr, .fuer = B::SB_fsperr, .beschriftung = T::label13,
     .kurzinfo = T::f_sperr_kurzinfo, .name_text = T::f_sperr_name, .seite_kurzinfo = KEINER, .seite_name = KEINER},
    {.element = B::L_fsperr, .name = "L_fsperr", .art = E::wertanzeige, .in = B::Panel3,
     .einstellung = Einstellung::f_sperr, .beschriftung = T::l_fsperr, .kurzinfo = T::f_sperr_kurzinfo,
     .seite_beschriftung = KEINER, .seite_kurzinfo = KEINER},
    {.element = B::SB_fsperr, .name = "SB_fsperr", .art = E::rollbalken, .in = B::Panel3,
     .einstellung = Einstellung::f_sperr, .tab = 7, .kurzinfo = T::f_sperr_kurzinfo, .name_text = T::f_sperr_name,
     .beschreibung = T::f_sperr_beschreibung, .seite_kurzinfo = eigener(T::f_sperr_kurzinfo_seite),
     .seite_name = eigener(T::f_sperr_name_seite), .seite_beschreibung = KEINER},

    // Buttons.
    {.element = B::B_hintergrund, .name = "B_hintergrund", .art = E::knopf, .einstellung = Einstellung::schwarz,
     .tab = 3, .beschriftung = T::b_hintergrund, .kurzinfo = T::b_hintergrund_kurzinfo,
     .name_text = T::b_hintergrund_name, .seite_name = KEINER},
    {.element = B::Bdruck, .name = "Bdruck", .art = E::knopf, .tab = 2, .beschriftung = T::bdruck,
     .kurzinfo = T::bdruck_kurzinfo, .name_text = T::bdruck_name, .beschreibung = T::bdruck_beschreibung,
     .seite_kurzinfo = eigener(T::bdruck_kurzinfo_seite), .seite_name = KEINER, .seite_beschreibung = KEINER},
    {.element = B::Bende, .name = "Bende", .art = E::knopf, .tab = 1, .beschriftung = T::bende,
     .kurzinfo = T::bende_kurzinfo, .name_text = T::bende, .seite_kurzinfo = eigener(T::bende_kurzinfo_seite),
     .seite_name = KEINER},

    // The plots: named and described by the screen-reader access itself.
    {.element = B::Diagramme, .name = "Diagramme", .art = E::diagramme, .tab = 10},
};

// bedienzeile() finds a row by its place.
static_assert([] {
  // Row i must describe Bedienelement i, so a new enumerator needs its row at the same place, or
  // compilation stops here.
  for (std::size_t i = 0; i < std::size(ZEILEN); ++i)
    if (static_cast<std::size_t>(ZEILEN[i].element) != i) return false;
  return true;
}());

// Index art picks the same field in both arrays, so their order must follow Textart: caption,
// tooltip, name, description. For the window the key is the field itself. For the page, eigener
// gives the row's own key, keiner gives nothing, and wie_fenster falls through to the window's
// key. For example, SB_fein's page tooltip is f_ein_kurzinfo_seite, Label2's page tooltip is
// nothing, and Label2's page caption is label2.
std::optional<BedienText> schluessel_von(const Bedienzeile& z, Textart art, Oberflaeche aus) {
  const std::optional<BedienText> fenster[] = {z.beschriftung, z.kurzinfo, z.name_text, z.beschreibung};
  const Seitentext seite[] = {z.seite_beschriftung, z.seite_kurzinfo, z.seite_name, z.seite_beschreibung};
  const auto i = static_cast<std::size_t>(art);
  if (aus == Oberflaeche::fenster) return fenster[i];
  switch (seite[i].art) {
    case Seitentext::Art::eigener:
      return seite[i].text;
    case Seitentext::Art::keiner:
      return std::nullopt;
    case Seitentext::Art::wie_fenster:
      break;
  }
  return fenster[i];
}

// ---- JSON for the page.

std::string json(std::string_view s) { return json_text(s); }
std::string json(const std::string& s) { return json(std::string_view(s)); }
// An empty optional becomes the JSON literal null, unquoted.
std::string json(const std::optional<std::string>& s) { return s ? json(*s) : "null"; }

// A setting's name in the JSON: its option without the dashes.
std::string einstellungsname(Einstellung e) { return std::string(einstellungsart(e).option + 2); }

// Each position of a setting as written, from the first to the last.
std::vector<std::string> werte(Einstellung art) {
  // Each position is set in turn into a default Einstellungen and written by wert_schreiben. The
  // lambda reads e by reference, so each call writes the position just set.
  std::vector<std::string> w;
  Einstellungen e;
  const auto schreiben = [&] { w.push_back(*wert_schreiben(art, e)); };
  switch (art) {
    case Einstellung::signal:
      for (const char* s : signalnamen()) w.emplace_back(s);
      break;
    case Einstellung::f_ein:
      // Positions run from FEIN_POS_MIN to FEIN_POS_MAX inclusive, so entry k is position
      // FEIN_POS_MIN + k, which erste_position() tells the page.
      for (e.fein_position = FEIN_POS_MIN; *e.fein_position <= FEIN_POS_MAX; ++*e.fein_position) schreiben();
      break;
    case Einstellung::f_sperr:
      for (e.fsperr_position = FSPERR_POS_MIN; *e.fsperr_position <= FSPERR_POS_MAX; ++*e.fsperr_position) schreiben();
      break;
    case Einstellung::t_max:
      // Positions here are indices into TMAX_FAKTOREN, from 0.
      for (e.tmax_index = 0; *e.tmax_index < static_cast<int>(TMAX_FAKTOREN.size()); ++*e.tmax_index) schreiben();
      break;
    // These settings have no list of positions, so their werte is empty.
    case Einstellung::phasen:
    case Einstellung::schwarz:
    case Einstellung::kontrast:
    case Einstellung::verlangsamung:
      break;
  }
  return w;
}

// The position of the first of werte().
int erste_position(Einstellung art) {
  // Must start where werte() starts for the same setting; signal and t_max start at 0.
  switch (art) {
    case Einstellung::f_ein:
      return FEIN_POS_MIN;
    case Einstellung::f_sperr:
      return FSPERR_POS_MIN;
    default:
      return 0;
  }
}

// Each part is escaped as a JSON string; an empty vector gives [].
std::string liste(const std::vector<std::string>& teile) {
  std::string s = "[";
  for (std::size_t i = 0; i < teile.size(); ++i) {
    if (i) s += ',';
    s += json(teile[i]);
  }
  return s + ']';
}

}  // namespace

// The span views the static table, so it stays valid for the whole run of the program.
std::span<const Bedienzeile> bedienelemente() { return ZEILEN; }

// Direct indexing holds because the static_assert above ties each row to its place.
const Bedienzeile& bedienzeile(Bedienelement e) { return ZEILEN[static_cast<std::size_t>(e)]; }

// Each stop goes to place tab − 1, so the numbers must run from 1 to the count of stops without a
// gap. A number above the count makes at() throw std::out_of_range. A repeated number leaves some
// slot at Panel1, the enum's first value. With the table as written the order is Bende, Bdruck,
// B_hintergrund, RG_ein, SB_fein, B_phi, SB_fsperr, CB_tmax, Memo1, Diagramme.
std::vector<Bedienelement> tab_reihe() {
  std::vector<const Bedienzeile*> stopps;
  for (const Bedienzeile& z : ZEILEN)
    if (z.tab > 0) stopps.push_back(&z);
  std::vector<Bedienelement> reihe(stopps.size());
  for (const Bedienzeile* z : stopps) reihe.at(static_cast<std::size_t>(z->tab - 1)) = z->element;
  return reihe;
}

// The key is resolved first, so a text that the surface drops never has its placeholders filled.
// The three time-range keys take the factor list. B_phi's tooltip takes the phases twice: once
// with a blank after each comma, for reading, and once raw after the phases option and one blank.
std::optional<std::string> bedientext(Bedienelement e, Textart art, Oberflaeche aus, const Zustand& z) {
  const std::optional<BedienText> t = schluessel_von(bedienzeile(e), art, aus);
  if (!t) return std::nullopt;
  switch (*t) {
    case T::t_max_kurzinfo:
    case T::t_max_kurzinfo_seite:
    case T::t_max_beschreibung:
      return text(*t, {tmax_faktoren_text()});
    case T::b_phi_kurzinfo: {
      const std::string grad = phasen_text(z, Phasenform::voll);
      std::string mit_abstand;
      // A comma-separated text such as "0,90" becomes "0, 90"; every other character is copied as
      // it is.
      for (char c : grad) mit_abstand += c == ',' ? std::string(", ") : std::string(1, c);
      return text(*t, {mit_abstand, einstellungsart(Einstellung::phasen).option + (' ' + grad)});
    }
    // Every other key has no placeholders.
    default:
      return text(*t);
  }
}

// The state is built once, on the first call, so texts asked for without a state show the start
// state's phases.
std::optional<std::string> bedientext(Bedienelement e, Textart art, Oberflaeche aus) {
  static const Zustand start;
  return bedientext(e, art, aus, start);
}

// Two blanks, about a digit's width in the designed face, for each digit
// short of three.
std::string tmax_eintrag(int index) {
  // The width is clamped at three digits: 5 gets four blanks, 10 gets two, and 100 or any longer
  // number gets none. An index outside TMAX_FAKTOREN makes at() throw.
  const std::string zahl = std::to_string(TMAX_FAKTOREN.at(static_cast<std::size_t>(index)));
  return text(T::cb_tmax_eintrag, {std::string(2 * (3 - std::min<std::size_t>(zahl.size(), 3)), ' ') + zahl});
}

std::string tmax_eintrag_name(const std::string& sprechzahl) { return text(T::t_max_eintrag_name, {sprechzahl}); }

// All texts here come from the page's surface and the start state, since the three-argument
// bedientext() is used.
std::string bedienelemente_json() {
  // Indexed by Elementart, so the names must stay in its order.
  static const char* const ARTEN[] = {"feld",     "beschriftung", "wertanzeige", "gruppe",   "auswahl",
                                      "knopf",    "rollbalken",   "liste",       "textfeld", "diagramme"};
  const auto name = [](std::optional<Bedienelement> e) {
    return e ? json(std::string_view(bedienzeile(*e).name)) : std::string("null");
  };
  std::string s = "{\"bedienelemente\":[";
  for (const Bedienzeile& z : ZEILEN) {
    // A comma goes before every row but the first, which is found by comparing the row's address
    // with the table's start.
    if (&z != ZEILEN) s += ',';
    s += "{\"name\":" + json(std::string_view(z.name)) + ",\"art\":" +
         json(std::string_view(ARTEN[static_cast<std::size_t>(z.art)])) + ",\"in\":" + name(z.in) +
         ",\"einstellung\":" + (z.einstellung ? json(einstellungsname(*z.einstellung)) : "null") +
         ",\"wert\":" + std::to_string(z.wert) + ",\"fuer\":" + name(z.fuer) + ",\"tab\":" + std::to_string(z.tab);
    // Indexed as Textart, so sprechname holds the name text.
    const char* felder[] = {"beschriftung", "kurzinfo", "sprechname", "beschreibung"};
    for (std::size_t i = 0; i < std::size(felder); ++i)
      s += ",\"" + std::string(felder[i]) + "\":" + json(bedientext(z.element, static_cast<Textart>(i), Oberflaeche::seite));
    // Only the time-range list carries its entries, one per factor, padded as in the window.
    if (z.element == B::CB_tmax) {
      std::vector<std::string> eintraege;
      for (std::size_t i = 0; i < TMAX_FAKTOREN.size(); ++i) eintraege.push_back(tmax_eintrag(static_cast<int>(i)));
      s += ",\"eintraege\":" + liste(eintraege);
    }
    s += '}';
  }
  s += "],\"einstellungen\":[";
  // Each setting's start value comes from a default Zustand; json() writes null where
  // wert_schreiben gives no value.
  const Einstellungen start = einstellungen_aus_zustand(Zustand{});
  for (const Einstellungsart& a : einstellungsarten()) {
    // Same first-element test as for the rows.
    if (&a != einstellungsarten().data()) s += ',';
    // adresse is written as null where the setting's pointer is null.
    s += "{\"name\":" + json(einstellungsname(a.einstellung)) + ",\"option\":" + json(std::string_view(a.option)) +
         ",\"adresse\":" + (a.adresse ? json(std::string_view(a.adresse)) : "null") +
         ",\"mit_wert\":" + (a.mit_wert ? "true" : "false") + ",\"werte\":" + liste(werte(a.einstellung)) +
         ",\"erste\":" + std::to_string(erste_position(a.einstellung)) +
         ",\"start\":" + json(wert_schreiben(a.einstellung, start)) + '}';
  }
  return s + "]}";
}
