// The sound, as the desktop's F8 plays it: the core's samples (input 1.5 s,
// a pause, output 1.5 s, slowed down as the plots' menu chose, a hundred
// times unless; signal/klang.h) through an AudioBuffer as they are, and the
// same samples as the WAV file that `mustrolan --klang --verlangsamung N`
// writes.
import { herunterladen } from "./dateien.js";
import { text } from "./texte.js";

const $ = (id) => document.getElementById(id);

let kontext = null, quelle = null;

function status(s, name, wert) {
  $("leiste_status").textContent = text(s.M, name, wert);
}

function zeigen() {
  $("B_anhoeren").setAttribute("aria-pressed", String(quelle !== null));
}

// Plays the current setting; pressed again while it plays, stops.
export function anhoeren(s) {
  if (quelle) {
    quelle.stop();
    return;
  }
  const M = s.M;
  const Kontext = window.AudioContext || window.webkitAudioContext;
  if (!Kontext) {
    status(s, "seite.klang_fehlt");
    return;
  }
  if (!kontext) kontext = new Kontext();
  const n = M._mr_klang_langsam(), p = M._mr_klang_langsam_daten() >> 1;
  const proben = M.HEAP16.subarray(p, p + n);
  const puffer = kontext.createBuffer(1, n, M._mr_klang_abtastrate());
  const kanal = puffer.getChannelData(0);
  for (let i = 0; i < n; ++i) kanal[i] = proben[i] / 32768;
  quelle = kontext.createBufferSource();
  quelle.buffer = puffer;
  quelle.connect(kontext.destination);
  const diese = quelle;
  quelle.addEventListener("ended", () => {
    if (quelle === diese) quelle = null;
    zeigen();
  });
  kontext.resume();
  quelle.start();
  zeigen();
  status(s, "seite.klang_hoerbar", M._mr_verlangsamung());
}

export function klang_speichern(s) {
  const M = s.M;
  const n = M._mr_klang_langsam_wav(), p = M._mr_vorlesung_bytes();
  herunterladen(new Blob([M.HEAPU8.slice(p, p + n)], { type: "audio/wav" }), text(M, "seite.klang_dateiname"));
}

export function klang_verbinden(s) {
  $("B_anhoeren").addEventListener("click", () => anhoeren(s));
  $("B_klang_speichern").addEventListener("click", () => klang_speichern(s));
  zeigen();
}
