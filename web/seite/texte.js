// The page's texts from the core's catalogue: index.html holds the structure
// only, and every caption, tooltip, accessible name and page text is filled
// here at start.
//   data-text="seite.titel"       the element's text (data-wert fills "%1")
//   data-html="seite.…"           its markup
//   data-title, data-aria-label   those attributes
// The controls' texts come from the control table (mr_bedienelemente), each
// row's page texts on the element of its name.

// UTF-8 text into the module's buffer; returns the pointer to pass on.
export function puffer_mit(M, text) {
  const b = new TextEncoder().encode(text);
  const p = M._mr_puffer(b.length);  // HEAPU8 only after it: memory may grow
  M.HEAPU8.set(b, p);
  return p;
}

// A text of the catalogue by its name ("seite.titel", "meldungen.…"), "%1"
// filled with wert.
export function text(M, name, wert) {
  const t = M.UTF8ToString(M._mustrolan_text(puffer_mit(M, name)));
  return wert === undefined ? t : t.replace("%1", wert);
}

function seitentexte_fuellen(M) {
  for (const el of document.querySelectorAll("[data-text]")) el.textContent = text(M, el.dataset.text, el.dataset.wert);
  for (const el of document.querySelectorAll("[data-html]")) el.innerHTML = text(M, el.dataset.html);
  for (const el of document.querySelectorAll("[data-title]")) el.title = text(M, el.dataset.title);
  for (const el of document.querySelectorAll("[data-aria-label]"))
    el.setAttribute("aria-label", text(M, el.dataset.ariaLabel));
}

// The element of a row: a choice is the label around its radio button.
function element_von(z) {
  if (z.art === "auswahl") return document.querySelector(`input[name="${z.in}"][value="${z.wert}"]`)?.closest("label");
  return document.getElementById(z.name);
}

// A caption, a tooltip as title, a name as aria-label, legend or the list's
// label; the list's entries as its options (value: the entry's index); a
// scroll bar's range from its setting's positions.
function bedienelemente_beschriften(M) {
  const tabelle = JSON.parse(M.UTF8ToString(M._mr_bedienelemente()));
  for (const z of tabelle.bedienelemente) {
    const el = element_von(z);
    if (!el) continue;
    if (z.beschriftung !== null) (z.art === "auswahl" ? el.querySelector("span") : el).textContent = z.beschriftung;
    if (z.kurzinfo !== null) el.title = z.kurzinfo;
    if (z.sprechname !== null) {
      if (z.art === "gruppe") el.querySelector("legend").textContent = z.sprechname;
      else if (z.art === "liste") document.querySelector(`label[for="${z.name}"]`).textContent = z.sprechname;
      else el.setAttribute("aria-label", z.sprechname);
    }
    if (z.eintraege) el.replaceChildren(...z.eintraege.map((t, i) => new Option(t, String(i))));
    if (z.art === "rollbalken") {
      const e = tabelle.einstellungen.find((e) => e.name === z.einstellung);
      el.dataset.min = e.erste;
      el.dataset.max = e.erste + e.werte.length - 1;
    }
  }
}

export function texte_fuellen(M) {
  seitentexte_fuellen(M);
  bedienelemente_beschriften(M);
}
