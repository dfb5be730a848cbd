#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "signal/einstellungen.h"

#include "signal/zustand.h"

// The signals made audible, slowed down KLANG_ZEITLUPE times unless chosen
// otherwise (VERLANGSAMUNG_MIN … VERLANGSAMUNG_MAX): at 100, f_s = 100 kHz
// becomes 1 kHz, 5 … 80 kHz become 50 … 800 Hz; at 25, 200 … 3200 Hz.
inline constexpr int KLANG_ABTASTRATE = 44100;  // samples per second, mono
inline constexpr int KLANG_ZEITLUPE = VERLANGSAMUNG_STANDARD;
// The slow-downs the window's and the page's menus offer.
inline constexpr int KLANG_VERLANGSAMUNGEN[] = {25, 50, 100, 200, 400};
inline constexpr int KLANG_TEIL = 66150;   // 1.5 s: the input, then the output
inline constexpr int KLANG_PAUSE = 11025;  // 0.25 s of silence between them
inline constexpr int KLANG_BLENDE = 441;   // 10 ms: each part fades in and out
inline constexpr int KLANG_PROBEN = 2 * KLANG_TEIL + KLANG_PAUSE;
inline constexpr int KLANG_VOLL = 29490;   // the loudest sample, 0.9 of full scale

// The input for 1.5 s, 0.25 s of silence, then the reconstructed output for
// 1.5 s, as 16-bit samples at KLANG_ABTASTRATE. Each part is the sum of the
// positive lines of its spectrum as the plots show them (the input's lines;
// the output's lines that the ideal low-pass passes), with their amplitudes
// and phases. Both parts share one gain, which puts the loudest sample of the
// two at KLANG_VOLL, so their loudness compares and nothing clips. Reads the
// state as berechnen left it. Every frequency is divided by verlangsamung;
// the parts keep their lengths.
std::vector<std::int16_t> klang(const Zustand& z, int verlangsamung = KLANG_ZEITLUPE);

// The sound as a WAV file (signal/wav). Slowed down other than
// KLANG_ZEITLUPE times, the file names its factor as the option that gives it
// ("--verlangsamung 200") in its INFO comment; at KLANG_ZEITLUPE it carries
// none, the same bytes as before the factor could be chosen.
std::string klang_wav(const Zustand& z, int verlangsamung = KLANG_ZEITLUPE);
