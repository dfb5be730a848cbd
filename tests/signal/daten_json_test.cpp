#include <gtest/gtest.h>

#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "signal/berechnen.h"
#include "signal/daten_json.h"
#include "signal/einstellungen.h"
#include "signal/komponenten.h"

namespace {

// The numbers of one field of the JSON text: a single number or an array.
std::vector<Real> zahlen(const std::string& json, const std::string& feld) {
  const std::string schluessel = "\"" + feld + "\": ";
  const std::size_t anfang = json.find(schluessel);
  if (anfang == std::string::npos) return {};
  std::size_t i = anfang + schluessel.size();
  const bool reihe = json[i] == '[';
  const std::size_t ende = reihe ? json.find(']', i) : json.find_first_of(",\n", i);
  std::string text = json.substr(i + (reihe ? 1 : 0), ende - i - (reihe ? 1 : 0));
  for (char& c : text)
    if (c == ',') c = ' ';
  std::istringstream s(text);
  s.imbue(std::locale::classic());
  std::vector<Real> werte;
  Real w;
  while (s >> w) werte.push_back(w);
  return werte;
}

// Every value read back from the text is the value itself: 21 significant
// digits carry all 64 bits of the 80-bit mantissa, as many as the type needs
// those of another.
TEST(DatenJson, EightyBitValuesSurviveTheRoundTrip) {
  Zustand z;
  signalart_setzen(z, Signalart::dreieck_band);
  f_ein_setzen(z, 13);
  f_sperr_setzen(z, 37);
  t_max_setzen(z, 4);
  Zufallsgenerator gen(77);
  zufalls_phasen(z, gen);
  berechnen(z);
  const std::string json = daten_json(z);

  const struct {
    const char* feld;
    const Tabelle<Real, 0, 300>* reihe;
    int anzahl;
  } reihen[] = {{"u_kont", &z.u_kont, 251}, {"u_abtast", &z.u_abtast, z.n_abtast + 1},
                {"u_rekon", &z.u_rekon, 251}};
  for (const auto& r : reihen) {
    const std::vector<Real> gelesen = zahlen(json, r.feld);
    ASSERT_EQ(static_cast<int>(gelesen.size()), r.anzahl) << r.feld;
    for (int i = 0; i < r.anzahl; ++i) ASSERT_EQ(gelesen[i], (*r.reihe)[i]) << r.feld << "[" << i << "]";
  }
  const std::vector<Real> phi = zahlen(json, "phi");
  ASSERT_EQ(phi.size(), 10u);
  for (int j = 1; j <= 10; ++j) EXPECT_EQ(phi[j - 1], z.phi[j]) << "phi[" << j << "]";
  const struct {
    const char* feld;
    Real wert;
  } einzeln[] = {{"T_s", z.T_s}, {"t_max", z.t_max}, {"dt", z.dt}, {"u_min", z.u_min}, {"u_max", z.u_max}};
  for (const auto& e : einzeln) {
    const std::vector<Real> gelesen = zahlen(json, e.feld);
    ASSERT_EQ(gelesen.size(), 1u) << e.feld;
    EXPECT_EQ(gelesen[0], e.wert) << e.feld;
  }
}

}  // namespace
