#include "signal/termspeicher.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>

#include "signal/arbeiter.h"

static_assert(std::numeric_limits<Real>::digits == 64, "the keys hold the 10 bytes of an 80-bit real");

namespace {

// Below this many missing values the helpers cost more than they save.
constexpr int MINDESTENS_VERTEILT = 128;

}  // namespace

Real term(Real A, Real f, Real phi, Real schritt, int n) {
  return A * std::cos(ZWEI_PI * f * n * schritt + phi);
}

std::size_t Termspeicher::Hash::operator()(const Schluessel& s) const {
  return std::hash<std::string_view>{}(
      std::string_view(reinterpret_cast<const char*>(s.data()), s.size()));
}

const std::vector<Real>& Termspeicher::anfordern(Real A, Real f, Real phi, Real schritt, int anzahl) {
  Schluessel s{};
  const Real eingaben[4] = {A, f, phi, schritt};
  for (int i = 0; i < 4; ++i) std::memcpy(s.data() + 10 * i, &eingaben[i], 10);
  auto [it, neu] = tabellen_.try_emplace(s);
  Tabelle& t = it->second;
  if (neu) {
    t.A = A;
    t.f = f;
    t.phi = phi;
    t.schritt = schritt;
  }
  t.benutzt = runde_;
  const int vorhanden = static_cast<int>(t.werte.size());
  if (anzahl > vorhanden) {
    t.werte.resize(static_cast<std::size_t>(anzahl));
    auftraege_.push_back({&t, vorhanden, anzahl});
  }
  return t.werte;
}

void Termspeicher::ausrechnen(Arbeiter& arbeiter) {
  std::size_t gesamt = 0;
  for (const Auftrag& a : auftraege_) gesamt += static_cast<std::size_t>(a.bis - a.von);
  // Part p of `teile` computes the values p · gesamt / teile … (p + 1) · gesamt / teile − 1,
  // counted through the orders in sequence. Every value has its own place.
  auto teil_rechnen = [this, gesamt](int p, int teile) {
    const std::size_t anfang = gesamt * static_cast<std::size_t>(p) / static_cast<std::size_t>(teile);
    const std::size_t ende = gesamt * static_cast<std::size_t>(p + 1) / static_cast<std::size_t>(teile);
    std::size_t erster = 0;
    for (const Auftrag& a : auftraege_) {
      const std::size_t laenge = static_cast<std::size_t>(a.bis - a.von);
      const std::size_t von = std::max(anfang, erster), bis = std::min(ende, erster + laenge);
      Tabelle& t = *a.tabelle;
      for (std::size_t k = von; k < bis; ++k) {
        const int n = a.von + static_cast<int>(k - erster);
        t.werte[static_cast<std::size_t>(n)] = term(t.A, t.f, t.phi, t.schritt, n);
      }
      erster += laenge;
    }
  };
  if (gesamt >= MINDESTENS_VERTEILT && arbeiter.teile() > 1) {
    const int teile = arbeiter.teile();
    arbeiter.verteilen([&](int p) { teil_rechnen(p, teile); });
  } else if (gesamt > 0) {
    teil_rechnen(0, 1);
  }
  berechnet_ += gesamt;
  auftraege_.clear();
}

void Termspeicher::aufraeumen() {
  auftraege_.clear();
  if (tabellen_.size() > KAPAZITAET) {
    // Keep the KAPAZITAET / 2 most recently asked for.
    std::vector<std::uint64_t> runden;
    runden.reserve(tabellen_.size());
    for (const auto& [s, t] : tabellen_) runden.push_back(t.benutzt);
    const auto mitte = runden.end() - static_cast<std::ptrdiff_t>(KAPAZITAET / 2);
    std::nth_element(runden.begin(), mitte, runden.end());
    const std::uint64_t grenze = *mitte;
    std::erase_if(tabellen_, [grenze](const auto& eintrag) { return eintrag.second.benutzt < grenze; });
  }
  ++runde_;
}

void Termspeicher::leeren() {
  tabellen_.clear();
  auftraege_.clear();
}
