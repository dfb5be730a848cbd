#!/usr/bin/python3
"""The page's help section, its scenarios and two readouts, in headless
Chromium against the desktop program.

    hilfe_szenarien_test.py SITE MUSTROLAN

- #szenario=NAME gives exactly the desktop's `--szenario NAME` picture, the
  scenario's title and sentence in a note and in the polite live region;
  keys beside it go before the scenario's, as options on the command line.
- An unknown scenario gives the address's line; the list in the bar sets a
  scenario over the setting and writes its keys into the address.
- The help is a section beside the page, not a dialog: F1 and the bar's
  button toggle it, the controls work while it is open, Escape inside closes
  it, its colour legend follows the background, it names the page's keys.
- B_phi's hint names the phases in force; the memo's lines stand as far
  apart as the desktop's.
"""
import os
import subprocess
import sys
import tempfile
import unittest

from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

import seite_test
from seite_test import Browser, bmp_pixel

# The scenarios as `mustrolan --szenarien` lists them: name and title.
SZENARIEN = [
    ("kein-aliasing", "Kein Aliasing"),
    ("knapp-unter", "Knapp unter f_s/2"),
    ("fs-halbe", "Genau f_s/2"),
    ("aliasing", "Aliasing bei 60 kHz"),
    ("band", "Band ohne Überlappung"),
    ("band-aliasing", "Band über f_s/2"),
    ("grenze-tief", "Grenzfrequenz zu tief"),
    ("grenze-hoch", "Grenzfrequenz zu hoch"),
    ("dreieckband", "Dreieckband"),
    ("sinus-fs-halbe", "Sinus bei f_s/2"),
]


