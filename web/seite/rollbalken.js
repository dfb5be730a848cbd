// The scroll bar as the desktop's: arrows and arrow keys one step, a click in
// the track one page (here one step, as on the desktop) and again while held,
// dragging the thumb, Home and End, the mouse wheel. Its own element (role
// "slider"), as an <input type="range"> jumps to the point clicked in its
// track. Mouse, pen and finger alike (pointer events); each part's hit area
// is at least TREFFER CSS pixels wide, wider than it is drawn where need be.

export const TREFFER = 24;  // CSS pixels, at the least

// The wheel as the desktop's scroll bar takes it (Qt's QAbstractSlider): a
// notch of the wheel is 120 eighths of a degree; it asks for
// wheelScrollLines (3) × notches × singleStep (1) steps, summed with what
// the last events left over (dropped when the wheel turns the other way),
// and moves the whole part of that sum, at most one pageStep (here 1) either
// way; the fraction stays for the next event, and nothing stays when the
// value could not move. Up (away from the user) and right raise the value.
// With Shift or Ctrl: one page per event whatever the notches' fraction
// (bounded by the page, a fraction of a notch moves nothing).
// The browser's deltas: 100 pixels, 3 lines or one page per notch.
export const RADZEILEN = 3, EINZELSCHRITT = 1, SEITENSCHRITT = 1;
export function rad_raster(ev) {
  const je = ev.deltaMode === 1 ? 3 : ev.deltaMode === 2 ? 1 : 100;
  // Qt: up gives a positive delta; a horizontal turn is negated, so right raises too.
  const d = Math.abs(ev.deltaY) >= Math.abs(ev.deltaX) ? -ev.deltaY : ev.deltaX;
  return d / je;
}

