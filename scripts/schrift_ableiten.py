#!/usr/bin/python3
"""Derives single-strike copies of Wine's "MS Sans Serif" bitmap face.

The Debian file holds bitmap strikes of 13, 16 and 20 pixels in one font, and
Qt's application fonts only ever use its first strike. Each copy written here
keeps exactly one strike and is named after it ("MS Sans Serif 13", ...), so a
font request by family name selects that strike and nothing else.

Usage: schrift_ableiten.py QUELLE.ttf ZIELORDNER
Writes ms_sans_serif_<pixels>.ttf for every strike of QUELLE into ZIELORDNER.
"""
import os
import sys

from fontTools.ttLib import TTFont


def familie(pixel):
    return "MS Sans Serif %d" % pixel


def kopie(quelle, index):
    """The font of quelle with only its strike number index."""
    font = TTFont(quelle)
    eblc, ebdt = font["EBLC"], font["EBDT"]
    pixel = eblc.strikes[index].bitmapSizeTable.ppemY
    eblc.strikes = [eblc.strikes[index]]
    ebdt.strikeData = [ebdt.strikeData[index]]
    if "EBSC" in font:
        del font["EBSC"]  # scaling hints for the sizes of the strikes dropped
    name = font["name"]
    for eintrag in list(name.names):
        if eintrag.nameID in (1, 4, 16, 21):
            eintrag.string = familie(pixel)
        elif eintrag.nameID == 6:
            eintrag.string = "MSSansSerif-%d" % pixel
        elif eintrag.nameID == 3:
            eintrag.string = "%s;%s" % (eintrag.toUnicode(), pixel)
    return font, pixel


def main(argv):
    if len(argv) != 3:
        sys.stderr.write("Aufruf: schrift_ableiten.py QUELLE.ttf ZIELORDNER\n")
        return 2
    quelle, ziel = argv[1], argv[2]
    os.makedirs(ziel, exist_ok=True)
    anzahl = len(TTFont(quelle)["EBLC"].strikes)
    for index in range(anzahl):
        font, pixel = kopie(quelle, index)
        pfad = os.path.join(ziel, "ms_sans_serif_%d.ttf" % pixel)
        font.save(pfad + ".neu")
        os.replace(pfad + ".neu", pfad)  # never leaves half a font behind
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
