// The setting as the controls hold it, and its two texts: the page's address
// and the command line that gives the same picture on the desktop.
//   art 0 … 2 (RG_ein), fein 1 … 16 (SB_fein), fsperr 1 … 80 (SB_fsperr),
//   tmax 0 … 7 (CB_tmax), weiss, phasen: ten whole degrees.

export const TMAX_FAKTOREN = [5, 10, 20, 40, 60, 80, 100, 120];
export const SIGNALE = ["eine", "rechteck", "dreieck"];
const START = { art: 0, fein: 1, fsperr: 50, tmax: 3, weiss: true, phasen: [0, 0, 0, 0, 0, 0, 0, 0, 0, 0] };

// The setting the program starts with, a fresh copy.
export function startstellung() {
  return structuredClone(START);
}

// "#signal=rechteck&f-ein=80&f-sperr=50.5 …" → the setting; what the address
// leaves out keeps its start value. Throws an Error with one German line on
// a wrong value.
export function adresse_lesen(hash) {
  const e = startstellung();
  const text = hash.replace(/^#/, "");
  if (!text) return e;
  for (const teil of text.split("&")) {
    if (!teil) continue;
    const gleich = teil.indexOf("=");
    const name = decodeURIComponent(gleich < 0 ? teil : teil.slice(0, gleich));
    const wert = gleich < 0 ? null : decodeURIComponent(teil.slice(gleich + 1)).trim();
    const falsch = (was) => { throw new Error(`Die Adresse enthält ${was}; es gilt die Starteinstellung.`); };
    const zahl = (w) => (/^[0-9]+([.,][0-9]+)?$/.test(w) ? Number(w.replace(",", ".")) : NaN);
    switch (name) {
      case "signal": {
        const i = SIGNALE.indexOf(wert);
        if (i < 0) falsch(`eine unbekannte Signalart (signal=${wert}; erlaubt: eine, rechteck, dreieck)`);
        e.art = i;
        break;
      }
      case "f-ein": {
        const f = zahl(wert ?? "");
        if (!(f >= 5 && f <= 80 && f % 5 === 0)) falsch(`eine ungültige Signalfrequenz (f-ein=${wert}; erlaubt: 5, 10 … 80)`);
        e.fein = f / 5;
        break;
      }
      case "f-sperr": {
        const f = zahl(wert ?? "");
        if (!(f >= 1.5 && f <= 80.5 && (f - 0.5) % 1 === 0))
          falsch(`eine ungültige Sperr-Grenzfrequenz (f-sperr=${wert}; erlaubt: 1.5, 2.5 … 80.5)`);
        e.fsperr = f - 0.5;
        break;
      }
      case "t-max": {
        const i = TMAX_FAKTOREN.indexOf(zahl(wert ?? ""));
        if (i < 0) falsch(`einen ungültigen Zeitbereich (t-max=${wert}; erlaubt: 5, 10, 20, 40, 60, 80, 100, 120)`);
        e.tmax = i;
        break;
      }
      case "phasen": {
        const grade = (wert ?? "").split(",");
        if (grade.length > 10 || !grade.every((g) => /^[0-9]+$/.test(g.trim()) && +g <= 179))
          falsch(`ungültige Phasenwinkel (phasen=${wert}; erlaubt: bis zu zehn ganze Grad 0 … 179, durch Kommas getrennt)`);
        grade.forEach((g, i) => (e.phasen[i] = +g));
        break;
      }
      case "schwarz":
        if (wert !== null && wert !== "") falsch(`einen Wert bei „schwarz“ (schwarz=${wert})`);
        e.weiss = false;
        break;
      default:
        falsch(`eine unbekannte Angabe („${name}“)`);
    }
  }
  return e;
}

export function adresse_schreiben(e) {
  let s = `#signal=${SIGNALE[e.art]}&f-ein=${e.fein * 5}&f-sperr=${e.fsperr}.5&t-max=${TMAX_FAKTOREN[e.tmax]}`;
  s += `&phasen=${e.phasen.join(",")}`;
  if (!e.weiss) s += "&schwarz";
  return s;
}

// The command line that gives this picture on the desktop.
export function befehlszeile(e, datei) {
  return `mustrolan --signal ${SIGNALE[e.art]} --f-ein ${e.fein * 5} --f-sperr ${e.fsperr}.5 ` +
         `--t-max ${TMAX_FAKTOREN[e.tmax]} --phasen ${e.phasen.join(",")}${e.weiss ? "" : " --schwarz"} ` +
         `--nur-diagramme --bild ${datei}`;
}