def desktop_bild(*optionen, ganz=False):
    """The desktop's picture (only the plots, unless ganz) for these options."""
    with tempfile.TemporaryDirectory() as ordner:
        datei = os.path.join(ordner, "b.bmp")
        befehl = [seite_test.PROGRAMM, *optionen] + ([] if ganz else ["--nur-diagramme"]) + ["--bild", datei]
        subprocess.run(befehl, check=True, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        return bmp_pixel(datei)


def desktop_saetze():
    """name → (title, sentence) from the desktop's --szenarien."""
    aus = subprocess.run([seite_test.PROGRAMM, "--szenarien"], check=True, capture_output=True, text=True,
                         env=dict(os.environ, QT_QPA_PLATFORM="offscreen")).stdout.splitlines()
    saetze = {}
    for i, zeile in enumerate(aus):
        if zeile and not zeile.startswith(" "):
            teile = zeile.split(None, 2)
            saetze[teile[0]] = (teile[2], aus[i + 1].strip())
    return saetze


class HilfeUndSzenarien(Browser, unittest.TestCase):

    def js(self, skript):
        return self.browser.execute_script(skript)

    def gleich(self, soll, wie):
        ist = self.leinwand()
        if ist != soll:
            anders = sum(1 for i in range(0, len(soll), 3) if ist[i:i + 3] != soll[i:i + 3])
            self.fail("%s: %d pixels differ from the desktop's picture" % (wie, anders))

    def notiz(self):
        return self.js("const n = document.getElementById('szenario_notiz'); return n.hidden ? null : n.innerText")

    def test_every_scenario_from_the_address_is_the_desktops(self):
        saetze = desktop_saetze()
        self.assertEqual([n for n, _ in SZENARIEN], list(saetze))
        for name, titel in SZENARIEN:
            with self.subTest(name):
                self.oeffnen("#szenario=" + name)
                self.assertTrue(self.js("return document.getElementById('meldung').hidden"))
                self.gleich(desktop_bild("--szenario", name), name)
                self.assertEqual(saetze[name][0], titel)
                self.assertEqual(self.notiz(), "%s\n%s" % saetze[name])
                self.assertEqual(self.js("return document.getElementById('ansage').textContent"),
                                 "%s\n%s" % saetze[name])
        # Keys beside the scenario go before its own, in either order.
        for hash_ in ("#szenario=aliasing&f-ein=20", "#f-ein=20&szenario=aliasing"):
            with self.subTest(hash_):
                self.oeffnen(hash_)
                self.gleich(desktop_bild("--szenario", "aliasing", "--f-ein", "20"), hash_)
        # Escape takes the note away, as does the next change.
        self.browser.find_element("tag name", "body").send_keys(Keys.ESCAPE)
        self.assertIsNone(self.notiz())
        self.oeffnen("#szenario=band")
        self.browser.find_element("id", "B_hintergrund").click()
        self.assertIsNone(self.notiz())

    def test_an_unknown_scenario_is_named_in_the_address_line(self):
        self.oeffnen("#szenario=sinus&f-ein=20")
        self.assertEqual(self.browser.find_element("id", "meldung").text,
                         "Fehler in der Adresse: szenario: »sinus« ist nicht erlaubt; erlaubt sind kein-aliasing, "
                         "knapp-unter, fs-halbe, aliasing, band, band-aliasing, grenze-tief, grenze-hoch, "
                         "dreieckband, sinus-fs-halbe – dafür gilt die Starteinstellung.")
        self.gleich(desktop_bild("--f-ein", "20"), "unknown scenario")
        self.assertIsNone(self.notiz())

    def test_the_list_sets_a_scenario_over_the_setting(self):
        # As the window's menu: the background stays; the address holds the keys.
        self.oeffnen("#f-ein=35&schwarz")
        wahl = Select(self.browser.find_element("id", "szenario_wahl"))
        self.assertEqual([o.text for o in wahl.options[1:]], [t for _, t in SZENARIEN])
        wahl.select_by_visible_text("Band über f_s/2")
        self.gleich(desktop_bild("--szenario", "band-aliasing", "--schwarz"), "list: band-aliasing")
        hash_ = self.js("return location.hash")
        self.assertNotIn("szenario", hash_)
        for teil in ("signal=rechteck", "f-ein=70", "f-sperr=50.5", "t-max=40", "phasen=0,0,0,0,0,0,0,0,0,0",
                     "schwarz"):
            self.assertIn(teil, hash_.split("#")[1].split("&"))
        self.assertTrue(self.notiz().startswith("Band über f_s/2\n"))
        wahl.select_by_visible_text("Genau f_s/2")
        self.gleich(desktop_bild("--szenario", "fs-halbe", "--schwarz"), "list: fs-halbe")
        self.assertTrue(self.notiz().startswith("Genau f_s/2\n"))
        # The address written reads back to the same picture.
        self.oeffnen(self.js("return location.hash"))
        self.gleich(desktop_bild("--szenario", "fs-halbe", "--schwarz"), "address after the list")

    def test_the_help_is_a_section_that_stays_open(self):
        self.oeffnen()
        hilfe = self.browser.find_element("id", "hilfe")
        self.assertEqual(hilfe.tag_name, "section")
        self.assertFalse(hilfe.is_displayed())
        self.browser.find_element("id", "SB_fein").send_keys(Keys.F1)
        self.assertTrue(hilfe.is_displayed())
        self.assertEqual(self.browser.find_element("id", "B_hilfe").get_attribute("aria-expanded"), "true")
        self.assertEqual(self.js("return document.querySelectorAll('dialog[open]').length"), 0)
        # A landmark named by its first heading; headings to jump between.
        self.assertEqual(self.js("return document.getElementById(document.getElementById('hilfe')"
                                 ".getAttribute('aria-labelledby')).tagName"), "H2")
        self.assertGreaterEqual(len(hilfe.find_elements("css selector", "h3")), 6)
        # Below the window, not over the plots.
        unten = self.js("return document.getElementById('fenster').getBoundingClientRect().bottom")
        self.assertGreaterEqual(self.js("return document.getElementById('hilfe').getBoundingClientRect().top"), unten)
        # The page's keys only: F1 and Ctrl+S; none of the window's own.
        tasten = [z.text for z in hilfe.find_elements("css selector", "table b")]
        self.assertIn("F1", tasten)
        self.assertIn("Strg+S", tasten)
        # The page has no context menu of the lecture tools.
        for fenster_taste in ("F11", "F5", "Strg+T", "Strg+Umschalt+K", "Alt+1 … Alt+0",
                              "Rechtsklick auf die Diagramme"):
            self.assertNotIn(fenster_taste, tasten)
        self.assertIn("Farben (weißer Hintergrund)", hilfe.text)
        # The controls work with the help open; the legend follows the scheme.
        self.browser.find_element("id", "B_hintergrund").click()
        self.assertTrue(hilfe.is_displayed())
        self.assertIn("Farben (schwarzer Hintergrund)", hilfe.text)
        self.assertIn("(0, 0, 0)", hilfe.text)
        # Escape inside closes it and gives the focus back to the bar's button.
        hilfe.find_element("id", "hilfe_schliessen").send_keys(Keys.ESCAPE)
        self.assertFalse(hilfe.is_displayed())
        self.assertEqual(self.js("return document.activeElement.id"), "B_hilfe")
        self.browser.find_element("id", "B_hilfe").click()
        self.assertTrue(hilfe.is_displayed())
        self.browser.find_element("id", "B_hilfe").click()
        self.assertFalse(hilfe.is_displayed())

    def test_the_phase_hint_and_the_memo_lines(self):
        self.oeffnen("#phasen=12,0,179")
        self.assertEqual(self.browser.find_element("id", "B_phi").get_attribute("title"),
                         "Zieht neue zufällige Phasenwinkel 0 … 179° für die Komponenten 1 … 10.\n"
                         "Phasen jetzt (Grad): 12, 0, 179, 0, 0, 0, 0, 0, 0, 0\n"
                         "Wieder einstellen mit: --phasen 12,0,179,0,0,0,0,0,0,0")
        self.browser.find_element("id", "B_phi").click()
        grad = self.js("return location.hash.match(/phasen=([0-9,]+)/)[1]")
        self.assertIn("Wieder einstellen mit: --phasen " + grad,
                      self.browser.find_element("id", "B_phi").get_attribute("title"))
        # The desktop's memo: the first rows of its text lines, 16 pixels apart.
        bild = desktop_bild(ganz=True)
        dunkel = [any(sum(bild[3 * (y * 1016 + x):3 * (y * 1016 + x) + 3]) < 150 for x in range(788, 1012))
                  for y in range(247, 472)]
        anfaenge = [y for y in range(1, len(dunkel)) if dunkel[y] and not dunkel[y - 1]]
        abstand = min(b - a for a, b in zip(anfaenge, anfaenge[1:]))
        self.assertEqual(self.js("return getComputedStyle(document.getElementById('Memo1')).lineHeight"),
                         "%dpx" % abstand)


if __name__ == "__main__":
    seite_test.SITE, seite_test.PROGRAMM = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
