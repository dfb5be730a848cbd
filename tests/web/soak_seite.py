#!/usr/bin/python3
"""Randomized soak of the page in headless Chromium, as the desktop has one.

    soak_seite.py SITE MUSTROLAN

Thousands of random user actions on whatever the page offers: clicks, right
clicks and taps on every visible control (a menu that opens is a control like
any other), drags across the scroll bars, the wheel, keys (the
navigation keys, Tab, Space, Enter, Escape, the page's shortcuts and every
letter and digit, so a key the page gains is pressed without a change here),
and now and then another screen (sizes of laptops, tablets and phones, device
pixel ratios 1 to 3, a fine or a coarse pointer). Nothing is looked up from the
page's code: the candidates are what a user sees.

At the end of each pass:
- no uncaught error, no rejected promise and no console error in the page;
- back on the designed screen (1016 x 706, ratio 1, a mouse) the canvas holds
  exactly the desktop's picture of the setting in the address.

    MUSTROLAN_SOAK_SEED=12345 MUSTROLAN_SOAK_AKTIONEN=5000 soak_seite.py SITE MUSTROLAN
repeats a run (each pass prints its seed).
"""
import os
import random
import sys
import unittest
import urllib.parse

from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import seite_test  # noqa: E402
from seite_test import Browser, desktop  # noqa: E402

# Screens a student meets: (width, height, ratio, mobile/touch).
BILDSCHIRME = [
    (1016, 706, 1, False), (1366, 657, 1, False), (1280, 600, 2, False), (800, 600, 1, False),
    (1920, 1080, 1, False), (390, 844, 3, True), (844, 390, 3, True), (1024, 1366, 2, True),
    (1366, 1024, 2, True), (320, 568, 2, True),
]

STARTWERT = 20261215  # fixed, so a failure in CI repeats here

TASTEN = ["ArrowLeft", "ArrowRight", "ArrowUp", "ArrowDown", "Home", "End", "PageUp", "PageDown",
          "Tab", "Shift+Tab", "Space", "Enter", "Escape", "F1", "Ctrl+s", "Ctrl+c", "Shift+F10", "ContextMenu"]
TASTEN += [chr(c) for c in range(ord("a"), ord("z") + 1)] + [str(d) for d in range(10)] + ["-", "+"]

# What the page may do that would end the soak's control over it is kept in
# the page: downloads, dialogs of the browser, closing the window. Errors are
# collected across reloads.
WAECHTER = """
(() => {
  const merken = (was) => {
    const alt = JSON.parse(sessionStorage.getItem('__soak_fehler') || '[]');
    alt.push(String(was).slice(0, 500));
    sessionStorage.setItem('__soak_fehler', JSON.stringify(alt));
  };
  addEventListener('error', (e) => merken('error: ' + e.message + ' ' + (e.filename || '') + ':' + (e.lineno || '')));
  addEventListener('unhandledrejection', (e) => merken('rejection: ' + (e.reason && (e.reason.stack || e.reason))));
  const fehler = console.error.bind(console);
  console.error = (...a) => { merken('console.error: ' + a.join(' ')); fehler(...a); };
  HTMLAnchorElement.prototype.click = function () {};
  window.alert = () => {};
  window.confirm = () => Math.random() < 0.5;
  window.prompt = () => null;
  window.print = () => {};
  window.open = () => null;
})();
"""

# The visible things a user can act on, with where they are on the screen.
KANDIDATEN = """
const sichtbar = (el) => {
  const r = el.getBoundingClientRect();
  if (r.width < 1 || r.height < 1) return null;
  const st = getComputedStyle(el);
  if (st.visibility === 'hidden' || st.display === 'none' || st.pointerEvents === 'none') return null;
  return r;
};
const aus = [];
const auswahl = 'button, input, select, textarea, label, summary, canvas, [role], [tabindex], a[href], ' +
                '.rollbalken, .rollbalken *';
for (const el of document.querySelectorAll(auswahl)) {
  if (el.closest('[hidden]') || el.closest('.unsichtbar')) continue;
  const href = el.getAttribute && el.getAttribute('href');
  // Links that leave the page (the licence, the source archive) are not followed.
  if (el.tagName === 'A' && href && !href.startsWith('#') && !el.closest('#beendet')) continue;
  const r = sichtbar(el);
  if (!r) continue;
  const x0 = Math.max(0, r.left), y0 = Math.max(0, r.top);
  const x1 = Math.min(innerWidth, r.right), y1 = Math.min(innerHeight, r.bottom);
  aus.push({ x0, y0, x1, y1, b: r.width, h: r.height, sicht: x1 > x0 && y1 > y0,
             id: el.id || el.tagName, rollbalken: !!el.closest('.rollbalken') });
}
return { aus, b: innerWidth, h: innerHeight, hoehe: document.scrollingElement.scrollHeight };
"""


