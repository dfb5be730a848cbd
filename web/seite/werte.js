// The numbers behind the plots, as the desktop's "Werte" window lists them:
// every line of the three spectra and every sample (signal/wertetabelle),
// the setting line, the column names, their alignment and the numbers'
// spelling from the core, as two tables in a section the bar's "Werte" opens. Open, it follows every change; it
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
// field (th scope="row"); numbers right-aligned, words left, as the core
// says for each column.
function tabelle_fuellen(t, kopf, zeilen, rechts) {
  const ausrichten = (z, i) => {
    z.style.textAlign = rechts[i] ? "right" : "left";
    return z;
  };
  const kopfzeile = document.createElement("tr");
  kopfzeile.append(...kopf.map((k, i) => ausrichten(zelle("th", k, "col"), i)));
  t.tHead.replaceChildren(kopfzeile);
  t.tBodies[0].replaceChildren(...zeilen.map((felder) => {
    const tr = document.createElement("tr");
    tr.append(ausrichten(zelle("th", felder[0], "row"), 0),
              ...felder.slice(1).map((f, i) => ausrichten(zelle("td", f), i + 1)));
    return tr;
  }));
}

// The setting line above the tables, as the desktop's window shows it.
function einstellung_zeile() {
  let p = $("werte_einstellung");
  if (!p) {
    p = document.createElement("p");
    p.id = "werte_einstellung";
    $("werte_linien").before(p);
  }
  return p;
}

export function werte_zeigen(s) {
  if ($("werte").hidden) return;
  const M = s.M;
  const w = JSON.parse(M.UTF8ToString(M._mr_werte_json()));
  einstellung_zeile().textContent = w.einstellung;
  tabelle_fuellen($("werte_linien"), w.kopf.slice(0, w.linienspalten), w.linien, w.rechts.slice(0, w.linienspalten));
  tabelle_fuellen($("werte_abtastwerte"), w.kopf.slice(w.abtastspalte), w.abtastwerte, w.rechts.slice(w.abtastspalte));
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
