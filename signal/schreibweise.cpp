/*
 * Reads and writes settings as command-line options and as page addresses, through one table that
 * gives each setting its option, its address key, whether it takes a value, and its help texts.
 * Each reader turns a value's text into a control position or nothing; gelesen stores that
 * position into an Einstellungen, and wert_schreiben turns a position back into the same text.
 * adresse_lesen splits an address at '&', percent-decodes and checks each part, and collects error
 * lines. einstellungen_aus_zustand goes the other way, from a computed state to control positions.
 */
#include "signal/schreibweise.h"

#include <cmath>
#include <cstdlib>

#include "signal/komponenten.h"
#include "signal/texte/bedienung.h"
#include "signal/texte/meldungen.h"

namespace {

using M = MeldungsText;
// einstellungsart indexes this array by the value of Einstellung, so the entries must stay in the
// enum's order; options and addresses are also written in this order.
const Einstellungsart ARTEN[] = {
    {Einstellung::signal, "--signal", "signal", true, schluessel(M::option_signal), schluessel(M::wert_art)},
    {Einstellung::f_ein, "--f-ein", "f-ein", true, schluessel(M::option_f_ein), schluessel(M::wert_khz)},
    {Einstellung::f_sperr, "--f-sperr", "f-sperr", true, schluessel(M::option_f_sperr), schluessel(M::wert_khz)},
    {Einstellung::t_max, "--t-max", "t-max", true, schluessel(M::option_t_max), schluessel(M::wert_anzahl)},
    {Einstellung::phasen, "--phasen", "phasen", true, schluessel(M::option_phasen), schluessel(M::wert_phasen)},
    {Einstellung::schwarz, "--schwarz", "schwarz", false, schluessel(M::option_schwarz), std::nullopt},
    {Einstellung::kontrast, "--kontrast", "kontrast", false, schluessel(M::option_kontrast), std::nullopt},
    {Einstellung::verlangsamung, "--verlangsamung", "verlangsamung", true, schluessel(M::option_verlangsamung),
     schluessel(M::wert_anzahl)},
};

// Indexed by Signalart's values 0, 1, 2: signal_lesen casts an index to Signalart, and
// wert_schreiben casts back.
constexpr const char* SIGNALNAMEN[] = {"eine", "rechteck", "dreieck"};

constexpr int PHASEN_HOECHSTENS = 10, GRAD_HOECHSTENS = 179;
// The address's lines name this many bad parts, then how many more.
constexpr std::size_t ADRESSFEHLER_HOECHSTENS = 6;

bool ziffer(char c) { return c >= '0' && c <= '9'; }

// One to `hoechstens` ASCII digits and nothing else, as a number.
std::optional<int> ziffern(std::string_view s, std::size_t hoechstens) {
  // Empty or overlong text fails before any digit is read; with hoechstens of at most 4, as the
  // callers pass, the int cannot overflow.
  if (s.empty() || s.size() > hoechstens) return std::nullopt;
  int n = 0;
  for (char c : s) {
    if (!ziffer(c)) return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

std::string verbunden(const std::vector<int>& zahlen, char zwischen) {
  std::string s;
  for (std::size_t i = 0; i < zahlen.size(); ++i) {
    if (i) s += zwischen;
    s += std::to_string(zahlen[i]);
  }
  return s;
}

// The values a setting allows, as its error line lists them.
std::string erlaubt(Einstellung art) {
  switch (art) {
    case Einstellung::signal:
      return aufzaehlung({std::begin(SIGNALNAMEN), std::end(SIGNALNAMEN)}, false);
    case Einstellung::f_ein:
      return text(BedienText::f_ein_erlaubt);
    case Einstellung::f_sperr:
      return text(BedienText::f_sperr_erlaubt);
    case Einstellung::t_max:
      return text(BedienText::t_max_erlaubt, {tmax_faktoren_text(false)});
    case Einstellung::phasen:
      return text(BedienText::phasen_erlaubt);
    case Einstellung::verlangsamung:
      return text(BedienText::verlangsamung_erlaubt);
    case Einstellung::schwarz:
    case Einstellung::kontrast:
      break;
  }
  return {};  // a flag takes any call
}

// The reading of each setting's value: its position, or nothing.
std::optional<Signalart> signal_lesen(std::string_view w) {
  for (std::size_t i = 0; i < std::size(SIGNALNAMEN); ++i)
    if (w == SIGNALNAMEN[i]) return static_cast<Signalart>(i);
  return std::nullopt;
}

std::optional<int> f_ein_lesen(std::string_view w) {
  const std::optional<int> khz = ziffern(w, 2);
  // Only whole kHz that are multiples of 5 from 5 to 80 are taken: "20" gives position 4, "22" and
  // "85" fail, and "020" fails for having three digits.
  if (!khz || *khz % 5 != 0 || *khz / 5 < FEIN_POS_MIN || *khz / 5 > FEIN_POS_MAX) return std::nullopt;
  return *khz / 5;
}

// "N.5", "N,5", "N.50", "N,50": the decimal point or the German comma.
std::optional<int> f_sperr_lesen(std::string_view w) {
  // Before the first '.' or ',' there must be one or two digits 1 … 80, and after it exactly "5"
  // or "50": "12,5" gives position 12, which is f_sperr = 12500 Hz, while "12.05" and "12" fail.
  const std::size_t trenner = w.find_first_of(".,");
  if (trenner == std::string_view::npos) return std::nullopt;
  const std::string_view rest = w.substr(trenner + 1);
  if (rest != "5" && rest != "50") return std::nullopt;
  const std::optional<int> ganz = ziffern(w.substr(0, trenner), 2);
  if (!ganz || *ganz < FSPERR_POS_MIN || *ganz > FSPERR_POS_MAX) return std::nullopt;
  return *ganz;
}

std::optional<int> t_max_lesen(std::string_view w) {
  // The value must be a listed factor itself, not its index: "40" gives index 3, and a failed
  // parse skips the loop.
  const std::optional<int> n = ziffern(w, 3);
  for (std::size_t i = 0; n && i < TMAX_FAKTOREN.size(); ++i)
    if (TMAX_FAKTOREN[i] == *n) return static_cast<int>(i);
  return std::nullopt;
}

// One to four digits, VERLANGSAMUNG_MIN … VERLANGSAMUNG_MAX.
std::optional<int> verlangsamung_lesen(std::string_view w) {
  // Leading zeros pass, so "0100" reads as 100; "5" fails for being below 10.
  const std::optional<int> n = ziffern(w, 4);
  if (!n || *n < VERLANGSAMUNG_MIN || *n > VERLANGSAMUNG_MAX) return std::nullopt;
  return n;
}

std::optional<std::vector<int>> phasen_lesen(std::string_view w) {
  std::vector<int> grad;
  for (std::size_t von = 0;;) {
    const std::size_t komma = w.find(',', von);
    // Each piece between commas is read on its own. An empty piece, as in "10,,20" or after a
    // trailing comma, fails, and an eleventh value fails because ten are already stored.
    const std::optional<int> d = ziffern(w.substr(von, komma == std::string_view::npos ? w.npos : komma - von), 3);
    if (!d || *d > GRAD_HOECHSTENS || grad.size() == PHASEN_HOECHSTENS) return std::nullopt;
    grad.push_back(*d);
    if (komma == std::string_view::npos) return grad;
    von = komma + 1;
  }
}

// Reads a value into its position in e; false (e left alone) where it is
// not one the setting takes.
bool gelesen(Einstellung art, std::string_view w, Einstellungen& e) {
  switch (art) {
    case Einstellung::signal:
      if (const auto s = signal_lesen(w)) return e.signal = *s, true;
      break;
    case Einstellung::f_ein:
      if (const auto p = f_ein_lesen(w)) return e.fein_position = *p, true;
      break;
    case Einstellung::f_sperr:
      if (const auto p = f_sperr_lesen(w)) return e.fsperr_position = *p, true;
      break;
    case Einstellung::t_max:
      if (const auto i = t_max_lesen(w)) return e.tmax_index = *i, true;
      break;
    case Einstellung::phasen:
      if (auto g = phasen_lesen(w)) return e.phasen_grad = std::move(*g), true;
      break;
    case Einstellung::verlangsamung:
      if (const auto n = verlangsamung_lesen(w)) return e.verlangsamung = *n, true;
      break;
    case Einstellung::schwarz:
      // A flag ignores its value and stores true, which is also what it returns.
      return e.schwarz = true;
    case Einstellung::kontrast:
      return e.kontrast = true;
  }
  return false;
}

// Well-formed UTF-8: no stray continuation byte, no overlong form, no
// surrogate, nothing above U+10FFFF.
bool utf8(std::string_view s) {
  // Each lead byte fixes how many continuation bytes follow. Only the first continuation's range
  // is narrowed, which rules out overlong forms after E0 and F0, surrogates after ED and code
  // points above U+10FFFF after F4.
  for (std::size_t i = 0; i < s.size();) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned c = b(i);
    std::size_t n = 0;
    unsigned unten = 0x80, oben = 0xbf;  // the allowed range of the second byte
    // C0, C1 and F5 … FF are never lead bytes, and a bare continuation byte 80 … BF also lands in
    // the final else.
    if (c < 0x80) n = 0;
    else if (c >= 0xc2 && c <= 0xdf) n = 1;
    else if (c >= 0xe0 && c <= 0xef) n = 2, unten = c == 0xe0 ? 0xa0 : 0x80, oben = c == 0xed ? 0x9f : 0xbf;
    else if (c >= 0xf0 && c <= 0xf4) n = 3, unten = c == 0xf0 ? 0x90 : 0x80, oben = c == 0xf4 ? 0x8f : 0xbf;
    else return false;
    for (std::size_t k = 1; k <= n; ++k) {
      // A sequence cut off by the end of the text fails.
      if (i + k >= s.size()) return false;
      const unsigned x = b(i + k);
      if (x < (k == 1 ? unten : 0x80) || x > (k == 1 ? oben : 0xbf)) return false;
    }
    i += n + 1;
  }
  return true;
}

// %XX as the byte it stands for; nothing where a "%" is not followed by two
// hex digits or the bytes are no UTF-8.
std::optional<std::string> entschluesselt(std::string_view s) {
  const auto hex = [](char c) {
    if (ziffer(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string aus;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '%') {
      aus += s[i];
      continue;
    }
    // i + 2 >= size means fewer than two characters follow the '%', as in a trailing "%4"; "%zz"
    // fails as well.
    if (i + 2 >= s.size() || hex(s[i + 1]) < 0 || hex(s[i + 2]) < 0) return std::nullopt;
    aus += static_cast<char>(hex(s[i + 1]) * 16 + hex(s[i + 2]));
    i += 2;
  }
  // Bytes are decoded one at a time and only the whole result is checked, so a valid multi-byte
  // character may be spread over several %XX.
  if (!utf8(aus)) return std::nullopt;
  return aus;
}

// A key or value as a line of the page shows it: control characters as
// their %XX, at most ANZEIGE_ZEICHEN characters, then "…".
constexpr std::size_t ANZEIGE_ZEICHEN = 40;
std::string angezeigt(std::string_view s) {
  std::string aus;
  std::size_t zeichen = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    // A character is counted at each byte that is not a continuation byte (10xxxxxx). The text is
    // cut where the 41st character would begin, so a multi-byte character is never split.
    if ((c & 0xc0) != 0x80 && zeichen++ == ANZEIGE_ZEICHEN) return aus + "…";
    if (c < 0x20 || c == 0x7f) {
      constexpr char HEX[] = "0123456789ABCDEF";
      // Control bytes and DEL become %XX in upper-case hex: a tab (0x09) shows as "%09".
      aus += {'%', HEX[c >> 4], HEX[c & 15]};
    } else {
      aus += s[i];
    }
  }
  return aus;
}

}  // namespace

std::span<const Einstellungsart> einstellungsarten() { return ARTEN; }

const Einstellungsart& einstellungsart(Einstellung e) { return ARTEN[static_cast<std::size_t>(e)]; }

std::span<const char* const> signalnamen() { return SIGNALNAMEN; }

// With oder, the last part is joined to all before it through the liste_oder text; every other
// part follows liste_trenner. One part comes back unchanged, and none gives an empty string.
std::string aufzaehlung(const std::vector<std::string>& teile, bool oder) {
  std::string s;
  for (std::size_t i = 0; i < teile.size(); ++i) {
    if (i == 0) s = teile[i];
    else if (oder && i + 1 == teile.size()) s = text(BedienText::liste_oder, {s, teile[i]});
    else s += text(BedienText::liste_trenner) + teile[i];
  }
  return s;
}

std::string tmax_faktoren_text(bool oder) {
  std::vector<std::string> teile;
  for (int f : TMAX_FAKTOREN) teile.push_back(std::to_string(f));
  return aufzaehlung(teile, oder);
}

// The help texts of signal and t_max have a slot for their allowed values, filled here; the others
// are returned unchanged.
std::string hilfetext(Einstellung e) {
  const std::string& t = text(einstellungsart(e).hilfe);
  switch (e) {
    case Einstellung::signal:
      return einsetzen(t, {aufzaehlung({std::begin(SIGNALNAMEN), std::end(SIGNALNAMEN)})});
    case Einstellung::t_max:
      return einsetzen(t, {tmax_faktoren_text()});
    default:
      return t;
  }
}

// nullopt means the value was read into e. Otherwise the error line names the setting as given in
// name, the value, and what is allowed.
std::optional<std::string> wert_lesen(Einstellung art, std::string_view w, Einstellungen& e, std::string_view name) {
  if (gelesen(art, w, e)) return std::nullopt;
  return text(BedienText::wert_nicht_erlaubt, {name, w, erlaubt(art)});
}

// This is the inverse of the readers: f_ein position 4 writes "20", and f_sperr position 12 writes
// "12.5", which f_sperr_lesen reads back. A set flag writes an empty string so the caller sees it
// present; an empty phase list writes nothing.
std::optional<std::string> wert_schreiben(Einstellung art, const Einstellungen& e) {
  switch (art) {
    case Einstellung::signal:
      if (e.signal) return SIGNALNAMEN[static_cast<std::size_t>(*e.signal)];
      break;
    case Einstellung::f_ein:
      if (e.fein_position) return std::to_string(*e.fein_position * 5);
      break;
    case Einstellung::f_sperr:
      if (e.fsperr_position) return std::to_string(*e.fsperr_position) + ".5";
      break;
    case Einstellung::t_max:
      if (e.tmax_index) return std::to_string(TMAX_FAKTOREN.at(static_cast<std::size_t>(*e.tmax_index)));
      break;
    case Einstellung::phasen:
      if (e.phasen_grad && !e.phasen_grad->empty()) return verbunden(*e.phasen_grad, ',');
      break;
    case Einstellung::verlangsamung:
      if (e.verlangsamung) return std::to_string(*e.verlangsamung);
      break;
    case Einstellung::schwarz:
      if (e.schwarz) return std::string();
      break;
    case Einstellung::kontrast:
      if (e.kontrast) return std::string();
      break;
  }
  return std::nullopt;
}

// Options come in table order, separated by single spaces, each followed by its value where it
// takes one: "--signal rechteck --f-ein 20".
std::string optionen_schreiben(const Einstellungen& e) {
  std::string s;
  for (const Einstellungsart& a : ARTEN)
    if (const auto w = wert_schreiben(a.einstellung, e)) {
      if (!s.empty()) s += ' ';
      s += a.option;
      if (a.mit_wert) s += ' ' + *w;
    }
  return s;
}

// Phases are written in the short form; kontrast comes from the caller because the state does not
// hold it.
std::string befehlszeile_einstellung(const Zustand& z, bool kontrast) {
  Einstellungen e = einstellungen_aus_zustand(z, Phasenform::kurz);
  e.kontrast = kontrast;
  return "mustrolan " + optionen_schreiben(e);
}

std::string szenario_optionen(const Szenario& s) { return optionen_schreiben(szenario_einstellungen(s)); }

// The parts come in the same order as the options, as "#key=value&key"; an entry with a null
// adresse is skipped, and an empty setting gives just "#".
std::string adresse_schreiben(const Einstellungen& e) {
  std::string s = "#";
  for (const Einstellungsart& a : ARTEN)
    if (const auto w = a.adresse ? wert_schreiben(a.einstellung, e) : std::nullopt) {
      if (s.size() > 1) s += '&';
      s += a.adresse;
      if (a.mit_wert) s += '=' + *w;
    }
  return s;
}

namespace {

// The address's key of a scenario.
constexpr std::string_view SZENARIO = "szenario";

// The scenarios' names, as the line about a wrong one lists them.
std::string szenarionamen() {
  std::vector<std::string> namen;
  for (const Szenario& s : szenarien()) namen.emplace_back(s.name);
  return aufzaehlung(namen, false);
}

// The line for one part of the address ("key=value", "key"), nothing where
// it reads into e (or, a scenario, into szenario).
std::optional<std::string> teil_lesen(std::string_view teil, Einstellungen& e, const Szenario*& szenario) {
  // The key is everything before the first '=', and any later '=' belongs to the value; key and
  // value are decoded separately.
  const std::size_t gleich = teil.find('=');
  const std::string_view roh_name = teil.substr(0, gleich);
  const std::optional<std::string> name = entschluesselt(roh_name);
  if (!name) return text(BedienText::adresse_schluessel_kodiert, {angezeigt(roh_name), text(BedienText::adresse_kodierung)});
  const Einstellungsart* art = nullptr;
  for (const Einstellungsart& x : ARTEN)
    if (x.adresse && *name == x.adresse) art = &x;
  // A key that matches no table entry with an address key and is not "szenario" gets a line
  // listing all keys allowed.
  if (!art && *name != SZENARIO) {
    std::vector<std::string> schluessel;
    for (const Einstellungsart& x : ARTEN)
      if (x.adresse) schluessel.emplace_back(x.adresse);
    schluessel.emplace_back(SZENARIO);
    return text(BedienText::adresse_unbekannt, {angezeigt(*name), aufzaehlung(schluessel, false)});
  }
  const std::string_view roh_wert = gleich == std::string_view::npos ? "" : teil.substr(gleich + 1);
  // For the scenario key, the value must name a scenario known to szenario_finden; if several are
  // given, the last one read wins.
  if (!art) {
    if (roh_wert.empty()) return text(BedienText::adresse_wert_fehlt, {*name, szenarionamen()});
    const std::optional<std::string> wert = entschluesselt(roh_wert);
    if (!wert) return text(BedienText::adresse_wert_kodiert, {*name, angezeigt(roh_wert), text(BedienText::adresse_kodierung)});
    if (const Szenario* s = szenario_finden(*wert)) {
      szenario = s;
      return std::nullopt;
    }
    return text(BedienText::wert_nicht_erlaubt, {*name, angezeigt(*wert), szenarionamen()});
  }
  // A flag may come bare, as "schwarz" or "schwarz=" with an empty value, and is set through
  // gelesen; a setting that needs a value may not come bare.
  if (roh_wert.empty()) {
    if (!art->mit_wert) {
      gelesen(art->einstellung, "", e);
      return std::nullopt;
    }
    return text(BedienText::adresse_wert_fehlt, {*name, erlaubt(art->einstellung)});
  }
  const std::optional<std::string> wert = entschluesselt(roh_wert);
  if (!wert) return text(BedienText::adresse_wert_kodiert, {*name, angezeigt(roh_wert), text(BedienText::adresse_kodierung)});
  // A flag given a non-empty value, as in "schwarz=1", is an error and is not set.
  if (!art->mit_wert) return text(BedienText::adresse_ohne_wert, {*name, angezeigt(*wert)});
  if (gelesen(art->einstellung, *wert, e)) return std::nullopt;
  return text(BedienText::wert_nicht_erlaubt, {*name, angezeigt(*wert), erlaubt(art->einstellung)});
}

}  // namespace

Adresse adresse_lesen(std::string_view adresse) {
  Adresse a;
  std::size_t weitere = 0;
  if (adresse.starts_with('#')) adresse.remove_prefix(1);
  while (!adresse.empty()) {
    // find gives npos on the last part, which min turns into the text's end; removing ende + 1
    // also drops the '&'.
    const std::size_t ende = std::min(adresse.find('&'), adresse.size());
    const std::string_view teil = adresse.substr(0, ende);
    adresse.remove_prefix(std::min(ende + 1, adresse.size()));
    // Empty parts from "&&" or a trailing '&' are skipped without an error.
    if (teil.empty()) continue;
    if (auto f = teil_lesen(teil, a.einstellungen, a.szenario)) {
      // The first six error lines are kept, and the rest are only counted for one closing line:
      // nine bad parts give six lines and a line with 3.
      if (a.fehler.size() < ADRESSFEHLER_HOECHSTENS) a.fehler.push_back(std::move(*f));
      else ++weitere;
    }
  }
  if (weitere) a.fehler.push_back(text(BedienText::adresse_weitere_fehler, {std::to_string(weitere)}));
  // This runs after every part is read, so where the scenario stands among the parts does not
  // change the outcome.
  if (a.szenario) szenario_unterlegen(a.einstellungen, *a.szenario);
  return a;
}

Einstellungen einstellungen_aus_zustand(const Zustand& z, Phasenform phasen) {
  Einstellungen e;
  // rechteck_band is checked before dreieck_band, and a state with neither flag gives
  // eine_frequenz.
  e.signal = z.rechteck_band ? Signalart::rechteck_band
             : z.dreieck_band ? Signalart::dreieck_band
                              : Signalart::eine_frequenz;
  // Both positions are rounded to the nearest value: f_ein = 20000 gives 4, and f_sperr = 12500
  // gives 12.5 − 0.5 = 12.
  e.fein_position = static_cast<int>(std::nearbyint(z.f_ein / 5000));
  e.fsperr_position = static_cast<int>(std::nearbyint(z.f_sperr / 1000 - 0.5L));
  // The factor nearest to the time range.
  const Real n = z.t_max / z.T_s;
  int beste = 0;
  // Only a strictly closer factor replaces the best one, so a tie keeps the smaller factor: t_max
  // = 50 T_s lies between 40 and 60 and gives index 3.
  for (std::size_t i = 1; i < TMAX_FAKTOREN.size(); ++i)
    if (std::fabs(n - TMAX_FAKTOREN[i]) < std::fabs(n - TMAX_FAKTOREN[static_cast<std::size_t>(beste)]))
      beste = static_cast<int>(i);
  e.tmax_index = beste;
  // The long form always writes ten phases. The short form drops trailing phases that round to 0
  // degrees but keeps phi[1], so all-zero phases give "0".
  int anzahl = PHASEN_HOECHSTENS;
  if (phasen == Phasenform::kurz)
    while (anzahl > 1 && grad_aus_phase(z.phi[anzahl]) == 0) --anzahl;
  e.phasen_grad.emplace();
  for (int j = 1; j <= anzahl; ++j) e.phasen_grad->push_back(grad_aus_phase(z.phi[j]));
  // kontrast stays false and verlangsamung stays unset, because the state holds neither.
  e.schwarz = !z.hintergrund_weiss;
  return e;
}

std::string phasen_text(const Zustand& z, Phasenform form) {
  // The dereference holds because einstellungen_aus_zustand always stores at least one phase.
  return *wert_schreiben(Einstellung::phasen, einstellungen_aus_zustand(z, form));
}
