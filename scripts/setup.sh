#!/usr/bin/env bash
# Installs what building, running and testing Pavlet Express need, from Debian's archive.
set -euo pipefail

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

PACKAGES=(
  # build
  cmake ninja-build g++ pkg-config ccache
  qt6-base-dev qt6-base-dev-tools libgl-dev
  # pictures drawn as SVG and rendered at build time, the page logo made a GIF, sounds
  qt6-svg-dev fonts-dejavu-core netpbm qt6-multimedia-dev
  # a virtual screen for machines without a display
  xvfb xauth
  # benchmarks and fuzzing
  libbenchmark-dev clang libclang-rt-14-dev
  # the preview against a real browser engine (bench/preview_vs_browser), and the page for
  # phones measured in it; Java for the Nu HTML Checker that checks that page
  chromium-headless-shell default-jre-headless
  # the program's texts in German, French and Spanish (lupdate, lrelease), and Qt's own words
  # (standard dialogs' buttons) in those languages
  qt6-l10n-tools qt6-translations-l10n
  # the program as assistive technology sees it: the AT-SPI bus and its Python client
  at-spi2-core python3-pyatspi
  # the picture component: Qt's TIFF and TGA readers, GraphicsMagick for PCX and Photo CD,
  # Ghostscript for EPS; GraphicsMagick's gm makes the sample pictures of the tests
  qt6-image-formats-plugins libgraphicsmagick1-dev libtiff-dev ghostscript graphicsmagick
  # the upload (FTP, FTPS, SFTP through libcurl; OpenSSL reads certificates), and the test
  # servers: pyftpdlib with TLS, OpenSSH, openssl for test certificates, curl for the benchmark
  libcurl4-openssl-dev libssl-dev python3-pyftpdlib python3-openssl openssh-server openssl curl
  # the Debian package (dpkg-shlibdeps) and the checks of the installed program: its desktop
  # entry, file types and the desktop's program for them, its window's title
  dpkg-dev desktop-file-utils xdg-utils libfile-mimeinfo-perl x11-utils
  # the professional editor: its window on X11 (xcb), its automation over D-Bus; the tests
  # run a private session bus
  libxcb1-dev dbus-daemon
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Node's package manager, for the Nu HTML Checker: the machine's own where it has one.
if ! command -v npm >/dev/null 2>&1; then
  echo "Installing: npm"
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends npm
fi

# The Nu HTML Checker (vnu-jar from npm), beside the sources in build-tools/.
TOOLS="$(cd "$(dirname "$0")/.." && pwd)/build-tools"
VNU_VERSION=26.10.12
if [ ! -f "$TOOLS/node_modules/vnu-jar/build/dist/vnu.jar" ] \
   || ! grep -q "\"version\": \"$VNU_VERSION\"" "$TOOLS/node_modules/vnu-jar/package.json" 2>/dev/null; then
  echo "Installing: vnu-jar $VNU_VERSION (npm)"
  mkdir -p "$TOOLS"
  # Its install script would fetch a Java runtime where none is found; Debian's is there.
  npm install --prefix "$TOOLS" --ignore-scripts --no-audit --no-fund --loglevel=error "vnu-jar@$VNU_VERSION"
fi
