#include "signal/texte.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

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

template <class T, std::size_t N>
constexpr std::span<const T> ohne_ende(const T (&e)[N]) {
  return std::span<const T>(e, N - 1);
}

// In the order of Textbereich.
const Bereich BEREICHE[] = {
    {"bedienung", ohne_ende(BEDIENUNG)}, {"hilfe", ohne_ende(HILFE)},
    {"sprache", ohne_ende(SPRACHE)},     {"vorlesung", ohne_ende(VORLESUNG)},
    {"meldungen", ohne_ende(MELDUNGEN)}, {"seite", ohne_ende(SEITE)},
    {"tasten", ohne_ende(TASTEN)},
};

const Bereich& bereich(Textbereich b) { return BEREICHE[static_cast<std::size_t>(b)]; }

// English: one file per area in signal/texte/en/, its lines in any order,
// each naming its key by the German file's key list below, so a key the
// German file does not have fails to compile. A key without an English line
// falls back to German (tests/signal/texte_englisch_test.cpp lists them).
// Key lists of the areas, from the German files, as in their headers.
#define TEXT(schluessel, ...) schluessel,
namespace de_bedienung {
enum S : int {
#include "signal/texte/bedienung.inc"
};
}
namespace de_hilfe {
enum S : int {
#include "signal/texte/hilfe.inc"
};
}
namespace de_sprache {
enum S : int {
#include "signal/texte/sprache.inc"
};
}
namespace de_vorlesung {
enum S : int {
#include "signal/texte/vorlesung.inc"
};
}
namespace de_meldungen {
enum S : int {
#include "signal/texte/meldungen.inc"
};
}
namespace de_seite {
enum S : int {
#include "signal/texte/seite.inc"
};
}
namespace de_tasten {
enum S : int {
#include "signal/texte/tasten.inc"
};
}
#undef TEXT

struct Uebersetzung {
  int nummer;        // -1: the closing entry
  const char* text;  // nullptr: WIE_DEUTSCH
};

// A text that is the same in English (a symbol, a file name, a designed
// caption of signs only) says so, rather than standing twice.
#define WIE_DEUTSCH nullptr

#define TEXT(schluessel, englisch) {S::schluessel, englisch},
namespace de_bedienung {
constexpr Uebersetzung EN[] = {
#include "signal/texte/en/bedienung.inc"
    {-1, nullptr}};
}
namespace de_hilfe {
constexpr Uebersetzung EN[] = {
#include "signal/texte/en/hilfe.inc"
    {-1, nullptr}};
}
namespace de_sprache {
constexpr Uebersetzung EN[] = {
#include "signal/texte/en/sprache.inc"
    {-1, nullptr}};
}
namespace de_vorlesung {
constexpr Uebersetzung EN[] = {
#include "signal/texte/en/vorlesung.inc"
    {-1, nullptr}};
}
namespace de_meldungen {
constexpr Uebersetzung EN[] = {
#include "signal/texte/en/meldungen.inc"
    {-1, nullptr}};
}
namespace de_seite {
constexpr Uebersetzung EN[] = {
#include "signal/texte/en/seite.inc"
    {-1, nullptr}};
}
namespace de_tasten {
constexpr Uebersetzung EN[] = {
#include "signal/texte/en/tasten.inc"
    {-1, nullptr}};
}
#undef TEXT
#undef WIE_DEUTSCH

// No key twice and no empty text in a language's file.
template <std::size_t N>
consteval bool sauber(const Uebersetzung (&e)[N]) {
  for (std::size_t i = 0; i + 1 < N; ++i) {
    if (e[i].text != nullptr && e[i].text[0] == '\0') return false;
    for (std::size_t j = i + 1; j + 1 < N; ++j)
      if (e[i].nummer == e[j].nummer) return false;
  }
  return true;
}
static_assert(sauber(de_bedienung::EN) && sauber(de_hilfe::EN) && sauber(de_sprache::EN) &&
              sauber(de_vorlesung::EN) && sauber(de_meldungen::EN) && sauber(de_seite::EN) &&
              sauber(de_tasten::EN), "signal/texte/en/: a key twice or an empty text");

// In the order of Textbereich.
const std::span<const Uebersetzung> ENGLISCH[] = {
    ohne_ende(de_bedienung::EN), ohne_ende(de_hilfe::EN), ohne_ende(de_sprache::EN),
    ohne_ende(de_vorlesung::EN), ohne_ende(de_meldungen::EN), ohne_ende(de_seite::EN),
    ohne_ende(de_tasten::EN),
};

// Per area, per key: the English text, or none (an empty string).
const std::vector<std::string>& englisch(Textbereich b) {
  static const auto tabellen = [] {
    std::array<std::vector<std::string>, std::size(BEREICHE)> t;
    for (std::size_t i = 0; i < t.size(); ++i) {
      t[i].resize(BEREICHE[i].eintraege.size());
      for (const Uebersetzung& u : ENGLISCH[i]) {
        const auto n = static_cast<std::size_t>(u.nummer);
        t[i][n] = u.text != nullptr ? std::string(u.text) : BEREICHE[i].eintraege[n].de;
      }
    }
    return t;
  }();
  return tabellen[static_cast<std::size_t>(b)];
}

Sprache sprache_ = Sprache::de;

}  // namespace

Sprache sprache() { return sprache_; }
void sprache_setzen(Sprache s) { sprache_ = s; }

const std::string& text(Textschluessel k, Sprache s) {
  const auto nummer = static_cast<std::size_t>(k.nummer);
  if (s == Sprache::en) {
    const std::string& en = englisch(k.bereich)[nummer];
    if (!en.empty()) return en;  // else German, until it has its English
  }
  return bereich(k.bereich).eintraege[nummer].de;
}
const std::string& text(Textschluessel k) { return text(k, sprache_); }

bool hat_text(Textschluessel k, Sprache s) {
  return s == Sprache::de || !englisch(k.bereich)[static_cast<std::size_t>(k.nummer)].empty();
}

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
    case Sprache::en:
      return '.';
  }
  return ',';
}
