#!/usr/bin/python3
"""The built site at every size, in headless Chromium with emulated screens.

    groessen_test.py SITE

- For a table of viewports (desktop, phone, tablet; device pixel ratios 1, 2
  and 3; touch where a finger is the pointer) and the page in an 800 × 600
  frame: no horizontal scrolling; every control inside the viewport or
  reachable by vertical scrolling only; with a finger every target at least
  44 × 44 CSS pixels; the rectangular band at 80 kHz shows all 20 lines of
  its input spectrum on the screen; no plot text under 9 CSS pixels.
- With a finger: a tap within 10 CSS pixels of a line shows that line's
  readout, a tap elsewhere closes it; dragging a thumb changes its value.
- The mouse wheel over a scroll bar steps as the desktop's scroll bar does.
(At 1016 × 706, ratio 1, the canvas equals the desktop's picture: seite_test.py.)
"""
import base64
import os
import struct
import sys
import tempfile
import time
import unittest
import zlib

from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import seite_test  # noqa: E402  (the browser and the served site)

SITE = None

# Width, height, device pixel ratio, a phone's or tablet's finger.
GROESSEN = [
    (1366, 657, 1, False),
    (1280, 600, 2, False),
    (1366, 657, 3, False),
    (390, 844, 3, True),
    (844, 390, 2, True),
    (1024, 1366, 1, True),
    (1366, 1024, 3, True),
    (320, 640, 2, True),
]

# The rectangular band at 80 kHz: ten components at 8, 16 … 80 kHz and their
# negatives, 20 lines in the input spectrum, drawn in (0, 0, 255) from the
# base line (designed row 205) up to row 31; a row across at designed row 120
# meets each of them once and nothing else of that colour.
BAND = "#signal=rechteck&f-ein=80"
LINIEN = 20
ZEILE = 120

STEUERELEMENTE = ["B_phi", "SB_fein", "CB_tmax", "Memo1", "SB_fsperr", "B_hintergrund", "Bdruck", "Bende"]

# Records every text a canvas paints: its size in CSS pixels.
SCHRIFTEN = """
window.__schriften = [];
const fill = CanvasRenderingContext2D.prototype.fillText;
CanvasRenderingContext2D.prototype.fillText = function (t, x, y) {
  const c = this.canvas, r = c.getBoundingClientRect();
  window.__schriften.push([t, parseFloat(this.font) * (r.width / c.width)]);
  return fill.apply(this, arguments);
};
"""


