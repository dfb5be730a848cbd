#!/usr/bin/python3
"""The page's lecture tools in headless Chromium against the desktop program.

    werkzeuge_test.py SITE MUSTROLAN

- "Klang speichern" and the table's "Als CSV speichern" hand out the very
  bytes of `mustrolan <options> --klang` and `--tabelle`; "Anhören" plays
  the samples of that WAV file.
- The sweep steps f ein or f sperr one scroll-bar step at a time, up to the
  end, down to the start and up again, at 500 ms a step to begin with; a
  screen reader hears its start, each change of pace and its stop, nothing
  else; any other key or a click stops it; its keys act only outside text
  fields.
- The table of values has a caption, th scope="col" and th scope="row", and
  its rows hold the CSV file's fields, also after a change of the controls.
"""
import csv
import io
import os
import shlex
import subprocess
import sys
import tempfile
import time
import unittest
import wave

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import seite_test  # noqa: E402

# (address, the same setting as desktop options)
EINSTELLUNGEN = [
    ("#signal=eine&f-ein=60&f-sperr=50.5&t-max=40",
     ["--signal", "eine", "--f-ein", "60", "--f-sperr", "50.5", "--t-max", "40"]),
    ("#signal=rechteck&f-ein=35&f-sperr=60.5&t-max=20&phasen=4,170,33",
     ["--signal", "rechteck", "--f-ein", "35", "--f-sperr", "60.5", "--t-max", "20", "--phasen", "4,170,33"]),
    ("#signal=dreieck&f-ein=80&f-sperr=1.5&t-max=120&schwarz",
     ["--signal", "dreieck", "--f-ein", "80", "--f-sperr", "1.5", "--t-max", "120", "--schwarz"]),
]


