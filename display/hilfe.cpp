#include "display/hilfe.h"

#include <cstdio>

#include "display/kontrast.h"
#include "display/sprechtext.h"
#include "signal/szenarien.h"
#include "signal/tastentabelle.h"
#include "signal/texte.h"
#include "signal/texte/hilfe.h"

namespace {

// <, >, & and " as entities, so a text shows as written.
std::string maskiert(std::string_view s) {
  std::string aus;
  for (const char c : s) {
    switch (c) {
      case '<': aus += "&lt;"; break;
      case '>': aus += "&gt;"; break;
      case '&': aus += "&amp;"; break;
      case '"': aus += "&quot;"; break;
      default: aus += c;
    }
  }
  return aus;
}

// The rows of the tables below: on the page a table, which a browser reads
// cell by cell; in the window a list, because the window's text view gives a
// screen reader a table's frames as characters of their own and cuts the
// lines around them.
std::string tabelle_auf(Hilfeziel ziel) {
  return ziel == Hilfeziel::seite ? "<table cellspacing=\"2\" cellpadding=\"3\">" : "<ul>";
}
std::string tabelle_zu(Hilfeziel ziel) { return ziel == Hilfeziel::seite ? "</table>" : "</ul>"; }
std::string zeile(Hilfeziel ziel, const std::string& links, const std::string& rechts) {
  if (ziel == Hilfeziel::seite) return "<tr><td>" + links + "</td><td>" + rechts + "</td></tr>";
  return "<li>" + links + ": " + rechts + "</li>";
}

// One row of the colour legend: a swatch, what has the colour, its RGB value.
// The swatch has a grey border, so that a white one shows on the white page;
// in the window it is a coloured space before the words.
std::string farbzeile(Hilfeziel ziel, Farbe c, const std::string& bedeutung) {
  char name[8], rgb[24];
  std::snprintf(name, sizeof name, "#%02x%02x%02x", c.r, c.g, c.b);
  std::snprintf(rgb, sizeof rgb, "(%d, %d, %d)", c.r, c.g, c.b);
  if (ziel == Hilfeziel::fenster)
    return std::string("<li><span style=\"background-color: ") + name +
           "\">&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;</span>&nbsp; " + bedeutung + " " + rgb + "</li>";
  return std::string("<tr><td bgcolor=\"") + name +
         "\" width=\"36\" style=\"border: 1px solid #808080\">&nbsp;</td><td>" + bedeutung + "</td><td>" + rgb +
         "</td></tr>";
}

// A scenario's title or sentence as the help shows it: written as spoken
// ("f_s/2" as "f s halbe", units and symbols in words).
std::string in_worten(std::string s) {
  const std::string halbe = text(HilfeText::gesprochen_fs_halbe);
  for (std::size_t p = s.find("f_s/2"); p != std::string::npos; p = s.find("f_s/2", p + halbe.size()))
    s.replace(p, 5, halbe);
  return sprechtext(s);
}

// The keys of a row as the target names them; none where the page has no key
// for the row's command or not the thing the row names.
std::optional<std::string> tasten(const Tastenzeile& zeile, Hilfeziel ziel) {
  if (ziel == Hilfeziel::seite && zeile.nur_fenster) return std::nullopt;
  if (ziel == Hilfeziel::fenster || zeile.in_worten || zeile.kuerzel.empty()) return tasten_gezeigt(zeile);
  std::string aus;
  for (const Kuerzel& k : zeile.kuerzel)
    for (const std::string& f : k.seite) {
      if (!aus.empty()) aus += ", ";
      aus += tastenname(f);
    }
  if (aus.empty()) return std::nullopt;
  return aus;
}

// The explanation: a heading and a paragraph for each topic.
std::string erklaerung(Hilfeziel ziel) {
  const struct {
    HilfeText titel, absatz;
  } abschnitte[] = {
      {HilfeText::abtastung_titel, HilfeText::abtastung},
      {HilfeText::pam_titel, HilfeText::pam},
      {HilfeText::spiegellinien_titel, HilfeText::spiegellinien},
      {HilfeText::aliasing_titel, HilfeText::aliasing},
      {HilfeText::tiefpass_titel, HilfeText::tiefpass},
      {HilfeText::hinweise_titel, HilfeText::hinweise},
  };
  std::string s = "\n<h2>" + text(HilfeText::titel) + "</h2>\n<p>" + text(HilfeText::einleitung) + "</p>\n";
  // How the window's help reads with a screen reader, first, so that it is
  // heard before the rest.
  if (ziel == Hilfeziel::fenster)
    s += "\n<h3>" + text(HilfeText::bildschirmleser_titel) + "</h3>\n<p>" + text(HilfeText::bildschirmleser_hilfe) +
         "</p>\n<p>" + text(HilfeText::bildschirmleser_fenster) + "</p>\n";
  for (const auto& a : abschnitte) s += "\n<h3>" + text(a.titel) + "</h3>\n<p>" + text(a.absatz) + "</p>\n";
  return s;
}

std::string farblegende(const Zustand& z, bool kontrast, Hilfeziel ziel) {
  const auto farbe = [&](Farbe c) { return kontrast ? kontrastfarbe(c, z.hintergrund_weiss) : c; };
  const std::string& hintergrund =
      text(z.hintergrund_weiss ? HilfeText::hintergrund_weiss : HilfeText::hintergrund_schwarz);
  std::string s = "<h3>" +
                  text(HilfeText::farben_titel,
                       {kontrast ? text(HilfeText::farben_kontrast, {hintergrund}) : hintergrund}) +
                  "</h3>" + tabelle_auf(ziel);
  s += farbzeile(ziel, farbe(z.farbe_hintergrund), text(HilfeText::farbe_hintergrund));
  s += farbzeile(ziel, farbe(z.farbe_vordergrund), text(HilfeText::farbe_vordergrund));
  s += farbzeile(ziel, farbe(z.farbe_ein), text(HilfeText::farbe_ein));
  s += farbzeile(ziel, farbe(z.farbe_pam), text(HilfeText::farbe_pam));
  s += farbzeile(ziel, farbe(FARBE_REKONSTRUIERT), text(HilfeText::farbe_rekonstruiert));
  s += farbzeile(ziel, farbe(z.farbe_linie), text(HilfeText::farbe_linie));
  if (kontrast) {
    s += farbzeile(ziel, farbe(FARBE_SPIEGEL), text(HilfeText::farbe_spiegel_kontrast));
    s += farbzeile(ziel, farbe(z.farbe_gesperrt), text(HilfeText::farbe_gesperrt_kontrast));
  } else {
    s += farbzeile(ziel, FARBE_SPIEGEL, text(HilfeText::farbe_spiegel));
    s += farbzeile(ziel, z.farbe_gesperrt, text(HilfeText::farbe_gesperrt));
    s += farbzeile(ziel, FARBE_UNTERDRUECKT, text(HilfeText::farbe_unterdrueckt));
  }
  s += farbzeile(ziel, farbe(FARBE_SPERRBAND), text(HilfeText::farbe_sperrband));
  return s + tabelle_zu(ziel);
}

}  // namespace

