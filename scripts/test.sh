#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and runs every test offscreen. The long soak (label "long") runs only
# when ORVESSA_LONG_TESTS=1.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${ORVESSA_BUILD_DIR:-$here/build}
bash "$here/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
exclude=(-LE long)
if [ "${ORVESSA_LONG_TESTS:-0}" = 1 ]; then exclude=(); fi
ctest --test-dir "$build" --output-on-failure "${exclude[@]}"
