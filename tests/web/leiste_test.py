#!/usr/bin/python3
"""The page's bar, its lines and its end in headless Chromium.

    leiste_test.py SITE MUSTROLAN

- The bar's PNG and SVG buttons (and Ctrl+S) save the files, with the
  desktop's command line in them, into Chromium's download folder.
- "Link kopieren" puts the address on the clipboard; refused, the link
  stands selected in a field; opened as a file, the desktop's command line.
- A bad address gives one line, written out here, at the top of a
  1366 × 657 viewport, the page never wider than it, the good keys kept, the
  line gone at the next change.
- "Programm beenden", then "Wieder starten", in a tab and in a frame: the
  same setting again.
- Footer, bar and note legible on white and on black (contrast ≥ 4.5 : 1,
  from the computed colours; visited links from their rules).
- BMP numbering: MUSTROLAN99.BMP, then the desktop's message and the offer to
  count from 01 again.
"""
import http.server
import os
import sys
import tempfile
import threading
import unittest
from xml.etree import ElementTree

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import seite_test  # noqa: E402  (the browser, the desktop's pictures, the PNG's chunks)

ZEILE = "Fehler in der Adresse: %s – dafür gilt die Starteinstellung."
KODIERUNG = "nach % stehen zwei Hexadezimalziffern, zusammen UTF-8"
SCHLUESSEL = "erlaubt sind signal, f-ein, f-sperr, t-max, phasen, schwarz, kontrast, verlangsamung, szenario"


