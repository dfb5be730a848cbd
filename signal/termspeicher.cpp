#include "signal/termspeicher.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>

#include "signal/arbeiter.h"

namespace {

// Below this many missing values the helpers cost more than they save.
constexpr int MINDESTENS_VERTEILT = 128;
// The values of one piece of work: a few microseconds, so that whichever
// thread is free takes the next and none waits long for the last.
constexpr std::size_t STUECK = 48;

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
  for (int i = 0; i < 4; ++i) std::memcpy(s.data() + WERTBYTES * i, &eingaben[i], WERTBYTES);
  auto [it, neu] = tabellen_.try_emplace(s);
  Termtabelle& t = it->second;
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

void Termspeicher::ausrechnen(Arbeiter& arbeiter, const std::function<void()>& waehrenddessen) {
  std::size_t gesamt = 0;
  for (const Auftrag& a : auftraege_) gesamt += static_cast<std::size_t>(a.bis - a.von);
  // Every value asked for is computed before this returns or throws (an
  // exception can come only from waehrenddessen), so no table is ever kept
  // with values missing.
  struct Abschluss {
    Termspeicher& t;
    std::size_t n;
    ~Abschluss() {
      t.berechnet_ += n;
      t.auftraege_.clear();
    }
  } abschluss{*this, gesamt};
  // Computes the values anfang … ende − 1, counted through the orders in
  // sequence. Every value has its own place.
  auto rechnen = [this](std::size_t anfang, std::size_t ende) {
    std::size_t erster = 0;
    for (const Auftrag& a : auftraege_) {
      const std::size_t laenge = static_cast<std::size_t>(a.bis - a.von);
      const std::size_t von = std::max(anfang, erster), bis = std::min(ende, erster + laenge);
      Termtabelle& t = *a.tabelle;
      for (std::size_t k = von; k < bis; ++k) {
        const int n = a.von + static_cast<int>(k - erster);
        t.werte[static_cast<std::size_t>(n)] = term(t.A, t.f, t.phi, t.schritt, n);
      }
      erster += laenge;
      if (erster >= ende) break;
    }
  };
  if (gesamt >= MINDESTENS_VERTEILT && arbeiter.stuecke() > 1) {
    const int stuecke = static_cast<int>((gesamt + STUECK - 1) / STUECK);
    arbeiter.verteilen(
        stuecke,
        [&](int i) {
          const std::size_t anfang = static_cast<std::size_t>(i) * STUECK;
          rechnen(anfang, std::min(gesamt, anfang + STUECK));
        },
        waehrenddessen);
  } else {
    rechnen(0, gesamt);
    if (waehrenddessen) waehrenddessen();
  }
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
