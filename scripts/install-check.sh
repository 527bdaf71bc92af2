#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Proves the Debian packages on this machine, as root: installs them with apt, runs their
# autopkgtests (debian/tests) as Debian's CI runs them; measures the installed program's
# start-up against the minimal Qt program; then purges them all and checks that none of
# their files remain. Needs a build of the benchmarks in BUILD_DIR (default build/) for the
# start-up probe. Usage: scripts/install-check.sh [BUILD_DIR] [PACKAGE_DIR]
# (PACKAGE_DIR: where scripts/package.sh left the packages of this tree; built anew when
# not given)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
probe=$build/bench/startup_probe
[ -x "$probe" ] || { echo "install-check: $probe is missing: build the benchmarks first"; exit 2; }
[ "$(id -u)" -eq 0 ] || { echo "install-check: installing packages needs root"; exit 2; }
command -v autopkgtest >/dev/null || { echo "install-check: autopkgtest is missing (scripts/setup.sh installs it)"; exit 2; }
packages=$(sed -n 's/^Package: //p' "$here/debian/control")
for package in $packages; do
  if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    echo "install-check: $package is installed already; purge it first"; exit 2
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
debs=${2:-$work}
if [ -z "${2:-}" ]; then
  "$here/scripts/package.sh" "$debs"
fi
debs=$(cd "$debs" && pwd)
shopt -s nullglob
installable=()
for deb in "$debs"/*.deb; do
  [[ $deb == *-dbgsym_* ]] || installable+=("$deb")
done
[ ${#installable[@]} -gt 0 ] || { echo "install-check: no package in $debs"; exit 2; }

# What the packages put on the machine: every file and link, and their own folders.
for deb in "${installable[@]}"; do
  dpkg-deb -c "$deb" | awk '{ sub(/^\./, "", $6); for (i = 7; i <= NF && $i != "->"; ++i) $6 = $6 " " $i; print substr($1, 1, 1) " " $6 }'
done > "$work/contents"

purge() {
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive apt-get purge -y -q $packages
}
trap 'purge >/dev/null 2>&1 || true; rm -rf "$work"' EXIT

echo "=== apt installs the packages, with what they depend on"
DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${installable[@]}"

echo "=== autopkgtest: the installed packages as a user and a developer meet them"
# The tests come from a copy of the tracked tree: the build folders stay out of the testbed.
mkdir "$work/source"
git -C "$here" ls-files -z | (cd "$here" && tar --null -T - -cf -) | tar -xf - -C "$work/source"
autopkgtest "${installable[@]}" "$work/source" -- null

echo "=== start-up of the installed program against the minimal Qt program"
"$here/bench/startup.sh" "$build" "${ORVESSA_STARTUP_RUNS:-9}" /usr/bin/orvessa

echo "=== purge"
purge
trap 'rm -rf "$work"' EXIT
left=0
while read -r kind path; do
  # Folders the packages share with others (/usr/share/icons/...) stay; their own must go.
  if [ "$kind" = d ] && [[ "$path" != *orvessa* && "$path" != *Orvessa* ]]; then continue; fi
  if [ -e "$path" ] || [ -L "$path" ]; then echo "left behind: $path"; left=1; fi
done < "$work/contents"
[ "$left" = 0 ] || exit 1
echo "installed, tested, started and purged cleanly"