def leuchtdichte(rgb):
    """Relative luminance of an sRGB colour (WCAG 2)."""
    def kanal(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (kanal(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def kontrast(a, b):
    la, lb = sorted((leuchtdichte(a), leuchtdichte(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


class Leiste(seite_test.Browser, unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.ablage = tempfile.TemporaryDirectory()
        cls.browser.execute_cdp_cmd("Browser.setDownloadBehavior",
                                    {"behavior": "allow", "downloadPath": cls.ablage.name})

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()
        cls.ablage.cleanup()

    def setUp(self):
        for d in os.listdir(self.ablage.name):
            os.remove(os.path.join(self.ablage.name, d))
        self.browser.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        self.browser.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
        self.browser.execute_cdp_cmd("Browser.resetPermissions", {})

    def js(self, skript, *argumente):
        return self.browser.execute_script(skript, *argumente)

    def klick(self, id_):
        self.browser.find_element("id", id_).click()

    def heruntergeladen(self, *namen):
        """The files Chromium saved, once all of namen are complete: name → bytes."""
        def fertig(_):
            da = os.listdir(self.ablage.name)
            return all(n in da for n in namen) and not any(d.endswith(".crdownload") for d in da)
        WebDriverWait(self.browser, 30).until(fertig)
        aus = {}
        for d in os.listdir(self.ablage.name):
            with open(os.path.join(self.ablage.name, d), "rb") as f:
                aus[d] = f.read()
        return aus

    def test_the_bars_buttons_and_ctrl_s_save_png_and_svg(self):
        self.oeffnen("#signal=dreieck&f-ein=35&f-sperr=20.5&t-max=60&phasen=4,170")
        befehl = ("mustrolan --signal dreieck --f-ein 35 --f-sperr 20.5 --t-max 60 --phasen 4,170"
                  " --nur-diagramme --bild mustrolan.%s")
        self.klick("B_png")
        self.klick("B_svg")
        dateien = self.heruntergeladen("mustrolan.png", "mustrolan.svg")
        self.assertEqual(sorted(dateien), ["mustrolan.png", "mustrolan.svg"])
        self.assertEqual(seite_test.png_texte(dateien["mustrolan.png"]),
                         {"Software": "mustrolan", "Comment": befehl % "png"})
        desc = ElementTree.fromstring(dateien["mustrolan.svg"]).find("{http://www.w3.org/2000/svg}desc")
        self.assertEqual(desc.text, befehl % "svg")
        soll = seite_test.desktop(signal="dreieck", f_ein=35, f_sperr="20.5", t_max=60, phasen="4,170")
        self.assertTrue(seite_test.Seite.png_pixel(self, dateien["mustrolan.png"]) == soll,
                        "the PNG's pixels differ from the desktop's picture")
        # Ctrl+S still offers both; Escape saves nothing, not even the last choice.
        for d in os.listdir(self.ablage.name):
            os.remove(os.path.join(self.ablage.name, d))
        strg_s = lambda: ActionChains(self.browser).key_down(Keys.CONTROL).send_keys("s").key_up(Keys.CONTROL).perform()
        strg_s()
        self.browser.find_element("css selector", '#speichern button[value="svg"]').click()
        self.heruntergeladen("mustrolan.svg")
        strg_s()
        self.assertTrue(self.js("return document.getElementById('speichern').open"))
        ActionChains(self.browser).send_keys(Keys.ESCAPE).perform()
        self.klick("B_png")
        self.assertEqual(sorted(self.heruntergeladen("mustrolan.png")), ["mustrolan.png", "mustrolan.svg"])

    def zwischenablage(self):
        return self.browser.execute_async_script(
            "navigator.clipboard.readText().then(arguments[0], (f) => arguments[0]('FEHLER ' + f))")

    def status(self):
        return self.browser.find_element("id", "leiste_status").text

    def test_link_kopieren_puts_the_address_on_the_clipboard(self):
        hash_ = "#signal=rechteck&f-ein=35&f-sperr=60.5&t-max=40&phasen=4,170,33,0,0,0,0,0,0,0&schwarz"
        self.oeffnen(hash_)
        herkunft = self.adresse.rsplit("/", 1)[0]
        self.browser.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": herkunft, "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        self.klick("B_link")
        WebDriverWait(self.browser, 10).until(lambda b: self.status())
        self.assertEqual(self.status(), "Der Link zu dieser Einstellung ist kopiert.")
        self.assertEqual(self.zwischenablage(), self.adresse + hash_)
        self.assertFalse(self.browser.find_element("id", "link_feld").is_displayed())
        # A change makes the line stale: it goes.
        self.browser.find_element("id", "SB_fsperr").send_keys(Keys.ARROW_RIGHT)
        self.assertEqual(self.status(), "")
        self.klick("B_link")
        WebDriverWait(self.browser, 10).until(lambda b: self.status())
        self.assertEqual(self.zwischenablage(), self.adresse + hash_.replace("60.5", "61.5"))

        # Opened as a file there is no address to share: the command line
        # that opens this setting on the desktop.
        self.js("document.getElementById('leiste_status').textContent = ''")
        self.browser.execute_async_script(
            "import('./leiste.js').then((m) => { m.ort.datei = true; arguments[0](); })")
        self.klick("B_link")
        WebDriverWait(self.browser, 10).until(lambda b: self.status())
        self.assertEqual(self.status(), "Als Datei geöffnet hat die Seite keinen Link zum Teilen; kopiert ist die "
                         "Befehlszeile, die diese Einstellung auf dem Desktop öffnet.")
        self.assertEqual(self.zwischenablage(),
                         "mustrolan --signal rechteck --f-ein 35 --f-sperr 61.5 --t-max 40 --phasen 4,170,33 --schwarz")

    def test_link_kopieren_refused_shows_the_link_selected(self):
        self.oeffnen("#signal=dreieck&f-ein=10")
        herkunft = self.adresse.rsplit("/", 1)[0]
        self.browser.execute_cdp_cmd("Browser.setPermission", {
            "origin": herkunft, "permission": {"name": "clipboard-write"}, "setting": "denied"})
        self.klick("B_link")
        feld = self.browser.find_element("id", "link_feld")
        WebDriverWait(self.browser, 10).until(lambda b: feld.is_displayed())
        self.assertEqual(self.status(), "Der Browser lässt die Seite nicht kopieren: Der Link steht markiert im "
                         "Feld – bitte selbst kopieren (Strg+C).")
        adresse = self.adresse + "#signal=dreieck&f-ein=10&f-sperr=50.5&t-max=40&phasen=0,0,0,0,0,0,0,0,0,0"
        self.assertEqual(feld.get_attribute("value"), adresse)
        self.assertEqual(feld.get_attribute("aria-label"), "Link zu dieser Einstellung")
        self.assertEqual(self.js("""const f = document.getElementById('link_feld');
            return [document.activeElement === f, f.selectionStart, f.selectionEnd];"""), [True, 0, len(adresse)])
        # Inside the viewport, whatever the link's length.
        self.assertLessEqual(self.js("return document.getElementById('link_feld').getBoundingClientRect().right"),
                             self.js("return document.documentElement.clientWidth"))

    def test_a_bad_address_gets_one_visible_line_until_the_next_change(self):
        self.browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                     {"width": 1366, "height": 657, "deviceScaleFactor": 1, "mobile": False})
        lang = "x" * 100000
        faelle = (
            ("#f-ein=80&farbe=rot&t-max=120", "»farbe« ist keine Angabe der Adresse; " + SCHLUESSEL),
            ("#f-ein=80&t-max=120&signal=%zz", "signal: »%zz« ist falsch kodiert; " + KODIERUNG),
            ("#t-max=120&f-ein=80&f-ein", "f-ein: der Wert fehlt; erlaubt sind 5, 10, 15 … 80 (kHz)"),
            ("#%s=1&f-ein=80&t-max=120" % lang, "»%s…« ist keine Angabe der Adresse; %s" % ("x" * 40, SCHLUESSEL)),
            ("#f-ein=80&signal=%s&t-max=120" % lang,
             "signal: »%s…« ist nicht erlaubt; erlaubt sind eine, rechteck, dreieck" % ("x" * 40)),
        )
        for hash_, zeile in faelle:
            with self.subTest(hash_[:50]):
                self.oeffnen(hash_)
                m = self.browser.find_element("id", "meldung")
                self.assertEqual(m.text, ZEILE % zeile)
                # The good keys hold.
                self.assertEqual(self.js("return document.getElementById('L_fein').textContent"), "80")
                self.assertEqual(self.js("return document.getElementById('CB_tmax').value"), "7")
                # In the viewport, on top, and the page no wider than the viewport.
                lage = self.js("""const m = document.getElementById('meldung'), r = m.getBoundingClientRect();
                    const oben = document.elementFromPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
                    return [r.left, r.top, r.right, r.bottom, innerWidth, innerHeight, m.contains(oben),
                            document.documentElement.scrollWidth, document.documentElement.clientWidth];""")
                links, oben, rechts, unten, breite, hoehe, zuoberst, seitenbreite, sichtbreite = lage
                self.assertEqual(breite, 1366)
                self.assertTrue(0 <= links and 0 <= oben and rechts <= breite and unten <= hoehe, lage)
                self.assertTrue(zuoberst, "something covers the line")
                self.assertLessEqual(seitenbreite, sichtbreite)
                # A change of a control: the line goes, the address keeps the good keys.
                self.browser.find_element("id", "SB_fsperr").send_keys(Keys.ARROW_RIGHT)
                self.assertFalse(m.is_displayed())
                self.assertIn("f-ein=80&f-sperr=51.5&t-max=120", self.browser.current_url)
        # A new address: its own line, or none.
        self.js("location.hash = '#f-ein=7'")
        WebDriverWait(self.browser, 10).until(lambda b: self.browser.find_element("id", "meldung").is_displayed())
        self.assertEqual(self.browser.find_element("id", "meldung").text,
                         ZEILE % "f-ein: »7« ist nicht erlaubt; erlaubt sind 5, 10, 15 … 80 (kHz)")
        self.js("location.hash = '#f-ein=10'")
        WebDriverWait(self.browser, 10).until(lambda b: not self.browser.find_element("id", "meldung").is_displayed())

    def beenden_und_wieder_starten(self):
        self.klick("Bende")
        self.assertTrue(self.browser.find_element("id", "beendet").is_displayed())
        self.assertFalse(self.browser.find_element("id", "fenster").is_displayed())
        self.assertFalse(self.browser.find_element("id", "leiste").is_displayed())
        knopf = self.browser.find_element("id", "wieder_starten")
        self.assertEqual(knopf.text, "Wieder starten")
        # Opened in a new tab, too, it carries the setting.
        self.assertEqual(knopf.get_attribute("href"),
                         self.adresse + "#signal=dreieck&f-ein=45&f-sperr=30.5&t-max=10&phasen=0,0,0,0,0,0,0,0,0,0")
        knopf.click()
        WebDriverWait(self.browser, 10).until(lambda b: self.browser.find_element("id", "fenster").is_displayed())
        self.assertFalse(self.browser.find_element("id", "beendet").is_displayed())
        self.assertEqual(self.js("return document.getElementById('L_fein').textContent"), "45")
        self.assertEqual(self.js("return document.querySelector('input[name=RG_ein]:checked').value"), "2")
        self.assertTrue(self.js("return location.hash").startswith("#signal=dreieck&f-ein=45&f-sperr=30.5&t-max=10"))

    def test_wieder_starten_keeps_the_setting_in_a_tab_and_in_a_frame(self):
        hash_ = "#signal=dreieck&f-ein=45&f-sperr=30.5&t-max=10"
        self.oeffnen(hash_)
        self.beenden_und_wieder_starten()
        self.assertEqual(self.browser.current_url, self.adresse + hash_)
        # In a frame of a course page on another server, "Beenden" leaves the
        # note, and the note starts it again.
        rahmen = ('<!DOCTYPE html><iframe src="%s" width="1100" height="850" allow="clipboard-write"></iframe>'
                  % (self.adresse + hash_)).encode()

        class Kurs(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                self.send_response(200)
                self.send_header("Content-Type", "text/html")
                self.end_headers()
                self.wfile.write(rahmen)

            def log_message(self, *args):
                pass
        kurs = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Kurs)
        threading.Thread(target=kurs.serve_forever, daemon=True).start()
        self.browser.get("http://localhost:%d/" % kurs.server_address[1])
        self.browser.switch_to.frame(0)
        try:
            WebDriverWait(self.browser, 30).until(lambda b: self.js("return document.body.dataset.bereit === '1'"))
            self.beenden_und_wieder_starten()
        finally:
            self.browser.switch_to.default_content()
            kurs.shutdown()
            kurs.server_close()

    def test_footer_bar_and_note_are_legible_in_both_schemes(self):
        # Each text's colour against the first opaque background behind it;
        # a visited link's colour (hidden from the computed style) from the
        # last rule for a:visited that the link would match.
        farben_js = """
            const rgb = (s) => s.match(/[\\d.]+/g).slice(0, 4).map(Number);
            const hinten = (e) => {
              for (; e; e = e.parentElement) {
                const c = rgb(getComputedStyle(e).backgroundColor);
                if (c.length < 4 || c[3] > 0) return c.slice(0, 3);
              }
              return [255, 255, 255];
            };
            const besucht = (a) => {
              let farbe = null;
              for (const blatt of document.styleSheets)
                for (const r of blatt.cssRules)
                  if (r.selectorText && r.selectorText.includes(':visited') &&
                      r.selectorText.split(/,(?![^(]*\\))/).some(
                        (s) => s.includes(':visited') && a.matches(s.replace(/:visited/g, ':link'))))
                    farbe = r.style.color;
              if (!farbe) return null;
              const p = document.createElement('span');
              p.style.color = farbe;
              document.body.appendChild(p);
              const c = rgb(getComputedStyle(p).color).slice(0, 3);
              p.remove();
              return c;
            };
            const aus = [];
            for (const e of document.querySelectorAll(arguments[0])) {
              if (!e.textContent.trim() || !e.getClientRects().length) continue;
              aus.push([e.id || e.textContent.trim().slice(0, 20), rgb(getComputedStyle(e).color).slice(0, 3),
                        hinten(e)]);
              if (e.tagName === 'A') aus.push([e.textContent.trim() + ' (besucht)', besucht(e), hinten(e)]);
            }
            return aus;"""
        for hash_ in ("", "#schwarz"):
            with self.subTest(hash_ or "weiß"):
                self.oeffnen(hash_)
                self.js("document.getElementById('leiste_status').textContent = 'Probe'")
                teile = self.js(farben_js, "#fuss span, #fuss a, #leiste_status")
                self.klick("Bende")
                teile += self.js(farben_js, "#beendet p:first-child, #beendet a")
                # The footer's text, its three links (licence, source, the font's
                # licence) each also visited, the bar's status line; the note and
                # its link, also visited.
                self.assertEqual(len(teile), 11)
                for name, vorne, hinten in teile:
                    self.assertIsNotNone(vorne, name)
                    self.assertGreaterEqual(kontrast(vorne, hinten), 4.5, "%s: %s on %s" % (name, vorne, hinten))

    def test_the_bars_buttons_are_big_enough_to_hit(self):
        self.oeffnen()
        hoehen = lambda: self.js("""document.getElementById('link_feld').hidden = false;
            return [...document.querySelectorAll('#leiste button, #link_feld')]
              .map((k) => k.getBoundingClientRect().height);""")
        self.assertEqual(len(hoehen()), 13)  # PNG, SVG, link, help, contrast, the seven tools, the field
        self.assertTrue(all(h >= 24 for h in hoehen()), hoehen())
        self.browser.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        self.oeffnen()
        self.assertTrue(self.js("return matchMedia('(pointer: coarse)').matches"))
        self.assertTrue(all(h >= 44 for h in hoehen()), hoehen())

    def test_bmp_numbering_after_99_offers_to_start_again_at_01(self):
        self.oeffnen()
        self.js("localStorage.setItem('mustrolan.bmp_nummer', '98')")
        self.klick("Bdruck")
        self.heruntergeladen("MUSTROLAN99.BMP")
        self.klick("Bdruck")
        dialog = self.browser.find_element("id", "bmp_voll")
        self.assertTrue(dialog.is_displayed())
        # The desktop's message, word for word, then the page's offer.
        self.assertEqual(self.js("return document.getElementById('bmp_voll_text').textContent"),
                         "     Keine freie Nummner für  BITMAP- DATEI  vorhanden.\n"
                         "      Alle Nummern von 01 mit 99 sind bereits belegt.\n\n"
                         " Die Bildschirm- Anzeige kann  N I C H T  gespeichert werden.\n\n"
                         "    Abhilfe: Löschen Sie eine nicht mehr benötigte Datei.")
        knoepfe = dialog.find_elements("css selector", "button")
        self.assertEqual([k.text for k in knoepfe], ["Wieder bei MUSTROLAN01.BMP beginnen", "Abbrechen"])
        knoepfe[1].click()
        self.assertFalse(dialog.is_displayed())
        self.klick("Bdruck")
        self.assertTrue(dialog.is_displayed())
        knoepfe[0].click()
        self.assertEqual(sorted(self.heruntergeladen("MUSTROLAN01.BMP")), ["MUSTROLAN01.BMP", "MUSTROLAN99.BMP"])
        self.klick("Bdruck")
        self.heruntergeladen("MUSTROLAN02.BMP")
        # A number the page cannot read does not stop it either.
        self.setUp()
        self.js("localStorage.setItem('mustrolan.bmp_nummer', 'kaputt')")
        self.klick("Bdruck")
        self.assertEqual(sorted(self.heruntergeladen("MUSTROLAN01.BMP")), ["MUSTROLAN01.BMP"])


if __name__ == "__main__":
    seite_test.SITE, seite_test.PROGRAMM = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
