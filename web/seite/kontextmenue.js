// The plots' context menu, as the window has one: the scenarios, the phases
// typed in degrees and the sound's slow-down. It opens on a right click or a
// long press on the plots, and from the keyboard with Shift+F10 or the menu
// key; the arrow keys, Home and End move in it, Enter and Space choose,
// Escape, Tab or a click elsewhere close it and give the focus back. The
// phases and the slow-down are read by the core (mr_phasen_setzen,
// mr_verlangsamung_setzen), with --phasen's error lines.
import { adresse_schreiben } from "./adresse.js";
import { puffer_mit, text } from "./texte.js";

const $ = (id) => document.getElementById(id);
const LANGER_DRUCK_MS = 500;

let zurueck = null;  // where the focus was before the menu opened

function eintraege() {
  return [...$("kontextmenue").querySelectorAll("[role^=menuitem]")];
}

export function menue_zu() {
  const m = $("kontextmenue");
  if (m.hidden) return;
  m.hidden = true;
  if (zurueck && document.contains(zurueck)) zurueck.focus();
  zurueck = null;
}

function eintrag(rolle, beschriftung, wenn_gewaehlt) {
  const e = document.createElement("div");
  e.setAttribute("role", rolle);
  e.tabIndex = -1;
  e.textContent = beschriftung;
  e.addEventListener("click", (ev) => {
    ev.stopPropagation();
    menue_zu();
    wenn_gewaehlt();
  });
  return e;
}

function gruppe(name, kinder) {
  const g = document.createElement("div");
  g.setAttribute("role", "group");
  g.setAttribute("aria-label", name);
  const titel = document.createElement("div");
  titel.textContent = name;
  titel.setAttribute("aria-hidden", "true");
  titel.style.cssText = "font-weight:bold;padding:2px 8px";
  g.append(titel, ...kinder);
  return g;
}

function trenner() {
  const t = document.createElement("div");
  t.setAttribute("role", "separator");
  t.style.cssText = "border-top:1px solid #808080;margin:3px 0";
  return t;
}

// The menu's items anew, the slow-down in force checked.
function fuellen(s, szenarien, szenario_waehlen, phasen_fragen) {
  const M = s.M, m = $("kontextmenue");
  const jetzt = M._mr_verlangsamung();
  const faktoren = JSON.parse(M.UTF8ToString(M._mr_verlangsamungen()));
  const langsam = faktoren.map((f) => {
    const e = eintrag("menuitemradio", text(M, "vorlesung.verlangsamung_eintrag", f), () => {
      M._mr_verlangsamung_setzen(puffer_mit(M, String(f)));
      // The address keeps it, so a copied link plays the same.
      history.replaceState(null, "", adresse_schreiben(M, s.e));
    });
    e.setAttribute("aria-checked", String(f === jetzt));
    if (f === jetzt) e.textContent = `✓ ${e.textContent}`;
    return e;
  });
  m.replaceChildren(
    gruppe(text(M, "vorlesung.menue_szenario"),
           szenarien.map((sz, i) => eintrag("menuitem", sz.titel, () => szenario_waehlen(i, sz.name)))),
    trenner(),
    gruppe(text(M, "vorlesung.menue_verlangsamung"), langsam),
    trenner(),
    eintrag("menuitem", text(M, "vorlesung.aktion_phasen"), phasen_fragen));
}

// Opens the menu with its corner at (x, y) in the viewport, kept inside it.
function menue_auf(s, x, y, fuellen_jetzt) {
  const m = $("kontextmenue");
  if (m.hidden) zurueck = document.activeElement;
  fuellen_jetzt();
  m.hidden = false;
  m.style.cssText = "position:fixed;z-index:20;background:#f0f0f0;color:#000;border:1px solid #808080;" +
                    "box-shadow:2px 2px 4px rgba(0,0,0,.4);padding:2px 0;font:13px Tahoma,sans-serif;" +
                    "max-height:100vh;overflow:auto;min-width:12em";
  const r = m.getBoundingClientRect();
  m.style.left = `${Math.max(0, Math.min(x, innerWidth - r.width))}px`;
  m.style.top = `${Math.max(0, Math.min(y, innerHeight - r.height))}px`;
  for (const e of eintraege()) e.style.padding = "2px 8px";
  eintraege()[0].focus();
}

