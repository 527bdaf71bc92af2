#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages (the program, the puzzle's library, its development files, its
# Qt Designer plugin and QML module, and their debugging symbols) with dpkg-buildpackage from
# a clean copy of this tree's tracked files, as they are now, then checks them with lintian:
# an error or a warning fails. The packages, .changes and .buildinfo land in OUTPUT_DIR.
# DEB_BUILD_OPTIONS is passed on (nocheck leaves out the upstream tests).
# Usage: scripts/package.sh [OUTPUT_DIR]   (default: the top folder of the source tree)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$(mkdir -p "${1:-$here}" && cd "${1:-$here}" && pwd)

for tool in dpkg-buildpackage dpkg-checkbuilddeps lintian git; do
  command -v "$tool" >/dev/null || { echo "package.sh: $tool is missing (scripts/setup.sh installs it)"; exit 2; }
done
(cd "$here" && dpkg-checkbuilddeps) ||
  { echo "package.sh: build dependencies are missing: apt-get build-dep $here"; exit 2; }

# dpkg-buildpackage writes beside the source folder, so the copy gets a folder of its own;
# its name carries no path of this checkout into the packages.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/orvessa"
git -C "$here" ls-files -z | (cd "$here" && tar --null -T - -cf -) | tar -xf - -C "$work/orvessa"
(cd "$work/orvessa" && dpkg-buildpackage -us -uc -b)

changes=$(echo "$work"/orvessa_*.changes)
lintian --display-info --fail-on error,warning "$changes"
dcmd cp "$changes" "$out/"
(cd "$out" && dcmd sha256sum "$(basename "$changes")")
