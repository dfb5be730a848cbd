#!/usr/bin/python3
"""The text dump of the page, compared byte for byte with its reference.

    textauszug_seite.py SITE REFERENZORDNER NEUORDNER

Headless Chromium opens the built site and writes down every text the page
shows or gives a screen reader: each element's own text and its title,
alt, role and aria-* attributes; Chromium's accessibility tree (role, name,
description, value; generic and ignored nodes left out, their children
kept) at the start and after a few actions; the plots described in words,
the notice after a change, the readouts under the pointer and the page's
alerts. The form is that of tests/ui/textauszug/auszug.h. The dump lands in
NEUORDNER/<Sprache>/seite.txt; it is compared with
REFERENZORDNER/<Sprache>/seite.txt, or, with MUSTROLAN_TEXTAUSZUG_NEU set,
written there (scripts/textauszug.sh). The language is
MUSTROLAN_TEXTAUSZUG_SPRACHE, "de" where unset; Chromium runs in it.
"""
import difflib
import os
import sys
import tempfile
import unicodedata

from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import seite_test  # noqa: E402  (the browser and the served site)

SPRACHE = os.environ.get("MUSTROLAN_TEXTAUSZUG_SPRACHE") or "de"
CHROMIUM_SPRACHE = {"de": "de-DE"}
# Roles that only group and say nothing themselves; their children stay.
STUMME_ROLLEN = {"generic", "none", "InlineTextBox", "LineBreak"}


def sichtbar(zeile, umbruch=False):
    """One line of a text, written visibly as auszug.h writes it."""
    s = []
    for c in zeile:
        k = unicodedata.category(c)
        if c == "\\":
            s.append("\\\\")
        elif c == "\t":
            s.append("\\t")
        elif c == "\r":
            s.append("\\r")
        elif ord(c) < 0x100 and k == "Cc":
            s.append("\\x%02x" % ord(c))
        elif k in ("Cc", "Cf", "Zl", "Zp", "Cs") or (k == "Zs" and c != " "):
            s.append("\\u%04x" % ord(c))
        else:
            s.append(c)
    s = "".join(s)
    if umbruch:
        return s + "\\n"
    return s[:-1] + "\\x20" if s.endswith(" ") else s


class Auszug:
    def __init__(self, titel):
        self.zeilen = ["# %s (Sprache: %s)" % (titel, SPRACHE)]

    def abschnitt(self, titel):
        self.zeilen += ["", "[%s]" % titel]

    def eintrag(self, schluessel, text):
        text = text or ""
        if not text:
            self.zeilen.append(schluessel + ":")
        elif "\n" not in text:
            self.zeilen.append(schluessel + ": " + sichtbar(text))
        else:
            self.zeilen.append(schluessel + ":")
            teile = text.split("\n")
            for i, t in enumerate(teile):
                letzte = i + 1 == len(teile)
                if letzte and not t:
                    break
                self.zeilen.append("  " + sichtbar(t, not letzte))

    def text(self):
        return "\n".join(self.zeilen) + "\n"


# Each element with its own texts and the attributes that speak: the path
# from the nearest element with an id, its text nodes (white space collapsed
# as the page shows it, unless the element keeps it), title, alt, role,
# aria-*, the value of a form field.
ELEMENTE_JS = r"""
const aus = [];
const sprechend = (n) => n === "title" || n === "alt" || n === "role" || n === "placeholder" ||
                         n === "label" || n.startsWith("aria-");
function pfad(e) {
  if (e.id) return "#" + e.id;
  const eltern = e.parentElement;
  if (!eltern) return e.tagName.toLowerCase();
  const gleiche = [...eltern.children].filter((k) => k.tagName === e.tagName);
  return pfad(eltern) + "/" + e.tagName.toLowerCase() + "[" + (gleiche.indexOf(e) + 1) + "]";
}
for (const e of document.querySelectorAll("*")) {
  if (["SCRIPT", "STYLE", "LINK", "META", "HEAD", "HTML"].includes(e.tagName)) continue;
  const eintraege = [];
  const raum = getComputedStyle(e).whiteSpace;
  const behalten = e.tagName === "TEXTAREA" || raum.startsWith("pre") || raum === "break-spaces";
  for (const k of e.childNodes) {
    if (k.nodeType !== Node.TEXT_NODE) continue;
    const t = behalten ? k.data : k.data.replace(/[ \t\n\r\f]+/g, " ");
    // White space alone shows only in a text box.
    if (t.trim() !== "" || (e.tagName === "TEXTAREA" && t !== "")) eintraege.push(["text", behalten ? t : t.trim()]);
  }
  for (const a of e.getAttributeNames().sort()) if (sprechend(a)) eintraege.push([a, e.getAttribute(a)]);
  if (e.tagName === "TEXTAREA" && e.value !== e.defaultValue) eintraege.push(["wert", e.value]);
  if (e.tagName === "INPUT" && e.value) eintraege.push(["wert", e.value]);
  if (e.hidden) eintraege.push(["verborgen", "ja"]);
  if (eintraege.length) aus.push([pfad(e), e.tagName.toLowerCase(), eintraege]);
}
return aus;
"""


