// The numbers behind the plots, as the desktop's "Werte" window lists them:
// every line of the three spectra and every sample (signal/wertetabelle),
// the column names and the numbers' spelling from the core, as two tables
// in a section the bar's "Werte" opens. Open, it follows every change; it
// copies as the window's text and saves the CSV file of `mustrolan --tabelle`.
import { herunterladen } from "./dateien.js";
import { text } from "./texte.js";

const $ = (id) => document.getElementById(id);

function zelle(art, inhalt, scope) {
  const z = document.createElement(art);
  z.textContent = inhalt;
  if (scope) z.scope = scope;
  return z;
}

// A caption, the column names as th scope="col", each row named by its first
// field (th scope="row").
function tabelle_fuellen(t, kopf, zeilen) {
  const kopfzeile = document.createElement("tr");
  kopfzeile.append(...kopf.map((k) => zelle("th", k, "col")));
  t.tHead.replaceChildren(kopfzeile);
  t.tBodies[0].replaceChildren(...zeilen.map((felder) => {
    const tr = document.createElement("tr");
    tr.append(zelle("th", felder[0], "row"), ...felder.slice(1).map((f) => zelle("td", f)));
    return tr;
  }));
}

export function werte_zeigen(s) {
  if ($("werte").hidden) return;
  const M = s.M;
  const w = JSON.parse(M.UTF8ToString(M._mr_werte_json()));
  tabelle_fuellen($("werte_linien"), w.kopf.slice(0, w.linienspalten), w.linien);
  tabelle_fuellen($("werte_abtastwerte"), w.kopf.slice(w.abtastspalte), w.abtastwerte);
}

function oeffnen(s, auf) {
  $("werte").hidden = !auf;
  $("B_werte").setAttribute("aria-expanded", String(auf));
  $("werte_status").textContent = "";
  werte_zeigen(s);
}

async function kopieren(s) {
  const M = s.M;
  const inhalt = M.UTF8ToString(M._mr_werte_text());
  try {
    await navigator.clipboard.writeText(inhalt);
    $("werte_status").textContent = text(M, "seite.werte_kopiert");
  } catch {
    $("werte_status").textContent = text(M, "seite.werte_nicht_kopiert");
  }
}

export function csv_speichern(s) {
  const M = s.M;
  const n = M._mr_werte_csv(), p = M._mr_werkzeug_bytes();
  herunterladen(new Blob([M.HEAPU8.slice(p, p + n)], { type: "text/csv" }), text(M, "vorlesung.werte_dateiname"));
}

export function werte_verbinden(s) {
  $("B_werte").addEventListener("click", () => oeffnen(s, $("werte").hidden));
  $("werte_schliessen").addEventListener("click", () => {
    oeffnen(s, false);
    $("B_werte").focus();
  });
  $("werte_kopieren").addEventListener("click", () => kopieren(s));
  $("werte_speichern").addEventListener("click", () => csv_speichern(s));
  s.gezeichnet.push(() => {
    $("werte_status").textContent = "";
    werte_zeigen(s);
  });
  $("B_werte").setAttribute("aria-expanded", "false");
}
