"""The program's accessible tree as a screen reader reads it over AT-SPI.

Expectations are written out by hand: the names the window gives, the
scroll bars' ranges in kilohertz (f_ein 5 ... 80 in steps of 5, f_sperr
1.5 ... 80.5, its step told as 0.1 so that Orca speaks the decimal), and the notice after f_ein goes to 60 kHz (its
image at 100 - 60 = 40 kHz passes the low-pass at 50.5 kHz).
"""
import sys
import time

from atspi_hilfen import Atspi, alle, fehler, finden, kinder, pruefen  # noqa: E402,F401


def programm_suchen():
    Atspi.init()
    # A busy machine answers late: wait up to a minute for each reply, not
    # the library's default of a few seconds.
    Atspi.set_timeout(60000, 120000)
    for _ in range(100):
        desktop = Atspi.get_desktop(0)
        for app in kinder(desktop):
            if app is None:
                continue
            fenster = finden(app, rolle=Atspi.Role.FRAME)
            if fenster is not None and fenster.get_name().startswith("PROGRAMM MUSTROLAN"):
                return app, fenster
        time.sleep(0.2)
    return None, None


app, fenster = programm_suchen()
if fenster is None:
    print("FEHLER: kein Fenster des Programms im AT-SPI-Baum")
    sys.exit(1)
pruefen(fenster.get_name() == "PROGRAMM MUSTROLAN, PERIODISCHE SIGNALE, Version 06.01 Stand 06.09.15",
        "Fenstername: " + fenster.get_name())

# Panels as named groups, every Tab stop with role and name.
zeilen = [
    ("Eingangssignal", Atspi.Role.PANEL),
    ("Zeitbereich", Atspi.Role.PANEL),
    ("Rekonstruktion durch idealen Tiefpass", Atspi.Role.PANEL),
    ("Art des Eingangssignals", Atspi.Role.PANEL),
    ("eine Frequenz", Atspi.Role.RADIO_BUTTON),
    ("rechteckförmiges Band", Atspi.Role.RADIO_BUTTON),
    ("dreieckförmiges Band", Atspi.Role.RADIO_BUTTON),
    ("Zufällige Phasenwinkel", Atspi.Role.PUSH_BUTTON),
    ("Signalfrequenz f ein in Kilohertz", Atspi.Role.SCROLL_BAR),
    ("Sperr-Grenzfrequenz f sperr in Kilohertz", Atspi.Role.SCROLL_BAR),
    ("Erklärung zum PAM-Signal", None),
    ("Hintergrundfarbe invertieren", Atspi.Role.PUSH_BUTTON),
    ("BMP-Datei speichern", Atspi.Role.PUSH_BUTTON),
    ("Programm beenden", Atspi.Role.PUSH_BUTTON),
    ("Diagramme", Atspi.Role.CHART),
]
for name, rolle in zeilen:
    o = finden(fenster, name=name, rolle=rolle)
    pruefen(o is not None, "nicht gefunden: %s (%s)" % (name, rolle))
# (The text box's own scroll area parts are Qt's, not Tab stops.)
for o in alle(fenster):
    if o.get_role() == Atspi.Role.FILLER and o.get_parent().get_name() != "Erklärung zum PAM-Signal":
        pruefen(False, "ein Objekt ohne Rolle (filler) in %s: %s" % (o.get_parent().get_name(), o.get_name()))

# The captions label the scroll bars.
for name in ("Signalfrequenz f ein in Kilohertz", "Sperr-Grenzfrequenz f sperr in Kilohertz"):
    balken = finden(fenster, name=name, rolle=Atspi.Role.SCROLL_BAR)
    if balken is None:
        continue
    beschriftet = [r for r in balken.get_relation_set()
                   if r.get_relation_type() == Atspi.RelationType.LABELLED_BY]
    pruefen(beschriftet and beschriftet[0].get_target(0).get_name() == name,
            "Beschriftung fehlt: " + name)

# Values in kilohertz, set as the mouse would.
fein = finden(fenster, name="Signalfrequenz f ein in Kilohertz", rolle=Atspi.Role.SCROLL_BAR)
sperr = finden(fenster, name="Sperr-Grenzfrequenz f sperr in Kilohertz", rolle=Atspi.Role.SCROLL_BAR)
for balken, werte in ((fein, (5, 80, 5, 5)), (sperr, (1.5, 80.5, 0.1, 50.5))):
    if balken is None:
        continue
    ist = (balken.get_minimum_value(), balken.get_maximum_value(), balken.get_minimum_increment(),
           balken.get_current_value())
    pruefen(ist == werte, "Wertebereich %s: %s statt %s" % (balken.get_name(), ist, werte))

if fein is not None:
    fein.set_current_value(60)
    time.sleep(0.2)
    pruefen(fein.get_current_value() == 60, "f_ein nicht auf 60 kHz gesetzt")
    # The notice after a scroll bar begins with its new value.
    meldung = ("f ein 60 Kilohertz: Ausgangsspektrum: Linie bei 40 Kilohertz ist die Spiegellinie von "
               "60 Kilohertz, Aliasing.")
    gefunden = None
    for _ in range(30):
        time.sleep(0.1)
        gefunden = finden(fenster, rolle=Atspi.Role.NOTIFICATION)
        if gefunden is not None and gefunden.get_name() == meldung:
            break
    pruefen(gefunden is not None and gefunden.get_name() == meldung,
            "Meldung: %s" % (gefunden.get_name() if gefunden else None))

# The plots: six named, described children, the output spectrum with the
# aliasing now set.
diagramme = finden(fenster, name="Diagramme", rolle=Atspi.Role.CHART)
if diagramme is not None:
    namen = [k.get_name() for k in kinder(diagramme)]
    pruefen(namen == ["Eingangssignal über der Zeit", "PAM-Signal über der Zeit",
                      "Rekonstruiertes Ausgangssignal über der Zeit", "Linienspektrum des Eingangssignals",
                      "Linienspektrum des PAM-Signals", "Linienspektrum des Ausgangssignals"],
            "Diagramme: %s" % namen)
    ausgang = kinder(diagramme)[5]
    pruefen(ausgang.get_description().endswith(
        "Linie bei 40 Kilohertz ist die Spiegellinie von 60 Kilohertz, Aliasing."),
        "Beschreibung: " + ausgang.get_description())
    eingang = kinder(diagramme)[3]
    linien = [k.get_name() for k in kinder(eingang)]
    pruefen(len(linien) == 2 and linien[0].startswith(
        "Linienspektrum des Eingangssignals. f gleich minus 60 Kilohertz"), "Linien: %s" % linien)

print("%d passed, %d failed" % (1 if not fehler else 0, 1 if fehler else 0))
sys.exit(1 if fehler else 0)
