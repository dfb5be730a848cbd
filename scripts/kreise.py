#!/usr/bin/python3
"""Checks the structure of the sources from their #include lines.

A unit is a header with its source (ui/fenster/tform1.h and .cpp). The check
reads signal/, display/, ui/ and web/ (not tests/ nor bench/) and fails (exit
status 1), naming the files,
  - where units include each other in a circle, directly or over others;
  - where a floor reaches upward: signal/ includes nothing of display/, ui/
    or web/; display/ nothing of ui/ or web/; web/ nothing of ui/, ui/
    nothing of web/;
  - where inside display/ a floor reaches upward: flaeche/ (the surfaces)
    includes nothing of diagramme/ or ablauf/, diagramme/ (the panels)
    nothing of ablauf/ (the redraw); the other files of display/ may use all
    three;
  - where the Qt-free core takes in Qt: no file of signal/, display/ or web/
    includes a Qt header or a unit of the Qt side of display/ (QT_SEITE),
    except those units themselves;
  - where CMakeLists.txt or web/CMakeLists.txt keeps other sources out of the
    Qt-free core than the Qt side named here;
  - where a file of ui/ is longer than 400 lines.

    scripts/kreise.py [SOURCE_DIRECTORY]
"""
import pathlib
import re
import sys

# Which top folders a file of each top folder may include.
DARF_EINBINDEN = {
    "signal": {"signal"},
    "display": {"signal", "display"},
    "ui": {"signal", "display", "ui"},
    "web": {"signal", "display", "web"},
}
# The floors inside display/, lowest first.
DISPLAY_STOCKWERKE = ("display/flaeche", "display/diagramme", "display/ablauf")
# The units of display/ that use Qt: the library mustrolan_display (the
# sources CMakeLists.txt keeps out of mustrolan_kern) and the colour header
# only they and ui/ include.
QT_SEITE = {"display/schrift", "display/flaeche/malerflaeche", "display/flaeche/qbild",
            "display/flaeche/qfarbe"}
QT_FREI = ("signal", "display", "web")
# The build files that take the Qt side out of the core, each by its sources' names.
KERN_BAUDATEIEN = ("CMakeLists.txt", "web/CMakeLists.txt")
HOECHSTENS_ZEILEN = 400

EINBINDUNG = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', re.M)
QT_KOPF = re.compile(r'^[ \t]*#[ \t]*include[ \t]*<((?:Q|Qt)\w*(?:/\w+(?:\.h)?)?|q\w+\.h)>', re.M)
DISPLAY_QUELLE = re.compile(r"\bdisplay/[\w/]+\.cpp\b")


def einheit(pfad: str) -> str:
    return re.sub(r"\.(h|cpp)$", "", pfad)


def stockwerk(pfad: str):
    for i, ordner in enumerate(DISPLAY_STOCKWERKE):
        if pfad.startswith(ordner + "/"):
            return i
    return None


def kreise(kanten: dict) -> list:
    """The strongly connected components with more than one unit (Tarjan)."""
    index, tief, stapel, auf_stapel, ergebnis = {}, {}, [], set(), []
    zaehler = [0]

    def betreten(v):
        index[v] = tief[v] = zaehler[0]
        zaehler[0] += 1
        stapel.append(v)
        auf_stapel.add(v)
        return (v, iter(sorted(kanten.get(v, ()))))

    def besuchen(v):
        # Iterative, so deep include chains never reach Python's recursion limit.
        arbeit = [betreten(v)]
        while arbeit:
            knoten, nachfolger = arbeit[-1]
            weiter = False
            for w in nachfolger:
                if w not in index:
                    arbeit.append(betreten(w))
                    weiter = True
                    break
                if w in auf_stapel:
                    tief[knoten] = min(tief[knoten], index[w])
            if weiter:
                continue
            arbeit.pop()
            if arbeit:
                tief[arbeit[-1][0]] = min(tief[arbeit[-1][0]], tief[knoten])
            if tief[knoten] == index[knoten]:
                gruppe = []
                while True:
                    w = stapel.pop()
                    auf_stapel.discard(w)
                    gruppe.append(w)
                    if w == knoten:
                        break
                if len(gruppe) > 1:
                    ergebnis.append(sorted(gruppe))

    for v in sorted(kanten):
        if v not in index:
            besuchen(v)
    return ergebnis