def desktop_datei(optionen, option, endung):
    """The bytes the desktop writes with --klang or --tabelle."""
    with tempfile.TemporaryDirectory() as ordner:
        datei = os.path.join(ordner, "x." + endung)
        subprocess.run([seite_test.PROGRAMM] + optionen + [option, datei], check=True,
                       env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        with open(datei, "rb") as f:
            return f.read()


def csv_zeilen(daten):
    """The CSV's rows as lists of fields (UTF-8 with BOM, ';', CR LF)."""
    inhalt = daten.decode("utf-8-sig")
    assert "\r\n" in inhalt
    return list(csv.reader(io.StringIO(inhalt, newline=""), delimiter=";"))


# A fake clock: the sweep's timer records its pace, the test makes the steps.
UHR = """
const fertig = arguments[0];
import('./durchlauf.js').then((m) => {
  window.__takte = [];
  window.__schritt = null;
  m.uhr.starten = (f, ms) => { window.__schritt = f; window.__takte.push(ms); return 1; };
  m.uhr.halten = () => { window.__schritt = null; };
  fertig();
});
"""

ANSAGEN = """
window.__ansagen = [];
new MutationObserver(() => window.__ansagen.push(document.getElementById('ansage').textContent))
  .observe(document.getElementById('ansage'), {childList: true, characterData: true, subtree: true});
"""


class Werkzeuge(seite_test.Browser, unittest.TestCase):

    def js(self, skript, *argumente):
        return self.browser.execute_script(skript, *argumente)

    def klick(self, id_):
        self.browser.find_element("id", id_).click()

    def taste(self, t):
        ActionChains(self.browser).send_keys(t).perform()

    def oeffnen_ruhig(self, hash_):
        """Opened, the first notice given, a fake clock in place, notices recorded from here."""
        self.oeffnen(hash_)
        WebDriverWait(self.browser, 10).until(lambda b: self.js("return document.getElementById('ansage').textContent"))
        self.browser.execute_async_script(UHR)
        self.js(ANSAGEN)
        self.js("document.activeElement.blur()")

    def test_sound_and_csv_are_the_desktops_bytes(self):
        for hash_, optionen in EINSTELLUNGEN:
            with self.subTest(hash_):
                self.oeffnen(hash_)
                seite_test.Seite.abfangen(self)
                self.js("""window.__gespielt = [];
                    AudioBufferSourceNode.prototype.start = function () {
                      window.__gespielt.push([this.buffer.sampleRate, Array.from(this.buffer.getChannelData(0))]); };""")
                self.klick("B_klang_speichern")
                self.klick("B_werte")
                self.klick("werte_speichern")
                dateien = dict(seite_test.Seite.downloads(self, 2))
                wav = desktop_datei(optionen, "--klang", "wav")
                self.assertEqual(sorted(dateien), ["mustrolan.wav", "werte.csv"])
                self.assertTrue(dateien["mustrolan.wav"] == wav, "the WAV differs from the desktop's")
                self.assertTrue(dateien["werte.csv"] == desktop_datei(optionen, "--tabelle", "csv"),
                                "the CSV differs from the desktop's")
                # Played: the WAV's samples, each a 16-bit value over 32768.
                self.klick("B_anhoeren")
                rate, gespielt = self.js("return window.__gespielt[0]")
                with wave.open(io.BytesIO(wav)) as w:
                    self.assertEqual(rate, w.getframerate())
                    roh = w.readframes(w.getnframes())
                soll = [int.from_bytes(roh[i:i + 2], "little", signed=True) / 32768 for i in range(0, len(roh), 2)]
                self.assertEqual(len(gespielt), len(soll))
                self.assertTrue(all(abs(a - b) < 1e-7 for a, b in zip(gespielt, soll)),
                                "the played samples differ from the WAV's")

    def test_the_table_has_header_cells_and_the_csvs_fields(self):
        hash_, optionen = EINSTELLUNGEN[1]
        self.oeffnen(hash_)
        self.klick("B_werte")
        self.assertEqual(self.browser.find_element("id", "B_werte").get_attribute("aria-expanded"), "true")

        def tabellen():
            return self.js("""return ['werte_linien', 'werte_abtastwerte'].map((id) => {
                const t = document.getElementById(id);
                return [t.caption.textContent,
                        [...t.tHead.rows[0].cells].map((c) => [c.tagName, c.scope, c.textContent]),
                        [...t.tBodies[0].rows].map((r) => [...r.cells].map((c) => [c.tagName, c.scope, c.textContent]))];
              });""")

        def pruefen(optionen):
            (cl, kopf_l, linien), (ca, kopf_a, abtast) = tabellen()
            self.assertEqual(cl, "Spektrallinien (Eingangs-, PAM- und Ausgangsspektrum)")
            self.assertEqual(ca, "Abtastwerte u[k] = u(k · T s)")
            for kopf in (kopf_l, kopf_a):
                self.assertTrue(all(c[:2] == ["TH", "col"] for c in kopf))
            for z in linien + abtast:
                self.assertEqual(z[0][:2], ["TH", "row"])
                self.assertTrue(all(c[0] == "TD" for c in z[1:]))
            zeilen = csv_zeilen(desktop_datei(optionen, "--tabelle", "csv"))
            # The first row names the setting as the command line that opens it:
            # run with --tabelle, it gives the very same file.
            self.assertEqual(len(zeilen[0]), 1)
            befehl = shlex.split(zeilen[0][0])
            self.assertEqual(befehl[0], "mustrolan")
            self.assertEqual(csv_zeilen(desktop_datei(befehl[1:], "--tabelle", "csv")), zeilen)
            zeilen = zeilen[1:]
            # Above the tables the setting as the desktop's window shows it.
            soll = {"eine": "eine Frequenz, f ein = ", "rechteck": "rechteckförmiges Band bis f ein = ",
                    "dreieck": "dreieckförmiges Band bis f ein = "}[optionen[optionen.index("--signal") + 1]]
            f_ein = optionen[optionen.index("--f-ein") + 1]
            f_sperr = "%.2f" % float(optionen[optionen.index("--f-sperr") + 1])
            self.assertEqual(self.js("return document.getElementById('werte_einstellung').textContent"),
                             "%s%s kHz, f sperr = %s kHz, f s = 100 kHz, %d Abtastwerte (k = 0 … %d)"
                             % (soll, f_ein, f_sperr, len(abtast), len(abtast) - 1))
            # Numbers right-aligned, words left: Tabelle, Herkunft and Tiefpass are words.
            ausrichtung = self.js("""return ['werte_linien', 'werte_abtastwerte'].map((id) =>
                [...document.getElementById(id).tBodies[0].rows[0].cells].map((c) => getComputedStyle(c).textAlign));""")
            self.assertEqual(ausrichtung, [["left", "right", "right", "right", "right", "left", "left"],
                                           ["right", "right", "right"]])
            n = len(kopf_l)
            # The header, then the lines' rows (their columns), then the samples' rows (theirs).
            self.assertEqual([c[2] for c in kopf_l + kopf_a], zeilen[0])
            self.assertEqual([[c[2] for c in z] for z in linien], [r[:n] for r in zeilen[1:1 + len(linien)]])
            self.assertEqual([[c[2] for c in z] for z in abtast], [r[n:] for r in zeilen[1 + len(linien):]])
            self.assertEqual(len(zeilen), 1 + len(linien) + len(abtast))
            self.assertTrue(all(r[n:] == [""] * len(kopf_a) for r in zeilen[1:1 + len(linien)]))

        pruefen(optionen)
        # Copied as the desktop's window copies: the CSV's fields, tab-separated, LF, no byte-order mark.
        herkunft = self.adresse.rsplit("/", 1)[0]
        self.browser.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": herkunft, "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        self.klick("werte_kopieren")
        WebDriverWait(self.browser, 10).until(lambda b: self.browser.find_element("id", "werte_status").text)
        self.assertEqual(self.browser.find_element("id", "werte_status").text,
                         "Alle Zeilen sind als Text kopiert, mit Tabulatoren getrennt.")
        kopiert = self.browser.execute_async_script(
            "navigator.clipboard.readText().then(arguments[0], (f) => arguments[0]('FEHLER ' + f))")
        zeilen = csv_zeilen(desktop_datei(optionen, "--tabelle", "csv"))[1:]  # without the command line
        self.assertEqual(kopiert, "".join("\t".join(z) + "\n" for z in zeilen))
        # Open, it follows the controls: f ein one step up, 40 kHz.
        self.browser.find_element("id", "SB_fein").send_keys(Keys.ARROW_RIGHT)
        pruefen([o if o != "35" else "40" for o in optionen])
        self.klick("werte_schliessen")
        self.assertFalse(self.browser.find_element("id", "werte").is_displayed())

    def test_the_sweep_steps_as_the_arrow_and_turns_at_the_ends(self):
        # (address, key, label, steps, the label after each step): up by one
        # step to the end, then down to the start, then up again.
        faelle = [
            ("#f-ein=75", "d", "L_fein", 3, ["80", "75", "70"]),
            ("#f-ein=80", "d", "L_fein", 17, [str(5 * p) for p in range(15, 0, -1)] + ["10", "15"]),
            ("#f-sperr=79.5", "s", "L_fsperr", 3, ["80.50", "79.50", "78.50"]),
            ("#f-sperr=2.5", "S", "L_fsperr", 1, ["3.50"]),
        ]
        for hash_, taste, label, n, soll in faelle:
            with self.subTest(hash_):
                self.oeffnen_ruhig(hash_)
                self.taste(taste)
                self.assertEqual(self.js("return window.__takte"), [500])  # two steps a second
                werte = []
                for _ in range(n):
                    self.js("window.__schritt()")
                    werte.append(self.js("return document.getElementById(arguments[0]).textContent", label))
                self.assertEqual(werte, soll)
                # The address follows, as after a click on the arrow.
                self.assertIn(("f-ein=%d" % int(soll[-1])) if label == "L_fein" else
                              "f-sperr=%s" % soll[-1][:-1], self.js("return location.hash"))

    def test_the_sweep_says_start_pace_and_stop_and_nothing_else(self):
        self.oeffnen_ruhig("#signal=eine&f-ein=40&f-sperr=50.5")
        self.taste("d")
        self.assertEqual(self.browser.find_element("id", "B_durchlauf_fein").get_attribute("aria-pressed"), "true")
        for _ in range(3):
            self.js("window.__schritt()")
        time.sleep(0.5)  # the notice a change gives after 300 ms stays away while it runs
        self.assertEqual(len(self.js("return window.__ansagen")), 1)
        self.taste("+")
        self.assertEqual(self.js("return window.__takte"), [500, 350])
        self.js("window.__schritt()")
        self.taste("-")
        self.taste("-")
        self.assertEqual(self.js("return window.__takte"), [500, 350, 500, 700])
        self.js("window.__schritt()")
        self.taste("x")  # any other key stops it
        time.sleep(0.5)  # no late notice of the last change
        ansagen = self.js("return window.__ansagen")
        self.assertEqual(ansagen[:4], ["Durchlauf von f ein, 2 Schritte je Sekunde.",
                                       "Durchlauf, 2,9 Schritte je Sekunde.",
                                       "Durchlauf, 2 Schritte je Sekunde.",
                                       "Durchlauf, 1,4 Schritte je Sekunde."])
        self.assertEqual(len(ansagen), 5)
        self.assertTrue(ansagen[4].startswith("Durchlauf angehalten bei f ein 65 Kilohertz. "), ansagen[4])
        self.assertEqual(self.js("return document.getElementById('L_fein').textContent"), "65")
        self.assertEqual(self.browser.find_element("id", "B_durchlauf_fein").get_attribute("aria-pressed"), "false")
        self.assertIsNone(self.js("return window.__schritt"))

    def test_a_click_stops_the_sweep_and_goes_no_further(self):
        self.oeffnen_ruhig("#signal=eine&f-ein=40")
        self.klick("B_durchlauf_fsperr")
        self.js("window.__schritt()")
        phasen = self.js("return location.hash")
        self.klick("B_phi")  # stops the sweep; the phases stay
        self.assertEqual(self.js("return location.hash"), phasen)
        self.assertIsNone(self.js("return window.__schritt"))
        self.assertEqual(len(self.js("return window.__ansagen")), 2)
        # The bar's button starts and stops it, the pace's buttons leave it running.
        self.klick("B_durchlauf_fein")
        self.klick("B_schneller")
        self.assertIsNotNone(self.js("return window.__schritt"))
        self.klick("B_durchlauf_fein")
        self.assertIsNone(self.js("return window.__schritt"))
        self.assertEqual(self.browser.find_element("id", "B_durchlauf_fein").get_attribute("aria-pressed"), "false")

    def test_the_keys_act_only_outside_text_fields(self):
        # (element focused, whether "d" starts the sweep)
        faelle = [("Memo1", False), ("CB_tmax", False), ("SB_fein", True), ("B_phi", True), (None, True)]
        for id_, startet in faelle:
            with self.subTest(id_):
                self.oeffnen_ruhig("#f-ein=40")
                if id_:
                    self.js("document.getElementById(arguments[0]).focus()", id_)
                self.taste("d")
                self.assertEqual(self.js("return window.__schritt !== null"), startet)
                self.assertEqual(len(self.js("return window.__ansagen")), 1 if startet else 0)
        # With Ctrl the key is not the page's.
        self.oeffnen_ruhig("#f-ein=40")
        ActionChains(self.browser).key_down(Keys.CONTROL).send_keys("d").key_up(Keys.CONTROL).perform()
        self.assertIsNone(self.js("return window.__schritt"))


if __name__ == "__main__":
    seite_test.SITE, seite_test.PROGRAMM = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1])
