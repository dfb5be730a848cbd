// Readouts of the plots: under the mouse as it moves; on a tap, the element
// nearest the finger within NAHE CSS pixels (the core's mr_ablesung_nahe).
// A tap elsewhere, scrolling or a change of layout closes it; it stands
// beside the point, inside the window, and never stays over the controls.
export const NAHE = 10;  // CSS pixels around a tap

export function ablesung_verbinden(M, leinwaende) {
  const ablesung = document.getElementById("ablesung"), fenster = document.getElementById("fenster");
  const schliessen = () => { ablesung.hidden = true; };
  // The designed point under (x, y) of the client area on one of the canvases,
  // and how many designed pixels one CSS pixel is there.
  const stelle = (ev) => {
    for (const l of leinwaende.sichtbar()) {
      const r = l.canvas.getBoundingClientRect();
      if (ev.clientX < r.left || ev.clientX >= r.right || ev.clientY < r.top || ev.clientY >= r.bottom) continue;
      return {
        x: l.gebiet[0] + Math.floor(((ev.clientX - r.left) / r.width) * l.breite),
        y: l.gebiet[1] + Math.floor(((ev.clientY - r.top) / r.height) * l.hoehe),
        massstab: l.breite / r.width,
        rahmen: r,
      };
    }
    return null;
  };
  const zeigen = (ev, text, rahmen) => {
    if (!text) return schliessen();
    ablesung.textContent = text;
    ablesung.hidden = false;
    const f = fenster.getBoundingClientRect();
    const b = ablesung.offsetWidth, h = ablesung.offsetHeight;
    // Right of and below the point, else left of or above it; within the plot
    // across, within the window and the viewport down.
    const rechts = Math.min(rahmen.right, innerWidth);
    let unten = Math.min(f.bottom, innerHeight);
    if (document.body.classList.contains("kompakt"))  // above the controls' panel where it lies below
      unten = Math.min(unten, Math.max(rahmen.bottom, document.getElementById("bedienung").getBoundingClientRect().top));
    let x = ev.clientX + 14 + b > rechts ? ev.clientX - 6 - b : ev.clientX + 14;
    let y = ev.clientY + 20 + h > unten ? ev.clientY - 6 - h : ev.clientY + 20;
    x = Math.max(Math.max(0, rahmen.left), x);
    y = Math.max(0, y);
    ablesung.style.left = `${x - f.left}px`;
    ablesung.style.top = `${y - f.top}px`;
  };
  const maus = (ev) => {
    if (ev.pointerType !== "mouse") return;
    const s = stelle(ev);
    if (!s) return schliessen();
    zeigen(ev, M.UTF8ToString(M._mr_ablesung(s.x, s.y)), s.rahmen);
  };
  const tippen = (ev) => {
    if (ev.pointerType === "mouse") return;
    const s = stelle(ev);
    if (!s) return schliessen();
    zeigen(ev, M.UTF8ToString(M._mr_ablesung_nahe(s.x, s.y, Math.round(NAHE * s.massstab))), s.rahmen);
  };
  for (const l of [leinwaende.ganz, ...leinwaende.einzeln]) {
    l.canvas.addEventListener("pointermove", maus);
    l.canvas.addEventListener("pointerdown", (ev) => (ev.pointerType === "mouse" ? maus(ev) : tippen(ev)));
    l.canvas.addEventListener("pointerleave", (ev) => { if (ev.pointerType === "mouse") schliessen(); });
  }
  // A tap or click off the plots closes it.
  document.addEventListener("pointerdown", (ev) => { if (!ev.target.closest?.("canvas")) schliessen(); }, true);
  addEventListener("scroll", schliessen, { passive: true });
  document.getElementById("bedienung").addEventListener("scroll", schliessen, { passive: true });
  addEventListener("resize", schliessen);
  return schliessen;
}
