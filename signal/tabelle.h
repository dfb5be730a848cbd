#pragma once
#include <array>
#include <stdexcept>
#include <string>

// A table of fixed capacity indexed from Erster to Letzter (both included).
// An index outside the table throws instead of reading or writing beside it.
template <typename T, int Erster, int Letzter>
class Tabelle {
 public:
  static constexpr int erster = Erster;
  static constexpr int letzter = Letzter;

  T& operator[](int i) { return werte_[pruefen(i)]; }
  const T& operator[](int i) const { return werte_[pruefen(i)]; }

  friend bool operator==(const Tabelle&, const Tabelle&) = default;

 private:
  static std::size_t pruefen(int i) {
    if (i < Erster || i > Letzter)
      throw std::out_of_range("Tabellenindex " + std::to_string(i) + " liegt außerhalb von " +
                              std::to_string(Erster) + " … " + std::to_string(Letzter));
    return static_cast<std::size_t>(i - Erster);
  }
  std::array<T, Letzter - Erster + 1> werte_{};
};
