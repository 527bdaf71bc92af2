#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays "Colora le regioni" and "Ricostruisci l'Orvessa" by keys, as a blind child would,
# with the Orca screen reader listening on a virtual display, and prints what Orca says. A check to run by hand after a
# build (it needs orca, speech-dispatcher, Xvfb, openbox, xdotool and a D-Bus session bus);
# it is not part of the test suite.
#
#   scripts/orca-check.sh [path/to/orvessa]    (default: build/bin/orvessa)
#
# Everything runs privately: its own display, session bus, accessibility bus, speech
# service (sending its sound to ALSA's null device) and Orca settings, so it disturbs no
# desktop and no other screen reader. Orca's debug log keeps each utterance as a
# "SPEECH OUTPUT:" line; those lines are printed at the end.
set -euo pipefail

program=$(realpath "${1:-build/bin/orvessa}")
[ -x "$program" ] || { echo "No program at $program: build first." >&2; exit 1; }

work=$(mktemp -d)
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

export HOME=$work/home XDG_RUNTIME_DIR=$work/run
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# A display of our own, and a window manager so that windows take the focus as on a desktop.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n1 "$work/display")

eval "$(dbus-launch --sh-syntax)"
pids+=("$DBUS_SESSION_BUS_PID")
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)

# The speech service with a silent sound output: without a sound device it would stall, and
# Orca with it, in the first utterance.
cp -r /etc/speech-dispatcher "$work/speechd"
sed -i -e 's/^#\? *AudioOutputMethod .*/AudioOutputMethod "alsa"/' \
       -e 's/^#\? *AudioALSADevice .*/AudioALSADevice "null"/' "$work/speechd/speechd.conf"
speech-dispatcher -s -t 0 -C "$work/speechd" >/dev/null 2>&1 &
pids+=($!)

log=$work/orca.log
orca --user-prefs "$HOME/orca" --debug-file "$log" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do grep -q 'SPEECH OUTPUT' "$log" 2>/dev/null && break; sleep 0.2; done

"$program" >/dev/null 2>&1 &
pids+=($!)
sleep 4

key() { # one key, then time for Orca to speak
  xdotool key --clearmodifiers "$1"
  sleep "${2:-1.5}"
}
heard() { grep -c "$1" "$log" || true; }

key Return 3   # "Avvio" has the focus: on to the menu
key Tab
key Tab        # "Esci", then the first exercises in tab order: "Colora le regioni"
key Return 3
# The first map button has the focus. Go round the buttons pressing each until one is right
# (the first ones most likely wrong), then press one more.
for _ in $(seq 20); do
  before=$(heard 'Giusto!')
  key space 2
  [ "$(heard 'Giusto!')" -gt "$before" ] && break
  key Tab 1
done
key Tab 1
key space 2

# Back to the menu (Alt+E, Enter says yes) and on to "Ricostruisci l'Orvessa": the piece
# on offer has the focus. Pick it up and put it down on the first place, then on the
# second, and so on until it is right.
key alt+e 2
key Return 3
key Tab
key Tab
key Tab
key Return 3
for place in $(seq 0 19); do
  before=$(heard 'Giusto!')
  key space 2
  for _ in $(seq "$place"); do key Tab 0.4; done
  key Return 2
  [ "$(heard 'Giusto!')" -gt "$before" ] && break
done

grep -o "SPEECH OUTPUT: .*" "$log" | uniq
# ORCA_DEBUG_LOG=file keeps Orca's whole debug log, to see which events it heard and why it
# said or ignored each.
[ -z "${ORCA_DEBUG_LOG:-}" ] || cp "$log" "$ORCA_DEBUG_LOG"
