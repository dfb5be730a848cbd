#!/usr/bin/python3
"""The built site in headless Chromium against the desktop program.

    seite_test.py SITE MUSTROLAN

- For a table of settings, opened as addresses, the canvas at device pixel
  ratio 1 holds exactly the pixels of `mustrolan --nur-diagramme --bild`.
- Arrow keys on SB_fsperr and SB_fein, Home and End give the desktop's picture
  of the next setting; the address follows the controls.
- A wrong value in the address leaves the start setting and says so in one
  German line.
- The BMP, PNG and SVG the page hands out hold the desktop's picture and,
  PNG and SVG, the setting as the desktop's command line.
"""
import base64
import functools
import json
import http.server
import os
import subprocess
import sys
import tempfile
import threading
import unittest
import zlib
from xml.etree import ElementTree

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

SITE = PROGRAMM = None
BREITE, HOEHE = 780, 706
TMAX = [5, 10, 20, 40, 60, 80, 100, 120]


def bmp_pixel(datei):
    """R, G, B of each pixel, top row first, of a 24-bit BMP."""
    with open(datei, "rb") as f:
        b = f.read()
    daten = int.from_bytes(b[10:14], "little")
    breite = int.from_bytes(b[18:22], "little", signed=True)
    hoehe = int.from_bytes(b[22:26], "little", signed=True)
    assert int.from_bytes(b[28:30], "little") == 24
    zeile = (breite * 3 + 3) // 4 * 4
    aus = bytearray()
    for y in range(abs(hoehe)):
        q = daten + ((abs(hoehe) - 1 - y) if hoehe > 0 else y) * zeile
        z = b[q:q + breite * 3]
        for x in range(breite):
            aus += bytes((z[3 * x + 2], z[3 * x + 1], z[3 * x]))
    return bytes(aus)


def png_texte(png):
    """The tEXt chunks of a PNG: keyword → text (Latin-1), each chunk's CRC checked."""
    assert png[:8] == b"\x89PNG\r\n\x1a\n"
    texte, i = {}, 8
    while i < len(png):
        laenge = int.from_bytes(png[i:i + 4], "big")
        art, inhalt = png[i + 4:i + 8], png[i + 8:i + 8 + laenge]
        assert zlib.crc32(art + inhalt) == int.from_bytes(png[i + 8 + laenge:i + 12 + laenge], "big"), art
        if art == b"tEXt":
            schluessel, text = inhalt.split(b"\0", 1)
            texte[schluessel.decode("latin-1")] = text.decode("latin-1")
        i += 12 + laenge
    return texte


def desktop(signal="eine", f_ein=5, f_sperr="50.5", t_max=None, phasen=None, schwarz=False, skala=None,
            kontrast=False):
    """The desktop's picture of the plots for that setting."""
    with tempfile.TemporaryDirectory() as ordner:
        datei = os.path.join(ordner, "b.bmp")
        befehl = [PROGRAMM, "--signal", signal, "--f-ein", str(f_ein), "--f-sperr", str(f_sperr)]
        if t_max is not None:
            befehl += ["--t-max", str(t_max)]
        if phasen:
            befehl += ["--phasen", phasen]
        if schwarz:
            befehl.append("--schwarz")
        if kontrast:
            befehl.append("--kontrast")
        if skala:
            befehl += ["--skala", str(skala)]
        subprocess.run(befehl + ["--nur-diagramme", "--bild", datei], check=True,
                       env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        return bmp_pixel(datei)


class Stumm(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def ausliefern(site):
    """The site served from here on a free port: the server and the page's address."""
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Stumm, directory=site))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, "http://127.0.0.1:%d/index.html" % server.server_address[1]


def chromium(profil, *argumente, prefs=None):
    """Headless Chromium in a window of 1100 × 900 with its own profile folder,
    nothing fetched on its own; further command-line arguments after those."""
    o = webdriver.ChromeOptions()
    o.binary_location = "/usr/bin/chromium"
    for a in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
              "--disable-component-update", "--disable-sync", "--no-first-run", "--window-size=1100,900",
              "--user-data-dir=" + profil, *argumente):
        o.add_argument(a)
    if prefs:
        o.add_experimental_option("prefs", prefs)
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=o)


