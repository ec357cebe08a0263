#!/usr/bin/env bash
# Installs what is needed, builds Pavlet Express and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake --preset default
cmake --build --preset default

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting Pavlet Express on a virtual screen (Xvfb)."
  echo "Nothing will appear on this machine; stop it with Ctrl+C."
  exec xvfb-run -a -s "-noreset -screen 0 1024x768x24" build/src/pavletexpress "$@"
fi
exec build/src/pavletexpress "$@"
