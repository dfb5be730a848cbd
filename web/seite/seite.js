// The page: the desktop window's controls wired to the core compiled to
// WebAssembly (mustrolan.js), the plots on a canvas, the setting in the address.
import { adresse_lesen, adresse_schreiben, startstellung } from "./adresse.js";
import { bmp_speichern } from "./dateien.js";
import { ablesung_verbinden } from "./ablesung.js";
import { hilfe_auffrischen, hilfe_umschalten, hilfe_verbinden } from "./hilfe.js";
import { szenario_nennen, szenario_notiz_weg, szenarien_verbinden } from "./szenarien.js";
import { beschriftungen_einpassen, Leinwaende } from "./einpassen.js";
import { leiste_veraltet, leiste_verbinden, png_herunterladen, seitenadresse, svg_herunterladen } from "./leiste.js";
import { Durchlauf } from "./durchlauf.js";
import { klang_verbinden } from "./klang.js";
import { kontextmenue_verbinden } from "./kontextmenue.js";
import { Rollbalken } from "./rollbalken.js";
import { text, texte_fuellen } from "./texte.js";
import { werte_verbinden } from "./werte.js";
import { kontrast_bevorzugt, kontrast_setzen, kontrast_verbinden, meldung_nach, MELDUNG, Zugang } from "./zugang.js";

const $ = (id) => document.getElementById(id);

// The label beside SB_fein (0) or SB_fsperr (1) as the window shows it, or
// spoken: the bar's value for a screen reader, with its unit.
const wertanzeige = (M, welcher, position, gesprochen) =>
  M.UTF8ToString(M._mr_wertanzeige(welcher, position, gesprochen ? 1 : 0));

// What the page holds: the module, the setting (adresse.js), the canvas and
// the controls that are more than an element.
class Seite {
  constructor(M) {
    this.M = M;
    this.e = startstellung(M);
    this.leinwaende = new Leinwaende(M);
    this.leinwand = this.leinwaende.ganz;
    this.radios = [...document.querySelectorAll('input[name="RG_ein"]')];
    this.fein = new Rollbalken($("SB_fein"), this.e.fein, (w) => { this.e.fein = w; geaendert(this, MELDUNG.fein); });
    this.fein.text = (w) => wertanzeige(M, 0, w, true);
    this.fsperr = new Rollbalken($("SB_fsperr"), this.e.fsperr, (w) => { this.e.fsperr = w; geaendert(this, MELDUNG.fsperr); });
    this.fsperr.text = (w) => wertanzeige(M, 1, w, true);
    this.ansage_uhr = undefined;
    this.ansage_halten = false;  // a sweep runs: it gives its own notices (durchlauf.js)
    this.gezeichnet = [];  // what follows each redraw (the table of values)
  }
}

// The line about a bad address, at the top of the viewport until the next
// change.
function meldung(text) {
  $("meldung").textContent = text || "";
  $("meldung").hidden = !text;
}

// Redraws the setting and shows what changed.
function zeichnen(s) {
  const M = s.M, e = s.e;
  kontrast_setzen(M, e.kontrast, e.weiss);
  M._mr_einstellen(e.art, e.fein, e.fsperr, e.tmax, e.weiss ? 1 : 0);
  e.phasen.forEach((g, i) => M._mr_phase(i + 1, g));
  s.leinwaende.zeigen(M._mr_zeichnen());
  $("fenster").classList.toggle("schwarz", !e.weiss);
  document.body.style.background = e.weiss ? "#fff" : "#000";
  // The plots in words, from the desktop's own rules; after a change, once
  // the input has rested 300 ms, one short notice of what it did.
  s.zugang.neu_gezeichnet();
  $("B_phi").title = M.UTF8ToString(M._mr_b_phi_kurzinfo());
  hilfe_auffrischen(M, e.weiss, !!e.kontrast);
  clearTimeout(s.ansage_uhr);
  const art = s.meldungsart;
  if (!s.ansage_halten) s.ansage_uhr = setTimeout(() => { $("ansage").textContent = meldung_nach(M, art); }, 300);
  for (const f of s.gezeichnet) f();
}

function steuerelemente_zeigen(s) {
  const e = s.e;
  s.radios[e.art].checked = true;
  s.fein.stellen(e.fein);
  s.fsperr.stellen(e.fsperr);
  $("CB_tmax").value = String(e.tmax);
  $("L_fein").textContent = wertanzeige(s.M, 0, e.fein, false);
  $("L_fsperr").textContent = wertanzeige(s.M, 1, e.fsperr, false);
}

// After a control changed the setting: the controls, the plots, the address;
// art: what the notice speaks of (MELDUNG).
function geaendert(s, art = MELDUNG.spektrum) {
  s.meldungsart = art;
  meldung("");
  szenario_notiz_weg();
  leiste_veraltet();
  steuerelemente_zeigen(s);
  zeichnen(s);
  const neu = adresse_schreiben(s.M, s.e);
  if (location.hash !== neu) history.replaceState(null, "", neu);
}