class Seite:
    def __init__(self, site):
        self.server, self.adresse = seite_test.ausliefern(site)
        self.profil = tempfile.TemporaryDirectory()
        sprache = CHROMIUM_SPRACHE[SPRACHE]
        self.browser = seite_test.chromium(self.profil.name, "--force-device-scale-factor=1", "--lang=" + sprache,
                                           prefs={"intl.accept_languages": sprache})
        self.browser.execute_cdp_cmd("Accessibility.enable", {})

    def schliessen(self):
        self.browser.quit()
        self.server.shutdown()
        self.profil.cleanup()

    def oeffnen(self, hash_=""):
        self.browser.get("about:blank")
        self.browser.get(self.adresse + hash_)
        WebDriverWait(self.browser, 30).until(
            lambda b: b.execute_script("return document.body.dataset.bereit === '1'"))
        self.ansage_abwarten()

    def js(self, skript, *argumente):
        return self.browser.execute_script(skript, *argumente)

    def ansage_loeschen(self):
        self.js("document.getElementById('ansage').textContent = ''")

    def ansage_abwarten(self):
        """The notice the page gives 300 ms after a change."""
        WebDriverWait(self.browser, 10).until(
            lambda b: b.execute_script("return document.getElementById('ansage').textContent !== ''"))

    def elemente(self, a):
        for pfad, tag, eintraege in self.js(ELEMENTE_JS):
            for name, wert in eintraege:
                a.eintrag("%s (%s).%s" % (pfad, tag, name), wert)

    def baum(self, a):
        """Chromium's accessibility tree, as a screen reader gets it."""
        knoten = self.browser.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        nach_id = {k["nodeId"]: k for k in knoten}
        wurzeln = [k for k in knoten if not k.get("parentId") or k["parentId"] not in nach_id]

        def wert(k, feld):
            return str((k.get(feld) or {}).get("value", "") or "")

        def gehen(k, tiefe):
            rolle = wert(k, "role")
            stumm = k.get("ignored") or rolle in STUMME_ROLLEN
            if not stumm:
                einzug = "  " * tiefe
                a.eintrag(einzug + rolle, wert(k, "name"))
                for feld, name in (("description", "beschreibung"), ("value", "wert")):
                    if wert(k, feld):
                        a.eintrag(einzug + "  ." + name, wert(k, feld))
            for kind in k.get("childIds", []):
                if kind in nach_id:
                    gehen(nach_id[kind], tiefe if stumm else tiefe + 1)

        for w in wurzeln:
            gehen(w, 0)

    def lage(self, a):
        """What the page says besides its controls: the plots in words, the
        notice after a change, the line under the window."""
        for name in ("ansage", "meldung"):
            a.eintrag("#" + name, self.js("return document.getElementById(arguments[0]).textContent", name))

    def ablesung(self, x, y):
        """The readout shown with the pointer at (x, y) of the plots."""
        return self.js("""
            const c = document.getElementById('diagramme'), r = c.getBoundingClientRect();
            c.dispatchEvent(new PointerEvent('pointermove', {clientX: r.left + arguments[0] + 0.5,
                                                             clientY: r.top + arguments[1] + 0.5,
                                                             pointerType: 'mouse', bubbles: true}));
            const a = document.getElementById('ablesung');
            return a.hidden ? '(nichts)' : a.textContent;""", x, y)


