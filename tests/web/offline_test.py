#!/usr/bin/python3
"""The built site where there is no server, no WebAssembly or a learning
platform around it, in headless Chromium against the desktop program.

    offline_test.py SITE MUSTROLAN

- Served by scripts/ausliefern.py, Chromium finds the manifest without
  errors and the page installable; after one visit, with the network cut off,
  a reload draws the desktop's picture. A new build's version replaces the
  kept copy and deletes the old cache.
- mustrolan.html opened from file:// draws the desktop's picture; index.html
  from file:// says to open mustrolan.html instead, and without WebAssembly
  one sentence says so; neither shows the half-built window.
- The head holds the description, the link preview and the icon before any
  script runs; the footer links the font's licence.
- In a SCORM 1.2 course (a fake API in the parent window) the page
  initializes, reports the lesson completed, commits, and finishes when left;
  the package's imsmanifest.xml names index.html and only files it holds.
"""
import html.parser
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import unittest
import urllib.parse
import zipfile
from xml.etree import ElementTree

from selenium.webdriver.support.ui import WebDriverWait

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HIER)
sys.path.insert(0, os.path.join(HIER, "..", "..", "scripts"))
import ausliefern  # noqa: E402
import seite_test  # noqa: E402

SITE = None
OHNE_WASM = "MUSTROLAN kann nicht starten, weil dieser Browser kein WebAssembly ausführt; bitte einen aktuellen " \
            "Browser verwenden oder WebAssembly einschalten."
AUS_DATEI = "Direkt aus dem Dateisystem geöffnet, kann diese Seite nicht starten; bitte stattdessen " \
            "mustrolan.html aus demselben Ordner öffnen, die ganze Seite in einer einzigen Datei."


def chromium(profil):
    return seite_test.chromium(profil, "--force-device-scale-factor=1")


class Kopf(html.parser.HTMLParser):
    """The head's meta and link elements of a page, as a crawler reads them."""

    def __init__(self):
        super().__init__()
        self.meta, self.links, self.titel, self._im_titel = {}, {}, "", False

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag == "meta":
            self.meta[a.get("name") or a.get("property")] = a.get("content")
        elif tag == "link":
            self.links[a["rel"]] = a["href"]
        self._im_titel = tag == "title"

    def handle_endtag(self, tag):
        self._im_titel = False

    def handle_data(self, data):
        if self._im_titel:
            self.titel += data


