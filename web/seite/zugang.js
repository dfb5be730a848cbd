// The plots for a screen reader and the keyboard, and the high-contrast
// scheme. All rules are the core's (zugang_seite.cpp): the plots' names and
// descriptions, their elements with the desktop's spoken readouts, how a key
// moves the selection, the notice after each action, the page's colours in
// high contrast.
//
// #diagrammzugang (role "grid", so that a screen reader switches to focus
// mode and hands the arrow keys to the page) holds the six plots as rows,
// each plot a cell named and described; aria-activedescendant names the
// selected plot or, beside it in its row, the node that stands for the
// selected element, named with its readout. The cursor is a frame over the canvas, never drawn into it.
const $ = (id) => document.getElementById(id);

// The keys of the plots, as Diagrammtaste numbers them.
const TASTEN = { ArrowUp: 0, ArrowDown: 1, ArrowLeft: 2, ArrowRight: 3, PageUp: 4, PageDown: 5, Home: 6, End: 7 };

// What an action was, for its notice (mr_meldung_nach).
export const MELDUNG = { spektrum: 0, zeitbereich: 1, phasen: 2, farbschema: 3, kontrast: 4, fein: 5, fsperr: 6 };

// How many designed pixels the cursor's frame is wide, as the desktop's.
const RAHMEN = 3;

export class Zugang {
  constructor(s) {
    this.s = s;
    this.M = s.M;
    this.wahl = { d: 0, i: -1 };
    this.elemente = [];
    this.feld = $("diagrammzugang");
    this.zeiger = $("zugang_zeiger");
    // Two nodes take turns standing for the selected element: a screen
    // reader reads a new active node, but not always a renamed one.
    this.knoten = [0, 1].map((k) => {
      const e = document.createElement("div");
      e.id = `zugang_element${k}`;
      e.setAttribute("role", "gridcell");
      return e;
    });
    this.element = this.knoten[0];
    this.plots = [0, 1, 2, 3, 4, 5].map((d) => {
      const zeile = document.createElement("div");
      zeile.setAttribute("role", "row");
      const p = document.createElement("div");
      p.id = `zugang_plot${d}`;
      p.setAttribute("role", "gridcell");
      p.setAttribute("aria-label", this.M.UTF8ToString(this.M._mr_diagrammname(d)));
      const b = document.createElement("div");
      b.id = `zugang_text${d}`;
      b.hidden = true;
      p.setAttribute("aria-describedby", b.id);
      zeile.append(p);
      this.feld.append(zeile, b);
      return p;
    });
    // The compact layout's canvases, one per plot, by its name.
    s.leinwaende.einzeln.forEach((l, d) => {
      l.canvas.setAttribute("role", "img");
      l.canvas.setAttribute("aria-label", this.plots[d].getAttribute("aria-label"));
    });
    // Focus lands on the application itself, without an active node, so
    // that a screen reader sees an application and hands it the arrow keys
    // (Orca stays in browse mode when focus lands on a plain group inside
    // it); a moment later the selected plot becomes the active node and is
    // read.
    this.feld.addEventListener("keydown", (ev) => this.taste(ev));
    this.feld.addEventListener("focus", () => {
      this.feld.removeAttribute("aria-activedescendant");
      clearTimeout(this.betreten);
      this.betreten = setTimeout(() => this.waehlen(-1), 100);
    });
    this.feld.addEventListener("blur", () => {
      clearTimeout(this.betreten);
      this.feld.removeAttribute("aria-activedescendant");
      this.zeiger.hidden = true;
    });
    window.addEventListener("resize", () => this.zeigen());
  }

  // After every redraw: the descriptions anew, the elements anew when next
  // asked for, the selection kept within them (worked out once the plots
  // have the focus: a drag of a scroll bar reads no elements).
  neu_gezeichnet() {
    const M = this.M;
    this.plots.forEach((p, d) => { $(`zugang_text${d}`).textContent = M.UTF8ToString(M._mr_diagrammbeschreibung(d)); });
    this.elemente = [];
    this.veraltet = true;
    if (document.activeElement === this.feld) this.waehlen(-1);
  }

  elemente_von(d) {
    if (!this.elemente[d]) this.elemente[d] = JSON.parse(this.M.UTF8ToString(this.M._mr_diagrammelemente(d)));
    return this.elemente[d];
  }

