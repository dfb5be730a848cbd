#!/usr/bin/python3
"""The structure check on tiny source trees: a clean one passes, and each kind
of fault, added to it alone, fails the check with the file named.

    tests/scripts/kreise_test.py [PATH_OF_KREISE_PY]
"""
import pathlib
import subprocess
import sys
import tempfile
import unittest

SKRIPT = pathlib.Path(sys.argv.pop(1) if len(sys.argv) > 1
                      else pathlib.Path(__file__).resolve().parents[2] / "scripts" / "kreise.py")


def zeilen(n: int) -> str:
    return "".join(f"int z{i};\n" for i in range(n))


# A tree that keeps every rule, and uses what each rule allows.
SAUBER = {
    "signal/zustand.h": "#pragma once\n#include <vector>\n",
    "signal/zustand.cpp": '#include "signal/zustand.h"\n',
    "signal/modell.cpp": '#include "signal/zustand.h"\n',
    "display/flaeche/flaeche.h": '#include "signal/zustand.h"\n#include "display/farben.h"\n',
    "display/flaeche/flaeche.cpp": '#include "display/flaeche/flaeche.h"\n#include "glyphen.inc"\n',
    "display/flaeche/qbild.h": "#include <QImage>\n",
    "display/flaeche/qbild.cpp": '#include "display/flaeche/qbild.h"\n#include "display/flaeche/qfarbe.h"\n',
    "display/flaeche/qfarbe.h": "#include <QtGui/QColor>\n#include <qglobal.h>\n",
    "display/schrift.h": "#include <QFont>\n",
    "display/schrift.cpp": '#include "display/schrift.h"\n',
    "display/farben.h": "#pragma once\n",
    "display/diagramme/panel.h": ('#include "display/flaeche/flaeche.h"\n#include "display/farben.h"\n'
                                  '#include "display/diagramme/skala.h"\n'),
    "display/diagramme/skala.h": "#pragma once\n",
    "display/ablauf/teile.h": "#pragma once\n",
    "display/ablauf/zeichnen.cpp": '#include "display/diagramme/panel.h"\n#include "display/flaeche/flaeche.h"\n',
    "display/ablesung.cpp": '#include "display/ablauf/zeichnen.h"\n#include "display/diagramme/panel.h"\n',
    "display/ablauf/zeichnen.h": "#pragma once\n// #include \"ui/fenster.h\" stays a comment\n",
    "ui/fenster.h": '#include <QWidget>\n#include "display/flaeche/qbild.h"\n',
    "ui/fenster.cpp": '#include "ui/fenster.h"\n#include "ui/version.h"\n' + zeilen(398),
    "ui/main.cpp": '#include "ui/fenster.h"\n#include "display/schrift.h"\n',
    "web/schnittstelle.cpp": '#include "display/ablauf/zeichnen.h"\n#include "web/liste.h"\n',
    "web/liste.h": '#include "signal/zustand.h"\n',
    "bench/lauf.cpp": '#include "ui/fenster.h"\n#include "bench/lauf.cpp"\n',
    "tests/ui/tst.cpp": '#include "ui/fenster.h"\n' + zeilen(500),
    "CMakeLists.txt": "set(QT display/schrift.cpp display/flaeche/qbild.cpp)\nfile(GLOB display/*.cpp)\n",
    "web/CMakeLists.txt": "list(REMOVE_ITEM ${W}/display/schrift.cpp ${W}/display/flaeche/qbild.cpp)\n",
}

