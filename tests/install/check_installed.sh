#!/usr/bin/env bash
# Checks an installed Pavlet Express the way a person's desktop meets it.
#
#   check_installed.sh --system              the program installed in /usr (by its package)
#   check_installed.sh --prefix BUILD_DIR    installs BUILD_DIR into a temporary prefix first
#
# What it checks: the desktop entry is valid; .pve and .pvt files are known by their names
# (and a document by its first bytes); the desktop's program for both is ours; opening a
# document through the desktop (xdg-open) starts the installed program on a real X server
# (Xvfb) with that document in its window title, and the first start fills the person's
# data folder from the installed data; --export-html of the installed program finds the
# installed style list. With --prefix it also proves that the installed program does not
# fall back to the source tree when its installed data is missing.
set -euo pipefail

usage() { echo "usage: $0 --system | --prefix BUILD_DIR" >&2; exit 2; }
[ $# -ge 1 ] || usage
mode="$1"
case "$mode" in
  --system) [ $# -eq 1 ] || usage; prefix=/usr ;;
  --prefix) [ $# -eq 2 ] || usage; build_dir="$(cd "$2" && pwd)" ;;
  *) usage ;;
esac

for tool in desktop-file-validate xdg-mime xdg-open mimetype xvfb-run xwininfo xprop; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/setup.sh installs it)"; exit 1; }
done

work="$(mktemp -d)"
cleanup() { rm -rf "$work"; }
trap cleanup EXIT

failures=0
pass() { echo "ok:   $*"; }
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
expect_eq() { # what, got, wanted
  if [ "$2" = "$3" ]; then pass "$1: $2"; else fail "$1: got \"$2\", wanted \"$3\""; fi
}

if [ "$mode" = --prefix ]; then
  prefix="$work/prefix"
  "${CMAKE:-cmake}" --install "$build_dir" --prefix "$prefix" >"$work/install.log" 2>&1 \
    || { cat "$work/install.log"; echo "FAIL: cmake --install"; exit 1; }
fi
share="$prefix/share"
program="$prefix/bin/pavletexpress"

# A person of our own: a home, a desktop with no environment of its own (xdg-utils' generic
# way), the installed folders first on the search paths.
export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
export XDG_RUNTIME_DIR="$work/runtime"
export XDG_DATA_DIRS="$share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"
export PATH="$prefix/bin:$PATH"
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID BROWSER
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

echo "== The installed files under $prefix"
[ -x "$program" ] && pass "the program: $program" || fail "no program at $program"
entry="$share/applications/pavletexpress.desktop"
if desktop-file-validate "$entry"; then pass "desktop-file-validate $entry"; else fail "desktop-file-validate $entry"; fi
for icon in icons/hicolor/scalable/apps/pavletexpress.svg icons/hicolor/48x48/apps/pavletexpress.png \
            icons/hicolor/256x256/apps/pavletexpress.png \
            icons/hicolor/scalable/mimetypes/application-x-pavlet-document.svg \
            icons/hicolor/32x32/mimetypes/application-x-pavlet-template.png \
            mime/packages/pavletexpress.xml pavletexpress/data/Styles.data \
            "pavletexpress/data/template/Resume.pvt"; do
  [ -s "$share/$icon" ] && pass "$icon" || fail "$icon is missing or empty"
done

# Sample files: a shipped template is a document in the same format.
docs="$work/documents"
mkdir -p "$docs"
cp "$share/pavletexpress/data/template/Resume.pvt" "$docs/My Page.pve"
cp "$share/pavletexpress/data/template/Resume.pvt" "$docs/SHOUTING.PVE"
cp "$share/pavletexpress/data/template/Resume.pvt" "$docs/Club.pvt"
cp "$share/pavletexpress/data/template/Resume.pvt" "$docs/no ending"

