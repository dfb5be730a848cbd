"""What the AT-SPI checks share: the tree walked, an object found by name and
role, failures gathered (pruefen) for the check's verdict at its end."""
import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402,F401  (for the checks)

fehler = []


def pruefen(bedingung, text):
    if not bedingung:
        fehler.append(text)
        print("FEHLER:", text)


def kinder(o):
    return [o.get_child_at_index(i) for i in range(o.get_child_count())]


def alle(o, tiefe=0):
    yield o
    if tiefe < 12:
        for k in kinder(o):
            if k is not None:
                yield from alle(k, tiefe + 1)


def finden(wurzel, name=None, rolle=None):
    for o in alle(wurzel):
        try:
            if (name is None or o.get_name() == name) and (rolle is None or o.get_role() == rolle):
                return o
        except gi.repository.GLib.Error:
            continue
    return None
