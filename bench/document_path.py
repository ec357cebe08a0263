#!/usr/bin/python3
"""The document path as whole processes: `pavletexpress --export-html DOC -o PAGE`.

    bench/document_path.py BUILD_DIR [--runs N] [--blocks N]

BUILD_DIR is a build with the benchmarks (the bench preset's build-bench). The documents are
made with the program's own code (bench_startupfixture: a mixed page of all six kinds of
block): an empty one, a big one of N blocks (100,000 when not given), and the same big one
under a title beyond ASCII, whose page declares itself UTF-8. Every export runs N times (7
when not given) after one run that fills the data folder; each run is a fresh process.

Reported: the median wall time of each export; the big documents' speed beyond start-up
(document size / (median time - the empty document's median time)); peak memory (the
process's max RSS, from getrusage) and how far it lies above the empty document's peak,
also as a multiple of the document's size.
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time


def export(program, data, settings, document, page):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    args = [program, "--data-dir", data, "--settings", settings, "--export-html", document, "-o", page]
    start = time.perf_counter()
    child = subprocess.Popen(args, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    said = child.stderr.read()
    _, status, usage = os.wait4(child.pid, 0)
    elapsed = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{' '.join(args)} failed ({status}): {said.decode(errors='replace')}")
    return elapsed * 1000.0, usage.ru_maxrss * 1024 / 1e6


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build_dir")
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--blocks", type=int, default=100000)
    options = parser.parse_args()

    program = os.path.join(options.build_dir, "src", "pavletexpress")
    fixture_maker = os.path.join(options.build_dir, "bench", "bench_startupfixture")
    for needed in (program, fixture_maker):
        if not os.access(needed, os.X_OK):
            sys.exit(f"{needed} is missing: build the benchmarks first (see README, Performance)")

    with tempfile.TemporaryDirectory(prefix="pavlet-docpath-") as folder:
        data = os.path.join(folder, "data")
        settings = os.path.join(folder, "settings.ini")
        page = os.path.join(folder, "page.html")
        documents = [
            ("empty document", os.path.join(folder, "empty.pve"), ["0"]),
            (f"{options.blocks:,} blocks", os.path.join(folder, "big.pve"), [str(options.blocks)]),
            (f"{options.blocks:,} blocks, title beyond ASCII", os.path.join(folder, "bigutf8.pve"),
             [str(options.blocks), "Gärten im Frühling – Café"]),
        ]
        for _, path, args in documents:
            subprocess.run([fixture_maker, path] + args, check=True)
        export(program, data, settings, documents[0][1], page)  # fills the data folder

        rows = []
        for label, path, _ in documents:
            times, peaks = [], []
            # Interleaved with nothing else: each document's runs follow one another.
            for _ in range(options.runs):
                ms, rss = export(program, data, settings, path, page)
                times.append(ms)
                peaks.append(rss)
            rows.append((label, os.path.getsize(path), statistics.median(times), min(times), max(times),
                         statistics.median(peaks), os.path.getsize(page)))

    _, _, idle_ms, _, _, idle_rss, _ = rows[0]
    print(f"pavletexpress --export-html DOC -o PAGE, {options.runs} runs each; "
          f"idle (empty document): {idle_ms:.0f} ms, {idle_rss:.1f} MB peak RSS")
    print()
    print("| Document | Size | Page | Median (fastest / slowest) | Beyond start-up | Peak RSS | Above idle |")
    print("|---|---|---|---|---|---|---|")
    for label, size, median, fastest, slowest, rss, page_size in rows[1:]:
        beyond = median - idle_ms
        speed = size / 1e6 / (beyond / 1000.0) if beyond > 0 else float("inf")
        above = rss - idle_rss
        print(f"| {label} | {size / 1e6:.1f} MB | {page_size / 1e6:.1f} MB | {median:.0f} ms "
              f"({fastest:.0f} / {slowest:.0f}) | {beyond:.0f} ms, {speed:.0f} MB/s | {rss:.1f} MB "
              f"| {above:.1f} MB, {above * 1e6 / size:.1f}× the document |")


if __name__ == "__main__":
    main()
