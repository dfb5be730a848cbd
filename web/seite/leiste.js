// The page's own bar below the window (#leiste): the plots as PNG or SVG,
// the link to this setting, the scenarios (szenarien.js), the help (hilfe.js). The window's own buttons stay in the
// window; these are what only a page has.
import { adresse_schreiben, befehlszeile, startbefehl } from "./adresse.js";
import { png_speichern, svg_speichern } from "./dateien.js";
import { text } from "./texte.js";

const $ = (id) => document.getElementById(id);

// Opened as a file the page has no address anyone else could open: "Link
// kopieren" gives the desktop's command line instead. (A test may set it.)
export const ort = { datei: location.protocol === "file:" };

// The page's address with the whole setting (also where the address was
// written by hand, with a bad key or without some).
export function seitenadresse(s) {
  return location.href.split("#")[0] + adresse_schreiben(s.M, s.e);
}

export function png_herunterladen(s) {
  png_speichern(s.leinwand.bild(), befehlszeile(s.M, "mustrolan.png"));
}

export function svg_herunterladen(s) {
  svg_speichern(s.M, befehlszeile(s.M, "mustrolan.svg"));
}

// One short line after the bar's buttons; the field only where the text is
// to be copied by hand.
function status(s, name, feld) {
  $("leiste_status").textContent = text(s.M, name);
  $("link_feld").hidden = !feld;
}

// The address with the setting on the clipboard; where the browser refuses
// it (or has none), selected in a field to copy by hand.
async function link_kopieren(s) {
  const datei = ort.datei;
  const inhalt = datei ? startbefehl(s.M) : seitenadresse(s);
  try {
    await navigator.clipboard.writeText(inhalt);
    status(s, datei ? "seite.befehl_kopiert" : "seite.link_kopiert", false);
  } catch {
    const feld = $("link_feld");
    feld.value = inhalt;
    feld.setAttribute("aria-label", text(s.M, datei ? "seite.befehl_feld" : "seite.link_feld"));
    status(s, datei ? "seite.befehl_markiert" : "seite.link_markiert", true);
    feld.focus();
    feld.select();
  }
}

// After a change of the setting the line and the field speak of the last
// one: away with them.
export function leiste_veraltet() {
  $("leiste_status").textContent = "";
  $("link_feld").hidden = true;
}

export function leiste_verbinden(s) {
  $("B_png").addEventListener("click", () => png_herunterladen(s));
  $("B_svg").addEventListener("click", () => svg_herunterladen(s));
  $("B_link").addEventListener("click", () => link_kopieren(s));
}
