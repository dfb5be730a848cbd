// The web edition's plots at factor 1 against the desktop's: for each setting
// of a list, the module's 780 × 706 pixels must equal those of the picture
// that `mustrolan --nur-diagramme --bild DATEI.bmp` wrote for it.
//
//   node --no-experimental-fetch identitaet.js MODUL.js LISTE
// Each line of LISTE: art fein fsperr tmax weiss phasen(10, comma-separated) bmp-file
"use strict";
const fs = require("fs");
const path = require("path");

const BREITE = 780, HOEHE = 706;

// A 24- or 32-bit uncompressed BMP as R, G, B per pixel, top row first.
function bmp_lesen(datei) {
  const b = fs.readFileSync(datei);
  if (b.toString("latin1", 0, 2) !== "BM") throw new Error(datei + ": keine BMP-Datei");
  const daten = b.readUInt32LE(10), breite = b.readInt32LE(18), hoehe_roh = b.readInt32LE(22);
  const bits = b.readUInt16LE(28), hoehe = Math.abs(hoehe_roh);
  const zeile = Math.ceil((breite * bits) / 32) * 4, n = bits / 8;
  const rgb = Buffer.alloc(breite * hoehe * 3);
  for (let y = 0; y < hoehe; ++y) {
    const quelle = daten + (hoehe_roh > 0 ? hoehe - 1 - y : y) * zeile;
    for (let x = 0; x < breite; ++x) {
      const p = quelle + x * n, z = (y * breite + x) * 3;
      rgb[z] = b[p + 2];
      rgb[z + 1] = b[p + 1];
      rgb[z + 2] = b[p];
    }
  }
  return { breite, hoehe, rgb };
}

async function main() {
  const [modul_datei, liste] = process.argv.slice(2);
  const M = await require(path.resolve(modul_datei))();
  const zeilen = fs.readFileSync(liste, "utf8").split("\n").filter((z) => z.trim());
  let falsch = 0;
  for (const z of zeilen) {
    const [art, fein, fsperr, tmax, weiss, phasen, datei] = z.trim().split(/\s+/);
    M._mr_einstellen(+art, +fein, +fsperr, +tmax, +weiss);
    phasen.split(",").forEach((g, i) => M._mr_phase(i + 1, +g));
    M._mr_zeichnen();
    const rgba = M.HEAPU8.subarray(M._mr_rgba(), M._mr_rgba() + BREITE * HOEHE * 4);
    const soll = bmp_lesen(datei);
    if (soll.breite !== BREITE || soll.hoehe !== HOEHE) throw new Error(datei + ": nicht 780 × 706");
    let anders = 0, erstes = null;
    for (let i = 0; i < BREITE * HOEHE; ++i)
      for (let k = 0; k < 3; ++k)
        if (rgba[4 * i + k] !== soll.rgb[3 * i + k]) {
          if (!erstes) erstes = `(${i % BREITE}, ${Math.floor(i / BREITE)})`;
          ++anders;
          break;
        }
    if (anders) {
      ++falsch;
      console.log(`ANDERS: ${z.trim()}: ${anders} Pixel, zuerst bei ${erstes}`);
    }
  }
  console.log(`${zeilen.length - falsch} von ${zeilen.length} Einstellungen pixelgleich`);
  process.exit(falsch ? 1 : 0);
}
main().catch((e) => {
  console.error(e);
  process.exit(2);
});
