// The setting as the controls hold it, and its two texts: the page's address
// and the command line that gives the same picture on the desktop. Both are
// the core's: the settings' one grammar reads and writes them (the module's
// mr_adresse_lesen, mr_adresse_schreiben, mr_optionen), so the page takes
// exactly the command line's spellings.
//   art (RG_ein), fein (SB_fein), fsperr (SB_fsperr), tmax (CB_tmax): the
//   controls' positions; weiss; phasen: ten whole degrees.
import { puffer_mit } from "./texte.js";

// "#signal=rechteck&f-ein=80&f-sperr=50.5 …" → { e: the setting, fehler: one
// German line per bad key, as the core words and shortens them, szenario:
// the name of a scenario beneath the keys, or null }. What the address leaves
// out or gets wrong keeps its start value; the good keys hold.
export function adresse_lesen(M, hash) {
  const a = JSON.parse(M.UTF8ToString(M._mr_adresse_lesen(puffer_mit(M, hash))));
  return {
    e: { art: a.signal, fein: a["f-ein"], fsperr: a["f-sperr"], tmax: a["t-max"], weiss: !a.schwarz, phasen: a.phasen,
         kontrast: a.kontrast },
    fehler: a.fehler,
    szenario: a.szenario,
  };
}

// The setting the program starts with, a fresh copy.
export function startstellung(M) {
  return adresse_lesen(M, "").e;
}

// The address of the setting; the phases are those the module holds.
export function adresse_schreiben(M, e) {
  return M.UTF8ToString(M._mr_adresse_schreiben(e.art, e.fein, e.fsperr, e.tmax, e.weiss ? 1 : 0));
}

// The command line that opens the desktop's window at the module's setting.
export function startbefehl(M) {
  return `mustrolan ${M.UTF8ToString(M._mr_optionen())}`;
}

// The command line that gives the module's picture on the desktop.
export function befehlszeile(M, datei) {
  return `${startbefehl(M)} --nur-diagramme --bild ${datei}`;
}