def auszug(site):
    a = Auszug("Textauszug: die Seite")
    s = Seite(site)
    try:
        s.oeffnen()
        a.abschnitt("Dokument")
        a.eintrag("titel", s.js("return document.title"))
        a.eintrag("sprache", s.js("return document.documentElement.lang"))
        a.eintrag("sprache des browsers", s.js("return navigator.language"))
        a.abschnitt("Elemente beim Start")
        s.elemente(a)
        a.abschnitt("Zugänglichkeitsbaum beim Start")
        s.baum(a)
        s.lage(a)

        a.abschnitt("Ablesungen unter dem Zeiger")
        for x, y in ((541, 100), (744, 600), (330, 600), (40, 125), (300, 360), (700, 100)):
            a.eintrag("ablesung(%d,%d)" % (x, y), s.ablesung(x, y))

        a.abschnitt("Falsche Adresse #f-ein=7")
        s.oeffnen("#f-ein=7")
        s.baum(a)
        s.lage(a)

        a.abschnitt("Hilfe geöffnet")
        s.oeffnen()
        s.browser.find_element("id", "B_hilfe").click()
        s.baum(a)

        a.abschnitt("Schwarzer Hintergrund")
        s.oeffnen()
        s.ansage_loeschen()
        s.browser.find_element("id", "B_hintergrund").click()
        s.ansage_abwarten()
        s.baum(a)
        s.lage(a)

        a.abschnitt("Aliasing, #signal=eine&f-ein=60&f-sperr=50.5&t-max=40")
        s.oeffnen("#signal=eine&f-ein=60&f-sperr=50.5&t-max=40")
        s.lage(a)
        for x, y in ((441, 600), (621, 600), (665, 600)):
            a.eintrag("ablesung(%d,%d)" % (x, y), s.ablesung(x, y))

        a.abschnitt("Falsche Adresse #f-ein&t-max=%zz")
        s.oeffnen("#f-ein&t-max=%zz")
        a.eintrag("#meldung", s.js("return document.getElementById('meldung').textContent"))

        a.abschnitt("BMP-DATEI speichern, alle 99 Nummern vergeben")
        s.oeffnen()
        s.js("localStorage.setItem('mustrolan.bmp_nummer', '99')")
        s.browser.find_element("id", "Bdruck").click()
        s.baum(a)
        s.browser.find_element("css selector", '#bmp_voll button[value=""]').click()
        s.js("localStorage.removeItem('mustrolan.bmp_nummer')")

        a.abschnitt("Link kopieren")
        herkunft = s.adresse.rsplit("/", 1)[0]
        for datei in (False, True):
            if datei:
                s.browser.execute_async_script(
                    "import('./leiste.js').then((m) => { m.ort.datei = true; arguments[0](); })")
            for erlaubt in ("granted", "denied"):
                s.browser.execute_cdp_cmd("Browser.setPermission", {
                    "origin": herkunft, "permission": {"name": "clipboard-write"}, "setting": erlaubt})
                s.js("document.getElementById('leiste_status').textContent = ''")
                s.browser.find_element("id", "B_link").click()
                WebDriverWait(s.browser, 10).until(
                    lambda b: b.execute_script("return document.getElementById('leiste_status').textContent"))
                name = "%s, %s" % ("als Datei" if datei else "im Netz", erlaubt)
                a.eintrag(name + ": #leiste_status", s.js("return document.getElementById('leiste_status').textContent"))
                if erlaubt == "denied":
                    a.eintrag(name + ": #link_feld.aria-label",
                              s.js("return document.getElementById('link_feld').getAttribute('aria-label')"))
        s.browser.execute_cdp_cmd("Browser.resetPermissions", {})

        a.abschnitt("Programm beenden")
        s.browser.find_element("id", "Bende").click()
        s.baum(a)
    finally:
        s.schliessen()
    return a.text()


def main():
    site, referenzordner, neuordner = sys.argv[1:4]
    if SPRACHE not in CHROMIUM_SPRACHE:
        print("textauszug_seite.py: nur die Sprache de gibt es bisher, nicht %s" % SPRACHE)
        return 1
    neu = auszug(site)
    name = os.path.join(SPRACHE, "seite.txt")
    geschrieben = os.path.join(neuordner, name)
    os.makedirs(os.path.dirname(geschrieben), exist_ok=True)
    with open(geschrieben, "w", encoding="utf-8", newline="\n") as f:
        f.write(neu)
    referenz = os.path.join(referenzordner, name)
    if os.environ.get("MUSTROLAN_TEXTAUSZUG_NEU"):
        os.makedirs(os.path.dirname(referenz), exist_ok=True)
        with open(referenz, "w", encoding="utf-8", newline="\n") as f:
            f.write(neu)
        print("neu geschrieben:", referenz)
        return 0
    try:
        with open(referenz, encoding="utf-8", newline="") as f:
            alt = f.read()
    except FileNotFoundError:
        print("Referenz fehlt: %s (neu schreiben mit scripts/textauszug.sh)" % referenz)
        return 1
    if alt == neu:
        print("Textauszug der Seite gleich der Referenz:", referenz)
        return 0
    diff = list(difflib.unified_diff(alt.splitlines(), neu.splitlines(), "referenz/seite", "neu/seite",
                                     lineterm=""))
    print("Der Textauszug seite weicht von der Referenz ab (neu: %s; gewollt? dann "
          "bash scripts/textauszug.sh und git diff ansehen):" % geschrieben)
    print("\n".join(diff[:60]))
    if len(diff) > 60:
        print("… (%d Zeilen mehr)" % (len(diff) - 60))
    return 1


if __name__ == "__main__":
    sys.exit(main())