  // The selection after the key (−1: kept as it is, within the plots).
  waehlen(taste) {
    const w = this.M._mr_diagrammwahl(this.wahl.d, this.wahl.i, taste);
    this.veraltet = false;
    this.wahl = { d: Math.floor(w / 1000000), i: (w % 1000000) - 1 };
    const plot = this.plots[this.wahl.d];
    if (this.wahl.i < 0) {
      this.feld.setAttribute("aria-activedescendant", plot.id);
      // Removed once the plot is the active node: a screen reader that
      // saw its focus vanish would start reading the table from the top.
      setTimeout(() => { if (this.wahl.i < 0) this.knoten.forEach((e) => e.remove()); }, 100);
    } else {
      const name = this.elemente_von(this.wahl.d)[this.wahl.i].name;
      const aktiv = this.feld.getAttribute("aria-activedescendant") === this.element.id;
      if (!aktiv || this.element.previousSibling !== plot || this.element.getAttribute("aria-label") !== name) {
        this.element.remove();
        this.element = this.knoten[this.element === this.knoten[0] ? 1 : 0];
        this.element.setAttribute("aria-label", name);
        plot.after(this.element);
        this.feld.setAttribute("aria-activedescendant", this.element.id);
      }
    }
    this.zeigen();
  }

  taste(ev) {
    if (ev.ctrlKey || ev.altKey || ev.metaKey || ev.shiftKey) return;
    if (ev.key === "Escape") {
      ev.preventDefault();
      $("Bende").focus();
    } else if (ev.key in TASTEN) {
      ev.preventDefault();
      this.waehlen(TASTEN[ev.key]);
    }
  }

  // The designed rectangle of the selection, its frame included.
  rahmen() {
    const { d, i } = this.wahl;
    if (i < 0) {
      const p = this.M._mr_diagrammgebiete() >> 2;
      const g = Array.from(this.M.HEAP32.subarray(p + 4 * d, p + 4 * d + 4));
      return g;
    }
    const r = this.elemente_von(d)[i].rahmen;
    return [r[0] - 1, r[1] - 1, r[2] + 1, r[3] + 1];
  }

  // The cursor over the canvas that shows the selection, while the plots
  // have the focus: a frame in the scheme's foreground colour.
  zeigen() {
    if (document.activeElement !== this.feld) {
      this.zeiger.hidden = true;
      return;
    }
    const [l, o, r, u] = this.rahmen();
    const fenster = $("fenster").getBoundingClientRect();
    for (const lw of this.s.leinwaende.sichtbar()) {
      const g = lw.gebiet;
      if (l + 1 < g[0] || r - 1 > g[2] || o + 1 < g[1] || u - 1 > g[3]) continue;
      const c = lw.canvas.getBoundingClientRect();
      const k = c.width / lw.breite;
      const b = Math.max(RAHMEN, Math.round(RAHMEN * k));
      Object.assign(this.zeiger.style, {
        left: `${c.left - fenster.left + (l - g[0]) * k - b}px`,
        top: `${c.top - fenster.top + (o - g[1]) * k - b}px`,
        width: `${(r - l) * k + 2 * b}px`,
        height: `${(u - o) * k + 2 * b}px`,
        borderWidth: `${b}px`,
      });
      this.zeiger.hidden = false;
      return;
    }
    this.zeiger.hidden = true;
  }
}

// The notice after an action of the kind art (MELDUNG), as the desktop speaks it.
export function meldung_nach(M, art) {
  return M.UTF8ToString(M._mr_meldung_nach(art, M._mr_kontrast_an()));
}

// The high-contrast scheme on or off for the plots (the module) and the
// page's own colours (CSS custom properties from the core's table).
let gesetzt = "";
export function kontrast_setzen(M, an, weiss) {
  M._mr_kontrast(an ? 1 : 0);
  if (gesetzt === `${an} ${weiss}`) return;
  gesetzt = `${an} ${weiss}`;
  document.body.classList.toggle("kontrast", an);
  const farben = JSON.parse(M.UTF8ToString(M._mr_seitenfarben(weiss ? 1 : 0)));
  for (const [name, farbe] of Object.entries(farben))
    document.body.style.setProperty(`--kontrast-${name}`, farbe);
  const knopf = $("B_kontrast");
  if (knopf) knopf.setAttribute("aria-pressed", an ? "true" : "false");
}

// Where the browser asks for more contrast, the page starts with it.
export function kontrast_bevorzugt() {
  return matchMedia("(prefers-contrast: more)").matches;
}

// The bar's switch: geaendert(art) redraws after the setting changed.
export function kontrast_verbinden(s, geaendert) {
  $("B_kontrast").addEventListener("click", () => {
    s.e.kontrast = !s.e.kontrast;
    geaendert(MELDUNG.kontrast);
  });
}