// The setting from the address; a bad key keeps its start value, the good
// ones hold, and one line at the top names what was wrong. At the start,
// where the browser asks for more contrast, the high-contrast scheme too.
function adresse_anwenden(s, start = false) {
  const { e, fehler, szenario } = adresse_lesen(s.M, location.hash);
  leiste_veraltet();
  szenario_notiz_weg();
  if (start && kontrast_bevorzugt()) e.kontrast = true;
  s.e = e;
  s.meldungsart = MELDUNG.spektrum;
  meldung(fehler.length ? text(s.M, "seite.adresse_fehler", fehler.join(text(s.M, "seite.fehler_trenner"))) : "");
  steuerelemente_zeigen(s);
  zeichnen(s);
  if (szenario) szenario_nennen(s, szenario);
}

function bedienelemente_verbinden(s) {
  const M = s.M;
  s.radios.forEach((r) => r.addEventListener("change", () => { if (r.checked) { s.e.art = +r.value; geaendert(s); } }));
  $("CB_tmax").addEventListener("change", () => { s.e.tmax = +$("CB_tmax").value; geaendert(s, MELDUNG.zeitbereich); });
  $("B_phi").addEventListener("click", () => {
    M._mr_zufallsphasen((Math.random() * 2 ** 32) >>> 0);
    for (let j = 1; j <= 10; ++j) s.e.phasen[j - 1] = M._mr_phase_grad(j);
    geaendert(s, MELDUNG.phasen);
  });
  $("B_hintergrund").addEventListener("click", () => { s.e.weiss = !s.e.weiss; geaendert(s, MELDUNG.farbschema); });
  $("Bdruck").addEventListener("click", () => bmp_speichern(M));
  $("Bende").addEventListener("click", () => beenden(s));
  $("wieder_starten").addEventListener("click", (ev) => {
    ev.preventDefault();
    wieder_starten(s);
  });
}

// Bende: closes only a window the page itself opened; else (a
// tab, a frame in a course page) the note that it has ended, with the link
// that starts it again at the same setting.
const SEITENTEILE = ["fenster", "leiste", "fuss"];
function beenden(s) {
  window.close();
  for (const id of SEITENTEILE) $(id).hidden = true;
  meldung("");
  $("wieder_starten").href = seitenadresse(s);
  $("beendet").hidden = false;
  $("wieder_starten").focus();
}

// Starts again in this page, the setting from the address: in a frame as in a tab.
function wieder_starten(s) {
  $("beendet").hidden = true;
  for (const id of SEITENTEILE) $(id).hidden = false;
  adresse_anwenden(s);
  $("Bende").focus();
}

// F1 opens and closes the help, Ctrl+S the dialog that saves the plots as PNG or SVG.
function tasten_verbinden(s) {
  document.addEventListener("keydown", (ev) => {
    if (ev.key === "F1") {
      ev.preventDefault();
      hilfe_umschalten(s);
    } else if ((ev.ctrlKey || ev.metaKey) && ev.key.toLowerCase() === "s") {
      ev.preventDefault();
      $("speichern").returnValue = "";  // Escape leaves the last choice there
      $("speichern").showModal();
    }
  });
  $("speichern").addEventListener("close", () => {
    const art = $("speichern").returnValue;
    if (art === "png") png_herunterladen(s);
    else if (art === "svg") svg_herunterladen(s);
  });
}

function starten(M) {
  texte_fuellen(M);
  const s = new Seite(M);
  bedienelemente_verbinden(s);
  leiste_verbinden(s);
  new Durchlauf(s).verbinden();
  klang_verbinden(s);
  werte_verbinden(s);
  s.zugang = new Zugang(s);
  kontrast_verbinden(s, (art) => geaendert(s, art));
  tasten_verbinden(s);
  hilfe_verbinden(s);
  const szenario_anwenden = (adresse, name) => {
    s.e = adresse_lesen(M, adresse).e;
    geaendert(s);
    szenario_nennen(s, name);
  };
  szenarien_verbinden(s, szenario_anwenden);
  kontextmenue_verbinden(s, (i, name) => szenario_anwenden(M.UTF8ToString(M._mr_szenario_waehlen(i)), name), () => {
    for (let j = 1; j <= 10; ++j) s.e.phasen[j - 1] = M._mr_phase_grad(j);
    geaendert(s, MELDUNG.phasen);
  });
  window.addEventListener("hashchange", () => adresse_anwenden(s));
  ablesung_verbinden(M, s.leinwaende);
  const einpassen = () => s.leinwaende.einpassen();
  window.addEventListener("resize", einpassen);
  matchMedia("(pointer: coarse)").addEventListener("change", einpassen);
  einpassen();
  beschriftungen_einpassen();
  document.fonts.ready.then(beschriftungen_einpassen);
  adresse_anwenden(s, true);
  document.body.dataset.bereit = "1";
  import("./scorm.js").then((m) => m.abgeschlossen_melden());
}

// When the module cannot start, start.js says so in a sentence written into the page when it was built.
if (typeof Mustrolan === "function") Mustrolan().then(starten).catch((fehler) => window.mustrolan_startfehler(fehler));
