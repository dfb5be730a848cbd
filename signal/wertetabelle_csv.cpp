#include "signal/wertetabelle_csv.h"

#include "signal/texte/vorlesung.h"
#include "signal/zahltext.h"

namespace {

using T = VorlesungsText;

// 15 significant digits, the language's decimal sign, an upper-case exponent
// where the value needs one; zero carries no sign.
std::string zahl(Real x) {
  if (x == 0) return "0";
  std::string s = zahltext(x, std::chars_format::general, 15);
  const char komma = dezimalzeichen(sprache());
  for (char& c : s) {
    if (c == '.') c = komma;
    else if (c == 'e') c = 'E';
  }
  return s;
}

// A CSV field: in double quotes, its quotes doubled, where it holds the
// separator, a quote or a line break (RFC 4180); as it is otherwise.
std::string csv_feld(const std::string& f) {
  if (f.find_first_of(";\"\r\n") == std::string::npos) return f;
  std::string s = "\"";
  for (char c : f) s += c == '"' ? std::string("\"\"") : std::string(1, c);
  return s + '"';
}

std::string zeile(const std::vector<std::string>& felder, char trenner, const char* ende) {
  std::string s;
  bool erstes = true;
  for (const std::string& f : felder) {
    if (!erstes) s += trenner;
    s += trenner == ';' ? csv_feld(f) : f;
    erstes = false;
  }
  return s + ende;
}

std::string schreiben(const Wertetabelle& t, char trenner, const char* ende) {
  std::string s = zeile(wertetabelle_kopf(), trenner, ende);
  for (const std::vector<std::string>& felder : wertetabelle_felder(t)) s += zeile(felder, trenner, ende);
  return s;
}

}  // namespace

std::vector<std::string> wertetabelle_kopf() {
  return {text(T::spalte_tabelle),    text(T::spalte_f),        text(T::spalte_f_relativ), text(T::spalte_amplitude),
          text(T::spalte_phase),      text(T::spalte_herkunft), text(T::spalte_tiefpass),  text(T::spalte_k),
          text(T::spalte_t),          text(T::spalte_u)};
}

std::vector<std::vector<std::string>> wertetabelle_felder(const Wertetabelle& t) {
  std::vector<std::vector<std::string>> z;
  // No text holds a tab or a line break.
  for (const Linienzeile& l : t.linien) {
    const std::string tiefpass = !l.durchgelassen    ? std::string()
                                 : *l.durchgelassen ? text(T::tabelle_durchgelassen)
                                                    : text(T::tabelle_gesperrt);
    const std::string herkunft =
        l.zusammen > 0 ? text(T::tabelle_summe, {std::to_string(l.zusammen)}) : herkunft_text(l.herkunft);
    z.push_back({spektrum_name(l.spektrum), zahl(l.f_khz), zahl(l.f_relativ), zahl(l.A), zahl(l.phase_grad),
                 herkunft, tiefpass, "", "", ""});
  }
  for (const Abtastzeile& a : t.abtastwerte)
    z.push_back({text(T::tabelle_abtastwerte), "", "", "", "", "", "", std::to_string(a.k), zahl(a.t_us), zahl(a.u)});
  return z;
}

bool wertetabelle_rechts(std::size_t spalte) {
  // Tabelle, Herkunft and Tiefpass are words; every other column holds numbers.
  return spalte != 0 && spalte != 5 && spalte != 6;
}

std::string wertetabelle_csv(const Wertetabelle& t) {
  return "\xEF\xBB\xBF" + zeile({t.befehlszeile}, ';', "\r\n") + schreiben(t, ';', "\r\n");
}

std::string wertetabelle_text(const Wertetabelle& t) { return schreiben(t, '\t', "\n"); }
