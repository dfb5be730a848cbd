#include "signal/texte.h"

#include <span>
#include <string_view>

namespace {

struct Eintrag {
  std::string_view name;
  std::string de;
};

#define TEXT(schluessel, deutsch) {#schluessel, deutsch},
const Eintrag BEDIENUNG[] = {
#include "signal/texte/bedienung.inc"
    {}};
const Eintrag HILFE[] = {
#include "signal/texte/hilfe.inc"
    {}};
const Eintrag SPRACHE[] = {
#include "signal/texte/sprache.inc"
    {}};
const Eintrag VORLESUNG[] = {
#include "signal/texte/vorlesung.inc"
    {}};
const Eintrag MELDUNGEN[] = {
#include "signal/texte/meldungen.inc"
    {}};
const Eintrag SEITE[] = {
#include "signal/texte/seite.inc"
    {}};
const Eintrag TASTEN[] = {
#include "signal/texte/tasten.inc"
    {}};
#undef TEXT

struct Bereich {
  std::string_view name;
  std::span<const Eintrag> eintraege;  // without the closing empty entry
};

template <std::size_t N>
constexpr std::span<const Eintrag> ohne_ende(const Eintrag (&e)[N]) {
  return std::span<const Eintrag>(e, N - 1);
}

// In the order of Textbereich.
const Bereich BEREICHE[] = {
    {"bedienung", ohne_ende(BEDIENUNG)}, {"hilfe", ohne_ende(HILFE)},
    {"sprache", ohne_ende(SPRACHE)},     {"vorlesung", ohne_ende(VORLESUNG)},
    {"meldungen", ohne_ende(MELDUNGEN)}, {"seite", ohne_ende(SEITE)},
    {"tasten", ohne_ende(TASTEN)},
};

const Bereich& bereich(Textbereich b) { return BEREICHE[static_cast<std::size_t>(b)]; }

Sprache sprache_ = Sprache::de;

}  // namespace

Sprache sprache() { return sprache_; }
void sprache_setzen(Sprache s) { sprache_ = s; }

const std::string& text(Textschluessel k, Sprache) {
  return bereich(k.bereich).eintraege[static_cast<std::size_t>(k.nummer)].de;
}
const std::string& text(Textschluessel k) { return text(k, sprache_); }

std::string einsetzen(std::string_view vorlage, std::initializer_list<std::string_view> werte) {
  std::string aus;
  aus.reserve(vorlage.size());
  for (std::size_t i = 0; i < vorlage.size(); ++i) {
    const char c = vorlage[i];
    if (c == '%' && i + 1 < vorlage.size() && vorlage[i + 1] >= '1' && vorlage[i + 1] <= '9') {
      const auto n = static_cast<std::size_t>(vorlage[i + 1] - '1');
      if (n < werte.size()) {
        aus += *(werte.begin() + n);
        ++i;
        continue;
      }
    }
    aus += c;
  }
  return aus;
}

std::string text_name(Textschluessel k) {
  const Bereich& b = bereich(k.bereich);
  return std::string(b.name) + '.' + std::string(b.eintraege[static_cast<std::size_t>(k.nummer)].name);
}

std::optional<Textschluessel> text_nach_name(std::string_view name) {
  const auto punkt = name.find('.');
  if (punkt == std::string_view::npos) return std::nullopt;
  for (std::size_t b = 0; b < std::size(BEREICHE); ++b) {
    if (BEREICHE[b].name != name.substr(0, punkt)) continue;
    const auto& e = BEREICHE[b].eintraege;
    for (std::size_t i = 0; i < e.size(); ++i)
      if (e[i].name == name.substr(punkt + 1)) return Textschluessel{static_cast<Textbereich>(b), static_cast<int>(i)};
  }
  return std::nullopt;
}

int anzahl_texte(Textbereich b) { return static_cast<int>(bereich(b).eintraege.size()); }

char dezimalzeichen(Sprache s) {
  switch (s) {
    case Sprache::de:
      break;
  }
  return ',';
}
