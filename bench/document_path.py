#!/usr/bin/python3
"""The document path as whole processes: `pavletexpress --export-html DOC > PAGE`.

    bench/document_path.py BUILD_DIR [--runs N] [--blocks N] [--program PAVLETEXPRESS]

BUILD_DIR is a build with the benchmarks (the bench preset's build-bench). The documents are
made with the program's own code (bench_startupfixture: a mixed page of all six kinds of
block): an empty one, a big one of N blocks (100,000 when not given), and the same big one
under a title beyond ASCII, whose page declares itself UTF-8. Every export runs N times (7
when not given), each a fresh process writing the page to standard output, into a file.
(With -o the page is saved as documents are, through a file synced to the disk before it
takes its place: that adds the disk's time, the same before and after any change here.)

Reported for the big documents: the speed beyond start-up, document size / (time - the
empty document's time), from the median and from the fastest wall-clock times and from the
median CPU time (user + system, which a busy machine disturbs less); peak memory (the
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
    args = [program, "--data-dir", data, "--settings", settings, "--export-html", document]
    with open(page, "wb") as out:
        start = time.perf_counter()
        child = subprocess.Popen(args, env=env, stdout=out, stderr=subprocess.PIPE)
        said = child.stderr.read()
        _, status, usage = os.wait4(child.pid, 0)
        elapsed = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{' '.join(args)} failed ({status}): {said.decode(errors='replace')}")
    return elapsed * 1000.0, (usage.ru_utime + usage.ru_stime) * 1000.0, usage.ru_maxrss * 1024 / 1e6


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build_dir")
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--blocks", type=int, default=100000)
    parser.add_argument("--program", help="another pavletexpress to run (one inside BUILD_DIR finds its data)")
    options = parser.parse_args()

    program = options.program or os.path.join(options.build_dir, "src", "pavletexpress")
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
        export(program, data, settings, documents[0][1], page)  # a first run, not counted: warms the caches

        rows = []
        for label, path, _ in documents:
            times, cpu, peaks = [], [], []
            for _ in range(options.runs):
                ms, cpu_ms, rss = export(program, data, settings, path, page)
                times.append(ms)
                cpu.append(cpu_ms)
                peaks.append(rss)
            rows.append((label, os.path.getsize(path), statistics.median(times), min(times),
                         statistics.median(cpu), statistics.median(peaks), os.path.getsize(page)))

    _, _, idle_ms, idle_fastest, idle_cpu, idle_rss, _ = rows[0]
    print(f"pavletexpress --export-html DOC > PAGE, {options.runs} runs each; idle (empty document): "
          f"{idle_ms:.0f} ms median, {idle_fastest:.0f} ms fastest, {idle_cpu:.0f} ms CPU, {idle_rss:.1f} MB peak RSS")
    print()

    def speed(size, ms):
        return f"{ms:.0f} ms, {size / 1e6 / (ms / 1000.0):.0f} MB/s" if ms > 0 else "-"

    print("| Document | Size | Page | Beyond start-up: median | fastest | CPU (user + system) | Peak RSS | Above idle |")
    print("|---|---|---|---|---|---|---|---|")
    for label, size, median, fastest, cpu_ms, rss, page_size in rows[1:]:
        above = rss - idle_rss
        print(f"| {label} | {size / 1e6:.1f} MB | {page_size / 1e6:.1f} MB | {speed(size, median - idle_ms)} "
              f"| {speed(size, fastest - idle_fastest)} | {speed(size, cpu_ms - idle_cpu)} | {rss:.1f} MB "
              f"| {above:.1f} MB, {above * 1e6 / size:.1f}× the document |")


if __name__ == "__main__":
    main()
