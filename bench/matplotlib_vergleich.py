#!/usr/bin/env python3
"""The six panels as a user would draw them with matplotlib, timed.

Draws the three time panels and the three line spectra into one 1016 x 706
pixel figure on the Agg backend, the way matplotlib redraws fastest: the
figure, its axes and every artist are made once; a redraw computes the new
values with numpy, hands them to the artists (set_data, set_segments, ...)
and then either blits (restores the saved background of axes, ticks and
labels and draws only the changing artists) or, when the scale of the time
panels has changed and the saved background no longer fits, draws the whole
figure once and saves the new background. The picture ends in the canvas's
RGBA buffer, as ours ends in the surface.

Without blitting (the "voll" figures) every redraw draws the whole figure
after set_data, the plain way to animate.

Measures, in milliseconds per redraw:
  worst  a redraw in the costliest settings, alternating between two phase
         sets so that no redraw can reuse the previous one's scale
  fsperr one step of the cutoff dragged over 1.5 ... 80.5 kHz in the
         costliest settings (per step, averaged over the sweep)
  fein   one step of the input frequency dragged over 5 ... 80 kHz

Prints one JSON object; bench/vergleich.py runs it next to bench_mustrolan.
Needs python3-matplotlib (apt-get install -y --no-install-recommends
python3-matplotlib).
"""
import json
import sys
import time

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402
from matplotlib.collections import LineCollection  # noqa: E402

F_S = 100000.0
T_S = 1.0 / F_S
BREITE, HOEHE = 1016, 706
TMAX_FAKTOREN = [5, 10, 20, 40, 60, 80, 100, 120]


def berechnen(art, f_ein, f_sperr, n_ts, phi):
    """Series and lines of one setting; art is 'eine', 'rechteck' or 'dreieck'."""
    t_max = n_ts * T_S
    if art == "eine":
        f = np.array([f_ein])
        a = np.array([1.0])
    else:
        i = np.arange(1, 11)
        f = i * f_ein / 10
        a = np.ones(10) if art == "rechteck" else i * 0.1
    p = phi[: len(f)]
    t = np.arange(251) * (t_max / 250)
    u_kont = (a[:, None] * np.cos(2 * np.pi * f[:, None] * t[None, :] + p[:, None])).sum(0)
    k = np.arange(n_ts + 1)
    u_abtast = (a[:, None] * np.cos(2 * np.pi * f[:, None] * k[None, :] * T_S + p[:, None])).sum(0)
    f_bild = F_S - f
    linien_f = np.concatenate([f, f_bild])
    linien_a = np.concatenate([a, a])
    linien_p = np.concatenate([p, -p])
    durch = linien_f < f_sperr
    u_rekon = (
        (linien_a[durch, None]) * np.cos(2 * np.pi * linien_f[durch, None] * t[None, :] + linien_p[durch, None])
    ).sum(0)
    alle = np.concatenate([u_kont, u_abtast, u_rekon, [0.0]])
    return dict(t=t, u_kont=u_kont, k=k * T_S, u_abtast=u_abtast, u_rekon=u_rekon,
                u_min=alle.min(), u_max=alle.max(), f=f, a=a, f_bild=f_bild, t_max=t_max,
                f_sperr=f_sperr)


def achsen(fig, x, y, b, h):
    """Axes at pixel position (x, y) from the top left, b x h pixels."""
    ax = fig.add_axes([x / BREITE, 1 - (y + h) / HOEHE, b / BREITE, h / HOEHE])
    ax.spines[["top", "right"]].set_visible(False)
    return ax


