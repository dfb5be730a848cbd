#include "signal/wav.h"

#include <stdexcept>

namespace {

void le(std::string& s, std::uint32_t wert, int bytes) {
  for (int b = 0; b < bytes; ++b) s += static_cast<char>((wert >> (8 * b)) & 0xff);
}

}  // namespace

std::string wav_datei(const std::vector<std::int16_t>& proben, int abtastrate, const std::string& kommentar) {
  constexpr std::uint32_t KANAELE = 1, BITS = 16, BLOCK = KANAELE * BITS / 8;
  // The RIFF sizes are 32 bits wide.
  // The comment's entry: "ICMT", the size of the text with its zero, the
  // text, the zero, a pad byte where that size is odd.
  const std::size_t icmt = kommentar.size() + 1, gepolstert = (icmt + 1) & ~std::size_t{1};
  const std::size_t liste = kommentar.empty() ? 0 : 8 + 4 + 8 + gepolstert;
  if (proben.size() > (0xffffffffu - 36 - 0x10000) / BLOCK || kommentar.size() > 0xffff || abtastrate <= 0)
    throw std::length_error("zu viele Abtastwerte für eine WAV-Datei");
  const auto daten = static_cast<std::uint32_t>(proben.size() * BLOCK);
  const auto rate = static_cast<std::uint32_t>(abtastrate);
  std::string s;
  s.reserve(44 + daten + liste);
  s += "RIFF";
  le(s, static_cast<std::uint32_t>(36 + daten + liste), 4);
  s += "WAVEfmt ";
  le(s, 16, 4);        // size of the fmt chunk
  le(s, 1, 2);         // PCM
  le(s, KANAELE, 2);
  le(s, rate, 4);
  le(s, rate * BLOCK, 4);  // bytes per second
  le(s, BLOCK, 2);
  le(s, BITS, 2);
  s += "data";
  le(s, daten, 4);
  for (std::int16_t p : proben) le(s, static_cast<std::uint16_t>(p), 2);
  if (liste) {
    s += "LIST";
    le(s, static_cast<std::uint32_t>(liste - 8), 4);
    s += "INFOICMT";
    le(s, static_cast<std::uint32_t>(icmt), 4);
    s += kommentar;
    s.append(gepolstert - kommentar.size(), '\0');
  }
  return s;
}
