// The files the page hands out: the numbered BMP as the desktop writes it
// (its bytes from the core), the PNG and the SVG with the setting as a command
// line in their metadata.
import { BEFEHL, BEFEHLSLAENGE } from "./befehle.js";
import { BREITE, HOEHE } from "./leinwand.js";
import { befehlstext, farbe_css } from "./malen.js";

export function herunterladen(blob, name) {
  const a = document.createElement("a");
  a.href = URL.createObjectURL(blob);
  a.download = name;
  document.body.appendChild(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 10000);
}

// MUSTROLAN01.BMP … MUSTROLAN99.BMP, the last number kept in the browser
// (for this page only, where the browser keeps nothing).
const ZAEHLER = "mustrolan.bmp_nummer";
let zaehler_ersatz = "0";
function letzte_nummer() {
  let w;
  try {
    w = localStorage.getItem(ZAEHLER);
  } catch {
    w = zaehler_ersatz;
  }
  const n = Math.trunc(Number(w));
  return Number.isFinite(n) ? Math.min(99, Math.max(0, n)) : 0;
}
function nummer_merken(n) {
  zaehler_ersatz = String(n);
  try {
    localStorage.setItem(ZAEHLER, zaehler_ersatz);
  } catch {
    // private mode, a sandboxed frame: the number lasts as long as the page
  }
}

// The BMP under the next number. After 99 the desktop's message, and the
// offer (dialog #bmp_voll) to count from 01 again.
export function bmp_speichern(M) {
  const nummer = letzte_nummer() + 1;
  if (nummer > 99) {
    const dialog = document.getElementById("bmp_voll");
    dialog.returnValue = "";
    dialog.addEventListener("close", () => {
      if (dialog.returnValue !== "neu") return;
      nummer_merken(0);
      bmp_speichern(M);
    }, { once: true });
    dialog.showModal();
    return;
  }
  nummer_merken(nummer);
  const n = M._mr_bmp(), p = M._mr_bmp_daten();
  herunterladen(new Blob([M.HEAPU8.slice(p, p + n)], { type: "image/bmp" }),
                `MUSTROLAN${String(nummer).padStart(2, "0")}.BMP`);
}

// bild: the plots' ImageData; befehl: the command line for the metadata.
export function png_speichern(bild, befehl) {
  const c = document.createElement("canvas");
  c.width = BREITE;
  c.height = HOEHE;
  c.getContext("2d").putImageData(bild, 0, 0);
  c.toBlob(async (blob) => {
    const daten = new Uint8Array(await blob.arrayBuffer());
    herunterladen(png_mit_text(daten, { Software: "mustrolan", Comment: befehl }), "mustrolan.png");
  }, "image/png");
}

export function svg_speichern(M, befehl) {
  herunterladen(new Blob([befehle_svg(M, befehl)], { type: "image/svg+xml" }), "mustrolan.svg");
}

// The PNG with tEXt chunks (Latin-1) inserted after IHDR.
function png_mit_text(png, texte) {
  const crc_tabelle = new Uint32Array(256).map((_, n) => {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  const crc = (b) => {
    let c = 0xffffffff;
    for (const x of b) c = crc_tabelle[(c ^ x) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  };
  const teile = [png.subarray(0, 33)];
  for (const [schluessel, text] of Object.entries(texte)) {
    const inhalt = Uint8Array.from(`tEXt${schluessel}\0${text}`, (z) => z.charCodeAt(0) & 0xff);
    const block = new Uint8Array(inhalt.length + 8), v = new DataView(block.buffer);
    v.setUint32(0, inhalt.length - 4);
    block.set(inhalt, 4);
    v.setUint32(4 + inhalt.length, crc(inhalt));
    teile.push(block);
  }
  teile.push(png.subarray(33));
  return new Blob(teile, { type: "image/png" });
}

// The operations of a whole redraw (mr_befehle, in designed pixels) as SVG:
// lines and outlines as strokes through the pen's middle (mr_stiftmitte).
function befehle_svg(M, beschreibung) {
  const n = M._mr_befehle();
  const p = M._mr_befehlsdaten() >> 2;
  const daten = M.HEAP32.subarray(p, p + BEFEHLSLAENGE * n);
  const esc = (s) => s.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");
  const teile = [`<?xml version="1.0" encoding="UTF-8"?>\n<svg xmlns="http://www.w3.org/2000/svg" width="${BREITE}" ` +
                 `height="${HOEHE}" viewBox="0 0 ${BREITE} ${HOEHE}">\n<desc>${esc(beschreibung)}</desc>\n` +
                 `<g shape-rendering="crispEdges">`];
  let clip = 0, offen = false;
  for (let i = 0; i < n; ++i) {
    const [art, x1, y1, x2, y2, c, w, f, t] = daten.subarray(BEFEHLSLAENGE * i, BEFEHLSLAENGE * (i + 1));
    if (art === BEFEHL.LINIE) {
      const m = M._mr_stiftmitte(w);
      teile.push(`<line x1="${x1 + m}" y1="${y1 + m}" x2="${x2 + m}" y2="${y2 + m}" stroke="${farbe_css(c)}" ` +
                 `stroke-width="${w}" stroke-linecap="${w > 1 ? "round" : "butt"}"/>`);
    } else if (art === BEFEHL.RECHTECK) {
      const l = Math.min(x1, x2), o = Math.min(y1, y2), r = Math.max(x1, x2), u = Math.max(y1, y2);
      const m = M._mr_stiftmitte(w);
      teile.push(`<rect x="${l + m}" y="${o + m}" width="${r - l - 1}" height="${u - o - 1}" ` +
                 `fill="${f >= 0 ? farbe_css(f) : "none"}" stroke="${farbe_css(c)}" stroke-width="${w}"/>`);
    } else if (art === BEFEHL.TEXT) {
      teile.push(`<text x="${x1}" y="${y1 + 11}" fill="${farbe_css(c)}" font-family="Tahoma, sans-serif" ` +
                 `font-size="11" xml:space="preserve">${esc(befehlstext(M, t))}</text>`);
    } else if (art === BEFEHL.BESCHNEIDEN || art === BEFEHL.FREI) {
      if (offen) teile.push("</g>");
      offen = art === BEFEHL.BESCHNEIDEN;
      if (offen) {
        ++clip;
        teile.push(`<clipPath id="c${clip}"><rect x="${x1}" y="${y1}" width="${x2 - x1}" height="${y2 - y1}"/></clipPath>` +
                   `<g clip-path="url(#c${clip})">`);
      }
    }
  }
  if (offen) teile.push("</g>");
  teile.push("</g>\n</svg>\n");
  return teile.join("\n");
}
