#pragma once
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// Every text the program shows, speaks or writes, looked up by its key.
// The texts live in the area files of signal/texte/ (one text a line:
// TEXT(key, "text")); each area has its own key type in its header beside
// it (BedienText, HilfeText, SprachText, VorlesungsText, MeldungsText,
// SeitenText, TastenText), so adding a text rebuilds only what uses its area. The window,
// the command line, the core's readouts and the page all read them here.
// German is the program's own language; a further language adds a column of
// its own, and its rules (plural, decimal sign) are functions of the language
// below, never German words in code. English has its own area files in
// signal/texte/en/ (TEXT(key, "English"), keyed by the German file's keys;
// TEXT(key, WIE_DEUTSCH) where English writes the same: a symbol, a file name).

enum class Sprache { de, en };

enum class Textbereich { bedienung, hilfe, sprache, vorlesung, meldungen, seite, tasten };

struct Textschluessel {
  Textbereich bereich;
  int nummer;
};

// The language in force; German until told otherwise.
Sprache sprache();
void sprache_setzen(Sprache s);

// The text in the language in force, or in the one asked for. A key that
// has no English text yet gives its German one in English too.
const std::string& text(Textschluessel k);
const std::string& text(Textschluessel k, Sprache s);
// Whether the key has a text of its own in the language (German: always).
bool hat_text(Textschluessel k, Sprache s);

// Any area's key type: text(BedienText::…).
template <class T>
  requires requires(T t) { schluessel(t); }
const std::string& text(T t) {
  return text(schluessel(t));
}

// "%1", "%2" … in the text replaced by the values, in one pass (a value
// that contains "%2" stays as it is; a placeholder without a value too).
std::string einsetzen(std::string_view vorlage, std::initializer_list<std::string_view> werte);

template <class T>
  requires requires(T t) { schluessel(t); }
std::string text(T t, std::initializer_list<std::string_view> werte) {
  return einsetzen(text(schluessel(t)), werte);
}

// The key as "area.key" (e.g. "bedienung.b_phi"), for the page and the
// tests; every key of every area in order.
std::string text_name(Textschluessel k);
std::optional<Textschluessel> text_nach_name(std::string_view name);
int anzahl_texte(Textbereich b);

// The decimal sign of numbers written for reading in a text (a comma in
// German, a point in English; the window's value labels and the plots keep
// their designed point in German).
char dezimalzeichen(Sprache s);

// The one of two forms that goes with the count n.
template <class T>
  requires requires(T t) { schluessel(t); }
const std::string& mehrzahl(long long n, T einzahl, T mehrzahl_form) {
  // German (and English) alike: the singular for exactly one.
  return text(n == 1 ? einzahl : mehrzahl_form);
}