class Browser:
    """Headless Chromium at device pixel ratio FAKTOR on the site, served from here."""
    FAKTOR = 1

    @classmethod
    def setUpClass(cls):
        cls.server, cls.adresse = ausliefern(SITE)
        cls.profil = tempfile.TemporaryDirectory()
        cls.browser = chromium(cls.profil.name, "--force-device-scale-factor=%d" % cls.FAKTOR)

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.server.shutdown()
        cls.profil.cleanup()

    def oeffnen(self, hash_=""):
        self.browser.get("about:blank")
        self.browser.get(self.adresse + hash_)
        WebDriverWait(self.browser, 30).until(
            lambda b: b.execute_script("return document.body.dataset.bereit === '1'"))

    def leinwand(self):
        """The canvas's pixels as R, G, B."""
        daten = self.browser.execute_script("""
            const c = document.getElementById('diagramme');
            const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
            let s = '';
            for (let i = 0; i < d.length; i += 4) s += String.fromCharCode(d[i], d[i + 1], d[i + 2]);
            return [c.width, c.height, btoa(s)];""")
        self.assertEqual(daten[:2], [BREITE * self.FAKTOR, HOEHE * self.FAKTOR],
                         "the canvas is not at the device's resolution")
        return base64.b64decode(daten[2])


