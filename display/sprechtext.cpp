#include "display/sprechtext.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

std::string sprechzahl(Real v, int stellen) {
  char puffer[64];
  const auto [ende, fehler] =
      std::to_chars(puffer, puffer + sizeof puffer, std::fabs(v), std::chars_format::fixed, stellen);
  std::string s(puffer, fehler == std::errc{} ? ende : puffer);
  if (const auto punkt = s.find('.'); punkt != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    else s[punkt] = ',';
  }
  const bool null = s.find_first_not_of('0') == std::string::npos;
  return (v < 0 && !null ? "minus " : "") + s;
}

std::string sprech_khz(Real f_hz) { return sprechzahl(f_hz / 1000) + " Kilohertz"; }

namespace {

void ersetzen(std::string& s, const std::string& was, const std::string& womit) {
  for (std::size_t p = s.find(was); p != std::string::npos; p = s.find(was, p + womit.size()))
    s.replace(p, was.size(), womit);
}

bool ziffer(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::string sprechtext(const std::string& bildschirmtext) {
  std::string s = bildschirmtext;
  // Symbols and units, longest first so that "f_sperr" never loses its "_"
  // before "f_s" is looked at.
  const std::pair<const char*, const char*> woerter[] = {
      {"\n\n", ". "},
      {"\n", ", "},
      {"|f|", "Betrag von f"},
      {"\u2265", "größer oder gleich"},
      {"\u2026", "bis"},
      {" < ", " kleiner als "},
      {" = ", " gleich "},
      {"+f_s", "plus f s"},
      {"\u2212", "minus "},
      {"\u00b5s", "Mikrosekunden"},
      {"kHz", "Kilohertz"},
      {" T_s", " Abtastperioden"},
      {"f_sperr", "f sperr"},
      {"[k]", "von k"},
      {"(t)", "von t"},
      {"[", " von "},
      {"]", ""},
      {"_", " "},
  };
  for (const auto& [was, womit] : woerter) ersetzen(s, was, womit);
  for (std::size_t i = 1; i + 1 < s.size(); ++i)
    if (s[i] == '.' && ziffer(s[i - 1]) && ziffer(s[i + 1])) s[i] = ',';
  ersetzen(s, "minus  ", "minus ");
  ersetzen(s, "  ", " ");
  return s;
}
