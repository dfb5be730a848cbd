#!/usr/bin/python3
"""The page explored by ear: Orca reads Chromium over AT-SPI while keys are
pressed as a student would press them, and every utterance lands in a text
file (Orca's speech goes to a speech-dispatcher module that appends to it).
Prints the transcript, each key as a line "### Key".

    orca_seite.py SITE [KEYS ...]

SITE is the built site (build-web/site). KEYS are X key names
(Tab, Right, Down, Escape, F1, h, ...), "Name*N" presses it N times; without
KEYS a short tour: to f ein, three steps right, into the plots, through
them, back out. Needs Xvfb, chromium, orca, speech-dispatcher, at-spi2-core,
python3-gi with gir1.2-atspi-2.0 and dbus (dbus-run-session). Only one Orca
runs per user: this waits until none of ours runs and ends its own.

Not a test with a verdict: speech timing depends on the machine. What it
printed is in ENTWICKLUNG.md, "Die Seite mit Orca".
"""
import json
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

HIER = os.path.dirname(os.path.abspath(__file__))
WURZEL = os.path.dirname(os.path.dirname(HIER))
ORCA_VORLAGEN = os.environ.get("MUSTROLAN_ORCA_VORLAGEN",
                                os.path.join(os.path.dirname(WURZEL), "shared", "orca"))
RUNDGANG = ["Tab*3", "Right*3", "Tab*7", "Down*2", "Right*2", "End", "Escape"]


def freier_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def freies_display():
    for n in range(90, 140):
        if not os.path.exists("/tmp/.X11-unix/X%d" % n) and not os.path.exists("/tmp/.X%d-lock" % n):
            return ":%d" % n
    sys.exit("no free X display")


def vorlage(name, ziel, **ersetzen):
    with open(os.path.join(ORCA_VORLAGEN, name), encoding="utf-8") as f:
        text = f.read()
    for k, v in ersetzen.items():
        text = text.replace("@%s@" % k, v)
    os.makedirs(os.path.dirname(ziel), exist_ok=True)
    with open(ziel, "w", encoding="utf-8") as f:
        f.write(text)


def ruhig(datei, still=1.5, hoechstens=20):
    """Until nothing was spoken for `still` seconds."""
    ende = time.time() + hoechstens
    groesse, seit = -1, time.time()
    while time.time() < ende:
        g = os.path.getsize(datei) if os.path.exists(datei) else 0
        if g != groesse:
            groesse, seit = g, time.time()
        elif time.time() - seit >= still:
            return
        time.sleep(0.1)


