// The canvas with the plots. At device pixel ratio 1 it shows the module's
// own pixels, read without a copy from the module's memory, and after a
// redraw only the rectangles that changed; at any other ratio the same panel
// code draws the whole redraw at the device's resolution (malen.js), never a
// scaled bitmap.
import { befehle_malen } from "./malen.js";

export const BREITE = 780, HOEHE = 706;  // the plots

export class Leinwand {
  constructor(M, canvas) {
    this.M = M;
    this.canvas = canvas;
    this.ctx = canvas.getContext("2d");
    this.sicht = null;
    this.glatt = false;  // drawn at the device's resolution
  }

  // The plots at factor 1 as a view of the module's memory, made anew only
  // when that memory grew.
  bild() {
    const M = this.M;
    if (!this.sicht || this.sicht.data.buffer !== M.HEAPU8.buffer)
      this.sicht = new ImageData(new Uint8ClampedArray(M.HEAPU8.buffer, M._mr_rgba(), BREITE * HOEHE * 4), BREITE, HOEHE);
    return this.sicht;
  }

  // After mr_zeichnen: its n changed rectangles onto the canvas, or the
  // whole redraw at the device's resolution.
  zeigen(n) {
    if (this.glatt) this.glatt_zeichnen();
    else this.gebiete_kopieren(n);
  }

  gebiete_kopieren(n) {
    const M = this.M, p = M._mr_gebiete() >> 2;
    const gebiete = M.HEAP32.subarray(p, p + 4 * n);
    for (let i = 0; i < n; ++i) {
      const l = Math.max(0, gebiete[4 * i]), o = Math.max(0, gebiete[4 * i + 1]);
      const r = Math.min(BREITE, gebiete[4 * i + 2]), u = Math.min(HOEHE, gebiete[4 * i + 3]);
      if (r > l && u > o) this.ctx.putImageData(this.bild(), 0, 0, l, o, r - l, u - o);
    }
  }

  glatt_zeichnen() {
    const k = window.devicePixelRatio || 1;
    const b = Math.round(BREITE * k), h = Math.round(HOEHE * k);
    if (this.canvas.width !== b || this.canvas.height !== h) {
      this.canvas.width = b;
      this.canvas.height = h;
    }
    befehle_malen(this.M, this.ctx, k);
  }

  // Takes the device pixel ratio as it is now, draws all anew, and again
  // whenever the ratio changes (another screen, the browser's zoom).
  aufloesung_pruefen() {
    const k = window.devicePixelRatio || 1;
    this.glatt = k !== 1;
    if (!this.glatt && (this.canvas.width !== BREITE || this.canvas.height !== HOEHE)) {
      this.canvas.width = BREITE;
      this.canvas.height = HOEHE;
    }
    if (this.glatt) this.glatt_zeichnen();
    else this.ctx.putImageData(this.bild(), 0, 0);
    matchMedia(`(resolution: ${k}dppx)`).addEventListener("change", () => this.aufloesung_pruefen(), { once: true });
  }
}
