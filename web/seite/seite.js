// The page: the desktop window's controls wired to the core compiled to
// WebAssembly (mustrolan.js), the plots on a canvas, the setting in the address.
"use strict";

const BREITE = 780, HOEHE = 706;                 // the plots
const FENSTER_B = 1016, FENSTER_H = 706;         // the window's client area
const TMAX_FAKTOREN = [5, 10, 20, 40, 60, 80, 100, 120];
const SIGNALE = ["eine", "rechteck", "dreieck"];
const START = { art: 0, fein: 1, fsperr: 50, tmax: 3, weiss: true, phasen: [0, 0, 0, 0, 0, 0, 0, 0, 0, 0] };

const $ = (id) => document.getElementById(id);

// ---------------------------------------------------------------------------
// The setting and the address.

// "rechteck", 80, 50.5 … → control positions; throws a German message on a wrong value.
function adresse_lesen(hash) {
  const e = structuredClone(START);
  const text = hash.replace(/^#/, "");
  if (!text) return e;
  for (const teil of text.split("&")) {
    if (!teil) continue;
    const gleich = teil.indexOf("=");
    const name = decodeURIComponent(gleich < 0 ? teil : teil.slice(0, gleich));
    const wert = gleich < 0 ? null : decodeURIComponent(teil.slice(gleich + 1)).trim();
    const falsch = (was) => { throw new Error(`Die Adresse enthält ${was}; es gilt die Starteinstellung.`); };
    const zahl = (w) => (/^[0-9]+([.,][0-9]+)?$/.test(w) ? Number(w.replace(",", ".")) : NaN);
    switch (name) {
      case "signal": {
        const i = SIGNALE.indexOf(wert);
        if (i < 0) falsch(`eine unbekannte Signalart (signal=${wert}; erlaubt: eine, rechteck, dreieck)`);
        e.art = i;
        break;
      }
      case "f-ein": {
        const f = zahl(wert ?? "");
        if (!(f >= 5 && f <= 80 && f % 5 === 0)) falsch(`eine ungültige Signalfrequenz (f-ein=${wert}; erlaubt: 5, 10 … 80)`);
        e.fein = f / 5;
        break;
      }
      case "f-sperr": {
        const f = zahl(wert ?? "");
        if (!(f >= 1.5 && f <= 80.5 && (f - 0.5) % 1 === 0))
          falsch(`eine ungültige Sperr-Grenzfrequenz (f-sperr=${wert}; erlaubt: 1.5, 2.5 … 80.5)`);
        e.fsperr = f - 0.5;
        break;
      }
      case "t-max": {
        const i = TMAX_FAKTOREN.indexOf(zahl(wert ?? ""));
        if (i < 0) falsch(`einen ungültigen Zeitbereich (t-max=${wert}; erlaubt: 5, 10, 20, 40, 60, 80, 100, 120)`);
        e.tmax = i;
        break;
      }
      case "phasen": {
        const grade = (wert ?? "").split(",");
        if (grade.length > 10 || !grade.every((g) => /^[0-9]+$/.test(g.trim()) && +g <= 179))
          falsch(`ungültige Phasenwinkel (phasen=${wert}; erlaubt: bis zu zehn ganze Grad 0 … 179, durch Kommas getrennt)`);
        grade.forEach((g, i) => (e.phasen[i] = +g));
        break;
      }
      case "schwarz":
        if (wert !== null && wert !== "") falsch(`einen Wert bei „schwarz“ (schwarz=${wert})`);
        e.weiss = false;
        break;
      default:
        falsch(`eine unbekannte Angabe („${name}“)`);
    }
  }
  return e;
}

function adresse_schreiben(e) {
  let s = `#signal=${SIGNALE[e.art]}&f-ein=${e.fein * 5}&f-sperr=${e.fsperr}.5&t-max=${TMAX_FAKTOREN[e.tmax]}`;
  s += `&phasen=${e.phasen.join(",")}`;
  if (!e.weiss) s += "&schwarz";
  return s;
}

// The command line that gives this picture on the desktop.
function befehlszeile(e, datei) {
  return `mustrolan --signal ${SIGNALE[e.art]} --f-ein ${e.fein * 5} --f-sperr ${e.fsperr}.5 ` +
         `--t-max ${TMAX_FAKTOREN[e.tmax]} --phasen ${e.phasen.join(",")}${e.weiss ? "" : " --schwarz"} ` +
         `--nur-diagramme --bild ${datei}`;
}

// ---------------------------------------------------------------------------
// The scroll bar as the desktop's: arrows and arrow keys one step, a click in
// the track one page (here one step, as on the desktop) and again while held,
// dragging the thumb, Home and End.

class Rollbalken {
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

// ---------------------------------------------------------------------------
// The page.

function starten(M) {
  const canvas = $("diagramme");
  const ctx = canvas.getContext("2d");
  let e = structuredClone(START);
  let bild_sicht = null;
  // The plots at factor 1 as a view of the module's memory, made anew only
  // when that memory grew.
  const bild = () => {
    if (!bild_sicht || bild_sicht.data.buffer !== M.HEAPU8.buffer)
      bild_sicht = new ImageData(new Uint8ClampedArray(M.HEAPU8.buffer, M._mr_rgba(), BREITE * HOEHE * 4), BREITE, HOEHE);
    return bild_sicht;
  };

  const meldung = (text) => {
    $("meldung").textContent = text || "";
    $("meldung").hidden = !text;
  };

  // Redraws; at factor 1 copies the changed rectangles onto the canvas.
  function zeichnen() {
    M._mr_einstellen(e.art, e.fein, e.fsperr, e.tmax, e.weiss ? 1 : 0);
    e.phasen.forEach((g, i) => M._mr_phase(i + 1, g));
    const n = M._mr_zeichnen();
    const gebiete = M.HEAP32.subarray(M._mr_gebiete() >> 2, (M._mr_gebiete() >> 2) + 4 * n);
    if (glatt) glatt_zeichnen();
    else
      for (let i = 0; i < n; ++i) {
        const l = Math.max(0, gebiete[4 * i]), o = Math.max(0, gebiete[4 * i + 1]);
        const r = Math.min(BREITE, gebiete[4 * i + 2]), u = Math.min(HOEHE, gebiete[4 * i + 3]);
        if (r > l && u > o) ctx.putImageData(bild(), 0, 0, l, o, r - l, u - o);
      }
    $("fenster").classList.toggle("schwarz", !e.weiss);
    document.body.style.background = e.weiss ? "#fff" : "#000";
    // The plots in words, from the desktop's own rules; after a change, once
    // the input has rested 300 ms, one short notice of what it did.
    $("beschreibung").textContent = M.UTF8ToString(M._mr_beschreibung());
    clearTimeout(ansage_uhr);
    ansage_uhr = setTimeout(() => { $("ansage").textContent = M.UTF8ToString(M._mr_meldung()); }, 300);
  }
  let ansage_uhr;

  // --- At a device pixel ratio other than 1: the same panel code draws on the
  // canvas at the device's resolution (mr_befehle), never a scaled bitmap.
  let glatt = false;
  function glatt_zeichnen() {
    const k = window.devicePixelRatio || 1;
    const b = Math.round(BREITE * k), h = Math.round(HOEHE * k);
    if (canvas.width !== b || canvas.height !== h) { canvas.width = b; canvas.height = h; }
    befehle_malen(M, ctx, k);
  }
  function aufloesung_pruefen() {
    const k = window.devicePixelRatio || 1;
    glatt = k !== 1;
    if (!glatt && (canvas.width !== BREITE || canvas.height !== HOEHE)) {
      canvas.width = BREITE;
      canvas.height = HOEHE;
    }
    if (glatt) glatt_zeichnen();
    else ctx.putImageData(bild(), 0, 0);
    matchMedia(`(resolution: ${k}dppx)`).addEventListener("change", aufloesung_pruefen, { once: true });
  }

  // --- Controls.
  const radios = [...document.querySelectorAll('input[name="RG_ein"]')];
  const fein = new Rollbalken($("SB_fein"), e.fein, (w) => { e.fein = w; geaendert(); });
  fein.text = (w) => `${w * 5} kHz`;
  const fsperr = new Rollbalken($("SB_fsperr"), e.fsperr, (w) => { e.fsperr = w; geaendert(); });
  fsperr.text = (w) => `${w}.5 kHz`;

  function steuerelemente_zeigen() {
    radios[e.art].checked = true;
    fein.stellen(e.fein);
    fsperr.stellen(e.fsperr);
    $("CB_tmax").value = String(e.tmax);
    $("L_fein").textContent = String(e.fein * 5);
    $("L_fsperr").textContent = `${e.fsperr}.50`;
  }
  function geaendert() {
    steuerelemente_zeigen();
    zeichnen();
    const neu = adresse_schreiben(e);
    if (location.hash !== neu) history.replaceState(null, "", neu);
  }

  radios.forEach((r) => r.addEventListener("change", () => { if (r.checked) { e.art = +r.value; geaendert(); } }));
  $("CB_tmax").addEventListener("change", () => { e.tmax = +$("CB_tmax").value; geaendert(); });
  $("B_phi").addEventListener("click", () => {
    M._mr_zufallsphasen((Math.random() * 2 ** 32) >>> 0);
    for (let j = 1; j <= 10; ++j) e.phasen[j - 1] = M._mr_phase_grad(j);
    geaendert();
  });
  $("B_hintergrund").addEventListener("click", () => { e.weiss = !e.weiss; geaendert(); });
  $("Bdruck").addEventListener("click", () => bmp_speichern());
  $("Bende").addEventListener("click", () => {
    window.close();  // closes only a window the page itself opened
    $("fenster").hidden = true;
    $("fuss").hidden = true;
    meldung("");
    $("beendet").hidden = false;
  });
  $("B_hilfe").addEventListener("click", () => $("hilfe").showModal());
  document.addEventListener("keydown", (ev) => {
    if (ev.key === "F1") {
      ev.preventDefault();
      $("hilfe").showModal();
    } else if ((ev.ctrlKey || ev.metaKey) && ev.key.toLowerCase() === "s") {
      ev.preventDefault();
      $("speichern").showModal();
    }
  });
  $("speichern").addEventListener("close", () => {
    const art = $("speichern").returnValue;
    if (art === "png") png_speichern();
    else if (art === "svg") svg_speichern();
  });

  // --- The address.
  function adresse_anwenden() {
    try {
      const neu = adresse_lesen(location.hash);
      meldung("");
      e = neu;
    } catch (fehler) {
      meldung(fehler.message);
      e = structuredClone(START);
    }
    steuerelemente_zeigen();
    zeichnen();
  }
  window.addEventListener("hashchange", adresse_anwenden);

  // --- Readouts under the pointer, and on a tap.
  const ablesung = $("ablesung");
  function ablesen(ev) {
    const r = canvas.getBoundingClientRect();
    const x = Math.floor(((ev.clientX - r.left) / r.width) * BREITE);
    const y = Math.floor(((ev.clientY - r.top) / r.height) * HOEHE);
    const text = M.UTF8ToString(M._mr_ablesung(x, y));
    if (!text) return (ablesung.hidden = true);
    ablesung.textContent = text;
    ablesung.hidden = false;
    const links = x + 14 + ablesung.offsetWidth > FENSTER_B ? x - 6 - ablesung.offsetWidth : x + 14;
    const oben = y + 20 + ablesung.offsetHeight > FENSTER_H ? y - 6 - ablesung.offsetHeight : y + 20;
    ablesung.style.left = Math.max(0, links) + "px";
    ablesung.style.top = Math.max(0, oben) + "px";
  }
  canvas.addEventListener("pointermove", ablesen);
  canvas.addEventListener("pointerdown", ablesen);
  canvas.addEventListener("pointerleave", (ev) => { if (ev.pointerType === "mouse") ablesung.hidden = true; });

  // --- Downloads.
  function herunterladen(blob, name) {
    const a = document.createElement("a");
    a.href = URL.createObjectURL(blob);
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 10000);
  }
  // MUSTROLAN01.BMP … MUSTROLAN99.BMP, the number kept in the browser.
  function bmp_speichern() {
    const nummer = Number(localStorage.getItem("mustrolan.bmp_nummer") || "0") + 1;
    if (nummer > 99) {
      alert("     Keine freie Nummner für  BITMAP- DATEI  vorhanden.\n" +
            "      Alle Nummern von 01 mit 99 sind bereits belegt.\n\n" +
            " Die Bildschirm- Anzeige kann  N I C H T  gespeichert werden.\n\n" +
            "    Abhilfe: Löschen Sie eine nicht mehr benötigte Datei.");
      return;
    }
    localStorage.setItem("mustrolan.bmp_nummer", String(nummer));
    herunterladen(bmp_datei(bild()), `MUSTROLAN${String(nummer).padStart(2, "0")}.BMP`);
  }
  function png_speichern() {
    const c = document.createElement("canvas");
    c.width = BREITE;
    c.height = HOEHE;
    c.getContext("2d").putImageData(bild(), 0, 0);
    c.toBlob(async (blob) => {
      const daten = new Uint8Array(await blob.arrayBuffer());
      herunterladen(png_mit_text(daten, { Software: "mustrolan", Comment: befehlszeile(e, "mustrolan.png") }),
                    "mustrolan.png");
    }, "image/png");
  }
  function svg_speichern() {
    herunterladen(new Blob([befehle_svg(M, befehlszeile(e, "mustrolan.svg"))], { type: "image/svg+xml" }),
                  "mustrolan.svg");
  }

  // --- Smaller viewports: the whole window scaled down to fit.
  function einpassen() {
    const k = Math.min(1, window.innerWidth / FENSTER_B, window.innerHeight / FENSTER_H);
    $("fenster").style.transform = k < 1 ? `scale(${k})` : "";
    $("fenster").style.marginBottom = k < 1 ? `${-(1 - k) * FENSTER_H}px` : "";
    $("fenster").style.marginRight = k < 1 ? `${-(1 - k) * FENSTER_B}px` : "";
  }
  window.addEventListener("resize", einpassen);
  einpassen();

  beschriftungen_einpassen();
  document.fonts.ready.then(beschriftungen_einpassen);
  adresse_anwenden();
  aufloesung_pruefen();
  document.body.dataset.bereit = "1";
}

// A caption wider than its designed rectangle is narrowed to fit, as the
// desktop narrows the scalable face.
function beschriftungen_einpassen() {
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

// ---------------------------------------------------------------------------
// Files.

// A 24-bit BMP, bottom row first, as the desktop writes it.
function bmp_datei(bild) {
  const b = bild.width, h = bild.height, zeile = Math.ceil((b * 3) / 4) * 4;
  const puffer = new ArrayBuffer(54 + zeile * h), v = new DataView(puffer), u = new Uint8Array(puffer);
  u[0] = 0x42; u[1] = 0x4d;
  v.setUint32(2, puffer.byteLength, true);
  v.setUint32(10, 54, true);
  v.setUint32(14, 40, true);
  v.setInt32(18, b, true);
  v.setInt32(22, h, true);
  v.setUint16(26, 1, true);
  v.setUint16(28, 24, true);
  v.setUint32(34, zeile * h, true);
  v.setInt32(38, 3780, true);
  v.setInt32(42, 3780, true);
  for (let y = 0; y < h; ++y)
    for (let x = 0; x < b; ++x) {
      const q = (y * b + x) * 4, z = 54 + (h - 1 - y) * zeile + x * 3;
      u[z] = bild.data[q + 2];
      u[z + 1] = bild.data[q + 1];
      u[z + 2] = bild.data[q];
    }
  return new Blob([puffer], { type: "image/bmp" });
}

// The PNG with tEXt chunks (Latin-1) inserted after IHDR.
function png_mit_text(png, texte) {
  const crc_tabelle = new Uint32Array(256).map((_, n) => {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  const crc = (b) => {
    let c = 0xffffffff;
    for (const x of b) c = crc_tabelle[(c ^ x) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  };
  const teile = [png.subarray(0, 33)];
  for (const [schluessel, text] of Object.entries(texte)) {
    const inhalt = Uint8Array.from(`tEXt${schluessel}\0${text}`, (z) => z.charCodeAt(0) & 0xff);
    const block = new Uint8Array(inhalt.length + 8), v = new DataView(block.buffer);
    v.setUint32(0, inhalt.length - 4);
    block.set(inhalt, 4);
    v.setUint32(4 + inhalt.length, crc(inhalt));
    teile.push(block);
  }
  teile.push(png.subarray(33));
  return new Blob(teile, { type: "image/png" });
}

// ---------------------------------------------------------------------------
// The operations of a redraw (mr_befehle), painted at any scale.

// Each operation: art, x1, y1, x2, y2, farbe (0xRRGGBB), breite, fuellung
// (-1 none, else 0xRRGGBB), text (index or -1).
function befehle(M) {
  const n = M._mr_befehle();
  const p = M._mr_befehlsdaten() >> 2;
  return { n, d: M.HEAP32.subarray(p, p + 9 * n), text: (i) => M.UTF8ToString(M._mr_befehlstext(i)) };
}
const farbe_css = (c) => "#" + (c & 0xffffff).toString(16).padStart(6, "0");

function befehle_malen(M, ctx, k) {
  const { n, d, text } = befehle(M);
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  ctx.imageSmoothingEnabled = true;
  const kante = (v) => Math.round(v * k);
  const feld = (l, o, r, u, c) => {
    ctx.fillStyle = farbe_css(c);
    ctx.fillRect(kante(l), kante(o), kante(r) - kante(l), kante(u) - kante(o));
  };
  ctx.save();
  for (let i = 0; i < n; ++i) {
    const [art, x1, y1, x2, y2, c, w, f, t] = d.subarray(9 * i, 9 * i + 9);
    if (art === 1) {  // line: level and upright ones as bands of whole device pixels
      const v = w > 1 ? -Math.floor(w / 2) : 0;
      if (x1 === x2 || y1 === y2) {
        if (w > 1) feld(Math.min(x1, x2) + v, Math.min(y1, y2) + v, Math.max(x1, x2) + v + w, Math.max(y1, y2) + v + w, c);
        else if (x1 === x2) feld(x1, Math.min(y1, y2) + (y1 < y2 ? 0 : 1), x1 + 1, Math.max(y1, y2) + (y1 < y2 ? 0 : 1), c);
        else feld(Math.min(x1, x2) + (x1 < x2 ? 0 : 1), y1, Math.max(x1, x2) + (x1 < x2 ? 0 : 1), y1 + 1, c);
      } else {
        ctx.strokeStyle = farbe_css(c);
        ctx.lineWidth = w * k;
        ctx.lineCap = w > 1 ? "round" : "butt";
        ctx.beginPath();
        const m = w % 2 ? 0.5 : 0;
        ctx.moveTo((x1 + m) * k, (y1 + m) * k);
        ctx.lineTo((x2 + m) * k, (y2 + m) * k);
        ctx.stroke();
      }
    } else if (art === 2) {  // rectangle: fill, then the outline as four bands
      const l = Math.min(x1, x2), o = Math.min(y1, y2), r = Math.max(x1, x2), u = Math.max(y1, y2);
      if (f >= 0) feld(l, o, r, u, f);
      const v = -Math.floor(w / 2);
      feld(l + v, o + v, r - 1 + v + w, o + v + w, c);
      feld(l + v, u - 1 + v, r - 1 + v + w, u - 1 + v + w, c);
      feld(l + v, o + v, l + v + w, u - 1 + v + w, c);
      feld(r - 1 + v, o + v, r - 1 + v + w, u - 1 + v + w, c);
    } else if (art === 3) {  // text, the top left of its cell at (x1, y1)
      ctx.fillStyle = farbe_css(c);
      ctx.font = `${11 * k}px "MUSTROLAN Tahoma", Tahoma, sans-serif`;
      ctx.textBaseline = "alphabetic";
      ctx.fillText(text(t), kante(x1), kante(y1) + Math.round(11 * k));
    } else if (art === 4) {  // clip to a rectangle
      ctx.restore();
      ctx.save();
      ctx.beginPath();
      ctx.rect(kante(x1), kante(y1), kante(x2) - kante(x1), kante(y2) - kante(y1));
      ctx.clip();
    } else if (art === 5) {  // no clip
      ctx.restore();
      ctx.save();
    }
  }
  ctx.restore();
}

function befehle_svg(M, beschreibung) {
  const { n, d, text } = befehle(M);
  const esc = (s) => s.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");
  const teile = [`<?xml version="1.0" encoding="UTF-8"?>\n<svg xmlns="http://www.w3.org/2000/svg" width="${BREITE}" ` +
                 `height="${HOEHE}" viewBox="0 0 ${BREITE} ${HOEHE}">\n<desc>${esc(beschreibung)}</desc>\n` +
                 `<g shape-rendering="crispEdges">`];
  let clip = 0, offen = false;
  for (let i = 0; i < n; ++i) {
    const [art, x1, y1, x2, y2, c, w, f, t] = d.subarray(9 * i, 9 * i + 9);
    if (art === 1) {
      const m = w % 2 ? 0.5 : 0;
      teile.push(`<line x1="${x1 + m}" y1="${y1 + m}" x2="${x2 + m}" y2="${y2 + m}" stroke="${farbe_css(c)}" ` +
                 `stroke-width="${w}" stroke-linecap="${w > 1 ? "round" : "butt"}"/>`);
    } else if (art === 2) {
      const l = Math.min(x1, x2), o = Math.min(y1, y2), r = Math.max(x1, x2), u = Math.max(y1, y2);
      teile.push(`<rect x="${l + w / 2 - Math.floor(w / 2)}" y="${o + w / 2 - Math.floor(w / 2)}" width="${r - l - 1}" ` +
                 `height="${u - o - 1}" fill="${f >= 0 ? farbe_css(f) : "none"}" stroke="${farbe_css(c)}" stroke-width="${w}"/>`);
    } else if (art === 3) {
      teile.push(`<text x="${x1}" y="${y1 + 11}" fill="${farbe_css(c)}" font-family="Tahoma, sans-serif" ` +
                 `font-size="11" xml:space="preserve">${esc(text(t))}</text>`);
    } else if (art === 4 || art === 5) {
      if (offen) teile.push("</g>");
      offen = art === 4;
      if (offen) {
        ++clip;
        teile.push(`<clipPath id="c${clip}"><rect x="${x1}" y="${y1}" width="${x2 - x1}" height="${y2 - y1}"/></clipPath>` +
                   `<g clip-path="url(#c${clip})">`);
      }
    }
  }
  if (offen) teile.push("</g>");
  teile.push("</g>\n</svg>\n");
  return teile.join("\n");
}

if (typeof Mustrolan === "function")
  Mustrolan().then(starten).catch((fehler) => {
    const m = document.getElementById("meldung");
    m.textContent = "MUSTROLAN lässt sich in diesem Browser nicht starten: " + fehler;
    m.hidden = false;
  });
