// The lecture's scenarios in the bar (#szenario_wahl): choosing one sets it
// over the setting, as the window's menu does (mr_szenario_waehlen); its
// title and sentence stand in a note below the bar (#szenario_notiz) until
// the next change or Escape, and the polite live region says them. An address
// with szenario=NAME gives the same note.
const $ = (id) => document.getElementById(id);

let liste = [];

export function szenario_notiz_weg() {
  $("szenario_notiz").hidden = true;
  $("szenario_wahl").value = "";
}

// The note and the notice for the scenario of that name.
export function szenario_nennen(s, name) {
  const sz = liste.find((x) => x.name === name);
  if (!sz) return;
  const notiz = $("szenario_notiz");
  const titel = document.createElement("b");
  titel.textContent = sz.titel;
  notiz.replaceChildren(titel, document.createElement("br"), sz.satz);
  notiz.hidden = false;
  $("szenario_wahl").value = String(liste.indexOf(sz));
  // After the redraw's own notice, which it replaces.
  clearTimeout(s.ansage_uhr);
  $("ansage").textContent = `${sz.titel}\n${sz.satz}`;
}

// anwenden(e, name): the setting read from the address the module gives.
export function szenarien_verbinden(s, anwenden) {
  const M = s.M, wahl = $("szenario_wahl");
  liste = JSON.parse(M.UTF8ToString(M._mr_szenarien()));
  liste.forEach((sz, i) => wahl.add(new Option(sz.titel, String(i))));
  wahl.addEventListener("change", () => {
    if (wahl.value === "") return;
    const i = +wahl.value;
    anwenden(M.UTF8ToString(M._mr_szenario_waehlen(i)), liste[i].name);
  });
  document.addEventListener("keydown", (ev) => {
    if (ev.key === "Escape" && !$("szenario_notiz").hidden) szenario_notiz_weg();
  });
}
