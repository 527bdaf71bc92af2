#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, then configures and builds into build/ (or the folder given in
# ORVESSA_BUILD_DIR, with extra CMake options in ORVESSA_CMAKE_OPTIONS, which win).
# A developer's build has everything: tests, benchmarks and the tools the tests run. Targets
# given as arguments are built alone, with what they need (scripts/run.sh builds the program
# only); the tree is configured the same either way, so a later full build builds only the rest.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${ORVESSA_BUILD_DIR:-$here/build}

bash "$here/scripts/setup.sh"
# shellcheck disable=SC2086
cmake -S "$here" -B "$build" -G Ninja \
  -DBUILD_TESTING=ON -DORVESSA_BENCHMARKS=ON -DORVESSA_TOOLS=ON ${ORVESSA_CMAKE_OPTIONS:-} >/dev/null
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build "$build" --parallel "$(nproc)" "${targets[@]}"
