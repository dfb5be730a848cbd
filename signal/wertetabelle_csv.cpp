#include "signal/wertetabelle_csv.h"

#include "signal/zahltext.h"

namespace {

// 15 significant digits, a decimal comma, an upper-case exponent where the
// value needs one; zero carries no sign.
std::string zahl(Real x) {
  if (x == 0) return "0";
  std::string s = zahltext(x, std::chars_format::general, 15);
  for (char& c : s) {
    if (c == '.') c = ',';
    else if (c == 'e') c = 'E';
  }
  return s;
}

std::string zeile(std::initializer_list<std::string> felder) {
  std::string s;
  bool erstes = true;
  for (const std::string& f : felder) {
    if (!erstes) s += ';';
    s += f;
    erstes = false;
  }
  return s + "\r\n";
}

}  // namespace

std::string wertetabelle_csv(const Wertetabelle& t) {
  std::string s = "\xEF\xBB\xBF";
  s += zeile({"Tabelle", "f in kHz", "f/f_s", "Amplitude", "Phase in Grad", "Herkunft", "Tiefpass", "k",
              "t in \u00b5s", "u[k]"});
  // No text holds a semicolon, a quote or a line break: none needs quotes.
  for (const Linienzeile& l : t.linien) {
    const std::string tiefpass = !l.durchgelassen ? "" : *l.durchgelassen ? "durchgelassen" : "gesperrt";
    s += zeile({spektrum_name(l.spektrum), zahl(l.f_khz), zahl(l.f_relativ), zahl(l.A), zahl(l.phase_grad),
                herkunft_text(l.herkunft), tiefpass, "", "", ""});
  }
  for (const Abtastzeile& a : t.abtastwerte)
    s += zeile({"Abtastwerte", "", "", "", "", "", "", std::to_string(a.k), zahl(a.t_us), zahl(a.u)});
  return s;
}
