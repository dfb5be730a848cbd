#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <unordered_map>
#include <vector>

#include "signal/real.h"

class Arbeiter;

// One term of a series exactly as the series write it: A · cos(2π · f · n ·
// schritt + φ). Everything that reuses terms computes them here.
Real term(Real A, Real f, Real phi, Real schritt, int n);

// Reuse of cosine terms. Each table holds term(A, f, φ, schritt, n) for
// n = 0, 1, … and is keyed by the exact bits of its four inputs, so a table
// found again holds exactly the values a fresh computation would give; a
// change of any input makes another key. A computation asks for its tables
// first (anfordern), has the missing values computed in one go on all cores
// (ausrechnen), then sums them. Tables no computation asked for in a while are
// dropped.
class Termspeicher {
 public:
  Termspeicher() = default;
  // The reuse is no part of a state's value: a copy starts empty, an
  // assignment keeps the tables it has (each holds only what its key gives).
  Termspeicher(const Termspeicher&) {}
  Termspeicher& operator=(const Termspeicher&) { return *this; }
  friend bool operator==(const Termspeicher&, const Termspeicher&) { return true; }

  // The table of (A, f, φ, schritt) with at least `anzahl` values. Its values
  // may be read only after ausrechnen(); the reference stays valid until the
  // next aufraeumen().
  const std::vector<Real>& anfordern(Real A, Real f, Real phi, Real schritt, int anzahl);

  // Computes every value asked for that no table held yet, split over the
  // helper threads when there are enough of them. The calling thread runs
  // waehrenddessen (if given) meanwhile; it must not read the tables.
  void ausrechnen(Arbeiter& arbeiter, const std::function<void()>& waehrenddessen = {});

  // Ends a computation: keeps the tables of the recent computations, drops
  // the rest once there are more than KAPAZITAET.
  void aufraeumen();

  // Drops every table.
  void leeren();

  std::size_t tabellen() const { return tabellen_.size(); }
  // Term values computed since the speicher was made (for tests and benchmarks).
  std::uint64_t berechnete_werte() const { return berechnet_; }

  // Tables of at most 251 values, about 2 MB: enough for a drag of the input
  // frequency over its whole range in the costliest settings and back.
  static constexpr std::size_t KAPAZITAET = 512;

 private:
  // The bytes that hold a value: 10 of the 80-bit real (the rest of its
  // storage is padding), all of any other type. A key covers each input whole,
  // so that two values never share one.
  static constexpr std::size_t WERTBYTES = std::numeric_limits<Real>::digits == 64 ? 10 : sizeof(Real);
  using Schluessel = std::array<unsigned char, 4 * WERTBYTES>;
  struct Hash {
    std::size_t operator()(const Schluessel& s) const;
  };
  struct Termtabelle {
    Real A, f, phi, schritt;
    std::vector<Real> werte;
    std::uint64_t benutzt = 0;  // the last computation that asked for it
  };
  struct Auftrag {  // values von … bis − 1 of one table
    Termtabelle* tabelle;
    int von, bis;
  };

  std::unordered_map<Schluessel, Termtabelle, Hash> tabellen_;
  std::vector<Auftrag> auftraege_;
  std::uint64_t runde_ = 1;
  std::uint64_t berechnet_ = 0;
};
