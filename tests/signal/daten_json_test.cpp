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

namespace {

// One cosine at f_s/2 with phase 60°: entries 1 (+50 kHz, +60°) and 2 (its
// image f_s − 50 kHz, −60°) fall onto each other, as do 3 (−50 kHz, −60°)
// and 4 (image 50 kHz − f_s, +60°); each pair sums to 2 cos 60° = 1 with
// phase 0. At 60 kHz no lines coincide and the key is not there.
TEST(DatenJson, LinesThatFallOntoEachOtherAndTheirSum) {
  Zustand z;
  signalart_setzen(z, Signalart::eine_frequenz);
  f_ein_setzen(z, 10);
  f_sperr_setzen(z, 50);
  z.phi[1] = phase_aus_grad(60);
  berechnen(z);
  const std::string json = daten_json(z);
  const std::size_t anfang = json.find("\"zusammenfallend\": [");
  ASSERT_NE(anfang, std::string::npos) << json;
  const std::string gruppen = json.substr(anfang);
  EXPECT_NE(gruppen.find("{\"linien\": [1, 2], \"f\": 50000"), std::string::npos) << gruppen;
  EXPECT_NE(gruppen.find("{\"linien\": [3, 4], \"f\": -50000"), std::string::npos) << gruppen;
  // The keys before it are those of every other state, n_linien among them.
  EXPECT_NE(json.find("\"n_linien\": 4,\n"), std::string::npos);
  std::size_t a = 0;
  int paare = 0;
  while ((a = gruppen.find("\"A\": ", a)) != std::string::npos) {
    a += 5;
    EXPECT_NEAR(std::stod(gruppen.substr(a)), 1.0, 1e-15);
    ++paare;
  }
  EXPECT_EQ(paare, 2);
  EXPECT_NE(gruppen.find("\"phase\": 0}"), std::string::npos) << gruppen;

  f_ein_setzen(z, 12);
  berechnen(z);
  EXPECT_EQ(daten_json(z).find("zusammenfallend"), std::string::npos);
}

}  // namespace
