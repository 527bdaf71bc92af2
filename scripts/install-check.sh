#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Proves the Debian package on this machine, as root: builds it from this (clean) source
# tree, installs it with apt (which brings what it depends on), starts the installed
# /usr/bin/orvessa under a virtual display and waits for its first window, measures its
# start-up against the minimal Qt program, then purges it and checks that none of its files
# remain. Needs a build of the benchmarks in BUILD_DIR (default build/) for the start-up
# probe. Usage: scripts/install-check.sh [BUILD_DIR] [PACKAGE]  (PACKAGE: a .deb built
# already by scripts/package.sh from this tree, instead of building it again)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
probe=$build/bench/startup_probe
[ -x "$probe" ] || { echo "install-check: $probe is missing: build the benchmarks first"; exit 2; }
[ "$(id -u)" -eq 0 ] || { echo "install-check: apt-get install needs root"; exit 2; }
if dpkg-query -W -f='${Status}' orvessa 2>/dev/null | grep -q 'install ok installed'; then
  echo "install-check: orvessa is installed already; purge it first"; exit 2
fi

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
if [ -n "${2:-}" ]; then
  cp "$2" "$out/"
else
  "$here/scripts/package.sh" "$out"
fi
deb=$(echo "$out"/orvessa_*.deb)
# What the package puts on the machine: every file and link, and its own folders.
dpkg-deb -c "$deb" | awk '{ sub(/^\./, "", $6); for (i = 7; i <= NF && $i != "->"; ++i) $6 = $6 " " $i; print substr($1, 1, 1) " " $6 }' \
  > "$out/contents"

export DEBIAN_FRONTEND=noninteractive
apt-get install -y -q "$deb"
purge() { apt-get purge -y -q orvessa >/dev/null || true; }
trap 'purge; rm -rf "$out"' EXIT

echo "=== the installed program's first window"
case "$(readlink /usr/bin/orvessa)" in
  "" | /*) echo "/usr/bin/orvessa is not a relative link"; exit 1 ;;
esac
(cd / && env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1280x1024x24" "$probe" /usr/bin/orvessa) \
  | awk '{ printf "first window after %s ms, peak RSS %s KiB\n", $1, $2 }'

echo "=== start-up of the installed program against the minimal Qt program"
"$here/bench/startup.sh" "$build" "${ORVESSA_STARTUP_RUNS:-9}" /usr/bin/orvessa

echo "=== purge"
apt-get purge -y -q orvessa
trap 'rm -rf "$out"' EXIT
left=0
while read -r kind path; do
  # Folders the package shares with others (/usr/share/icons/...) stay; its own must go.
  if [ "$kind" = d ] && [[ "$path" != *orvessa* ]]; then continue; fi
  if [ -e "$path" ] || [ -L "$path" ]; then echo "left behind: $path"; left=1; fi
done < "$out/contents"
[ "$left" = 0 ] || exit 1
echo "installed, started and purged cleanly"
