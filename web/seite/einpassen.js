// The window's layout in the browser: scaled down as a whole in a smaller
// viewport, its captions narrowed where the face is wider than designed.

export const FENSTER_B = 1016, FENSTER_H = 706;  // the window's client area

export function fenster_einpassen() {
  const fenster = document.getElementById("fenster");
  const k = Math.min(1, window.innerWidth / FENSTER_B, window.innerHeight / FENSTER_H);
  fenster.style.transform = k < 1 ? `scale(${k})` : "";
  fenster.style.marginBottom = k < 1 ? `${-(1 - k) * FENSTER_H}px` : "";
  fenster.style.marginRight = k < 1 ? `${-(1 - k) * FENSTER_B}px` : "";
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