export class Rollbalken {
  constructor(element, wert, geaendert) {
    this.el = element;
    this.min = +element.dataset.min;
    this.max = +element.dataset.max;
    this.wert = wert;
    this.geaendert = geaendert;
    element.setAttribute("role", "slider");
    element.setAttribute("tabindex", "0");
    element.setAttribute("aria-orientation", "horizontal");
    element.setAttribute("aria-valuemin", this.min);
    element.setAttribute("aria-valuemax", this.max);
    element.innerHTML = '<div class="pfeil links"></div><div class="spur"><div class="daumen"></div></div>' +
                        '<div class="pfeil rechts"></div>';
    this.spur = element.querySelector(".spur");
    this.daumen = element.querySelector(".daumen");
    element.addEventListener("keydown", (ev) => this.taste(ev));
    element.addEventListener("pointerdown", (ev) => this.druecken(ev));
    this.rest = 0;  // the wheel's fraction of a step left over
    element.addEventListener("wheel", (ev) => this.rad(ev), { passive: false });
    new ResizeObserver(() => this.zeigen()).observe(this.spur);  // the track's width follows the layout
    this.zeigen();
  }
  rad(ev) {
    const raster = rad_raster(ev);
    if (raster === 0) return;
    ev.preventDefault();
    let schritte;
    if (ev.shiftKey || ev.ctrlKey) {
      schritte = Math.max(-SEITENSCHRITT, Math.min(SEITENSCHRITT, Math.trunc(raster * SEITENSCHRITT)));
      this.rest = 0;
    } else {
      if (this.rest !== 0 && raster / this.rest < 0) this.rest = 0;
      this.rest += RADZEILEN * raster * EINZELSCHRITT;
      schritte = Math.max(-SEITENSCHRITT, Math.min(SEITENSCHRITT, Math.trunc(this.rest)));
      this.rest -= Math.trunc(this.rest);
      if (schritte === 0) return;
    }
    const vorher = this.wert;
    this.setzen(this.wert + schritte);
    if (this.wert === vorher) this.rest = 0;
  }
  setzen(w) {
    w = Math.max(this.min, Math.min(this.max, w));
    if (w === this.wert) return;
    this.wert = w;
    this.zeigen();
    this.geaendert(w);
  }
  // One step up (+1) or down (-1), as a click on an arrow makes it.
  schritt(richtung) { this.setzen(this.wert + richtung * EINZELSCHRITT); }
  // Without telling the handler: the setting came from elsewhere.
  stellen(w) {
    this.wert = w;
    this.zeigen();
  }
  spurbreite() { return this.spur.clientWidth; }
  daumenbreite() {
    const mindest = parseFloat(getComputedStyle(this.daumen).minWidth) || 8;
    return Math.min(this.spurbreite(), Math.max(mindest, Math.round(this.spurbreite() / (this.max - this.min + 1))));
  }
  // The part a press at clientX meets: a part under the pointer, else the
  // thumb or an arrow whose hit area (TREFFER wide at least) holds it, else
  // the track.
  teil(ev) {
    const ziel = ev.target;
    if (ziel === this.daumen) return "daumen";
    if (ziel.classList.contains("links")) return "links";
    if (ziel.classList.contains("rechts")) return "rechts";
    const m = this.massstab(), x = ev.clientX;
    const rand = (r) => Math.max(0, (TREFFER * m - r.width) / 2);
    const d = this.daumen.getBoundingClientRect();
    if (x >= d.left - rand(d) && x <= d.right + rand(d)) return "daumen";
    const l = this.el.querySelector(".links").getBoundingClientRect();
    if (x < l.right + rand(l)) return "links";
    const r = this.el.querySelector(".rechts").getBoundingClientRect();
    if (x > r.left - rand(r)) return "rechts";
    return "spur";
  }
  zeigen() {
    const frei = this.spurbreite() - this.daumenbreite();
    const links = this.max === this.min ? 0 : Math.round(((this.wert - this.min) / (this.max - this.min)) * frei);
    this.daumen.style.width = this.daumenbreite() + "px";
    this.daumen.style.left = links + "px";
    this.el.setAttribute("aria-valuenow", this.wert);
    if (this.text) this.el.setAttribute("aria-valuetext", this.text(this.wert));
  }
  taste(ev) {
    const schritte = { ArrowLeft: -1, ArrowDown: -1, PageUp: -1, ArrowRight: 1, ArrowUp: 1, PageDown: 1 };
    if (ev.key in schritte) this.setzen(this.wert + schritte[ev.key]);
    else if (ev.key === "Home") this.setzen(this.min);
    else if (ev.key === "End") this.setzen(this.max);
    else return;
    ev.preventDefault();
  }
  druecken(ev) {
    if (ev.button !== 0) return;
    ev.preventDefault();
    this.el.focus();
    const teil = this.teil(ev);
    let wiederholen = null;
    const halten = (schritt) => {
      schritt();
      let erstes = true;
      const weiter = () => {
        wiederholen = setTimeout(() => { schritt(); weiter(); }, erstes ? 400 : 60);
        erstes = false;
      };
      weiter();
    };
    const loslassen = () => {
      clearTimeout(wiederholen);
      window.removeEventListener("pointerup", loslassen);
      window.removeEventListener("pointercancel", loslassen);
      window.removeEventListener("pointermove", ziehen);
    };
    let ziehen = () => {};
    if (teil === "links") halten(() => this.schritt(-1));
    else if (teil === "rechts") halten(() => this.schritt(1));
    else if (teil === "daumen") {
      const start_x = ev.clientX, start_wert = this.wert, massstab = this.massstab();
      const frei = this.spurbreite() - this.daumenbreite();
      ziehen = (e) => {
        const weg = (e.clientX - start_x) / massstab;
        this.setzen(start_wert + Math.round((weg / Math.max(frei, 1)) * (this.max - this.min)));
      };
      window.addEventListener("pointermove", ziehen);
    } else {
      // Toward the click, a page at a time, until the thumb reaches it.
      const rechts_vom_daumen = ev.clientX > this.daumen.getBoundingClientRect().right;
      const richtung = rechts_vom_daumen ? 1 : -1;
      const x = ev.clientX;
      halten(() => {
        const d = this.daumen.getBoundingClientRect();
        if ((richtung > 0 && x > d.right) || (richtung < 0 && x < d.left)) this.setzen(this.wert + richtung);
      });
    }
    window.addEventListener("pointerup", loslassen);
    window.addEventListener("pointercancel", loslassen);
  }
  massstab() { return this.el.getBoundingClientRect().width / this.el.offsetWidth || 1; }
}