class Offline(unittest.TestCase):
    FAKTOR = 1

    def setUp(self):
        self.server = ausliefern.server(SITE, leise=True)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.wurzel = "http://127.0.0.1:%d/" % self.server.server_address[1]
        self.profil = tempfile.TemporaryDirectory()
        self.browser = chromium(self.profil.name)

    def tearDown(self):
        self.browser.quit()
        self.server.shutdown()
        self.server.server_close()
        self.profil.cleanup()

    def bereit(self, sekunden=30):
        WebDriverWait(self.browser, sekunden).until(
            lambda b: b.execute_script("return document.body && document.body.dataset.bereit === '1'"))

    def leinwand(self):
        return seite_test.Browser.leinwand(self)

    def sichtbar(self, id_):
        return self.browser.execute_script(
            "const e = document.getElementById(arguments[0]); return !!e && e.getClientRects().length > 0", id_)

    def test_installable_and_a_reload_without_network_draws_the_plots(self):
        b = self.browser
        b.get(self.wurzel + "index.html#signal=dreieck&f-ein=35&f-sperr=20.5&t-max=40")
        self.bereit()
        manifest = b.execute_cdp_cmd("Page.getAppManifest", {})
        self.assertEqual(manifest.get("errors"), [], manifest)
        self.assertTrue(manifest["url"].endswith("/manifest.webmanifest"))
        # The worker takes over and keeps the site.
        WebDriverWait(b, 30).until(lambda b: b.execute_async_script(
            "const f = arguments[0]; navigator.serviceWorker.ready.then((r) => f(!!r.active))"))
        WebDriverWait(b, 30).until(lambda b: b.execute_cdp_cmd(
            "Page.getInstallabilityErrors", {})["installabilityErrors"] == [])
        # Cut off: the server stopped and the browser offline.
        self.server.shutdown()
        self.server.server_close()
        b.execute_cdp_cmd("Network.enable", {})
        b.execute_cdp_cmd("Network.emulateNetworkConditions",
                          {"offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        b.execute_script("document.body.dataset.bereit = ''")
        b.refresh()
        self.bereit()
        self.assertEqual(self.leinwand(), seite_test.desktop(signal="dreieck", f_ein=35, f_sperr="20.5", t_max=40))
        self.assertFalse(self.sichtbar("meldung"))

    def test_a_new_build_replaces_the_kept_site_and_its_old_cache(self):
        with tempfile.TemporaryDirectory() as ordner:
            kopie = os.path.join(ordner, "site")
            shutil.copytree(SITE, kopie)
            server = ausliefern.server(kopie, leise=True)
            threading.Thread(target=server.serve_forever, daemon=True).start()
            try:
                b = self.browser
                b.get("http://127.0.0.1:%d/index.html" % server.server_address[1])
                self.bereit()
                caches = "const f = arguments[0]; caches.keys().then(f)"
                WebDriverWait(b, 30).until(lambda b: b.execute_async_script(
                    "const f = arguments[0]; navigator.serviceWorker.ready.then((r) => f(r.active.state))")
                    == "activated")
                (alt,) = b.execute_async_script(caches)
                # The next build: another version, a changed page.
                with open(os.path.join(kopie, "sw.js"), encoding="utf-8") as f:
                    sw = f.read()
                self.assertIn('"%s"' % alt[len("mustrolan-"):], sw)
                with open(os.path.join(kopie, "sw.js"), "w", encoding="utf-8") as f:
                    f.write(sw.replace(alt[len("mustrolan-"):], "naechste"))
                with open(os.path.join(kopie, "index.html"), "a", encoding="utf-8") as f:
                    f.write("<!-- naechste -->\n")
                b.refresh()
                WebDriverWait(b, 30).until(lambda b: b.execute_async_script(caches) == ["mustrolan-naechste"])
                server.shutdown()
                b.refresh()
                self.bereit()
                self.assertIn("<!-- naechste -->", b.execute_async_script(
                    "const f = arguments[0]; fetch('index.html').then((r) => r.text()).then(f)"))
            finally:
                server.shutdown()
                server.server_close()

    def test_the_single_file_from_disk_draws_the_desktops_picture(self):
        self.browser.get("file://%s/mustrolan.html#signal=rechteck&f-ein=60&f-sperr=40.5&t-max=20&schwarz"
                         % os.path.abspath(SITE))
        self.bereit()
        self.assertEqual(self.leinwand(), seite_test.desktop(signal="rechteck", f_ein=60, f_sperr="40.5",
                                                             t_max=20, schwarz=True))
        self.assertFalse(self.sichtbar("meldung"))
        # Only this one file is read: no script, style sheet or font beside it.
        geladen = self.browser.execute_script(
            "return performance.getEntriesByType('resource').map((e) => e.name)")
        self.assertEqual([g for g in geladen if g.startswith("file:")], [])
        self.assertEqual(self.browser.execute_script(
            "return document.fonts.check('13px \"MUSTROLAN Tahoma\"') && [...document.fonts]"
            ".some((f) => f.family.includes('MUSTROLAN') && f.status === 'loaded')"), True)

    def test_where_it_cannot_start_one_sentence_and_no_half_built_window(self):
        faelle = (
            ("index.html from file://", "file://%s/index.html" % os.path.abspath(SITE), False, AUS_DATEI),
            ("without WebAssembly", self.wurzel + "index.html", True, OHNE_WASM),
            ("single file without WebAssembly", "file://%s/mustrolan.html" % os.path.abspath(SITE), True, OHNE_WASM),
        )
        for wie, adresse, ohne_wasm, satz in faelle:
            with self.subTest(wie):
                b = self.browser
                skript = None
                if ohne_wasm:
                    skript = b.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                               {"source": "delete window.WebAssembly;"})["identifier"]
                b.get("about:blank")
                b.get(adresse)
                WebDriverWait(b, 20).until(lambda b: self.sichtbar("meldung"))
                self.assertEqual(b.find_element("id", "meldung").text, satz)
                for teil in ("fenster", "fuss", "beendet"):
                    self.assertFalse(self.sichtbar(teil), teil)
                if satz == AUS_DATEI:
                    link = b.find_element("css selector", "#meldung a")
                    self.assertEqual(link.get_attribute("href"), "file://%s/mustrolan.html" % os.path.abspath(SITE))
                if skript:
                    b.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", {"identifier": skript})

    def test_head_and_footer_for_link_previews_and_the_fonts_licence(self):
        kopf = Kopf()
        with open(os.path.join(SITE, "index.html"), encoding="utf-8") as f:
            kopf.feed(f.read())
        self.assertEqual(kopf.titel, "PROGRAMM MUSTROLAN [ PERIODISCHE SIGNALE ]")
        self.assertEqual(kopf.meta["og:title"], kopf.titel)
        beschreibung = kopf.meta["description"]
        self.assertGreater(len(beschreibung), 50)
        self.assertNotIn("{{", beschreibung)
        self.assertEqual(kopf.meta["og:description"], beschreibung)
        for bild in (kopf.meta["og:image"], kopf.links["icon"]):
            with open(os.path.join(SITE, os.path.basename(urllib.parse.urlparse(bild).path)), "rb") as f:
                png = f.read(24)
            self.assertEqual(png[:8], b"\x89PNG\r\n\x1a\n", bild)
            self.assertGreaterEqual(int.from_bytes(png[16:20], "big"), 192, bild)
        self.browser.get(self.wurzel + "index.html")
        self.bereit()
        link = self.browser.find_element("css selector", '#fuss a[href="LGPL-2.1.txt"]')
        self.assertIn("LGPL 2.1", link.text)
        with open(os.path.join(SITE, "LGPL-2.1.txt"), encoding="utf-8") as f:
            lizenz = f.read()
        self.assertIn("GNU LESSER GENERAL PUBLIC LICENSE", lizenz)
        self.assertIn("Version 2.1, February 1999", lizenz)

    def test_in_a_scorm_course_the_lesson_is_completed_and_finished(self):
        # A course page of a learning platform as SCORM 1.2 has it: the API on
        # the window that holds the content's frame, recording each call.
        with tempfile.TemporaryDirectory() as ordner:
            os.symlink(os.path.abspath(SITE), os.path.join(ordner, "inhalt"))
            with open(os.path.join(ordner, "kurs.html"), "w", encoding="utf-8") as f:
                f.write("""<!DOCTYPE html><meta charset="utf-8"><script>
                  window.aufrufe = [];
                  const eintragen = (name, wert) => (...a) => { aufrufe.push([name, ...a]); return wert; };
                  window.API = { LMSInitialize: eintragen("LMSInitialize", "true"),
                    LMSSetValue: eintragen("LMSSetValue", "true"), LMSGetValue: eintragen("LMSGetValue", ""),
                    LMSCommit: eintragen("LMSCommit", "true"), LMSFinish: eintragen("LMSFinish", "true"),
                    LMSGetLastError: eintragen("LMSGetLastError", "0") };
                </script><div><iframe id="inhalt" src="inhalt/index.html" width="1100" height="800"
                  allow="clipboard-write"></iframe></div>""")
            kurs = ausliefern.server(ordner, leise=True)
            threading.Thread(target=kurs.serve_forever, daemon=True).start()
            try:
                b = self.browser
                b.get("http://127.0.0.1:%d/kurs.html" % kurs.server_address[1])
                WebDriverWait(b, 30).until(lambda b: len(b.execute_script("return aufrufe")) >= 3)
                self.assertEqual(b.execute_script("return aufrufe"), [
                    ["LMSInitialize", ""], ["LMSSetValue", "cmi.core.lesson_status", "completed"],
                    ["LMSCommit", ""]])
                b.execute_script("document.getElementById('inhalt').src = 'about:blank'")
                WebDriverWait(b, 10).until(lambda b: len(b.execute_script("return aufrufe")) >= 4)
                self.assertEqual(b.execute_script("return aufrufe")[3:], [["LMSFinish", ""]])
            finally:
                kurs.shutdown()
                kurs.server_close()
        # Alone, without a platform, the page calls nothing and starts as ever.
        self.browser.get(self.wurzel + "index.html")
        self.bereit()
        self.assertFalse(self.sichtbar("meldung"))

    def test_the_scorm_package(self):
        with tempfile.TemporaryDirectory() as ordner:
            paket = os.path.join(ordner, "p.zip")
            subprocess.run([sys.executable, os.path.join(HIER, "..", "..", "scripts", "scorm.py"), SITE, paket],
                           check=True)
            with zipfile.ZipFile(paket) as z:
                namen = set(z.namelist())
                wurzel = ElementTree.fromstring(z.read("imsmanifest.xml"))
        ns = {"c": "http://www.imsproject.org/xsd/imscp_rootv1p1p2", "a": "http://www.adlnet.org/xsd/adlcp_rootv1p2"}
        self.assertEqual(wurzel.findtext("c:metadata/c:schemaversion", namespaces=ns), "1.2")
        ressourcen = wurzel.findall("c:resources/c:resource", ns)
        self.assertEqual(len(ressourcen), 1)
        sco = ressourcen[0]
        self.assertEqual(sco.get("{%s}scormtype" % ns["a"]), "sco")
        self.assertEqual(sco.get("href"), "index.html")
        item = wurzel.find("c:organizations/c:organization/c:item", ns)
        self.assertEqual(item.get("identifierref"), sco.get("identifier"))
        dateien = {f.get("href") for f in sco.findall("c:file", ns)}
        self.assertEqual(dateien | {"imsmanifest.xml"}, namen)
        self.assertTrue({"index.html", "mustrolan.js", "mustrolan.wasm", "stil.css", "seite.js"} <= dateien)
        self.assertNotIn("mustrolan-quelltext.tar.xz", namen)


if __name__ == "__main__":
    SITE, seite_test.PROGRAMM = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
