// The operations of a whole redraw, at the device's resolution, painted on a
// canvas. Where every edge, pen and stroke lies the core has worked out
// (mr_geraetebefehle, web/geraetebefehle.h); here only the painting.
import { GERAETEBEFEHL, GERAETEBEFEHLSLAENGE } from "./befehle.js";

export const farbe_css = (c) => "#" + (c & 0xffffff).toString(16).padStart(6, "0");

// The text of an operation (its index in the module's list).
export const befehlstext = (M, i) => M.UTF8ToString(M._mr_befehlstext(i));

// Redraws the designed rectangle gebiet ([links, oben, rechts, unten]) of
// the current setting at factor k onto ctx, whose canvas is k times its
// size, texts at least mindestschrift device pixels high; with teil (a
// designed rectangle) only that part, clipped to its device pixels.
export function befehle_malen(M, ctx, k, gebiet, mindestschrift, teil) {
  const n = teil ? M._mr_geraetebefehle_teil(k, ...gebiet, mindestschrift, ...teil)
                 : M._mr_geraetebefehle_gebiet(k, ...gebiet, mindestschrift);
  const p = M._mr_geraetebefehlsdaten() >> 3;
  const daten = M.HEAPF64.subarray(p, p + GERAETEBEFEHLSLAENGE * n);
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  ctx.imageSmoothingEnabled = true;
  ctx.save();
  if (teil) {
    const q = M._mr_geraeteteil() >> 2;
    const [l, o, r, u] = M.HEAP32.subarray(q, q + 4);
    ctx.beginPath();
    ctx.rect(l, o, r - l, u - o);
    ctx.clip();
  }
  ctx.save();  // the operations' clips lie within the part's
  for (let i = 0; i < n; ++i) befehl_malen(M, ctx, daten.subarray(GERAETEBEFEHLSLAENGE * i, GERAETEBEFEHLSLAENGE * (i + 1)));
  ctx.restore();
  ctx.restore();
}

function befehl_malen(M, ctx, [art, a, b, c, d, farbe, breite, zusatz]) {
  switch (art) {
    case GERAETEBEFEHL.FELD:  // a, b, c, d: left, top, right, bottom
      ctx.fillStyle = farbe_css(farbe);
      ctx.fillRect(a, b, c - a, d - b);
      break;
    case GERAETEBEFEHL.STRICH:  // from (a, b) to (c, d); zusatz: round ends
      ctx.strokeStyle = farbe_css(farbe);
      ctx.lineWidth = breite;
      ctx.lineCap = zusatz ? "round" : "butt";
      ctx.beginPath();
      ctx.moveTo(a, b);
      ctx.lineTo(c, d);
      ctx.stroke();
      break;
    case GERAETEBEFEHL.SCHRIFT: {  // at (a, b) on the baseline, breite pixels high; zusatz: the text, c: its right limit
      ctx.fillStyle = farbe_css(farbe);
      ctx.font = `${breite}px "MUSTROLAN Tahoma", Tahoma, sans-serif`;
      ctx.textBaseline = "alphabetic";
      const text = befehlstext(M, zusatz);
      const w = ctx.measureText(text).width;
      ctx.fillText(text, a + w > c ? Math.max(0, c - w) : a, b);
      break;
    }
    case GERAETEBEFEHL.BESCHNEIDEN:  // to the rectangle a, b, c, d
      ctx.restore();
      ctx.save();
      ctx.beginPath();
      ctx.rect(a, b, c - a, d - b);
      ctx.clip();
      break;
    case GERAETEBEFEHL.FREI:
      ctx.restore();
      ctx.save();
      break;
  }
}
