// The scroll bar as the desktop's: arrows and arrow keys one step, a click in
// the track one page (here one step, as on the desktop) and again while held,
// dragging the thumb, Home and End. Its own element (role "slider"), as an
// <input type="range"> jumps to the point clicked in its track.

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
    this.zeigen();
  }
  setzen(w) {
    w = Math.max(this.min, Math.min(this.max, w));
    if (w === this.wert) return;
    this.wert = w;
    this.zeigen();
    this.geaendert(w);
  }
  // Without telling the handler: the setting came from elsewhere.
  stellen(w) {
    this.wert = w;
    this.zeigen();
  }
  spurbreite() { return this.spur.clientWidth; }
  daumenbreite() { return Math.max(8, Math.round(this.spurbreite() / (this.max - this.min + 1))); }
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
    const ziel = ev.target;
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
    if (ziel.classList.contains("links")) halten(() => this.setzen(this.wert - 1));
    else if (ziel.classList.contains("rechts")) halten(() => this.setzen(this.wert + 1));
    else if (ziel === this.daumen) {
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