std::string hilfe_html(const Zustand& z, bool kontrast, Hilfeziel ziel) {
  std::string s = erklaerung(ziel) + farblegende(z, kontrast, ziel);

  s += "<h3>" + text(HilfeText::tasten_titel) + "</h3>" + tabelle_auf(ziel);
  for (const Tastenzeile& t : tastentabelle())
    if (const auto k = tasten(t, ziel)) s += zeile(ziel, "<b>" + *k + "</b>", text(t.wirkung));
  s += tabelle_zu(ziel);

  // The lecture tools are the window's; their paragraphs name its keys.
  if (ziel == Hilfeziel::seite) return s;
  s += "<h3>" + text(HilfeText::vorlesung_titel) + "</h3>";
  for (const HilfeText absatz :
       {HilfeText::vorlesung_durchlauf, HilfeText::vorlesung_anhoeren, HilfeText::vorlesung_werte})
    s += "<p>" + text(absatz) + "</p>";
  s += "<p><b>" + text(HilfeText::szenarien_titel) + "</b></p>" + tabelle_auf(ziel);
  std::size_t nummer = 1;
  for (const Szenario& sz : szenarien())
    s += zeile(ziel, "<b>" + tastenname(szenariotaste(nummer++).value_or("")) + "</b>",
               text(HilfeText::szenario_zeile, {maskiert(in_worten(sz.titel)), sz.name, maskiert(in_worten(sz.satz))}));
  return s + tabelle_zu(ziel);
}
