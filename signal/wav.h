#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A WAV file of 16-bit PCM samples, mono: the 44-byte RIFF header, then the
// samples, all little-endian.
std::string wav_datei(const std::vector<std::int16_t>& proben, int abtastrate);