class Soak(Browser, unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.browser.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": WAECHTER})

    def cdp(self, befehl, **werte):
        return self.browser.execute_cdp_cmd(befehl, werte)

    def bildschirm(self, b, h, faktor, mobil):
        self.cdp("Emulation.setDeviceMetricsOverride", width=b, height=h, deviceScaleFactor=faktor, mobile=mobil)
        self.cdp("Emulation.setTouchEmulationEnabled", enabled=mobil, maxTouchPoints=5 if mobil else 1)
        self.cdp("Emulation.setEmitTouchEventsForMouse", enabled=False)
        self.beruehrung = mobil

    def maus(self, art, x, y, **mehr):
        self.cdp("Input.dispatchMouseEvent", type=art, x=x, y=y, **mehr)

    def tippen(self, x, y, nach=None):
        punkte = [{"x": x, "y": y}]
        self.cdp("Input.dispatchTouchEvent", type="touchStart", touchPoints=punkte)
        if nach:
            for i in range(1, 5):
                self.cdp("Input.dispatchTouchEvent", type="touchMove",
                         touchPoints=[{"x": x + (nach[0] - x) * i / 4, "y": y + (nach[1] - y) * i / 4}])
        self.cdp("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def klicken(self, x, y, nach=None):
        self.maus("mouseMoved", x, y)
        self.maus("mousePressed", x, y, button="left", clickCount=1)
        if nach:
            for i in range(1, 5):
                self.maus("mouseMoved", x + (nach[0] - x) * i / 4, y + (nach[1] - y) * i / 4, button="left")
            x, y = nach
        self.maus("mouseReleased", x, y, button="left", clickCount=1)

    def taste(self, name):
        mods, taste = 0, name
        if name.startswith("Shift+"):
            mods, taste = 8, name[6:]
        elif name.startswith("Ctrl+"):
            mods, taste = 2, name[5:]
        text = " " if taste == "Space" else taste if len(taste) == 1 else ""
        key = " " if taste == "Space" else taste
        code = {"Space": "Space", "Enter": "Enter", "Escape": "Escape", "Tab": "Tab"}.get(
            taste, "Key" + taste.upper() if taste.isalpha() and len(taste) == 1 else
            "Digit" + taste if taste.isdigit() else taste)
        vk = {"ArrowLeft": 37, "ArrowUp": 38, "ArrowRight": 39, "ArrowDown": 40, "Home": 36, "End": 35,
              "PageUp": 33, "PageDown": 34, "Tab": 9, "Space": 32, "Enter": 13, "Escape": 27, "F1": 112,
              "F10": 121, "ContextMenu": 93}.get(
            taste, ord(taste.upper()) if len(taste) == 1 else 0)
        gemeinsam = dict(modifiers=mods, key=key, code=code, windowsVirtualKeyCode=vk)
        if text and not mods:
            self.cdp("Input.dispatchKeyEvent", type="keyDown", text=text, **gemeinsam)
        else:
            self.cdp("Input.dispatchKeyEvent", type="rawKeyDown", **gemeinsam)
        self.cdp("Input.dispatchKeyEvent", type="keyUp", **gemeinsam)

    def bereit(self):
        WebDriverWait(self.browser, 30).until(
            lambda b: b.execute_script("return document.readyState === 'complete' && "
                                       "(document.body.dataset.bereit === '1' || "
                                       "!!document.querySelector('#beendet:not([hidden])'))"),
            "not ready: " + self.browser.current_url)

    def schritt(self, z):
        lage = self.browser.execute_script(KANDIDATEN)
        wurf = z.random()
        if wurf < 0.03:
            self.bildschirm(*z.choice(BILDSCHIRME))
            return
        if wurf < 0.08:
            # Scroll the page as a user would to reach what is below.
            self.browser.execute_script("scrollTo(0, arguments[0])", z.uniform(0, max(0, lage["hoehe"] - lage["h"])))
            return
        if wurf < 0.35:
            self.taste(z.choice(TASTEN))
            return
        ziele = [k for k in lage["aus"] if k["sicht"]]
        if not ziele:
            self.taste("Escape")
            return
        rollbalken = [k for k in ziele if k["rollbalken"]]
        k = z.choice(rollbalken if rollbalken and z.random() < 0.4 else ziele)
        x, y = z.uniform(k["x0"], k["x1"] - 0.01), z.uniform(k["y0"], k["y1"] - 0.01)
        art = z.random()
        nach = None
        if art < 0.3:
            nach = (min(lage["b"] - 1, max(0, x + z.uniform(-300, 300))), min(lage["h"] - 1, max(0, y + z.uniform(-20, 20))))
        if art > 0.85:
            self.maus("mouseWheel", x, y, deltaX=0, deltaY=z.choice([-120, 120, -40, 40, -360]))
        elif art > 0.8 and not self.beruehrung:
            # The other button: a context menu where the page has one.
            self.maus("mouseMoved", x, y)
            self.maus("mousePressed", x, y, button="right", clickCount=1)
            self.maus("mouseReleased", x, y, button="right", clickCount=1)
        elif self.beruehrung:
            self.tippen(x, y, nach)
        else:
            self.klicken(x, y, nach)

    def fehler(self):
        aus = self.browser.execute_script("return JSON.parse(sessionStorage.getItem('__soak_fehler') || '[]')")
        aus += ["console: " + e["message"] for e in self.browser.get_log("browser") if e["level"] == "SEVERE"
                and "favicon.ico" not in e["message"]]
        return aus

    def setting_aus_adresse(self):
        """The desktop's options for the setting in the address, read by the rules of the address written
        out here: signal, f-ein, f-sperr (point or comma), t-max, phasen, schwarz, kontrast."""
        teile = urllib.parse.urlparse(self.browser.current_url).fragment
        s = {}
        for teil in filter(None, teile.split("&")):
            name, _, wert = teil.partition("=")
            wert = urllib.parse.unquote(wert)
            if name == "signal":
                s["signal"] = wert
            elif name == "f-ein":
                s["f_ein"] = int(wert)
            elif name == "f-sperr":
                s["f_sperr"] = wert.replace(",", ".")
            elif name == "t-max":
                s["t_max"] = int(wert)
            elif name == "phasen":
                s["phasen"] = wert
            elif name == "schwarz":
                s["schwarz"] = True
            elif name == "kontrast":
                s["kontrast"] = True
        return s

    def durchgang(self, saat, anzahl, start):
        print("soak: seed %d, %d actions" % (saat, anzahl), file=sys.stderr)
        z = random.Random(saat)
        self.browser.get_log("browser")
        self.bildschirm(*start)
        self.oeffnen()
        self.browser.execute_script("sessionStorage.removeItem('__soak_fehler')")
        zuletzt = self.browser.current_url
        for i in range(anzahl):
            self.schritt(z)
            if not self.browser.current_url.startswith(self.adresse):
                # A link followed by Tab and Enter (the licence, the source) or
                # a window closed: the student comes back to the last setting.
                self.browser.get(zuletzt)
                self.bereit()
            zuletzt = self.browser.current_url
            if i % 10 == 9:
                self.bereit()
            if i % 50 == 49:
                self.assertEqual(self.fehler(), [], "seed %d, after %d actions" % (saat, i + 1))
        # Back on the designed screen, ended pages started again, dialogs closed.
        self.bildschirm(1016, 706, 1, False)
        # (Loading the same address again would only move to its fragment and
        # leave the page ended: "Wieder starten" is the page's own way back.)
        if self.browser.execute_script("return !!document.querySelector('#beendet:not([hidden])')"):
            self.browser.execute_script("document.getElementById('wieder_starten').click()")
        self.browser.execute_script("for (const d of document.querySelectorAll('dialog[open]')) d.close()")
        # A sweep started by a key still runs: any key stops it, so the picture holds still.
        self.taste("Escape")
        self.bereit()
        self.assertEqual(self.fehler(), [], "seed %d" % saat)
        setting = self.setting_aus_adresse()
        # The address follows every change; once it has, the picture must be the desktop's.
        WebDriverWait(self.browser, 10).until(
            lambda b: b.execute_script("return document.getElementById('diagramme').width") == seite_test.BREITE)
        ist = self.leinwand()
        soll = desktop(**setting)
        anders = sum(1 for i in range(0, len(soll), 3) if ist[i:i + 3] != soll[i:i + 3])
        self.assertEqual(anders, 0, "seed %d: %d pixels differ from the desktop's picture of %s"
                         % (saat, anders, setting))

    def test_mouse_and_keys_on_the_designed_screen_and_others(self):
        saat = int(os.environ.get("MUSTROLAN_SOAK_SEED", STARTWERT))
        anzahl = int(os.environ.get("MUSTROLAN_SOAK_AKTIONEN", 1500))
        self.durchgang(saat, anzahl, BILDSCHIRME[0])

    def test_touch_on_a_phone_and_others(self):
        saat = int(os.environ.get("MUSTROLAN_SOAK_SEED", STARTWERT)) + 1
        anzahl = int(os.environ.get("MUSTROLAN_SOAK_AKTIONEN", 1500))
        self.durchgang(saat, anzahl, BILDSCHIRME[5])


if __name__ == "__main__":
    seite_test.SITE, seite_test.PROGRAMM = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