class Sechs:
    """The figure with its six panels and the artists that change."""

    def __init__(self, blitten=True):
        self.blitten = blitten
        self.fig = plt.figure(figsize=(BREITE / 100, HOEHE / 100), dpi=100)
        fig = self.fig
        titel_zeit = ["u zeitkontinuierlich (t)", "u zeitdiskret [k]", "u rekonstruiert (t)"]
        titel_spek = ["U zeitkontinuierlich ( f )", "U zeitdiskret ( f )", "U rekonstruiert ( f )"]
        self.zeit = [achsen(fig, 15, 15 + 235 * r, 265, 210) for r in range(3)]
        self.spek = [achsen(fig, 305, 15 + 235 * r, 465, 190) for r in range(3)]
        for ax, titel in zip(self.zeit, titel_zeit):
            ax.set_title(titel, fontsize=8, loc="left")
            ax.set_xticks([])
            ax.set_yticks([])
        for ax, titel in zip(self.spek, titel_spek):
            ax.set_title(titel, fontsize=8, loc="left")
            ax.set_xlim(-F_S, F_S)
            ax.set_ylim(0, 1.1)
            ax.set_xticks(np.linspace(-F_S, F_S, 5), ["-1.00", "-0.50", "0.00", "0.50", "1.00"], fontsize=7)
            ax.set_xticks(np.linspace(-F_S, F_S, 21), minor=True)
            ax.set_yticks([])
            ax.set_xlabel("f / f s", fontsize=7, loc="right")
        fig.add_artist(plt.Line2D([0, 1], [1 - 240 / HOEHE] * 2, color="k", lw=2))
        fig.add_artist(plt.Line2D([0, 1], [1 - 475 / HOEHE] * 2, color="k", lw=2))

        def linie(ax, **kw):
            (l,) = ax.plot([], [], animated=True, **kw)
            return l

        def striche(ax, **kw):
            c = LineCollection([], animated=True, **kw)
            ax.add_collection(c)
            return c

        z0, z1, z2 = self.zeit
        s0, s1, s2 = self.spek
        self.null = [ax.axhline(0, color="k", lw=1, animated=True) for ax in self.zeit]
        self.kont = linie(z0, color=(199 / 255, 91 / 255, 1), lw=3)
        self.impulse = striche(z1, colors=[(0, 135 / 255, 1)], linewidths=3)
        self.spitzen = linie(z1, color=(0, 135 / 255, 1), ls="none", marker="s", ms=4)
        self.kont_pam = linie(z1, color="k", lw=1)
        self.rekon = linie(z2, color=(0, 196 / 255, 0), lw=3)
        self.spek_ein = striche(s0, colors="b", linewidths=1)
        self.spek_pam = striche(s1, linewidths=1)
        self.sperr_links = s2.axvspan(-F_S, -F_S, 0, 1, color=(0.75, 0.75, 0.75), animated=True)
        self.sperr_rechts = s2.axvspan(F_S, F_S, 0, 1, color=(0.75, 0.75, 0.75), animated=True)
        self.spek_aus = striche(s2, linewidths=1)
        self.veraenderlich = [
            (z0, [self.null[0], self.kont]),
            (z1, [self.null[1], self.impulse, self.spitzen, self.kont_pam]),
            (z2, [self.null[2], self.rekon]),
            (s0, [self.spek_ein]),
            (s1, [self.spek_pam]),
            (s2, [self.sperr_links, self.sperr_rechts, self.spek_aus]),
        ]
        self.grenzen = None
        self.hintergrund = None

    def zeichnen(self, d):
        """One redraw of all six panels for the values d."""
        grenzen = (d["t_max"], d["u_min"], d["u_max"])
        for ax in self.zeit:
            ax.set_xlim(0, d["t_max"] * 1.08)
            ax.set_ylim(d["u_min"], d["u_max"] + 0.05 * (d["u_max"] - d["u_min"]))
        for n in self.null:
            n.set_ydata([0, 0])
        self.kont.set_data(d["t"], d["u_kont"])
        self.kont_pam.set_data(d["t"], d["u_kont"])
        self.impulse.set_segments([[(k, 0), (k, u)] for k, u in zip(d["k"], d["u_abtast"])])
        self.spitzen.set_data(d["k"], d["u_abtast"])
        self.rekon.set_data(d["t"], d["u_rekon"])
        f, a, fb = d["f"], d["a"], d["f_bild"]
        self.spek_ein.set_segments([[(s * x, 0), (s * x, y)] for x, y in zip(f, a) for s in (1, -1)])
        pam = [(s * x, y, "b") for x, y in zip(f, a) for s in (1, -1)]
        pam += [(s * x, y, "r") for x, y in zip(fb, a) for s in (1, -1)]
        self.spek_pam.set_segments([[(x, 0), (x, y)] for x, y, _ in pam])
        self.spek_pam.set_color([c for _, _, c in pam])
        fs = d["f_sperr"]
        self.sperr_links.set_xy([(-F_S, 0), (-F_S, 0.9), (-fs, 0.9), (-fs, 0), (-F_S, 0)])
        self.sperr_rechts.set_xy([(fs, 0), (fs, 0.9), (F_S, 0.9), (F_S, 0), (fs, 0)])
        self.spek_aus.set_segments([[(x, 0), (x, y)] for x, y, _ in pam])
        self.spek_aus.set_color([c if abs(x) < fs else "w" for x, _, c in pam])

        canvas = self.fig.canvas
        if grenzen != self.grenzen or not self.blitten:  # axes and background anew
            canvas.draw()
            self.hintergrund = canvas.copy_from_bbox(self.fig.bbox)
            self.grenzen = grenzen
        else:
            canvas.restore_region(self.hintergrund)
        for ax, kuenstler in self.veraenderlich:
            for k in kuenstler:
                ax.draw_artist(k)
        canvas.blit(self.fig.bbox)
        return np.asarray(canvas.buffer_rgba())


def phasen(seed):
    rng = np.random.default_rng(seed)
    return rng.integers(0, 180, 100) * np.pi / 180


def messen(sechs, schritte, wiederholungen):
    """Time per redraw in ms: the fastest of several passes over the settings."""
    beste = float("inf")
    for _ in range(wiederholungen):
        start = time.perf_counter()
        for d in schritte():
            sechs.zeichnen(d)
        beste = min(beste, (time.perf_counter() - start) / len(list(schritte())))
    return beste * 1000


def main():
    wiederholungen = int(sys.argv[1]) if len(sys.argv) > 1 else 5
    phi_a, phi_b = phasen(1), phasen(2)

    def worst():  # a fresh scale every time
        for phi in (phi_a, phi_b) * 10:
            yield berechnen("rechteck", 80000.0, 80500.0, 120, phi)

    def fsperr():
        for p in range(1, 81):
            yield berechnen("rechteck", 80000.0, (p + 0.5) * 1000, 120, phi_a)

    def fein():
        for p in range(1, 17):
            yield berechnen("rechteck", p * 5000.0, 80500.0, 120, phi_a)

    ergebnis = {"matplotlib": matplotlib.__version__}
    for blitten, art in ((True, ""), (False, "voll_")):
        sechs = Sechs(blitten)
        sechs.zeichnen(berechnen("eine", 5000.0, 50500.0, 40, np.zeros(100)))  # fonts, caches
        for name, schritte in (("worst", worst), ("fsperr", fsperr), ("fein", fein)):
            ergebnis[f"{art}{name}_ms"] = messen(sechs, schritte, wiederholungen)
        plt.close(sechs.fig)
    print(json.dumps(ergebnis))


if __name__ == "__main__":
    main()
