#!/usr/bin/env bash
# Gathers the program's texts from src/ into the translation files of
# resources/translations, keeping every translation already made. Run it after adding or
# changing a text; then translate what it marks unfinished (with Qt Linguist or an editor).
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
for code in de fr es; do
  "$LUPDATE" -silent -no-obsolete -locations relative -source-language en -target-language "$code" \
    src -ts "resources/translations/pavlet_$code.ts"
done
