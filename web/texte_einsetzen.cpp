// Writes a file of the site with texts of the catalogue put in where its
// template names them, "{{seite.beschreibung}}": for what must be in the file
// before anything runs (the head's description for link previews, the
// manifest of the installed app, the sentences the page shows when the
// module cannot start). In a .webmanifest or .json the text is escaped for
// a JSON string, anywhere else for HTML text and attribute values. A name
// the catalogue does not know stops the build.
//
//   texte_einsetzen VORLAGE DATEI
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "signal/json_text.h"
#include "signal/texte.h"

namespace {

std::string html(std::string_view s) {
  std::string aus;
  for (const char c : s) {
    switch (c) {
      case '&': aus += "&amp;"; break;
      case '<': aus += "&lt;"; break;
      case '>': aus += "&gt;"; break;
      case '"': aus += "&quot;"; break;
      case '\'': aus += "&#39;"; break;
      default: aus += c;
    }
  }
  return aus;
}

std::string json(std::string_view s) {
  const std::string q = json_text(s);
  return q.substr(1, q.size() - 2);
}

bool endet_auf(std::string_view s, std::string_view ende) {
  return s.size() >= ende.size() && s.substr(s.size() - ende.size()) == ende;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  std::ifstream ein(argv[1], std::ios::binary);
  if (!ein) return 1;
  std::stringstream puffer;
  puffer << ein.rdbuf();
  const std::string vorlage = puffer.str();
  const bool als_json = endet_auf(argv[2], ".webmanifest") || endet_auf(argv[2], ".json");

  std::string aus;
  std::size_t i = 0;
  for (std::size_t auf; (auf = vorlage.find("{{", i)) != std::string::npos;) {
    const std::size_t zu = vorlage.find("}}", auf);
    if (zu == std::string::npos) break;
    const std::string_view name(vorlage.data() + auf + 2, zu - auf - 2);
    const auto k = text_nach_name(name);
    if (!k) {
      std::cerr << argv[1] << ": kein Text " << name << " im Katalog\n";
      return 1;
    }
    aus.append(vorlage, i, auf - i);
    aus += als_json ? json(text(*k)) : html(text(*k));
    i = zu + 2;
  }
  aus.append(vorlage, i, std::string::npos);
  std::ofstream datei(argv[2], std::ios::binary);
  datei << aus;
  return datei.good() ? 0 : 1;
}
