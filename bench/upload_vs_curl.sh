#!/usr/bin/env bash
# The upload (UploadSession on FtpClient) against curl's command-line tool, both sending
# the same files to the same local pyftpdlib server: a page with 200 pictures of 50 KB,
# and a page with one 100 MB file. The two take turns, RUNS times; prints the medians and
# the ratio. Then the pictures' page sent a second time unchanged, against its first upload.
#
#   bench/upload_vs_curl.sh [RUNS]      (default 5; needs the bench build:
#                                       cmake --preset bench && cmake --build --preset bench)
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
bin="${BENCH_UPLOAD:-$here/../build-bench/bench/bench_upload}"
runs="${1:-5}"
if [ ! -x "$bin" ]; then
  echo "No $bin: build the benchmarks first (cmake --preset bench && cmake --build --preset bench)." >&2
  exit 1
fi

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
for i in $(seq "$runs"); do
  "$bin" --benchmark_format=json --benchmark_out="$out/run$i.json" --benchmark_out_format=json >/dev/null
done

/usr/bin/python3 - "$out" "$runs" <<'PY'
import glob, json, statistics, sys

times = {}
for path in glob.glob(sys.argv[1] + "/run*.json"):
    for b in json.load(open(path))["benchmarks"]:
        if "error_occurred" in b:
            sys.exit("%s failed: %s" % (b["name"], b.get("error_message", "")))
        who, case = b["run_name"].split("/")[:2]
        times.setdefault((who, case), []).append(b["real_time"])
cases = [("0", "200 pictures of 50 KB (10 MB, 201 files)"), ("1", "one 100 MB file (2 files)")]
print("%s runs each, ms: median (fastest–slowest)" % sys.argv[2])
print()
print("| Upload | UploadSession | curl | ratio of medians | ratio of fastest |")
print("|---|---|---|---|---|")
for key, name in cases:
    ours, theirs = times[("BM_UploadSession", key)], times[("BM_CurlTool", key)]
    m_ours, m_theirs = statistics.median(ours), statistics.median(theirs)
    print("| %s | %.0f (%.0f–%.0f) | %.0f (%.0f–%.0f) | %.2f× | %.2f× |" % (
        name, m_ours, min(ours), max(ours), m_theirs, min(theirs), max(theirs), m_ours / m_theirs,
        min(ours) / min(theirs)))
first, again = times.get(("BM_UploadAgain", "0")), times.get(("BM_UploadAgain", "1"))
if first and again:
    m_first, m_again = statistics.median(first), statistics.median(again)
    print()
    print("| The 200 pictures' page | first upload | sent again, unchanged | second as a share of the first |")
    print("|---|---|---|---|")
    print("| ms: median (fastest–slowest) | %.0f (%.0f–%.0f) | %.0f (%.0f–%.0f) | %.1f %% |" % (
        m_first, min(first), max(first), m_again, min(again), max(again), 100 * m_again / m_first))
PY
