#include "display/sprechtext.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "signal/texte/sprache.h"
#include "signal/zahltext.h"

using T = SprachText;

std::string sprechzahl(Real v, int stellen) {
  std::string s = zahltext(std::fabs(v), std::chars_format::fixed, stellen);
  if (const auto punkt = s.find('.'); punkt != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    else s[punkt] = dezimalzeichen(sprache());
  }
  const bool null = s.find_first_not_of('0') == std::string::npos;
  return v < 0 && !null ? text(T::zahl_negativ, {s}) : s;
}

std::string sprech_khz(Real f_hz) { return text(T::zahl_kilohertz, {sprechzahl(f_hz / 1000)}); }

namespace {

void ersetzen(std::string& s, const std::string& was, const std::string& womit) {
  for (std::size_t p = s.find(was); p != std::string::npos; p = s.find(was, p + womit.size()))
    s.replace(p, was.size(), womit);
}

bool ziffer(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::string sprechtext(const std::string& bildschirmtext) {
  std::string s = bildschirmtext;
  const std::string minus = text(T::zahl_negativ, {""});  // "minus " before what follows
  const std::string von = text(T::gesprochen_von, {""});
  // Symbols and units, longest first so that "f_sperr" never loses its "_"
  // before "f_s" is looked at.
  const std::pair<const char*, std::string> woerter[] = {
      {"\n\n", ". "},
      {"\n", ", "},
      {"|f|", text(T::gesprochen_betrag_f)},
      {"\u2265", text(T::gesprochen_groesser_gleich)},
      {"\u2026", text(T::gesprochen_bis)},
      {" < ", " " + text(T::gesprochen_kleiner) + " "},
      {" = ", " " + text(T::gesprochen_gleich) + " "},
      {"+f_s", text(T::gesprochen_plus_fs)},
      {"\u2212", minus},
      {"\u00b5s", text(T::gesprochen_mikrosekunden)},
      {"kHz", text(T::gesprochen_kilohertz)},
      {" T_s", " " + text(T::gesprochen_abtastperioden)},
      {"f_sperr", text(T::gesprochen_f_sperr)},
      {"[k]", text(T::gesprochen_von, {"k"})},
      {"(t)", text(T::gesprochen_von, {"t"})},
      {"[", " " + von},
      {"]", ""},
      {"_", " "},
  };
  for (const auto& [was, womit] : woerter) ersetzen(s, was, womit);
  const char komma = dezimalzeichen(sprache());
  for (std::size_t i = 1; i + 1 < s.size(); ++i)
    if (s[i] == '.' && ziffer(s[i - 1]) && ziffer(s[i + 1])) s[i] = komma;
  ersetzen(s, minus + " ", minus);
  ersetzen(s, "  ", " ");
  return s;
}

namespace {

bool buchstabe(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool gross(char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::string dialog_sprechtext(const std::string& bildschirmtext) {
  std::string s = bildschirmtext;
  for (char& c : s)
    if (c == '\n' || c == '\t') c = ' ';
  // The dialogs mark a name >>so<<; speech quotes it as the language does:
  // what stands before and after the name in that text.
  const std::string& zitat = text(T::dialog_name);
  const std::size_t name = std::min(zitat.find("%1"), zitat.size());
  const std::pair<std::string, std::string> zeichen[] = {{">>", zitat.substr(0, name)},
                                                         {"<<", zitat.substr(std::min(name + 2, zitat.size()))},
                                                         {"[ ", "("},
                                                         {" ]", ")"},
                                                         {"- ", "-"},
                                                         {" ?", "?"}};
  for (const auto& [was, womit] : zeichen) ersetzen(s, was, womit);
  // Letters spaced out for emphasis, "N I C H T": one word in small letters.
  std::string t;
  for (std::size_t i = 0; i < s.size();) {
    std::size_t j = i;
    while (j + 2 < s.size() && gross(s[j]) && s[j + 1] == ' ' && gross(s[j + 2]) &&
           (j == 0 || !buchstabe(s[j - 1])) && (j + 3 >= s.size() || !buchstabe(s[j + 3])))
      j += 2;
    if (j >= i + 4) {  // at least three letters
      for (std::size_t k = i; k <= j; k += 2) t += static_cast<char>(std::tolower(static_cast<unsigned char>(s[k])));
      i = j + 1;
    } else {
      t += s[i++];
    }
  }
  s = t;
  // Words in capitals of four letters or more, not part of a file name:
  // first letter capital, the rest small.
  for (std::size_t i = 0; i < s.size();) {
    if (!buchstabe(s[i]) || (i > 0 && (buchstabe(s[i - 1]) || ziffer(s[i - 1]) || s[i - 1] == '.'))) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < s.size() && gross(s[j])) ++j;
    const bool wortende = j == s.size() || !(buchstabe(s[j]) || ziffer(s[j]) || s[j] == '.');
    if (j - i >= 4 && wortende)
      for (std::size_t k = i + 1; k < j; ++k) s[k] = static_cast<char>(std::tolower(static_cast<unsigned char>(s[k])));
    i = j + 1;
  }
  // One blank between words, none at either end.
  std::string r;
  for (char c : s)
    if (c != ' ' || (!r.empty() && r.back() != ' ')) r += c;
  while (!r.empty() && r.back() == ' ') r.pop_back();
  return r;
}
