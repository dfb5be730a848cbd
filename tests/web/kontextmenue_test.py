#!/usr/bin/python3
"""The plots' context menu of the page in headless Chromium, against the desktop.

    kontextmenue_test.py SITE MUSTROLAN

- A right click on the plots, Shift+F10 and the menu key open a menu
  (role="menu") with the scenarios, the slow-downs and "Phasen eingeben …";
  the arrow keys move in it, Escape closes it and gives the focus back.
- A scenario from it sets the setting the desktop's scenario has.
- The phases typed in give the address of `--phasen`; a bad text shows the
  desktop's error line for it and changes nothing.
- Chosen slow-down (in the menu or as verlangsamung=N in the address):
  "Klang speichern" hands out the bytes of
  `mustrolan <options> --klang --verlangsamung N`.
"""
import os
import subprocess
import sys
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import seite_test  # noqa: E402
from werkzeuge_test import desktop_datei  # noqa: E402


def desktop_fehler(optionen):
    """The error line the desktop prints for these options, without its name."""
    p = subprocess.run([seite_test.PROGRAMM] + optionen + ["--daten", "-"], capture_output=True, text=True,
                       env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    assert p.returncode == 2, p.stderr
    return p.stderr.strip().removeprefix("mustrolan: ")


class Kontextmenue(seite_test.Browser, unittest.TestCase):

    def js(self, skript, *argumente):
        return self.browser.execute_script(skript, *argumente)

    def taste(self, *t):
        ActionChains(self.browser).send_keys(*t).perform()

    def menue(self):
        return self.js("""const m = document.getElementById('kontextmenue');
            if (m.hidden) return null;
            return [...m.querySelectorAll('[role^=menuitem]')].map((e) => [e.getAttribute('role'), e.textContent,
                                                                          e === document.activeElement]);""")

    def rechtsklick(self):
        flaeche = self.browser.find_element("id", "diagramme")
        ActionChains(self.browser).context_click(flaeche).perform()

    def eintrag_waehlen(self, text):
        self.js("""for (const e of document.querySelectorAll('#kontextmenue [role^=menuitem]'))
                     if (e.textContent.endsWith(arguments[0])) { e.click(); return; }""", text)

    def test_opens_by_click_and_keys_and_closes_with_escape(self):
        self.oeffnen("")
        for art in ("Rechtsklick", "Umschalt+F10", "Menü"):
            with self.subTest(art):
                self.js("document.getElementById('B_phi').focus()")
                if art == "Rechtsklick":
                    self.rechtsklick()
                elif art == "Umschalt+F10":
                    ActionChains(self.browser).key_down(Keys.SHIFT).send_keys(Keys.F10).key_up(Keys.SHIFT).perform()
                else:
                    self.browser.execute_cdp_cmd("Input.dispatchKeyEvent", {
                        "type": "rawKeyDown", "key": "ContextMenu", "code": "ContextMenu",
                        "windowsVirtualKeyCode": 93})
                eintraege = self.menue()
                self.assertIsNotNone(eintraege, "no menu")
                self.assertEqual(self.js("return document.getElementById('kontextmenue').getAttribute('role')"),
                                 "menu")
                texte = [t for _, t, _ in eintraege]
                self.assertEqual(texte[:10], ["Kein Aliasing", "Knapp unter f_s/2", "Genau f_s/2",
                                              "Aliasing bei 60 kHz", "Band ohne Überlappung", "Band über f_s/2",
                                              "Grenzfrequenz zu tief", "Grenzfrequenz zu hoch", "Dreieckband",
                                              "Sinus bei f_s/2"])
                self.assertEqual([r for r, _, _ in eintraege[10:15]], ["menuitemradio"] * 5)
                self.assertEqual(texte[10:15], ["25-fach", "50-fach", "✓ 100-fach", "200-fach", "400-fach"])
                self.assertEqual(texte[15], "Phasen eingeben …")
                self.assertTrue(eintraege[0][2], "the first item has the focus")
                self.taste(Keys.ARROW_DOWN, Keys.ARROW_DOWN)
                self.assertTrue(self.menue()[2][2])
                self.taste(Keys.ARROW_UP, Keys.ARROW_UP, Keys.ARROW_UP)
                self.assertTrue(self.menue()[-1][2], "up from the first goes to the last")
                self.taste(Keys.ESCAPE)
                self.assertIsNone(self.menue())
                if art != "Rechtsklick":  # the click took the focus from the button
                    self.assertEqual(self.js("return document.activeElement.id"), "B_phi")

    def test_a_scenario_from_the_menu(self):
        self.oeffnen("#f-ein=20")
        self.rechtsklick()
        self.eintrag_waehlen("Sinus bei f_s/2")
        self.assertIsNone(self.menue())
        # --szenario sinus-fs-halbe: --signal eine --f-ein 50 --f-sperr 50.5 --t-max 20 --phasen 90,90
        adresse = self.js("return location.hash")
        for teil in ("signal=eine", "f-ein=50", "f-sperr=50.5", "t-max=20", "phasen=90,90"):
            self.assertIn(teil, adresse)
        self.assertIn("Abtastwerte sind null", self.js("return document.getElementById('szenario_notiz').textContent"))

    def test_phases_typed_in(self):
        self.oeffnen("#phasen=7,8,9")
        self.rechtsklick()
        self.eintrag_waehlen("Phasen eingeben …")
        eingabe = self.browser.find_element("id", "phasen_eingabe")
        self.assertEqual(eingabe.get_attribute("value"), "7,8,9")
        for falsch in ("180", "1;2", "a"):
            eingabe.clear()
            eingabe.send_keys(falsch, Keys.ENTER)
            self.assertTrue(self.js("return document.getElementById('phasen').open"))
            self.assertEqual(self.js("return document.getElementById('phasen_fehler').textContent"),
                             desktop_fehler(["--phasen", falsch]))
            self.assertIn("phasen=7,8,9", self.js("return location.hash"))
        eingabe.clear()
        eingabe.send_keys("90,45", Keys.ENTER)
        self.assertFalse(self.js("return document.getElementById('phasen').open"))
        self.assertIn("phasen=90,45,9", self.js("return location.hash"))

    def test_the_slowed_sound_is_the_desktops(self):
        for faktor, aus_adresse in (("25", False), ("400", False), ("50", True)):
            with self.subTest(faktor):
                adresse = "#signal=eine&f-ein=60&f-sperr=50.5&t-max=40"
                if aus_adresse:
                    self.oeffnen(adresse + "&verlangsamung=" + faktor)
                    self.rechtsklick()
                    self.assertIn("✓ %s-fach" % faktor, [t for _, t, _ in self.menue()])
                    self.taste(Keys.ESCAPE)
                else:
                    self.oeffnen(adresse)
                seite_test.Seite.abfangen(self)
                if not aus_adresse:
                    self.rechtsklick()
                    self.eintrag_waehlen(faktor + "-fach")
                # The address keeps the choice, so a copied link plays the same.
                self.assertIn("verlangsamung=" + faktor, self.js("return location.hash"))
                self.browser.find_element("id", "B_klang_speichern").click()
                dateien = dict(seite_test.Seite.downloads(self, 1))
                wav = desktop_datei(["--signal", "eine", "--f-ein", "60", "--f-sperr", "50.5", "--t-max", "40",
                                     "--verlangsamung", faktor], "--klang", "wav")
                self.assertTrue(dateien["mustrolan.wav"] == wav, "the WAV differs from the desktop's")


if __name__ == "__main__":
    seite_test.SITE, seite_test.PROGRAMM = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1])