def innen(site, tasten):
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi

    tmp = os.environ["HOME"]
    gesprochen = os.path.join(tmp, "gesprochen.txt")
    prozesse = []

    protokoll = open(os.path.join(tmp, "protokoll.txt"), "w")

    def starten(*befehl, **kw):
        p = subprocess.Popen(befehl, stdout=protokoll, stderr=protokoll, start_new_session=True, **kw)
        prozesse.append(p)
        return p

    try:
        anzeige = freies_display()
        starten("Xvfb", anzeige, "-screen", "0", "1280x900x24", "-nolisten", "tcp")
        os.environ["DISPLAY"] = anzeige
        for _ in range(100):
            if os.path.exists("/tmp/.X11-unix/X" + anzeige[1:]):
                break
            time.sleep(0.05)
        starten("/usr/libexec/at-spi-bus-launcher", "--launch-immediately")
        time.sleep(1)
        subprocess.run(["gdbus", "call", "--session", "--dest", "org.a11y.Bus", "--object-path",
                        "/org/a11y/bus", "--method", "org.freedesktop.DBus.Properties.Set",
                        "org.a11y.Status", "IsEnabled", "<true>"], check=True, stdout=subprocess.DEVNULL)
        xdg = os.environ["XDG_CONFIG_HOME"]
        vorlage("textfile.conf.in", os.path.join(xdg, "speech-dispatcher", "modules", "textfile.conf"),
                SPOKEN=gesprochen)
        vorlage("speechd.conf.in", os.path.join(xdg, "speech-dispatcher", "speechd.conf"),
                LOGDIR=os.path.join(tmp, "speechd-log"))
        os.makedirs(os.path.join(os.environ["XDG_DATA_HOME"], "orca"), exist_ok=True)
        shutil.copy(os.path.join(ORCA_VORLAGEN, "user-settings.conf"),
                    os.path.join(os.environ["XDG_DATA_HOME"], "orca", "user-settings.conf"))

        # Orca would start speech-dispatcher itself, but gives up when that
        # takes longer than a few seconds on a busy machine.
        os.makedirs(os.path.join(tmp, "speechd-log"), exist_ok=True)
        starten("speech-dispatcher", "-s", "-t", "0")
        for _ in range(100):
            if os.path.exists(os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")):
                break
            time.sleep(0.1)

        port = freier_port()
        starten(sys.executable, os.path.join(WURZEL, "scripts", "ausliefern.py"), site, str(port))
        time.sleep(1)
        starten("chromium", "--no-sandbox", "--no-first-run", "--disable-gpu", "--force-renderer-accessibility", "--disable-features=Translate",
                "--user-data-dir=" + os.path.join(tmp, "chromium"), "--window-position=0,0",
                "--window-size=1200,860", "--lang=de", "--app=http://127.0.0.1:%d/index.html" % port,
                env=dict(os.environ, LANGUAGE="de", LANG="de_DE.UTF-8"))
        time.sleep(6)
        orca = ["orca"]
        if os.environ.get("MUSTROLAN_ORCA_DEBUG"):
            orca.append("--debug-file=" + os.environ["MUSTROLAN_ORCA_DEBUG"])
        starten(*orca, env=dict(os.environ, LANGUAGE="de"))
        for _ in range(200):
            if os.path.exists(gesprochen) and os.path.getsize(gesprochen) > 0:
                break
            time.sleep(0.1)
        ruhig(gesprochen, still=2.5, hoechstens=40)

        for taste in tasten:
            name, _, mal = taste.partition("*")
            with open(gesprochen, "a", encoding="utf-8") as f:
                f.write("### %s%s\n" % (name, " (%s mal)" % mal if mal else ""))
            for _ in range(int(mal or 1)):
                Atspi.generate_keyboard_event(Atspi.keysym_from_name(name) if hasattr(Atspi, "keysym_from_name")
                                              else _keysym(name), None, Atspi.KeySynthType.SYM)
                time.sleep(0.25)
            ruhig(gesprochen)
        with open(gesprochen, encoding="utf-8") as f:
            return f.read()
    except Exception:
        protokoll.flush()
        raise
    finally:
        if os.environ.get("MUSTROLAN_ORCA_PROTOKOLL"):
            protokoll.flush()
            shutil.copy(protokoll.name, os.environ["MUSTROLAN_ORCA_PROTOKOLL"])
        for p in reversed(prozesse):
            try:
                os.killpg(p.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass


def _keysym(name):
    import ctypes
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XStringToKeysym.restype = ctypes.c_ulong
    return x11.XStringToKeysym(name.encode())


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    site = os.path.abspath(sys.argv[1])
    tasten = sys.argv[2:] or RUNDGANG
    if os.environ.get("MUSTROLAN_ORCA_INNEN"):
        print(json.dumps(innen(site, tasten)))
        return
    while subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], stdout=subprocess.DEVNULL).returncode == 0:
        time.sleep(2)
    with tempfile.TemporaryDirectory(prefix="orca-seite-", ignore_cleanup_errors=True) as tmp:
        laufzeit = os.path.join(tmp, "laufzeit")
        os.makedirs(laufzeit, mode=0o700)
        env = dict(os.environ, HOME=tmp, XDG_CONFIG_HOME=os.path.join(tmp, "config"),
                   XDG_DATA_HOME=os.path.join(tmp, "daten"), XDG_RUNTIME_DIR=laufzeit,
                   MUSTROLAN_ORCA_INNEN="1", GTK_MODULES="gail:atk-bridge", NO_AT_BRIDGE="0")
        aus = subprocess.run(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__), site, *tasten],
                             env=env, stdout=subprocess.PIPE, check=True, text=True)
        print(json.loads(aus.stdout.strip().splitlines()[-1]), end="")


if __name__ == "__main__":
    main()
