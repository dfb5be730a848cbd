#!/usr/bin/python3
"""High contrast, screen readers and the keyboard on the page, in headless Chromium.

    zugang_test.py SITE MUSTROLAN

- "#kontrast" in the address, the bar's switch and a browser that asks for
  more contrast give the desktop's `--kontrast` picture, pixel for pixel.
- Chromium's accessibility tree: the canvas named, the six plots each once,
  named and described as the desktop's screen reader describes them (its
  reviewed text dump, tests/textauszug/de/diagramme.txt), the title once.
- Keys move between plots and elements as on the desktop; the active
  element's name is the desktop's spoken readout (the same dump); a cursor
  frame over the canvas, the canvas's pixels untouched; Escape to "Programm
  beenden".
- Every action: exactly one polite notice, its text written out here.
- The focus ring: at least 2 CSS pixels, 3 : 1 against what lies behind it,
  on every panel and on both schemes' backgrounds.
"""
import os
import re
import subprocess
import sys
import tempfile
import time
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import seite_test  # noqa: E402  (the browser, the desktop's pictures)
from leiste_test import kontrast  # noqa: E402  (WCAG contrast of two sRGB colours)

DUMP = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "textauszug", "de", "diagramme.txt")

NAMEN = ["Eingangssignal über der Zeit", "PAM-Signal über der Zeit", "Rekonstruiertes Ausgangssignal über der Zeit",
         "Linienspektrum des Eingangssignals", "Linienspektrum des PAM-Signals",
         "Linienspektrum des Ausgangssignals"]


def desktop_dump():
    """The [Start] section of the desktop's reviewed dump: key → text."""
    aus, drin = {}, False
    with open(DUMP, encoding="utf-8") as f:
        for zeile in f:
            if zeile.startswith("["):
                if drin:
                    break
                drin = zeile.strip() == "[Start]"
                continue
            m = re.match(r"(Diagramme[^:]*): (.*)$", zeile.rstrip("\n"))
            if drin and m:
                aus[m.group(1)] = m.group(2)
    return aus


