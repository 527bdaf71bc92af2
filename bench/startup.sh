#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up benchmark: Orvessa against a minimal Qt Widgets program, under a virtual display.
# Runs both RUNS times, interleaved, and prints the medians of the time from exec to the
# first mapped window and of the peak resident memory, and Orvessa's ratios to the yardstick.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS] [PROGRAM]
# PROGRAM is the build's bin/orvessa unless given, e.g. /usr/bin/orvessa once installed.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$here/build}
runs=${2:-15}
program=${3:-$build/bin/orvessa}
probe=$build/bench/startup_probe
[ -x "$probe" ] || { echo "build the benchmarks first ($probe missing)"; exit 2; }

if [ -z "${STARTUP_UNDER_XVFB:-}" ]; then
  STARTUP_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$runs" "$program"
fi
unset QT_QPA_PLATFORM

median() { sort -n | awk '{a[NR]=$1} END {m=(NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2; print m}'; }
o_time=(); o_rss=(); m_time=(); m_rss=()
# One warm-up of each, so that both start from a warm file cache.
"$probe" "$program" >/dev/null; "$probe" "$build/bench/minimal_qt" >/dev/null
for _ in $(seq "$runs"); do
  read -r t r < <("$probe" "$program"); o_time+=("$t"); o_rss+=("$r")
  read -r t r < <("$probe" "$build/bench/minimal_qt"); m_time+=("$t"); m_rss+=("$r")
done
ot=$(printf '%s\n' "${o_time[@]}" | median); orss=$(printf '%s\n' "${o_rss[@]}" | median)
mt=$(printf '%s\n' "${m_time[@]}" | median); mrss=$(printf '%s\n' "${m_rss[@]}" | median)
echo "runs: $runs each, interleaved"
echo "program:    $program"
echo "orvessa:    first window ${ot} ms, peak RSS ${orss} KiB"
echo "minimal Qt: first window ${mt} ms, peak RSS ${mrss} KiB"
awk -v a="$ot" -v b="$mt" -v c="$orss" -v d="$mrss" \
  'BEGIN { printf "ratio: time %.3f (goal <= 1.10), peak RSS %.3f (goal <= 1.30)\n", a/b, c/d }'
