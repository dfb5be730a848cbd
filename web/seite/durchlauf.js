// The sweep for the lecture, as the desktop runs it (its rules in the core,
// signal/durchlauf.h): f ein or f sperr steps up to its end, down to its
// start and up again, each step the scroll bar's own (as a click on its
// arrow), at one of the core's paces. Started and stopped by the bar's
// buttons and the page's keys (the key table's page column); while it runs
// any other key or click stops it and goes no further. A screen reader hears
// the core's notices only: one at the start, one per change of pace, one at
// the stop (display/durchlaufansage), nothing for the steps between.
const $ = (id) => document.getElementById(id);
const REGLER = { fein: 0, fsperr: 1 };

// The timer, replaceable by a test that drives the steps itself.
export const uhr = {
  starten: (schritt, ms) => setInterval(schritt, ms),
  halten: (id) => clearInterval(id),
};

// A key of the page's column ("D", "-", "+") as the browser reports it:
// the character, any case, without Ctrl, Alt or Meta.
export function taste_passt(folge, ev) {
  return !ev.ctrlKey && !ev.altKey && !ev.metaKey && ev.key.length === 1 &&
         ev.key.toUpperCase() === folge.toUpperCase();
}

// Where typing is text: the page's keys leave it alone there.
export function in_textfeld(el) {
  if (!el) return false;
  if (el.isContentEditable || el.tagName === "TEXTAREA" || el.tagName === "SELECT") return true;
  return el.tagName === "INPUT" && !["radio", "checkbox", "button", "submit", "reset", "range"].includes(el.type);
}

export class Durchlauf {
  constructor(s) {
    this.s = s;
    const M = s.M;
    const t = JSON.parse(M.UTF8ToString(M._mr_durchlauf_takte()));
    this.takte = t.takte;
    this.takt = t.start;
    this.regler = null;  // "fein" or "fsperr" while it runs
    this.richtung = 1;
    this.id = undefined;
    this.tasten = JSON.parse(M.UTF8ToString(M._mr_seitentasten()));
    this.schlucken = null;  // what the stopping press still sends: "taste" key or "zeiger"
  }
  laeuft() { return this.regler !== null; }
  balken(regler) { return regler === "fein" ? this.s.fein : this.s.fsperr; }
  ansagen(t) {
    clearTimeout(this.s.ansage_uhr);
    $("ansage").textContent = t;
  }
  knoepfe_zeigen() {
    $("B_durchlauf_fein").setAttribute("aria-pressed", String(this.regler === "fein"));
    $("B_durchlauf_fsperr").setAttribute("aria-pressed", String(this.regler === "fsperr"));
  }
  starten(regler) {
    if (this.laeuft()) this.anhalten();
    const M = this.s.M, b = this.balken(regler);
    this.regler = regler;
    this.s.ansage_halten = true;
    this.richtung = M._mr_durchlauf_startrichtung(b.wert, b.max);
    this.id = uhr.starten(() => this.schritt(), this.takte[this.takt]);
    this.knoepfe_zeigen();
    this.ansagen(M.UTF8ToString(M._mr_durchlauf_ansage_start(REGLER[regler], this.takt)));
  }
  anhalten() {
    if (!this.laeuft()) return;
    uhr.halten(this.id);
    const regler = this.regler;
    this.regler = null;
    this.s.ansage_halten = false;
    this.knoepfe_zeigen();
    const M = this.s.M;
    this.ansagen(M.UTF8ToString(M._mr_durchlauf_ansage_stopp(REGLER[regler])));
  }
  umschalten(regler) {
    if (this.laeuft()) this.anhalten();
    else this.starten(regler);
  }
  // One step as the timer makes it; turns round at either end.
  schritt() {
    if (!this.laeuft()) return;
    const b = this.balken(this.regler);
    this.richtung = this.s.M._mr_durchlauf_richtung(b.wert, b.min, b.max, this.richtung);
    b.schritt(this.richtung);
  }
  // One pace slower (-1) or faster (+1), up to the slowest or fastest.
  tempo(um) {
    this.takt = Math.max(0, Math.min(this.takte.length - 1, this.takt + um));
    if (this.laeuft()) {
      uhr.halten(this.id);
      this.id = uhr.starten(() => this.schritt(), this.takte[this.takt]);
    }
    this.ansagen(this.s.M.UTF8ToString(this.s.M._mr_durchlauf_ansage_tempo(this.takt)));
  }
  befehl_von(ev) {
    for (const [befehl, folgen] of Object.entries(this.tasten))
      if (folgen.some((f) => taste_passt(f, ev))) return befehl;
    return null;
  }
  // Keys: in the capture phase, ahead of every other handler.
  taste(ev) {
    if (ev.repeat && this.schlucken === ev.key) {
      ev.preventDefault();
      ev.stopImmediatePropagation();
      return;
    }
    const befehl = this.befehl_von(ev);
    const frei = !in_textfeld(document.activeElement) && !document.querySelector("dialog[open]");
    if (frei && (befehl === "langsamer" || befehl === "schneller")) {
      ev.preventDefault();
      this.tempo(befehl === "langsamer" ? -1 : 1);
      return;
    }
    if (this.laeuft()) {
      if (["Shift", "Control", "Alt", "AltGraph", "Meta", "CapsLock", "NumLock"].includes(ev.key)) return;
      ev.preventDefault();
      ev.stopImmediatePropagation();
      this.schlucken = ev.key;
      this.anhalten();
      return;
    }
    this.schlucken = null;
    if (frei && (befehl === "durchlauf_fein" || befehl === "durchlauf_fsperr")) {
      ev.preventDefault();
      this.starten(befehl === "durchlauf_fein" ? "fein" : "fsperr");
    }
  }
  verbinden() {
    document.addEventListener("keydown", (ev) => this.taste(ev), true);
    document.addEventListener("keyup", (ev) => {
      if (this.schlucken === ev.key) {
        this.schlucken = null;
        ev.preventDefault();
        ev.stopImmediatePropagation();
      }
    }, true);
    // A press anywhere stops it; the press, its release and its click go no further.
    // The pace's buttons leave it running.
    document.addEventListener("pointerdown", (ev) => {
      if (!this.laeuft() || ev.target.closest?.("#B_langsamer, #B_schneller")) return;
      ev.preventDefault();
      ev.stopImmediatePropagation();
      this.anhalten();
      const schlucken = (e) => { e.preventDefault(); e.stopImmediatePropagation(); };
      window.addEventListener("click", schlucken, { capture: true, once: true });
      window.addEventListener("pointerup", () => setTimeout(() => window.removeEventListener("click", schlucken, true)),
                              { capture: true, once: true });
    }, true);
    $("B_durchlauf_fein").addEventListener("click", () => this.umschalten("fein"));
    $("B_durchlauf_fsperr").addEventListener("click", () => this.umschalten("fsperr"));
    $("B_langsamer").addEventListener("click", () => this.tempo(-1));
    $("B_schneller").addEventListener("click", () => this.tempo(1));
    this.knoepfe_zeigen();
  }
}
