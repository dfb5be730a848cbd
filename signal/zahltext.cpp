/*
 * Writes a number with a point as its decimal sign, through std::to_chars where the library has it
 * and through snprintf on a long double otherwise. A failed or truncated conversion gives an empty
 * string.
 */
#include "signal/zahltext.h"

#include <cstdio>

std::string zahltext(Real x, std::chars_format art, int stellen) {
  char puffer[128];
#ifdef __cpp_lib_to_chars
  const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, x, art, stellen);
  // On an error the range runs from puffer to puffer and so is empty.
  return std::string(puffer, fehler == std::errc{} ? ende : puffer);
#else
  // A library without floating-point to_chars (emscripten's libc++): printf,
  // whose locale there is always "C".
  const auto x_lang = static_cast<long double>(x);
  const int n = art == std::chars_format::fixed ? std::snprintf(puffer, sizeof puffer, "%.*Lf", stellen, x_lang)
                                                : std::snprintf(puffer, sizeof puffer, "%.*Lg", stellen, x_lang);
  return n > 0 && static_cast<std::size_t>(n) < sizeof puffer ? std::string(puffer, static_cast<std::size_t>(n))
                                                               : std::string();
#endif
}