# Each fault: the files changed in the clean tree, and what the message must name.
FEHLER = {
    "Kreis zweier Einheiten": (
        {"signal/zustand.cpp": '#include "signal/zustand.h"\n#include "signal/modell.h"\n',
         "signal/modell.h": '#include "signal/zustand.h"\n'},
        ["Kreis", "signal/modell", "signal/zustand", "signal/zustand.cpp → signal/modell.h",
         "signal/modell.h → signal/zustand.h"]),
    "Kreis über drei Einheiten": (
        {"ui/a.h": '#include "ui/b.h"\n', "ui/b.h": "#pragma once\n", "ui/b.cpp": '#include "ui/c.h"\n',
         "ui/c.h": '#include "ui/a.h"\n'},
        ["Kreis", "ui/a ↔ ui/b ↔ ui/c"]),
    "signal greift nach display": (
        {"signal/modell.cpp": '#include "display/farben.h"\n'}, ["signal/modell.cpp", "display/farben.h"]),
    "display greift nach ui": (
        {"display/farben.h": '#include "ui/fenster.h"\n'}, ["display/farben.h", "ui/fenster.h"]),
    "web greift nach ui": (
        {"web/liste.h": '#include "ui/fenster.h"\n'}, ["web/liste.h", "ui/fenster.h"]),
    "ui greift nach web": (
        {"ui/main.cpp": '#include "web/liste.h"\n'}, ["ui/main.cpp", "web/liste.h"]),
    "flaeche greift nach diagramme": (
        {"display/flaeche/flaeche.cpp": '#include "display/diagramme/skala.h"\n'},
        ["display/flaeche/flaeche.cpp", "display/diagramme/skala.h"]),
    "diagramme greift nach ablauf": (
        {"display/diagramme/skala.h": '#include "display/ablauf/teile.h"\n'},
        ["display/diagramme/skala.h", "display/ablauf/teile.h"]),
    "Qt-Kopf im Kern": (
        {"display/diagramme/panel.h": "#include <QString>\n"}, ["display/diagramme/panel.h", "QString"]),
    "Qt-Kopf mit Modul im Kern": (
        {"display/ablauf/zeichnen.cpp": "  #  include <QtCore/QList>\n"}, ["display/ablauf/zeichnen.cpp"]),
    "Qt-Kopf im Signalmodell": (
        {"signal/modell.cpp": "#include <qstring.h>\n"}, ["signal/modell.cpp", "qstring.h"]),
    "Qt-Kopf in der Web-Ausgabe": (
        {"web/schnittstelle.cpp": "#include <QImage>\n"}, ["web/schnittstelle.cpp"]),
    "Qt-Seite im Kern eingebunden": (
        {"display/ablesung.cpp": '#include "display/flaeche/qfarbe.h"\n'},
        ["display/ablesung.cpp", "display/flaeche/qfarbe.h"]),
    "ui-Datei mit 401 Zeilen": (
        {"ui/fenster.cpp": '#include "ui/fenster.h"\n' + zeilen(400)}, ["ui/fenster.cpp", "401"]),
    "ui-Datei mit 401 Zeilen ohne letzten Zeilenumbruch": (
        {"ui/fenster.cpp": zeilen(401).rstrip("\n")}, ["ui/fenster.cpp", "401"]),
    "Qt-Quelle, die der Bau im Kern kompiliert": (
        {"web/CMakeLists.txt": "list(REMOVE_ITEM ${W}/display/schrift.cpp)\n"},
        ["web/CMakeLists.txt", "display/flaeche/qbild.cpp"]),
    "Kernquelle, die der Bau der Qt-Seite gibt": (
        {"CMakeLists.txt": "set(QT display/schrift.cpp display/flaeche/qbild.cpp display/ablesung.cpp)\n"},
        ["CMakeLists.txt", "display/ablesung.cpp"]),
}


def pruefen(dateien: dict) -> subprocess.CompletedProcess:
    with tempfile.TemporaryDirectory() as ordner:
        for pfad, text in dateien.items():
            datei = pathlib.Path(ordner, pfad)
            datei.parent.mkdir(parents=True, exist_ok=True)
            datei.write_text(text, encoding="utf-8")
        return subprocess.run([sys.executable, str(SKRIPT), ordner], capture_output=True, text=True,
                              encoding="utf-8", timeout=60)


class Kreise(unittest.TestCase):
    def test_saubere_quellen_bestehen(self):
        ergebnis = pruefen(SAUBER)
        self.assertEqual(ergebnis.returncode, 0, ergebnis.stderr)
        self.assertEqual(ergebnis.stderr, "")

    def test_jeder_fehler_scheitert_mit_der_datei(self):
        for fall, (geaendert, genannt) in FEHLER.items():
            with self.subTest(fall):
                ergebnis = pruefen({**SAUBER, **geaendert})
                self.assertEqual(ergebnis.returncode, 1, ergebnis.stdout + ergebnis.stderr)
                for wort in genannt:
                    self.assertIn(wort, ergebnis.stderr)
                # One fault, one message (a circle adds its include lines, indented).
                meldungen = [z for z in ergebnis.stderr.splitlines() if not z.startswith(" ")]
                self.assertEqual(len(meldungen), 1, ergebnis.stderr)


if __name__ == "__main__":
    unittest.main()
