#include "signal/wav.h"

#include <stdexcept>

namespace {

void le(std::string& s, std::uint32_t wert, int bytes) {
  for (int b = 0; b < bytes; ++b) s += static_cast<char>((wert >> (8 * b)) & 0xff);
}

}  // namespace

std::string wav_datei(const std::vector<std::int16_t>& proben, int abtastrate) {
  constexpr std::uint32_t KANAELE = 1, BITS = 16, BLOCK = KANAELE * BITS / 8;
  // The RIFF sizes are 32 bits wide.
  if (proben.size() > (0xffffffffu - 36) / BLOCK || abtastrate <= 0)
    throw std::length_error("zu viele Abtastwerte für eine WAV-Datei");
  const auto daten = static_cast<std::uint32_t>(proben.size() * BLOCK);
  const auto rate = static_cast<std::uint32_t>(abtastrate);
  std::string s;
  s.reserve(44 + daten);
  s += "RIFF";
  le(s, 36 + daten, 4);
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
  return s;
}
