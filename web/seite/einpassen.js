// The page's two layouts. The designed window, 1016 × 706 CSS pixels, while
// it fits at a scale of at least KLEINSTER_MASSSTAB and the pointer is fine:
// in a smaller viewport its controls shrink as a whole (transform), the
// canvas beside them is sized to the same scale and drawn for its own device
// pixels. Else ("kompakt"): one canvas per plot at the full width, a time |
// spectrum pair per row where each gets PLOT_MIN CSS pixels, the controls in
// a panel that stays on screen (beside the plots in landscape, else a sheet at
// the bottom), larger for a finger.
import { BREITE, HOEHE, Leinwand } from "./leinwand.js";

export const FENSTER_B = 1016, FENSTER_H = 706;  // the window's client area
export const KLEINSTER_MASSSTAB = 0.82;  // a plot's 11-pixel text stays above 9 CSS pixels
export const PLOT_MIN = 320;  // CSS pixels: the narrowest plot of a pair
const SEITLICH_MIN = 600;  // CSS pixels: controls beside the plots from this width, in landscape

// The layout for the viewport as it is now.
export function anordnung() {
  const k = Math.min(1, innerWidth / FENSTER_B, innerHeight / FENSTER_H);
  // A finger (or no fine pointer besides one) asks for the compact layout;
  // a page without any pointer (printing, a headless browser) keeps the window.
  const finger = matchMedia("(pointer: coarse)").matches;
  return { kompakt: finger || k < KLEINSTER_MASSSTAB, k };
}

// The canvases: the whole plots for the designed window, and one per plot
// (mr_diagrammgebiete) for the compact layout.
export class Leinwaende {
  constructor(M) {
    this.M = M;
    this.ganz = new Leinwand(M, document.getElementById("diagramme"));
    const p = M._mr_diagrammgebiete() >> 2;
    const werte = Array.from(M.HEAP32.subarray(p, p + 24));
    const einzeln = document.getElementById("einzeln");
    this.einzeln = [0, 1, 2, 3, 4, 5].map((i) => {
      const c = document.createElement("canvas");
      const g = werte.slice(4 * i, 4 * i + 4);
      c.style.aspectRatio = `${g[2] - g[0]} / ${g[3] - g[1]}`;
      einzeln.appendChild(c);
      return new Leinwand(M, c, g);
    });
    this.kompakt = null;
    // A face that arrives after a text was drawn (the canvas asks for it on
    // its first text): everything anew, as a partial redraw keeps the rest.
    document.fonts.addEventListener("loadingdone", () => { for (const l of this.sichtbar()) l.ganz(); });
  }

  // The canvases on screen now.
  sichtbar() { return this.kompakt ? this.einzeln : [this.ganz]; }

  // After mr_zeichnen: the changed rectangles onto the canvases they meet.
  zeigen(n) {
    for (const l of this.sichtbar()) l.zeigen(n);
  }

  einpassen() {
    const { kompakt, k } = anordnung();
    const fenster = document.getElementById("fenster"), bedienung = document.getElementById("bedienung");
    const einzeln = document.getElementById("einzeln");
    document.body.classList.toggle("kompakt", kompakt);
    document.body.classList.toggle("seitlich", kompakt && innerWidth > innerHeight && innerWidth >= SEITLICH_MIN);
    if (kompakt) {
      fenster.style.width = fenster.style.height = "";
      bedienung.style.transform = "";
      einzeln.hidden = false;
      // A time | spectrum pair per row where both get PLOT_MIN pixels.
      const breite = einzeln.clientWidth;
      einzeln.classList.toggle("paare", breite >= 2 * PLOT_MIN + 4);
    } else {
      fenster.style.width = `${FENSTER_B * k}px`;
      fenster.style.height = `${FENSTER_H * k}px`;
      bedienung.style.transform = k < 1 ? `scale(${k})` : "";
      this.ganz.canvas.style.width = `${BREITE * k}px`;
      this.ganz.canvas.style.height = `${HOEHE * k}px`;
      einzeln.hidden = true;
    }
    if (kompakt !== this.kompakt) {
      this.kompakt = kompakt;
      for (const l of kompakt ? [this.ganz] : this.einzeln) l.beenden();
      for (const l of this.sichtbar()) l.beobachten();
    }
  }
}

// A caption wider than its designed rectangle is narrowed to fit, as the
// desktop narrows the scalable face.
export function beschriftungen_einpassen() {
  for (const l of document.querySelectorAll(".beschriftung[style*='width']")) {
    l.style.transform = "";
    const breite = parseFloat(l.style.width);
    const probe = document.createElement("span");
    probe.style.cssText = "position:absolute;visibility:hidden;white-space:pre;font:inherit";
    probe.textContent = l.textContent.replace(/ +$/, "");
    l.appendChild(probe);
    const natuerlich = probe.getBoundingClientRect().width / (l.getBoundingClientRect().width / l.offsetWidth || 1);
    probe.remove();
    if (natuerlich > breite) l.style.transform = `scaleX(${Math.max(0.5, breite / natuerlich)})`;
  }
}
