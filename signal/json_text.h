#pragma once
#include <cstdio>
#include <string>
#include <string_view>

// A text as a JSON string, quoted: quote, backslash and control characters
// escaped, everything else (UTF-8 included) as it is.
inline std::string json_text(std::string_view s) {
  std::string aus = "\"";
  for (const char c : s) {
    if (c == '"' || c == '\\') {
      aus += '\\';
      aus += c;
    } else if (c == '\n') {
      aus += "\\n";
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char u[8];
      std::snprintf(u, sizeof u, "\\u%04x", static_cast<unsigned>(c));
      aus += u;
    } else {
      aus += c;
    }
  }
  return aus + '"';
}