function bewegen(ev) {
  const alle = eintraege(), i = alle.indexOf(document.activeElement);
  const ziel = { ArrowDown: i + 1, ArrowUp: i - 1, Home: 0, End: alle.length - 1 }[ev.key];
  if (ziel === undefined) return false;
  alle[(ziel + alle.length) % alle.length].focus();
  return true;
}

// The phase entry: the phases the module holds filled in; a wrong text keeps
// the dialog open under its error line.
function phasen_dialog_verbinden(s, phasen_geaendert) {
  const M = s.M, d = $("phasen"), eingabe = $("phasen_eingabe"), fehler = $("phasen_fehler");
  d.addEventListener("submit", (ev) => {
    if (ev.submitter && ev.submitter.value !== "ok") return;
    const zeile = M.UTF8ToString(M._mr_phasen_setzen(puffer_mit(M, eingabe.value)));
    if (zeile) {
      ev.preventDefault();
      fehler.textContent = zeile;
      eingabe.focus();
      return;
    }
    phasen_geaendert();
  });
  return () => {
    eingabe.value = M.UTF8ToString(M._mr_phasen_text());
    fehler.textContent = "";
    d.showModal();
    eingabe.select();
  };
}

// szenario_waehlen(i, name): sets the i-th scenario; phasen_geaendert(): the
// module's phases changed, the page redraws.
export function kontextmenue_verbinden(s, szenario_waehlen, phasen_geaendert) {
  const M = s.M, m = $("kontextmenue"), flaeche = $("diagramme");
  const szenarien = JSON.parse(M.UTF8ToString(M._mr_szenarien()));
  const phasen_fragen = phasen_dialog_verbinden(s, phasen_geaendert);
  const auf = (x, y) => menue_auf(s, x, y, () => fuellen(s, szenarien, szenario_waehlen, phasen_fragen));
  // verlangsamung=N in the address, as --verlangsamung.
  const aus_adresse = () => M._mr_adresse_verlangsamung(puffer_mit(M, location.hash));
  aus_adresse();
  window.addEventListener("hashchange", aus_adresse);

  flaeche.addEventListener("contextmenu", (ev) => {
    ev.preventDefault();
    auf(ev.clientX, ev.clientY);
  });
  // A long press on a touch screen.
  let uhr = null;
  const abbrechen = () => { clearTimeout(uhr); uhr = null; };
  flaeche.addEventListener("pointerdown", (ev) => {
    if (ev.pointerType !== "touch") return;
    abbrechen();
    uhr = setTimeout(() => { uhr = null; auf(ev.clientX, ev.clientY); }, LANGER_DRUCK_MS);
  });
  for (const art of ["pointerup", "pointercancel", "pointermove", "pointerleave"])
    flaeche.addEventListener(art, (ev) => {
      if (art !== "pointermove" || Math.abs(ev.movementX) + Math.abs(ev.movementY) > 4) abbrechen();
    });
  // Shift+F10 and the menu key, from anywhere but an open dialog: over the
  // middle of the plots.
  document.addEventListener("keydown", (ev) => {
    const taste = (ev.key === "F10" && ev.shiftKey) || ev.key === "ContextMenu";
    if (taste && m.hidden && !document.querySelector("dialog[open]")) {
      ev.preventDefault();
      const r = flaeche.getBoundingClientRect();
      auf(r.left + r.width / 2, r.top + r.height / 2);
    }
  });
  m.addEventListener("keydown", (ev) => {
    if (bewegen(ev)) ev.preventDefault();
    else if (ev.key === "Escape" || ev.key === "Tab") {
      ev.preventDefault();
      ev.stopPropagation();
      menue_zu();
    } else if (ev.key === "Enter" || ev.key === " ") {
      ev.preventDefault();
      document.activeElement.click();
    }
  });
  document.addEventListener("pointerdown", (ev) => {
    if (!m.hidden && !m.contains(ev.target)) menue_zu();
  }, true);
}
