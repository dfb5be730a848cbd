"""The window "Werte" over AT-SPI, opened with Ctrl+T: a dialog named
"Werte", its two tables named by their captions, and each column's header
as the table tells it to a screen reader. The names are written out by hand.
(Qt 6.4 offers no table-cell interface: a reader asks the table for the
header of a cell's column.)"""
import sys
import time

from atspi_hilfen import Atspi, alle, fehler, finden, kinder, pruefen  # noqa: E402,F401


Atspi.init()
Atspi.set_timeout(60000, 120000)
app = None
for _ in range(100):
    for a in kinder(Atspi.get_desktop(0)):
        if a is not None and finden(a, rolle=Atspi.Role.FRAME) is not None:
            app = a
    if app:
        break
    time.sleep(0.2)
time.sleep(1)
# Ctrl+T (keycodes of X: 37 Control_L, 28 t)
Atspi.generate_keyboard_event(37, None, Atspi.KeySynthType.PRESS)
Atspi.generate_keyboard_event(28, None, Atspi.KeySynthType.PRESSRELEASE)
Atspi.generate_keyboard_event(37, None, Atspi.KeySynthType.RELEASE)
dialog = None
for _ in range(50):
    time.sleep(0.2)
    dialog = finden(app, name="Werte", rolle=Atspi.Role.DIALOG)
    if dialog:
        break
pruefen(dialog is not None, "kein Dialog »Werte«: " + str([(k.get_name(), k.get_role_name()) for k in kinder(app)]))
if dialog:
    for name, koepfe in (("Spektrallinien (Eingangs-, PAM- und Ausgangsspektrum)",
                          ["Tabelle", "f in kHz", "f/f_s", "Amplitude", "Phase in Grad", "Herkunft", "Tiefpass"]),
                         ("Abtastwerte u[k] = u(k · T s)", ["k", "t in µs", "u[k]"])):
        t = finden(dialog, name=name, rolle=Atspi.Role.TABLE)
        pruefen(t is not None, "keine Tabelle " + name)
        if t is None:
            continue
        n = Atspi.Table.get_n_columns(t)
        pruefen(n == len(koepfe), "%s: %d Spalten" % (name, n))
        ist = [Atspi.Table.get_column_header(t, c).get_name() for c in range(n)]
        pruefen(ist == koepfe, "%s: Spaltenköpfe %s" % (name, ist))
        zelle = Atspi.Table.get_accessible_at(t, 1, 1)
        pruefen(zelle is not None and zelle.get_role() == Atspi.Role.TABLE_CELL and zelle.get_name(),
                "%s: Zelle (1, 1)" % name)
print("%d passed, %d failed" % (1 if not fehler else 0, 1 if fehler else 0))
sys.exit(1 if fehler else 0)
