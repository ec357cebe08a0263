#!/usr/bin/env bash
# Builds the Debian package from the normal build (build/), installs it with apt-get so that
# its dependencies come from the archive, checks the installed program with
# check_installed.sh --system, and removes the package again. Needs root.
set -euo pipefail
cd "$(dirname "$0")/../.."

if [ "$(id -u)" -ne 0 ]; then
  echo "Skipped: installing the package needs root."
  exit 0
fi

rm -f build/pavletexpress_*.deb
cmake --build --preset default --target package
debs=(build/pavletexpress_*.deb)
[ "${#debs[@]}" -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: no single package in build/: ${debs[*]}"; exit 1; }
deb="${debs[0]}"
echo "== $deb"
dpkg-deb --info "$deb" | sed -n '/Package:/,$p'
dpkg-deb --contents "$deb" | awk '{print $6}' | grep -v '/$'

install_package() {
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --reinstall "./$deb"
}
if ! install_package; then
  # The archive's lists may never have been read on this machine.
  DEBIAN_FRONTEND=noninteractive apt-get update -qq
  install_package
fi

status=0
tests/install/check_installed.sh --system || status=$?
DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq pavletexpress >/dev/null
exit "$status"
