#!/usr/bin/env python3
"""Our redraw against matplotlib's, measured in one run on this machine.

Runs the benchmarks of bench_mustrolan that the goals name and
bench/matplotlib_vergleich.py one after the other and prints, for each, our
time, matplotlib's and the ratio (how many times faster we are), next to the
goal. Our figures are medians of wall-clock time; "min" is the fastest
repetition, which shows the cost best on a machine shared with other work.

    /usr/bin/python3 bench/vergleich.py [BUILD-ORDNER] [WIEDERHOLUNGEN]

Needs a Release build with bench_mustrolan (default build/) and
python3-matplotlib from Debian.
"""
import json
import os
import subprocess
import sys

HIER = os.path.dirname(os.path.abspath(__file__))
BENCHMARKS = "BM_zeichnen_worst|BM_drag_fsperr|BM_drag_fein|BM_window_step/|BM_window_step_kalt"


def unsere(build, wiederholungen):
    """Median and minimum per benchmark in ms; for drags the time per step."""
    aus = subprocess.run(
        [os.path.join(build, "bench_mustrolan"), f"--benchmark_filter={BENCHMARKS}",
         f"--benchmark_repetitions={wiederholungen}", "--benchmark_report_aggregates_only=true",
         "--benchmark_format=json"],
        check=True, capture_output=True, text=True).stdout
    werte = {}
    einheit = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
    for b in json.loads(aus)["benchmarks"]:
        name, statistik = b["run_name"].split("/")[0], b.get("aggregate_name")
        if statistik not in ("median", "min"):
            continue
        if "pro_schritt" in b:  # seconds per step
            ms = b["pro_schritt"] * 1e3
        else:
            ms = b["real_time"] * einheit[b["time_unit"]]
        werte.setdefault(name, {})[statistik] = ms
    return werte


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HIER, "..", "build")
    wiederholungen = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    wir = unsere(build, wiederholungen)
    mpl = json.loads(subprocess.run(
        [sys.executable, os.path.join(HIER, "matplotlib_vergleich.py"), "5"],
        check=True, capture_output=True, text=True).stdout)

    def zeile(was, unser, ihr_name, ziel):
        u = wir[unser]
        print(f"| {was} | {u['median']:.3f} ms (min {u['min']:.3f}) "
              f"| {mpl[ihr_name]:.1f} ms | {mpl['voll_' + ihr_name]:.1f} ms "
              f"| {mpl[ihr_name] / u['median']:.0f}× (min {mpl[ihr_name] / u['min']:.0f}×) "
              f"| {mpl['voll_' + ihr_name] / u['median']:.0f}× | {ziel} |")

    print(f"matplotlib {mpl['matplotlib']}, {wiederholungen} Wiederholungen\n")
    print("| Messung | wir (Median) | matplotlib geblittet | matplotlib voll "
          "| Verhältnis geblittet | Verhältnis voll | Ziel |")
    print("|---|---|---|---|---|---|---|")
    zeile("ungünstigstes Neuzeichnen, kalt", "BM_zeichnen_worst", "worst_ms", "≥ 100×")
    zeile("Schritt f sperr (Ziehen)", "BM_drag_fsperr", "fsperr_ms", "≥ 400×")
    zeile("Schritt f ein (Ziehen)", "BM_drag_fein", "fein_ms", "–")
    for name, was in (("BM_window_step_kalt", "Fensterschritt, alles neu (ungünstigster Fall)"),
                      ("BM_window_step", "Fensterschritt f sperr")):
        u = wir[name]
        print(f"| {was} | {u['median']:.3f} ms (min {u['min']:.3f}) | – | – | – | – | ≤ 1.5 ms |")


if __name__ == "__main__":
    main()