class Seite(Browser, unittest.TestCase):

    def gleich(self, soll, wie):
        ist = self.leinwand()
        if ist != soll:
            anders = sum(1 for i in range(0, len(soll), 3) if ist[i:i + 3] != soll[i:i + 3])
            self.fail("%s: %d pixels differ from the desktop's picture" % (wie, anders))

    def test_settings_from_the_address_give_the_desktops_pixels(self):
        faelle = [
            ("", dict()),
            ("#signal=rechteck&f-ein=80&f-sperr=50.5&t-max=120&phasen=10,20,30&schwarz",
             dict(signal="rechteck", f_ein=80, f_sperr="50.5", t_max=120, phasen="10,20,30", schwarz=True)),
            ("#signal=dreieck&f-ein=45&f-sperr=20,5&t-max=5",
             dict(signal="dreieck", f_ein=45, f_sperr="20.5", t_max=5)),
            ("#signal=dreieck&f-ein=15&f-sperr=80.5&t-max=60&phasen=170,3,99,45,0,1,2,179,90,33",
             dict(signal="dreieck", f_ein=15, f_sperr="80.5", t_max=60, phasen="170,3,99,45,0,1,2,179,90,33")),
            ("#signal=eine&f-ein=50&f-sperr=1.5&t-max=100&schwarz",
             dict(f_ein=50, f_sperr="1.5", t_max=100, schwarz=True)),
            ("#signal=rechteck&f-ein=25&f-sperr=37.5&t-max=10&phasen=5,6,7,8",
             dict(signal="rechteck", f_ein=25, f_sperr="37.5", t_max=10, phasen="5,6,7,8")),
            ("#signal=eine&f-ein=65&f-sperr=66.5&t-max=80&phasen=91",
             dict(f_ein=65, f_sperr="66.5", t_max=80, phasen="91")),
            ("#signal=dreieck&f-ein=80&f-sperr=40.5&t-max=20&schwarz",
             dict(signal="dreieck", f_ein=80, f_sperr="40.5", t_max=20, schwarz=True)),
        ]
        for hash_, setting in faelle:
            with self.subTest(hash_):
                self.oeffnen(hash_)
                self.assertEqual(self.browser.execute_script("return document.getElementById('meldung').hidden"), True)
                self.gleich(desktop(**setting), hash_ or "start")

    def test_keys_on_the_scroll_bars_give_the_next_setting(self):
        self.oeffnen("#signal=dreieck&f-ein=40&f-sperr=30.5&t-max=20")
        sperr = self.browser.find_element("id", "SB_fsperr")
        sperr.send_keys(Keys.ARROW_RIGHT)
        self.gleich(desktop(signal="dreieck", f_ein=40, f_sperr="31.5", t_max=20), "SB_fsperr right")
        sperr.send_keys(Keys.ARROW_LEFT, Keys.ARROW_LEFT)
        self.gleich(desktop(signal="dreieck", f_ein=40, f_sperr="29.5", t_max=20), "SB_fsperr left twice")
        self.assertIn("f-sperr=29.5", self.browser.current_url)
        # The value as a voice reads it, the label as the window shows it.
        self.assertEqual(sperr.get_attribute("aria-valuetext"), "29,5 Kilohertz")
        fein = self.browser.find_element("id", "SB_fein")
        fein.send_keys(Keys.ARROW_RIGHT)
        self.gleich(desktop(signal="dreieck", f_ein=45, f_sperr="29.5", t_max=20), "SB_fein right")
        fein.send_keys(Keys.END)
        self.gleich(desktop(signal="dreieck", f_ein=80, f_sperr="29.5", t_max=20), "SB_fein End")
        sperr.send_keys(Keys.HOME)
        self.gleich(desktop(signal="dreieck", f_ein=80, f_sperr="1.5", t_max=20), "SB_fsperr Home")
        self.assertIn("f-ein=80", self.browser.current_url)
        self.assertEqual(self.browser.find_element("id", "L_fsperr").text, "1.50")

    def test_a_bad_key_of_the_address_keeps_its_start_value_and_is_named(self):
        # The address takes exactly the command line's spellings: no "5.0",
        # no leading zeros, no blanks. A bad key keeps its start value, the
        # good ones hold, and one line under the window names what was wrong.
        rahmen = "Fehler in der Adresse: %s – dafür gilt die Starteinstellung."
        faelle = (
            ("#signal=rechteck&f-ein=7", "f-ein: »7« ist nicht erlaubt; erlaubt sind 5, 10, 15 … 80 (kHz)",
             dict(signal="rechteck")),
            ("#f-sperr=50", "f-sperr: »50« ist nicht erlaubt; erlaubt sind 1.5, 2.5 … 80.5 (kHz), auch mit Komma",
             dict()),
            ("#t-max=30&f-ein=20", "t-max: »30« ist nicht erlaubt; erlaubt sind 5, 10, 20, 40, 60, 80, 100, 120 "
             "(Abtastperioden)", dict(f_ein=20)),
            ("#phasen=1,2,180", "phasen: »1,2,180« ist nicht erlaubt; erlaubt sind bis zu zehn ganze Grad 0 … 179, "
             "durch Kommas getrennt", dict()),
            ("#signal=sinus", "signal: »sinus« ist nicht erlaubt; erlaubt sind eine, rechteck, dreieck", dict()),
            ("#farbe=rot", "»farbe« ist keine Angabe der Adresse; erlaubt sind signal, f-ein, f-sperr, t-max, "
             "phasen, schwarz, kontrast, verlangsamung, szenario", dict()),
            ("#f-ein=50.0&schwarz", "f-ein: »50.0« ist nicht erlaubt; erlaubt sind 5, 10, 15 … 80 (kHz)",
             dict(schwarz=True)),
            ("#f-ein=050", "f-ein: »050« ist nicht erlaubt; erlaubt sind 5, 10, 15 … 80 (kHz)", dict()),
            ("#t-max=%2040", "t-max: » 40« ist nicht erlaubt; erlaubt sind 5, 10, 20, 40, 60, 80, 100, 120 "
             "(Abtastperioden)", dict()),
        )
        for hash_, zeile, setting in faelle:
            with self.subTest(hash_):
                self.oeffnen(hash_)
                m = self.browser.find_element("id", "meldung")
                self.assertTrue(m.is_displayed())
                self.assertEqual(m.text, rahmen % zeile)
                self.gleich(desktop(**setting), hash_)

    def test_editing_the_address_changes_the_setting(self):
        self.oeffnen()
        self.browser.execute_script("location.hash = '#signal=rechteck&f-ein=30&f-sperr=12.5&t-max=40'")
        WebDriverWait(self.browser, 10).until(
            lambda b: b.execute_script("return document.getElementById('L_fein').textContent") == "30")
        self.gleich(desktop(signal="rechteck", f_ein=30, f_sperr="12.5", t_max=40), "edited address")
        self.assertTrue(self.browser.find_element("css selector", 'input[name="RG_ein"][value="1"]').is_selected())

    def test_the_plots_are_described_in_words_and_a_change_is_announced(self):
        # The same sentences the desktop gives a screen reader: 60 kHz with
        # f sperr 50.5 kHz mirrors into 40 kHz, which passes.
        self.oeffnen("#signal=eine&f-ein=60&f-sperr=50.5&t-max=40")
        text = "\n".join(self.browser.find_element("id", p.get_attribute("aria-describedby")).get_attribute(
            "textContent") for p in self.browser.find_elements("css selector", "#diagrammzugang [role=gridcell][aria-describedby]"))
        self.assertIn("Linienspektrum des Ausgangssignals: idealer Tiefpass mit f sperr 50,5 Kilohertz, "
                      "2 Linien durchgelassen, 2 gesperrt. Linie bei 40 Kilohertz ist die Spiegellinie von "
                      "60 Kilohertz, Aliasing.", text)
        self.assertIn("Rekonstruiertes Ausgangssignal über der Zeit: nicht gleich dem Eingangssignal", text)
        self.assertEqual(len([z for z in text.split("\n") if z]), 6)
        ansage = self.browser.find_element("id", "ansage")
        self.assertEqual(ansage.get_attribute("aria-live"), "polite")
        WebDriverWait(self.browser, 10).until(
            lambda b: "Spiegellinie von 60 Kilohertz" in ansage.get_attribute("textContent"))
        self.browser.find_element("id", "SB_fein").send_keys(Keys.HOME)
        WebDriverWait(self.browser, 10).until(
            lambda b: "Spiegellinie" not in ansage.get_attribute("textContent")
            and ansage.get_attribute("textContent"))

    def downloads(self, anzahl):
        """The files the page handed out since abfangen(): name and bytes."""
        WebDriverWait(self.browser, 30).until(lambda b: b.execute_script("return window.__dl.length") >= anzahl)
        dateien = []
        for name, href in self.browser.execute_script("return window.__dl"):
            daten = self.browser.execute_async_script("""
                const fertig = arguments[1];
                fetch(arguments[0]).then((r) => r.arrayBuffer()).then((a) => {
                  let s = '';
                  for (const x of new Uint8Array(a)) s += String.fromCharCode(x);
                  fertig(btoa(s)); });""", href)
            dateien.append((name, base64.b64decode(daten)))
        return dateien

    def abfangen(self):
        """Downloads are kept in the page instead of saved."""
        self.browser.execute_script("""
            window.__dl = [];
            HTMLAnchorElement.prototype.click = function () { window.__dl.push([this.download, this.href]); };""")

    def test_the_files_hold_the_desktops_picture(self):
        setting = dict(signal="rechteck", f_ein=35, f_sperr="60.5", t_max=40, phasen="4,170,33", schwarz=True)
        self.oeffnen("#signal=rechteck&f-ein=35&f-sperr=60.5&t-max=40&phasen=4,170,33&schwarz")
        self.browser.execute_script("localStorage.clear()")
        self.abfangen()
        soll = desktop(**setting)
        # BMP: the numbered file, 24 bits, bottom-up, rows padded to 4 bytes, 96 dpi.
        self.browser.find_element("id", "Bdruck").click()
        self.browser.find_element("id", "Bdruck").click()
        (name1, bmp), (name2, _) = self.downloads(2)
        self.assertEqual((name1, name2), ("MUSTROLAN01.BMP", "MUSTROLAN02.BMP"))
        zeile = (BREITE * 3 + 3) // 4 * 4
        le = lambda a, b: int.from_bytes(bmp[a:b], "little")
        self.assertEqual(bmp[:2], b"BM")
        self.assertEqual([le(2, 6), le(6, 10), le(10, 14), le(14, 18), le(18, 22), le(22, 26), le(26, 28),
                          le(28, 30), le(30, 34), le(34, 38), le(38, 42), le(42, 46), le(46, 50), le(50, 54)],
                         [54 + zeile * HOEHE, 0, 54, 40, BREITE, HOEHE, 1, 24, 0, zeile * HOEHE, 3780, 3780, 0, 0])
        self.assertEqual(len(bmp), 54 + zeile * HOEHE)
        with tempfile.NamedTemporaryFile(suffix=".bmp") as f:
            f.write(bmp)
            f.flush()
            self.assertTrue(bmp_pixel(f.name) == soll, "the BMP's pixels differ from the desktop's picture")
        # PNG and SVG: the setting as the desktop's command line in the metadata,
        # spelt as the desktop writes it in its own figures (trailing zero
        # phases left out).
        self.abfangen()
        for art in ("png", "svg"):
            self.browser.execute_script("document.getElementById('speichern').showModal()")
            self.browser.find_element("css selector", '#speichern button[value="%s"]' % art).click()
        dateien = dict(self.downloads(2))
        befehl = ("mustrolan --signal rechteck --f-ein 35 --f-sperr 60.5 --t-max 40 --phasen 4,170,33 --schwarz"
                  " --nur-diagramme --bild mustrolan.%s")
        self.assertEqual(png_texte(dateien["mustrolan.png"]),
                         {"Software": "mustrolan", "Comment": befehl % "png"})
        desc = ElementTree.fromstring(dateien["mustrolan.svg"]).find("{http://www.w3.org/2000/svg}desc")
        self.assertEqual(desc.text, befehl % "svg")
        self.assertTrue(self.png_pixel(dateien["mustrolan.png"]) == soll, "the PNG's pixels differ from the desktop's")

    def png_pixel(self, png):
        """R, G, B of each pixel of a PNG, as the browser decodes it."""
        daten = self.browser.execute_async_script("""
            const fertig = arguments[1];
            const roh = Uint8Array.from(atob(arguments[0]), (z) => z.charCodeAt(0));
            createImageBitmap(new Blob([roh], {type: 'image/png'})).then((b) => {
              const c = document.createElement('canvas');
              c.width = b.width; c.height = b.height;
              const ctx = c.getContext('2d');
              ctx.drawImage(b, 0, 0);
              const d = ctx.getImageData(0, 0, b.width, b.height).data;
              let s = '';
              for (let i = 0; i < d.length; i += 4) s += String.fromCharCode(d[i], d[i + 1], d[i + 2]);
              fertig(btoa(s)); });""", base64.b64encode(png).decode())
        return base64.b64decode(daten)

    def test_the_whole_site_is_at_most_1_6_mb(self):
        # Everything the desktop teaches, the single file carrying the module
        # a second time, and the source archive: a folder to upload anywhere.
        groesse = sum(os.path.getsize(os.path.join(SITE, d)) for d in os.listdir(SITE))
        self.assertLessEqual(groesse, 1.6e6)

    def test_bench_page_writes_its_medians(self):
        self.browser.get(self.adresse.replace("index.html", "bench.html"))
        WebDriverWait(self.browser, 300).until(lambda b: b.find_element("id", "ergebnis").text)
        ergebnis = json.loads(self.browser.find_element("id", "ergebnis").text)
        self.assertEqual(sorted(ergebnis), ["drag_fsperr_ms", "kalt_ms"])
        self.assertTrue(all(v > 0 for v in ergebnis.values()), ergebnis)
        # The drag leaves the cutoff's last position on the canvas, as the desktop draws it.
        # The last cold step leaves f ein at 75 kHz.
        phasen = ",".join(str(g) for g in self.browser.execute_async_script("""
            const fertig = arguments[arguments.length - 1];
            Mustrolan().then((M) => { M._mr_zufallsphasen(20150906);
              fertig(Array.from({length: 10}, (_, j) => M._mr_phase_grad(j + 1))); });"""))
        self.gleich(desktop(signal="rechteck", f_ein=75, f_sperr="80.5", t_max=120, phasen=phasen), "bench.html")


