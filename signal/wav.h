#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A WAV file of 16-bit PCM samples, mono: the 44-byte RIFF header, then the
// samples, all little-endian. A comment, where given, follows the samples as
// a LIST chunk of type INFO with one ICMT entry (the text and a closing zero,
// then a pad byte to an even length); without one the file ends with the samples.
std::string wav_datei(const std::vector<std::int16_t>& proben, int abtastrate, const std::string& kommentar = {});
