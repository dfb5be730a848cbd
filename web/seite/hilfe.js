// The help as a section below the window and the bar (#hilfe): the core's
// help for the page (mr_hilfe), with the colour legend of the scheme in
// force. It stays open while the plots are used: F1 and the bar's button
// open and close it, Escape closes it while the focus is inside.
const $ = (id) => document.getElementById(id);

// The scheme the section's text was written for ("" while it has none).
let geschrieben = "";

// The help's text for the module's scheme now; anew only where the scheme
// changed, so a reader keeps their place.
export function hilfe_auffrischen(M, weiss, kontrast = false) {
  if ($("hilfe").hidden) return;
  const schema = `${weiss ? "weiss" : "schwarz"}${kontrast ? "-kontrast" : ""}`;
  if (schema === geschrieben) return;
  geschrieben = schema;
  $("hilfe_inhalt").innerHTML = M.UTF8ToString(M._mr_hilfe(kontrast ? 1 : 0));
  $("hilfe_inhalt").querySelector("h2")?.setAttribute("id", "hilfe_titel");
}

function zeigen(s, offen) {
  const hilfe = $("hilfe");
  hilfe.hidden = !offen;
  $("B_hilfe").setAttribute("aria-expanded", String(offen));
  if (offen) {
    geschrieben = "";
    hilfe_auffrischen(s.M, s.e.weiss, !!s.e.kontrast);
    hilfe.focus();
  }
}

export function hilfe_umschalten(s) {
  const offen = $("hilfe").hidden;
  if (!offen && $("hilfe").contains(document.activeElement)) $("B_hilfe").focus();
  zeigen(s, offen);
}

export function hilfe_verbinden(s) {
  $("B_hilfe").addEventListener("click", () => hilfe_umschalten(s));
  $("hilfe_schliessen").addEventListener("click", () => {
    zeigen(s, false);
    $("B_hilfe").focus();
  });
  $("hilfe").addEventListener("keydown", (ev) => {
    if (ev.key !== "Escape") return;
    ev.preventDefault();
    zeigen(s, false);
    $("B_hilfe").focus();
  });
}