def png_lesen(daten):
    """A PNG (8-bit RGB or RGBA, not interlaced) as width, height, rows of (r, g, b)."""
    pos, idat, breite = 8, b"", 0
    while pos < len(daten):
        laenge, art = struct.unpack(">I4s", daten[pos:pos + 8])
        inhalt = daten[pos + 8:pos + 8 + laenge]
        if art == b"IHDR":
            breite, hoehe, _, farbart = struct.unpack(">IIBB", inhalt[:10])
            n = 4 if farbart == 6 else 3
        elif art == b"IDAT":
            idat += inhalt
        pos += 12 + laenge
    roh, zeilen, vorige = zlib.decompress(idat), [], bytearray(breite * n)
    for y in range(hoehe):
        f, z = roh[y * (breite * n + 1)], bytearray(roh[y * (breite * n + 1) + 1:(y + 1) * (breite * n + 1)])
        for i in range(len(z)):
            a = z[i - n] if i >= n else 0
            b, c = vorige[i], vorige[i - n] if i >= n else 0
            if f == 1: z[i] = (z[i] + a) & 255
            elif f == 2: z[i] = (z[i] + b) & 255
            elif f == 3: z[i] = (z[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                z[i] = (z[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        zeilen.append([tuple(z[x * n:x * n + 3]) for x in range(breite)])
        vorige = z
    return breite, hoehe, zeilen


class Groessen(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.server, cls.adresse = seite_test.ausliefern(SITE)
        cls.profil = tempfile.TemporaryDirectory()
        cls.b = seite_test.chromium(cls.profil.name)
        cls.b.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": SCHRIFTEN})

    @classmethod
    def tearDownClass(cls):
        cls.b.quit()
        cls.server.shutdown()
        cls.profil.cleanup()

    def bildschirm(self, breite, hoehe, faktor, finger):
        self.b.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               dict(width=breite, height=hoehe, deviceScaleFactor=faktor, mobile=finger))
        self.b.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", dict(enabled=finger, maxTouchPoints=5))
        self.b.execute_cdp_cmd("Emulation.setEmitTouchEventsForMouse", dict(enabled=finger))

    def oeffnen(self, hash_=""):
        self.b.get("about:blank")
        self.b.get(self.adresse + hash_)
        self.bereit()

    def bereit(self):
        WebDriverWait(self.b, 30).until(lambda b: b.execute_script("return document.body.dataset.bereit === '1'"))
        time.sleep(0.3)  # the resize observers' first drawing

    def pruefen(self, finger, faktor, rahmen=None):
        """The checks of the table for the page as it is open now; rahmen: the
        frame's top left corner on the screen, where it is in a frame."""
        b = self.b
        self.assertLessEqual(b.execute_script("return document.scrollingElement.scrollWidth - innerWidth"), 0,
                             "horizontal scrolling")
        # Every control in the viewport, or brought there by vertical scrolling only.
        for name in STEUERELEMENTE + ["RG_ein"]:
            lage = b.execute_script("""
                const e = document.getElementById(arguments[0]);
                e.scrollIntoView({block: 'nearest', inline: 'nearest'});
                const r = e.getBoundingClientRect();
                return [r.left, r.top, r.right, r.bottom, innerWidth, innerHeight, scrollX];""", name)
            l, o, r, u, w, h, sx = lage
            self.assertEqual(sx, 0, name)
            self.assertTrue(l >= -0.5 and r <= w + 0.5 and o >= -0.5 and u <= h + 0.5, "%s at %s" % (name, lage))
        if finger:
            ziele = b.execute_script("""
                const z = [...document.querySelectorAll('#RG_ein label, #B_phi, #CB_tmax, #bedienung > button,
                           .rollbalken .pfeil, .rollbalken .daumen')];
                return z.map((e) => [e.id || e.className || e.textContent, e.getBoundingClientRect().width,
                                     e.getBoundingClientRect().height]);""".replace("\n                           ", " "))
            for name, w, h in ziele:
                self.assertTrue(w >= 44 and h >= 44, "%s is %.1f × %.1f" % (name, w, h))
        else:
            # A mouse: every target at least 24 CSS pixels high, a scroll bar's
            # 12 pixels taken from 5 pixels above and below it too.
            ziele = b.execute_script("""
                return [...document.querySelectorAll('#RG_ein label, #B_phi, #CB_tmax, #bedienung > button')]
                  .map((e) => [e.id || e.textContent, e.getBoundingClientRect().height]);""")
            massstab = b.execute_script("const e = document.getElementById('Bende'); "
                                        "return e.getBoundingClientRect().height / e.offsetHeight")
            for name, h in ziele:
                self.assertGreaterEqual(h / massstab, 24 - 0.01, name)
            for name in ("SB_fein", "SB_fsperr"):
                getroffen = b.execute_script("""
                    const s = document.getElementById(arguments[0]);
                    s.scrollIntoView({block: 'center'});
                    const r = s.getBoundingClientRect(), m = r.height / s.offsetHeight, x = r.left + r.width / 2;
                    return [-5, 5].map((d) => {
                      const e = document.elementFromPoint(x, (d < 0 ? r.top : r.bottom) + d * m);
                      return e === s || s.contains(e); });""", name)
                self.assertEqual(getroffen, [True, True], name)
        # The input spectrum on the screen: 20 runs of the lines' colour along row 120.
        lage = b.execute_script("""
            const l = document.body.classList.contains('kompakt')
              ? document.querySelectorAll('#einzeln canvas')[1] : document.getElementById('diagramme');
            l.scrollIntoView({block: 'start'});
            const r = l.getBoundingClientRect();
            const g = l === document.getElementById('diagramme') ? [0, 0, 780, 706] : [290, 1, 780, 239];
            return [r.left, r.top, r.width, r.height, g, scrollX, scrollY];""")
        links, oben, breite, hoehe, g, sx, sy = lage
        # The top document's coordinates, as the screenshot's clip takes them.
        links, oben = (links + rahmen[0], oben + rahmen[1]) if rahmen else (links + sx, oben + sy)
        y = oben + (ZEILE - g[1] + 0.5) / (g[3] - g[1]) * hoehe
        x0 = links + (max(300, g[0]) - g[0]) / (g[2] - g[0]) * breite
        x1 = links + (770 - g[0]) / (g[2] - g[0]) * breite
        png = base64.b64decode(b.execute_cdp_cmd("Page.captureScreenshot", dict(
            format="png", clip=dict(x=x0, y=y, width=x1 - x0, height=1 / faktor, scale=1)))["data"])
        _, _, zeilen = png_lesen(png)
        blau = [p[2] > 150 and p[0] < 130 and p[1] < 130 for p in zeilen[0]]
        laeufe = sum(1 for i, v in enumerate(blau) if v and (i == 0 or not blau[i - 1]))
        self.assertEqual(laeufe, LINIEN, "input lines on the screen")
        klein = b.execute_script("return window.__schriften.filter(([t, s]) => s < 8.99)")
        self.assertEqual(klein, [], "plot text under 9 CSS pixels")

    def test_every_size(self):
        for breite, hoehe, faktor, finger in GROESSEN:
            with self.subTest(groesse="%dx%d@%d%s" % (breite, hoehe, faktor, " touch" if finger else "")):
                self.bildschirm(breite, hoehe, faktor, finger)
                self.oeffnen(BAND)
                self.assertEqual(self.b.execute_script("return document.body.classList.contains('kompakt')"),
                                 finger or min(breite / 1016, hoehe / 706) < 0.82)
                self.pruefen(finger, faktor)
        self.bildschirm(1100, 900, 1, False)

    def test_in_a_frame_of_800_by_600(self):
        self.bildschirm(1100, 900, 1, False)
        self.b.get(self.adresse.replace("index.html", "LICENSE.txt"))  # same origin, a plain document
        self.b.execute_script("""document.body.innerHTML = '';
            const f = document.createElement('iframe');
            f.style.cssText = 'width:800px;height:600px;border:0';
            f.src = arguments[0];
            document.body.appendChild(f);""", self.adresse + BAND)
        rahmen = self.b.execute_script("const r = document.querySelector('iframe').getBoundingClientRect(); "
                                       "return [r.left, r.top];")
        self.b.switch_to.frame(self.b.find_element("tag name", "iframe"))
        try:
            self.bereit()
            self.assertEqual(self.b.execute_script("return [innerWidth, innerHeight]"), [800, 600])
            self.assertTrue(self.b.execute_script("return document.body.classList.contains('kompakt')"))
            self.pruefen(False, 1, rahmen)
        finally:
            self.b.switch_to.default_content()

    def test_a_partial_redraw_paints_as_a_whole_one(self):
        """At ratio 2 a change redraws only what changed, clipped to it: the
        canvas then holds the pixels of the new setting drawn whole (the
        browser's smoothing may shade an edge under a clip one step apart;
        nothing stale differs by more than 8 of 255)."""
        self.bildschirm(1100, 900, 2, False)
        pixel = """const c = arguments[0] ? document.querySelectorAll('#einzeln canvas')[5]
                                         : document.getElementById('diagramme');
            const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
            let s = ''; for (let i = 0; i < d.length; i += 4) s += String.fromCharCode(d[i], d[i + 1], d[i + 2]);
            return [c.width, btoa(s)];"""
        for kompakt, breite in ((False, 1100), (True, 700)):
            with self.subTest(kompakt=kompakt):
                self.bildschirm(breite, 900, 2, False)
                self.oeffnen(BAND + "&f-sperr=30.5&t-max=60")
                for taste in ("ArrowRight", "ArrowRight", "ArrowLeft", "ArrowRight"):
                    self.b.execute_script("document.getElementById('SB_fsperr').dispatchEvent("
                                          "new KeyboardEvent('keydown', {key: arguments[0]}))", taste)
                geaendert = self.b.execute_script(pixel, kompakt)
                self.oeffnen(BAND + "&f-sperr=32.5&t-max=60")
                ganz = self.b.execute_script(pixel, kompakt)
                self.assertEqual(geaendert[0], ganz[0])
                a, c = base64.b64decode(geaendert[1]), base64.b64decode(ganz[1])
                anders = sum(1 for i in range(len(a)) if abs(a[i] - c[i]) > 8)
                self.assertEqual(anders, 0, "a partial redraw differs from the whole")
        self.bildschirm(1100, 900, 1, False)

    def tippen(self, x, y):
        for art in ("touchStart", "touchEnd"):
            self.b.execute_cdp_cmd("Input.dispatchTouchEvent",
                                   dict(type=art, touchPoints=[dict(x=x, y=y)] if art == "touchStart" else []))

    def test_touch(self):
        """Start-up setting: the input line at +5 kHz in designed column 541,
        rows 31 … 205; nothing else within 10 pixels of (700, 100)."""
        self.bildschirm(390, 844, 3, True)
        self.oeffnen()
        b = self.b
        r = b.execute_script("""const c = document.querySelectorAll('#einzeln canvas')[1];
            c.scrollIntoView({block: 'start'});
            const r = c.getBoundingClientRect(); return [r.left, r.top, r.width, r.height];""")
        punkt = lambda x, y: (r[0] + (x + 0.5 - 290) / 490 * r[2], r[1] + (y + 0.5 - 1) / 238 * r[3])
        # 8 CSS pixels right of the line.
        x, y = punkt(541, 120)
        self.tippen(x + 8, y)
        text = b.execute_script("const a = document.getElementById('ablesung'); return a.hidden ? null : a.textContent")
        self.assertIsNotNone(text, "no readout near the line")
        self.assertIn("f = 5 kHz = 0.05 f_s", text)
        self.tippen(*punkt(700, 100))
        self.assertTrue(b.execute_script("return document.getElementById('ablesung').hidden"))
        # Dragging SB_fsperr's thumb by 60 CSS pixels to the right.
        d = b.execute_script("""const s = document.getElementById('SB_fsperr');
            s.scrollIntoView({block: 'nearest'});
            const d = s.querySelector('.daumen').getBoundingClientRect();
            return [d.left + d.width / 2, d.top + d.height / 2, +s.getAttribute('aria-valuenow')];""")
        for art, dx in (("touchStart", 0), ("touchMove", 20), ("touchMove", 60), ("touchEnd", 60)):
            b.execute_cdp_cmd("Input.dispatchTouchEvent", dict(
                type=art, touchPoints=[] if art == "touchEnd" else [dict(x=d[0] + dx, y=d[1])]))
        nachher = b.execute_script("return +document.getElementById('SB_fsperr').getAttribute('aria-valuenow')")
        self.assertGreater(nachher, d[2])
        # Turned to landscape: laid out anew, controls beside the plots, no horizontal scrolling.
        self.bildschirm(844, 390, 3, True)
        time.sleep(0.5)
        self.assertTrue(b.execute_script("return document.body.classList.contains('seitlich')"))
        self.assertLessEqual(b.execute_script("return document.scrollingElement.scrollWidth - innerWidth"), 0)
        breite = b.execute_script("return document.querySelector('#einzeln canvas').width")
        self.assertEqual(breite, round(b.execute_script(
            "return document.querySelector('#einzeln canvas').getBoundingClientRect().width") * 3))
        self.bildschirm(1100, 900, 1, False)

    def test_wheel_steps_as_the_desktops_scroll_bar(self):
        """Qt's rule with 3 lines per notch, single step 1, page step 1: each
        event moves the whole part of 3 × notches plus what was left over, at
        most one step; a turn the other way drops the rest. Chromium's notch:
        100 pixels of deltaY, up raising the value."""
        self.bildschirm(1016, 706, 1, False)
        self.oeffnen()
        # deltaY, the step it gives: a notch up; three notches in one event
        # (still one step); 0.6 of a step, then 1.2; a notch down; 0.6 up,
        # then a turn down drops it: 0.6 down, then 1.2 down.
        faelle = [(-100, 1), (-300, 1), (-20, 0), (-20, 1), (100, -1), (-20, 0), (20, 0), (20, -1)]
        wert = lambda: self.b.execute_script("return +document.getElementById('SB_fein').getAttribute('aria-valuenow')")
        mitte = self.b.execute_script("""const s = document.getElementById('SB_fein');
            s.dispatchEvent(new KeyboardEvent('keydown', {key: 'ArrowRight'}));
            s.dispatchEvent(new KeyboardEvent('keydown', {key: 'ArrowRight'}));  // off the ends
            const r = s.getBoundingClientRect();
            return [r.left + r.width / 2, r.top + r.height / 2];""")
        for delta, schritt in faelle:
            vorher = wert()
            self.b.execute_cdp_cmd("Input.dispatchMouseEvent", dict(type="mouseWheel", x=mitte[0], y=mitte[1],
                                                                   deltaX=0, deltaY=delta))
            time.sleep(0.05)
            self.assertEqual(wert() - vorher, schritt, "deltaY %d" % delta)


if __name__ == "__main__":
    SITE = sys.argv[1]
    unittest.main(argv=sys.argv[:1], verbosity=2)
