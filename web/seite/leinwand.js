// A canvas with the plots, or with one plot's rectangle of them, always drawn
// for the canvas's own device pixels, never scaled by CSS. Where the canvas
// has exactly the designed rectangle's size in device pixels it shows the
// module's own pixels (read without a copy from the module's memory, after a
// redraw only the rectangles that changed); at any other size the same panel
// code draws at the device's resolution (malen.js), every mark at least one
// device pixel, captions at least MINDESTSCHRIFT CSS pixels high.
import { befehle_malen } from "./malen.js";

export const BREITE = 780, HOEHE = 706;  // the plots
export const MINDESTSCHRIFT = 9;  // CSS pixels: the least height of a plot's text

export class Leinwand {
  // gebiet: the designed rectangle [links, oben, rechts, unten) it shows.
  constructor(M, canvas, gebiet = [0, 0, BREITE, HOEHE]) {
    this.M = M;
    this.canvas = canvas;
    this.ctx = canvas.getContext("2d");
    this.gebiet = gebiet;
    this.sicht = null;
    this.geraet = null;  // [width, height] in device pixels, once measured
    this.beobachter = null;
    this.verhaeltnis = null;  // device pixels per CSS pixel, where not the screen's (bench.html)
  }

  get breite() { return this.gebiet[2] - this.gebiet[0]; }
  get hoehe() { return this.gebiet[3] - this.gebiet[1]; }

  // Follows the canvas's device box (ResizeObserver's devicePixelContentBoxSize
  // where the browser has it, else CSS size × devicePixelRatio) and redraws
  // when it changes; the redraw comes before the next paint.
  beobachten() {
    if (this.beobachter) return;
    this.beobachter = new ResizeObserver(([e]) => {
      // The browser's own device box where it agrees with CSS size × ratio
      // within its snapping (an emulated ratio may leave it in CSS pixels).
      const d = e.devicePixelContentBoxSize?.[0];
      const css = [e.contentRect.width * devicePixelRatio, e.contentRect.height * devicePixelRatio];
      const g = d && Math.abs(d.inlineSize - css[0]) <= 1 && Math.abs(d.blockSize - css[1]) <= 1
        ? [d.inlineSize, d.blockSize] : css.map(Math.round);
      if (g[0] === 0 || g[1] === 0) return;  // hidden
      if (this.geraet && g[0] === this.geraet[0] && g[1] === this.geraet[1]) return;
      this.geraet = g;
      this.ganz();
    });
    try {
      this.beobachter.observe(this.canvas, { box: "device-pixel-content-box" });
    } catch {
      this.beobachter.observe(this.canvas);
    }
  }
  beenden() {
    this.beobachter?.disconnect();
    this.beobachter = null;
    this.geraet = null;
  }

  // The device box as it is now, for a canvas not yet measured.
  geraetegroesse() {
    if (this.geraet) return this.geraet;
    const r = this.canvas.getBoundingClientRect();
    return [Math.round(r.width * devicePixelRatio), Math.round(r.height * devicePixelRatio)];
  }

  // Drawn with the module's own pixels: the device box is the designed size.
  genau() {
    const [b, h] = this.geraetegroesse();
    return b === this.breite && h === this.hoehe;
  }

  // The plots at factor 1 as a view of the module's memory, made anew only
  // when that memory grew.
  bild() {
    const M = this.M;
    if (!this.sicht || this.sicht.data.buffer !== M.HEAPU8.buffer)
      this.sicht = new ImageData(new Uint8ClampedArray(M.HEAPU8.buffer, M._mr_rgba(), BREITE * HOEHE * 4), BREITE, HOEHE);
    return this.sicht;
  }

  // After mr_zeichnen: its n changed rectangles (mr_gebiete) onto the
  // canvas; drawn smoothly only where one of them meets this canvas's
  // rectangle. Returns whether anything was drawn.
  zeigen(n) {
    const M = this.M, p = M._mr_gebiete() >> 2;
    const gebiete = M.HEAP32.subarray(p, p + 4 * n);
    const [l0, o0, r0, u0] = this.gebiet;
    const genau = this.genau();
    let teil = null;  // what changed here, as one rectangle
    for (let i = 0; i < n; ++i) {
      const l = Math.max(l0, gebiete[4 * i]), o = Math.max(o0, gebiete[4 * i + 1]);
      const r = Math.min(r0, gebiete[4 * i + 2]), u = Math.min(u0, gebiete[4 * i + 3]);
      if (r <= l || u <= o) continue;
      teil = teil ? [Math.min(teil[0], l), Math.min(teil[1], o), Math.max(teil[2], r), Math.max(teil[3], u)]
                  : [l, o, r, u];
      if (genau) this.ctx.putImageData(this.bild(), -l0, -o0, l, o, r - l, u - o);
    }
    if (teil && !genau) this.glatt_zeichnen(teil);
    return teil !== null;
  }

  // Everything anew, at the canvas's device box as it is now.
  ganz() {
    const [b, h] = this.geraetegroesse();
    if (b === 0 || h === 0) return;
    if (this.canvas.width !== b || this.canvas.height !== h) {
      this.canvas.width = b;
      this.canvas.height = h;
    }
    if (this.genau()) this.ctx.putImageData(this.bild(), -this.gebiet[0], -this.gebiet[1], ...this.gebiet.slice(0, 2),
                                            this.breite, this.hoehe);
    else this.glatt_zeichnen();
  }

  // bench.html's former name for the exact path: the changed rectangles.
  gebiete_kopieren(n) { this.zeigen(n); }

  // Smoothly at the device's resolution: everything, or the designed part
  // teil, clipped to it, as the whole would paint it there.
  glatt_zeichnen(teil) {
    const [b] = this.geraetegroesse();
    befehle_malen(this.M, this.ctx, b / this.breite, this.gebiet, MINDESTSCHRIFT * (this.verhaeltnis ?? devicePixelRatio),
                  teil);
  }
}
