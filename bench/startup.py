#!/usr/bin/python3
"""Start-up benchmark: from launching pavletexpress to its main window first painted.

    bench/startup.py BUILD_DIR [--runs N] [--blocks N]

BUILD_DIR is a build with the benchmarks (the bench preset's build-bench, or any build
configured with -DPAVLET_BUILD_BENCH=ON). The program runs on Qt's offscreen platform with
PAVLET_STARTUP_PROBE=1, which makes it print one line when the main window is first painted
and then end. Each run gets the same data folder and settings file in a temporary folder;
the first run of all fills the data folder from the shipped files and is reported on its
own. Times are wall-clock from the launch to that line; memory is the process's peak
resident set size (getrusage of the child).
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time


def run(program, data, settings, extra):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", PAVLET_STARTUP_PROBE="1")
    env.pop("QT_LOGGING_RULES", None)
    args = [program, "--data-dir", data, "--settings", settings] + extra
    start = time.monotonic()
    child = subprocess.Popen(args, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    line = child.stdout.readline().decode(errors="replace").strip()
    shown = time.monotonic()
    child.stdout.read()
    _, status, usage = os.wait4(child.pid, 0)
    if not line.startswith("shown ") or os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{' '.join(args)}: no main window (said {line!r}, status {status})")
    return (shown - start) * 1000.0, usage.ru_maxrss / 1024.0, line


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build_dir")
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--blocks", type=int, default=1000)
    options = parser.parse_args()

    program = os.path.join(options.build_dir, "src", "pavletexpress")
    fixture_maker = os.path.join(options.build_dir, "bench", "bench_startupfixture")
    for needed in (program, fixture_maker):
        if not os.access(needed, os.X_OK):
            sys.exit(f"{needed} is missing: build the benchmarks first (see README, Performance)")

    with tempfile.TemporaryDirectory(prefix="pavlet-startup-") as folder:
        data = os.path.join(folder, "data")
        settings = os.path.join(folder, "settings.ini")
        document = os.path.join(folder, f"mixed{options.blocks}.pve")
        subprocess.run([fixture_maker, document, str(options.blocks)], check=True)

        first_ms, first_rss, _ = run(program, data, settings, [])
        rows = []
        for label, extra in (("no document", []),
                             (f"{options.blocks:,}-block document", [document])):
            times, peaks, said = [], [], ""
            for _ in range(options.runs):
                ms, rss, said = run(program, data, settings, extra)
                times.append(ms)
                peaks.append(rss)
            rows.append((label, statistics.median(times), min(times), max(times), max(peaks), said))

    print(f"pavletexpress start-up, still picture, offscreen; {options.runs} runs each "
          f"(first start filling the data folder: {first_ms:.0f} ms, {first_rss:.0f} MB)")
    print()
    print("| Start | Median to main window | Fastest / slowest | Peak memory (max RSS) |")
    print("|---|---|---|---|")
    for label, median, fastest, slowest, peak, said in rows:
        print(f"| {label} | {median:.0f} ms | {fastest:.0f} / {slowest:.0f} ms | {peak:.0f} MB |")
    print()
    for label, *_, said in rows:
        print(f"{label}: {said}")


if __name__ == "__main__":
    main()