echo "== File types"
expect_eq "type of a .pve" "$(xdg-mime query filetype "$docs/My Page.pve")" application/x-pavlet-document
expect_eq "type of a .PVE" "$(xdg-mime query filetype "$docs/SHOUTING.PVE")" application/x-pavlet-document
expect_eq "type of a .pvt" "$(xdg-mime query filetype "$docs/Club.pvt")" application/x-pavlet-template
expect_eq "type of a document without an ending" "$(xdg-mime query filetype "$docs/no ending")" application/x-pavlet-document
expect_eq "program for documents" "$(xdg-mime query default application/x-pavlet-document)" pavletexpress.desktop
expect_eq "program for templates" "$(xdg-mime query default application/x-pavlet-template)" pavletexpress.desktop

echo "== --export-html of the installed program"
# Before the first start the person's data folder is empty: the installed style list is read.
html="$("$program" --export-html "$docs/My Page.pve" 2>"$work/export.err")" || fail "--export-html: $(cat "$work/export.err")"
# The shipped templates all carry a style; without the style list the tag would be bare.
case "$html" in
  *'<BODY BGCOLOR='*) pass "--export-html finds the installed styles" ;;
  *) fail "--export-html gave no styled BODY tag: $(printf '%s' "$html" | grep -a '<BODY' || true)" ;;
esac
if [ "$mode" = --prefix ]; then
  # Without its installed data the program has no styles, though the source tree is on
  # this machine: it never reads the source tree once installed.
  mv "$share/pavletexpress" "$work/moved-away"
  bare="$("$program" --export-html "$docs/My Page.pve" 2>/dev/null || true)"
  mv "$work/moved-away" "$share/pavletexpress"
  case "$bare" in
    *$'\r\n<BODY>\r\n'*) pass "without its installed data the installed program reads no source tree" ;;
    *) fail "the installed program found styles without its installed data" ;;
  esac
fi

echo "== Opening a document through the desktop, on Xvfb"
data_folder="$XDG_DATA_HOME/Brindle/Pavlet Express"
cat >"$work/open.sh" <<'EOF'
#!/usr/bin/env bash
# Runs on the virtual screen: open the document as a file manager would, wait for the
# program's window, report its title and its process.
set -u
xdg-open "$1" >"$2/xdg-open.log" 2>&1 &
for _ in $(seq 1 300); do
  window="$(xwininfo -root -tree 2>/dev/null | grep -F -- "$3" | head -n 1 || true)"
  if [ -n "$window" ]; then
    id="$(printf '%s\n' "$window" | awk '{print $1}')"
    printf '%s\n' "$window" >"$2/window.txt"
    pid="$(xprop -id "$id" _NET_WM_PID | sed 's/.*= //')"
    readlink -f "/proc/$pid/exe" >"$2/exe.txt"
    # Let the first start finish filling the data folder before the program is stopped.
    for _ in $(seq 1 100); do
      [ -e "$4/template/Resume.pvt" ] && break
      sleep 0.1
    done
    kill "$pid" 2>/dev/null
    wait
    exit 0
  fi
  sleep 0.1
done
echo "no window named \"$3\" within 30 s; windows:" >&2
xwininfo -root -tree >&2
cat "$2/xdg-open.log" >&2
exit 1
EOF
chmod +x "$work/open.sh"
if timeout 90 xvfb-run -a -s "-noreset -screen 0 1024x768x24" "$work/open.sh" "$docs/My Page.pve" "$work" "My Page" "$data_folder"; then
  pass "window: $(sed 's/^ *//' "$work/window.txt")"
  case "$(cat "$work/window.txt")" in
    *'"Pavlet Express - My Page'*) pass "the window's title names the document" ;;
    *) fail "the window's title does not name the document" ;;
  esac
  expect_eq "the program the desktop started" "$(cat "$work/exe.txt")" "$(readlink -f "$program")"
else
  fail "opening $docs/My Page.pve through xdg-open showed no window naming it"
fi
[ -s "$data_folder/template/Resume.pvt" ] && [ -s "$data_folder/Styles.data" ] \
  && pass "the first start filled $data_folder from the installed data" \
  || fail "the first start did not fill $data_folder"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) of the installed program failed."
  exit 1
fi
echo "The installed program passed every check."
