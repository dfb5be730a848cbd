#!/usr/bin/python3
"""A fact of a control is written once: the time-range factors, the signal
names and the controls' captions each stand in one place of the program's
sources (signal/, display/, ui/, web/), and the page writes no caption of its
own. The facts are written out here, apart from the code.

    tests/scripts/einmal_test.py [ROOT]
"""
import pathlib
import re
import sys
import unittest

WURZEL = pathlib.Path(sys.argv.pop(1) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2])
ORDNER = ("signal", "display", "ui", "web")
ENDUNGEN = {".h", ".cpp", ".inc", ".js", ".html", ".css", ".in"}

FAKTOREN = (5, 10, 20, 40, 60, 80, 100, 120)
SIGNALNAMEN = ("eine", "rechteck", "dreieck")
# The designed captions of the window's controls.
BESCHRIFTUNGEN = (
    "Zeitkontinuierliches Eingangssignal", "eine Frequenz", "rechteckförmiges 'Band'",
    "dreieckförmiges 'Band'", "Zufällige Phasenwinkel", "(max.) Signalfrequenz  f ein =        kHz",
    "Zeitbereich:", "0 <=   t   <= ", "Ausgangssignal rekonstruiert durch ",
    "ein ideales Tiefpass - Filter mit der", "eingestellten Sperr-Grenzfrequenz",
    "f sperr =                    kHz", "Hintergrundfarbe  invertieren", "BMP-DATEI  speichern",
    "Programm beenden",
)


def ohne_kommentarzeilen(text):
    # A comment that names a value is no second place of it.
    return "\n".join("" if z.lstrip().startswith(("//", "/*", "* ", "#")) else z for z in text.split("\n"))


def quellen():
    for o in ORDNER:
        for p in sorted((WURZEL / o).rglob("*")):
            if p.is_file() and p.suffix in ENDUNGEN:
                yield p, ohne_kommentarzeilen(p.read_text(encoding="utf-8"))


class Einmal(unittest.TestCase):
    def treffer(self, muster):
        return [f"{p.relative_to(WURZEL)}:{t[:m.start()].count(chr(10)) + 1}"
                for p, t in quellen() for m in re.finditer(muster, t)]

    def test_zeitbereich_faktoren_einmal(self):
        # The list in any spelling: "5, 10, 20 …", "{5, 10, …}", "[5, 10, …]".
        muster = r"(?<![0-9])" + r"[^0-9\n]{1,8}".join(str(f) for f in FAKTOREN) + r"(?![0-9])"
        orte = self.treffer(muster)
        self.assertEqual(len(orte), 1, f"die Faktoren des Zeitbereichs stehen an {len(orte)} Stellen: {orte}")

    def test_signalnamen_einmal(self):
        for name in SIGNALNAMEN:
            orte = self.treffer(r"[\"']" + name + r"[\"']")
            self.assertEqual(len(orte), 1, f"der Signalname {name} steht an {len(orte)} Stellen: {orte}")

    def test_beschriftungen_einmal_und_nicht_in_der_seite(self):
        for b in BESCHRIFTUNGEN:
            orte = self.treffer(re.escape('"' + b + '"'))
            self.assertEqual(len(orte), 1, f"die Beschriftung »{b}« steht an {len(orte)} Stellen: {orte}")
            seite = [f"{p.relative_to(WURZEL)}" for p, t in quellen()
                     if "web/seite" in p.as_posix() and (b in t or b.replace("<", "&lt;") in t)]
            self.assertEqual(seite, [], f"die Seite schreibt »{b}« selbst")


if __name__ == "__main__":
    unittest.main(verbosity=2)