def desktop_kontrast(*optionen):
    """The desktop's picture of the plots with --kontrast."""
    with tempfile.TemporaryDirectory() as ordner:
        datei = os.path.join(ordner, "b.bmp")
        subprocess.run([seite_test.PROGRAMM, *optionen, "--kontrast", "--nur-diagramme", "--bild", datei],
                       check=True, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        return seite_test.bmp_pixel(datei)


class Zugang(seite_test.Browser, unittest.TestCase):

    def setUp(self):
        self.browser.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})

    def js(self, skript, *argumente):
        return self.browser.execute_script(skript, *argumente)

    def gleich(self, soll, wie):
        ist = self.leinwand()
        if ist != soll:
            anders = sum(1 for i in range(0, len(soll), 3) if ist[i:i + 3] != soll[i:i + 3])
            self.fail("%s: %d pixels differ from the desktop's --kontrast picture" % (wie, anders))

    def ansagen_mitschreiben(self):
        self.js("""window.ansagen = [];
            if (window.ansagen_beobachtet) return;
            window.ansagen_beobachtet = true;
            new MutationObserver(() => window.ansagen.push(document.getElementById('ansage').textContent))
              .observe(document.getElementById('ansage'), {childList: true, characterData: true, subtree: true});""")

    def ruhe(self):
        """Until the notice of the last action is out: 300 ms of rest, and some."""
        time.sleep(0.8)

    # ---- High contrast

    def test_kontrast_gives_the_desktops_kontrast_picture(self):
        faelle = [
            ("#signal=rechteck&f-ein=80&f-sperr=50.5&t-max=120&phasen=10,20,30&kontrast",
             ["--signal", "rechteck", "--f-ein", "80", "--f-sperr", "50.5", "--t-max", "120", "--phasen", "10,20,30"]),
            ("#signal=eine&f-ein=60&f-sperr=50.5&t-max=40&schwarz&kontrast",
             ["--signal", "eine", "--f-ein", "60", "--f-sperr", "50.5", "--t-max", "40", "--schwarz"]),
        ]
        for hash_, optionen in faelle:
            with self.subTest(hash_):
                soll = desktop_kontrast(*optionen)
                self.oeffnen(hash_)
                self.assertEqual(self.js("return document.getElementById('B_kontrast').ariaPressed"), "true")
                self.gleich(soll, hash_)
                # Off by the switch, then on again: the address follows.
                self.browser.find_element("id", "B_kontrast").click()
                self.assertNotIn("kontrast", self.js("return location.hash"))
                self.assertNotEqual(self.leinwand(), soll)
                self.browser.find_element("id", "B_kontrast").click()
                self.assertTrue(self.js("return location.hash").endswith("&kontrast"))
                self.gleich(soll, hash_ + " after the switch")

    def test_a_browser_asking_for_more_contrast_starts_with_it(self):
        self.browser.execute_cdp_cmd("Emulation.setEmulatedMedia",
                                     {"features": [{"name": "prefers-contrast", "value": "more"}]})
        self.oeffnen("#signal=dreieck&f-ein=45&f-sperr=20.5&t-max=5")
        self.assertEqual(self.js("return document.getElementById('B_kontrast').ariaPressed"), "true")
        self.gleich(desktop_kontrast("--signal", "dreieck", "--f-ein", "45", "--f-sperr", "20.5", "--t-max", "5"),
                    "prefers-contrast: more")

    # ---- Screen reader and keyboard

    def baum(self):
        return [k for k in self.browser.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
                if not k.get("ignored")]

    @staticmethod
    def wert(k, feld):
        return str((k.get(feld) or {}).get("value", "") or "")

    def test_the_plots_are_named_and_described_each_once(self):
        self.oeffnen()
        dump = desktop_dump()
        knoten = self.baum()
        namen = [self.wert(k, "name") for k in knoten]
        self.assertIn("Diagramme", namen)
        rollen = {self.wert(k, "name"): self.wert(k, "role") for k in knoten}
        # A grid: Orca (43) switches to focus mode for it and hands the page
        # the arrow keys; for an "application" it stayed in browse mode.
        self.assertEqual(rollen.get("Diagramme"), "grid")
        beschreibungen = [self.wert(k, "description") for k in knoten]
        # A row of the grid takes its name from its one cell, the plot; a
        # screen reader reads the cell, not the row as well.
        zellen = [self.wert(k, "name") for k in knoten if self.wert(k, "role") != "row"]
        for d, name in enumerate(NAMEN):
            with self.subTest(name):
                self.assertEqual(zellen.count(name), 1)
                beschreibung = dump["Diagramme/%d.zugang.beschreibung" % d]
                self.assertEqual(beschreibungen.count(beschreibung), 1)
                k = next(k for k in knoten if self.wert(k, "name") == name and self.wert(k, "role") != "row")
                self.assertEqual(self.wert(k, "description"), beschreibung)
                # The title once: the sentence starts with it, nothing repeats it.
                self.assertFalse(beschreibung.startswith(name + ": " + name))
        self.assertIn("Linienspektrum des Ausgangssignals: idealer Tiefpass mit f sperr 50,5 Kilohertz, "
                      "2 Linien durchgelassen, 2 gesperrt.", beschreibungen)

    def aktiver_name(self):
        """The accessible name of the node aria-activedescendant names."""
        id_ = self.js("return document.getElementById('diagrammzugang').getAttribute('aria-activedescendant')")
        dok = self.browser.execute_cdp_cmd("DOM.getDocument", {"depth": 0})
        n = self.browser.execute_cdp_cmd("DOM.querySelector", {"nodeId": dok["root"]["nodeId"],
                                                                "selector": "#" + id_})
        teil = self.browser.execute_cdp_cmd("Accessibility.getPartialAXTree",
                                            {"nodeId": n["nodeId"], "fetchRelatives": False})["nodes"]
        return self.wert(teil[0], "name")

    def tasten(self, *keys):
        ActionChains(self.browser).send_keys(*keys).perform()

    def test_keys_move_between_plots_and_elements_and_name_the_element(self):
        self.oeffnen()
        dump = desktop_dump()
        soll = seite_test.desktop()
        # As on the desktop the plots come after the window's controls: Tab from "Programm beenden".
        self.js("document.getElementById('Bende').focus()")
        self.tasten(Keys.TAB)
        self.assertEqual(self.js("return document.activeElement.id"), "diagrammzugang")
        # First the grid itself has the focus (so a screen reader enters
        # focus mode), a moment later the selected plot is the active node.
        WebDriverWait(self.browser, 5).until(lambda b: b.execute_script(
            "return document.getElementById('diagrammzugang').getAttribute('aria-activedescendant')"))
        self.assertEqual(self.aktiver_name(), NAMEN[0])
        self.assertFalse(self.js("return document.getElementById('zugang_zeiger').hidden"))
        faelle = [
            (Keys.ARROW_DOWN, NAMEN[1]),
            (Keys.ARROW_RIGHT, dump["Diagramme/1/0"]),
            (Keys.ARROW_RIGHT, dump["Diagramme/1/1"]),
            (Keys.PAGE_DOWN, dump["Diagramme/1/11"]),
            (Keys.PAGE_UP, dump["Diagramme/1/1"]),
            (Keys.ARROW_LEFT, dump["Diagramme/1/0"]),
            (Keys.ARROW_LEFT, dump["Diagramme/1/0"]),
            (Keys.END, dump["Diagramme/1/40"]),
            (Keys.HOME, dump["Diagramme/1/0"]),
            (Keys.ARROW_UP, NAMEN[0]),
            (Keys.ARROW_UP, NAMEN[0]),
            (Keys.HOME, dump["Diagramme/0/0"]),
            (Keys.PAGE_DOWN, dump["Diagramme/0/10"]),
            (Keys.ARROW_DOWN, NAMEN[1]),
            (Keys.ARROW_DOWN, NAMEN[2]),
            (Keys.ARROW_DOWN, NAMEN[3]),
            (Keys.END, dump["Diagramme/3/1"]),
            (Keys.ARROW_DOWN, NAMEN[4]),
            (Keys.ARROW_DOWN, NAMEN[5]),
            (Keys.ARROW_DOWN, NAMEN[5]),
        ]
        for taste, name in faelle:
            self.tasten(taste)
            self.assertEqual(self.aktiver_name(), name)
        self.assertEqual(dump["Diagramme/1/0"], "u zeitdiskret von k, Gitterpunkt 0, t gleich 0 Mikrosekunden "
                         "gleich 0 Abtastperioden, Eingangssignal u gleich 1,0000, Impuls k gleich 0 bei t gleich "
                         "0 Mikrosekunden: u von 0 gleich 1,0000")
        # The cursor is a frame over the canvas: the plots' pixels stay the desktop's.
        self.gleich_desktop(soll)
        self.tasten(Keys.ESCAPE)
        self.assertEqual(self.js("return document.activeElement.id"), "Bende")
        self.assertTrue(self.js("return document.getElementById('zugang_zeiger').hidden"))

    def gleich_desktop(self, soll):
        self.assertTrue(self.leinwand() == soll, "the cursor changed the canvas's pixels")

    # ---- Notices

    def test_every_action_gives_one_notice(self):
        # From the start: 5 kHz, f sperr 50.5 kHz. f ein 10 kHz passes; f sperr
        # 1.5 kHz stops both baseband lines ±10 kHz; the rectangle band up to
        # 10 kHz has ten components 1 … 10 kHz, of which the low-pass passes
        # only the 1 kHz pair.
        faelle = [
            ("f ein", lambda: self.browser.find_element("id", "SB_fein").send_keys(Keys.ARROW_RIGHT),
             "f ein 10 Kilohertz: Ausgangssignal gleich dem Eingangssignal."),
            ("f sperr", lambda: self.browser.find_element("id", "SB_fsperr").send_keys(Keys.HOME),
             "f sperr 1,5 Kilohertz: Ausgangssignal nicht gleich dem Eingangssignal: der Tiefpass sperrt "
             "2 Basisbandlinien."),
            ("signal kind", lambda: self.browser.find_element("css selector", '#RG_ein label:nth-of-type(2)').click(),
             "Ausgangssignal nicht gleich dem Eingangssignal: der Tiefpass sperrt 18 Basisbandlinien."),
            ("time range", lambda: self.browser.find_element("id", "CB_tmax").send_keys(Keys.ARROW_DOWN),
             "Zeitbereich 60 Abtastperioden, 600 Mikrosekunden."),
            ("phases", lambda: self.browser.find_element("id", "B_phi").click(),
             "Neue Phasenwinkel für 10 Komponenten: die Zeitsignale ändern ihre Form, die Linienspektren "
             "bleiben gleich."),
            ("background", lambda: self.browser.find_element("id", "B_hintergrund").click(),
             "Farbschema dunkler Hintergrund."),
            ("contrast", lambda: self.browser.find_element("id", "B_kontrast").click(), "Hoher Kontrast ein."),
            ("background in contrast", lambda: self.browser.find_element("id", "B_hintergrund").click(),
             "Hoher Kontrast, heller Hintergrund."),
            ("contrast off", lambda: self.browser.find_element("id", "B_kontrast").click(), "Hoher Kontrast aus."),
        ]
        self.oeffnen()
        self.ruhe()
        for name, aktion, text in faelle:
            with self.subTest(name):
                self.ansagen_mitschreiben()
                aktion()
                self.ruhe()
                self.assertEqual(self.js("return window.ansagen"), [text])
        self.assertEqual(self.js("return document.getElementById('ansage').getAttribute('aria-live')"), "polite")

    def test_a_held_control_speaks_once_after_it_rests(self):
        # A held arrow key repeats about every 33 ms. Nothing is said while it
        # repeats; once the scroll bar has rested 300 ms, one notice says what
        # the last step did: from 5 kHz ten steps of 5 kHz reach 55 kHz, where
        # the 55 kHz line is stopped and its mirror line at 45 kHz passes; the
        # steps before (10 … 50 kHz) all pass unchanged and would say so.
        self.oeffnen()
        self.ruhe()
        self.ansagen_mitschreiben()
        self.js("""const wartend = new Map(); let jetzt = 0, naechste = 1;
            window.setTimeout = (f, ms) => { wartend.set(naechste, [jetzt + (ms || 0), f]); return naechste++; };
            window.clearTimeout = (k) => { wartend.delete(k); };
            window.uhr_vor = (ms) => {
              jetzt += ms;
              for (const [k, [wann, f]] of [...wartend].sort((a, b) => a[1][0] - b[1][0]))
                if (wann <= jetzt && wartend.delete(k)) f();
            };""")
        balken = self.browser.find_element("id", "SB_fein")
        for _ in range(10):
            balken.send_keys(Keys.ARROW_RIGHT)
            self.js("uhr_vor(33)")
        self.assertEqual(self.js("return document.getElementById('L_fein').textContent"), "55")
        self.js("uhr_vor(299 - 33)")
        self.assertEqual(self.js("return window.ansagen"), [], "a notice before 300 ms of rest")
        self.js("uhr_vor(1)")
        ansagen = self.js("return window.ansagen")
        self.assertEqual(len(ansagen), 1, ansagen)
        self.assertIn("Spiegellinie von 55 Kilohertz", ansagen[0])
        self.js("uhr_vor(5000)")
        self.assertEqual(len(self.js("return window.ansagen")), 1, "a second notice after the first")

    # ---- Focus ring

    def test_the_focus_ring_is_wide_and_stands_out_on_every_background(self):
        ring_js = """
            const rgb = (s) => s.match(/[0-9.]+/g).map(Number);
            const hinten = (e) => {
              for (let p = e.parentElement; p; p = p.parentElement) {
                const c = rgb(getComputedStyle(p).backgroundColor);
                if (c.length < 4 || c[3] > 0) return c.slice(0, 3);
              }
              return [255, 255, 255];
            };
            const aus = [];
            for (const e of document.querySelectorAll(arguments[0])) {
              if (!e.getClientRects().length) continue;
              e.focus();
              const s = getComputedStyle(e);
              aus.push([e.id || e.name || e.tagName, s.outlineStyle, parseFloat(s.outlineWidth),
                        rgb(s.outlineColor).slice(0, 3), hinten(e)]);
            }
            return aus;"""
        auswahl = ("#RG_ein input, #B_phi, #SB_fein, #CB_tmax, #Memo1, #SB_fsperr, #B_hintergrund, #Bdruck, "
                   "#Bende, #leiste button, #fuss a")
        for hash_ in ("", "#schwarz", "#kontrast", "#schwarz&kontrast"):
            with self.subTest(hash_ or "weiß"):
                self.oeffnen(hash_)
                self.tasten(Keys.SHIFT)  # focus by the keyboard: the ring shows
                ringe = self.js(ring_js, auswahl)
                gesehen = {tuple(h) for _, _, _, _, h in ringe}
                for name, stil, breite, farbe, hinten in ringe:
                    self.assertNotEqual(stil, "none", name)
                    self.assertGreaterEqual(breite, 2, name)
                    self.assertGreaterEqual(kontrast(farbe, hinten), 3, "%s: %s on %s" % (name, farbe, hinten))
                # Every panel's colour was behind a ring.
                for panel in ((199, 91, 255), (255, 255, 255), (0, 196, 0)):
                    self.assertIn(panel, gesehen)


if __name__ == "__main__":
    seite_test.SITE, seite_test.PROGRAMM = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