class Hochaufgeloest(Browser, unittest.TestCase):
    """At device pixel ratio 2 the same panel code draws smoothly at the
    device's resolution: close to the desktop's --skala 2 picture, with the
    smoothed in-between colours that no scaled-up bitmap has."""
    FAKTOR = 2

    def test_plots_are_drawn_at_the_devices_resolution(self):
        for hash_, setting in (("#signal=dreieck&f-ein=20&t-max=20", dict(signal="dreieck", f_ein=20, t_max=20)),
                               ("#signal=rechteck&f-ein=60&f-sperr=30.5&t-max=60&schwarz",
                                dict(signal="rechteck", f_ein=60, f_sperr="30.5", t_max=60, schwarz=True))):
            with self.subTest(hash_):
                self.oeffnen(hash_)
                ist = self.leinwand()
                soll = desktop(skala=2, **setting)
                n = len(soll) // 3
                weit = sum(1 for i in range(0, 3 * n, 3)
                           if max(abs(ist[i + k] - soll[i + k]) for k in range(3)) > 96)
                self.assertLess(weit / n, 0.03, "%d of %d pixels far from the desktop's --skala 2" % (weit, n))
                farben = {ist[i:i + 3] for i in range(0, len(ist), 3)}
                self.assertGreater(len(farben), 100, "no smoothing: a scaled-up bitmap?")


if __name__ == "__main__":
    SITE, PROGRAMM = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