def pruefen(wurzel: pathlib.Path) -> tuple:
    """The faults found below wurzel, and the number of files and units read."""
    dateien = sorted(p for o in DARF_EINBINDEN for p in (wurzel / o).rglob("*")
                     if p.suffix in (".h", ".cpp") and p.is_file())
    fehler = []
    kanten = {}
    einbindungen = {}  # (unit, unit) -> the include lines behind that edge
    for datei in dateien:
        pfad = datei.relative_to(wurzel).as_posix()
        text = datei.read_text(encoding="utf-8")
        von = einheit(pfad)
        kanten.setdefault(von, set())
        unten = pfad.split("/")[0]
        for ziel in EINBINDUNG.findall(text):
            if not (wurzel / ziel).is_file():
                continue  # generated in the build tree, or not the program's own
            nach = einheit(ziel)
            if nach != von:
                kanten[von].add(nach)
                einbindungen.setdefault((von, nach), []).append(f"{pfad} → {ziel}")
            oben = ziel.split("/")[0]
            if oben in DARF_EINBINDEN and oben not in DARF_EINBINDEN[unten]:
                fehler.append(f"{pfad} bindet {ziel} ein: {unten}/ greift nach {oben}/")
            s_von, s_nach = stockwerk(pfad), stockwerk(ziel)
            if s_von is not None and s_nach is not None and s_nach > s_von:
                fehler.append(f"{pfad} bindet {ziel} ein: {DISPLAY_STOCKWERKE[s_von]}/ "
                              f"greift nach {DISPLAY_STOCKWERKE[s_nach]}/")
            if unten in QT_FREI and von not in QT_SEITE and nach in QT_SEITE:
                fehler.append(f"{pfad} bindet {ziel} ein: Qt im Qt-freien Kern")
        if unten in QT_FREI and von not in QT_SEITE:
            for kopf in QT_KOPF.findall(text):
                fehler.append(f"{pfad} bindet <{kopf}> ein: Qt im Qt-freien Kern")
        zeilen = len(text.splitlines())
        if unten == "ui" and zeilen > HOECHSTENS_ZEILEN:
            fehler.append(f"{pfad} hat {zeilen} Zeilen, mehr als {HOECHSTENS_ZEILEN}")
    for gruppe in kreise(kanten):
        fehler.append("Kreis: " + " ↔ ".join(gruppe))
        for von in gruppe:
            for nach in gruppe:
                fehler.extend("    " + e for e in einbindungen.get((von, nach), ()))
    qt_quellen = {e + ".cpp" for e in QT_SEITE if (wurzel / (e + ".cpp")).is_file()}
    for name in KERN_BAUDATEIEN:
        baudatei = wurzel / name
        if not baudatei.is_file():
            continue
        genannt = set(DISPLAY_QUELLE.findall(baudatei.read_text(encoding="utf-8")))
        for q in sorted(genannt - qt_quellen):
            fehler.append(f"{name} nimmt {q} aus dem Qt-freien Kern, scripts/kreise.py zählt es nicht zur Qt-Seite")
        for q in sorted(qt_quellen - genannt):
            fehler.append(f"{name} kompiliert {q} in den Qt-freien Kern, scripts/kreise.py zählt es zur Qt-Seite")
    return fehler, len(dateien), len(kanten)


def main() -> int:
    wurzel = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    fehler, dateien, einheiten = pruefen(wurzel)
    for f in fehler:
        print(f, file=sys.stderr)
    if fehler:
        return 1
    print(f"{dateien} Dateien, {einheiten} Einheiten: kein Kreis, kein Griff nach oben, "
          f"kein Qt im Kern, keine ui-Datei über {HOECHSTENS_ZEILEN} Zeilen")
    return 0


if __name__ == "__main__":
    sys.exit(main())
