#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and starts Orvessa. Only what the program needs is built (the program, the
# puzzle library it loads, its pictures, clips and translations); scripts/test.sh builds the
# tests and benchmarks into the same folder later.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$here/scripts/build.sh" orvessa
exec "${ORVESSA_BUILD_DIR:-$here/build}/bin/orvessa" "$@"
