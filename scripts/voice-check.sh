#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times, by ear, how soon a child hears the voice in the real program on a desktop where
# nothing has started the speech service yet: the program starts it. A check to run by hand
# after a build (it needs speech-dispatcher with espeak-ng, PulseAudio, Xvfb, openbox, xdotool,
# D-Bus and pyatspi); it is not part of the test suite.
#
#   scripts/voice-check.sh [path/to/orvessa] [runs]    (default: build/bin/orvessa, 3 runs)
#
# Each run starts from a cold speech service and plays by keys, as a child would:
#   at once     "Avvio", then "Colora le regioni" as fast as keys go: from the exercise
#               window's appearing to the first question heard;
#   title 3 s   the same after 3 s on the title window;
#   right       in the exercise opened at once, squares pressed one after another until one is
#               right (the window's question, read through the accessibility bus, changes):
#               which happy clip is heard and when, and when the next region begins after the
#               clip's end (before it: over the clip's faint last part).
# What is heard is recorded from a PulseAudio null sink of the script's own; a sound starts
# where the recording leaves silence. Times are to about 20 ms (the recording's latency).
# Everything runs privately: display, session bus, sound server, and the speech service the
# program starts, in a runtime folder of the script's own.
set -euo pipefail

program=$(realpath "${1:-build/bin/orvessa}")
runs=${2:-3}
[ -x "$program" ] || { echo "No program at $program: build first." >&2; exit 1; }

work=$(mktemp -d)
pids=()
cleanup() {
  stop_service
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

export HOME=$work/home XDG_RUNTIME_DIR=$work/run
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset SPEECHD_ADDRESS ORVESSA_SPEECH_ENGINE QT_QPA_PLATFORM

# The speech service the program started, ended so that the next run starts it cold.
stop_service() {
  local pidfile=${XDG_RUNTIME_DIR:-/nonexistent}/speech-dispatcher/pid/speech-dispatcher.pid pid
  [ -s "$pidfile" ] || return 0
  pid=$(cat "$pidfile")
  kill "$pid" 2>/dev/null || return 0
  for _ in $(seq 100); do
    [ "$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null || echo Z)" = Z ] && break
    sleep 0.05
  done
  rm -f "$pidfile"
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n1 "$work/display")
eval "$(dbus-launch --sh-syntax)"
pids+=("$DBUS_SESSION_BUS_PID")
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)

mkdir -p "$XDG_RUNTIME_DIR/pulse"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --load="module-null-sink sink_name=nul" \
  --load="module-native-protocol-unix socket=$XDG_RUNTIME_DIR/pulse/native auth-anonymous=1" >/dev/null 2>&1 &
pids+=($!)
export PULSE_SERVER=unix:$XDG_RUNTIME_DIR/pulse/native
for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done

now() { date +%s.%N; }

# Records what the null sink plays into $1, and writes there too (.start) when it began.
record() {
  parecord --device=nul.monitor --raw --format=s16le --rate=16000 --channels=1 --latency-msec=20 >"$1" 2>/dev/null &
  recorder=$!
  local size=0
  while [ "$size" -eq 0 ]; do sleep 0.01; size=$(stat -c %s "$1"); done
  echo "$(now) $size" | awk '{printf "%.3f\n", $1 - $2 / 32000}' >"$1.start"
}

windows_of() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | sort || true; }

# Waits until the program shows a window other than those given, and prints its id.
wait_for_new_window() {
  local pid=$1 shown=$2 w
  for _ in $(seq 1500); do
    for w in $(windows_of "$pid"); do
      grep -qx "$w" <<<"$shown" || { echo "$w"; return 0; }
    done
    sleep 0.02
  done
  return 1
}

key() { xdotool key --clearmodifiers "$@"; }

# Waits until the window manager has given a window the focus, as before a child's key.
wait_active() {
  for _ in $(seq 1500); do
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0
    sleep 0.01
  done
}

# One run: the program from a cold service to the exercise; $shown is when the exercise showed.
open_exercise() { # label, seconds on the title, extra environment
  local label=$1 wait_title=$2 start menu exercise
  stop_service
  env ${3:-} "$program" >"$work/$label.log" 2>&1 &
  app=$!
  start=$(wait_for_new_window "$app" "")
  wait_active "$start"
  sleep "$wait_title"
  key Return # "Avvio"
  menu=$(wait_for_new_window "$app" "$start")
  wait_active "$menu"
  key Tab Tab Return # "Colora le regioni", the first exercise after "Esci"
  exercise=$(wait_for_new_window "$app" "$(printf '%s\n%s' "$start" "$menu")")
  shown=$(now)
}

end_program() {
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  kill "$recorder" 2>/dev/null || true
  wait "$recorder" 2>/dev/null || true
}

# Sounds heard in a recording after a moment: start and end of each, in seconds after it. A
# pause shorter than 150 ms does not end a sound: words run on.
sounds_after() { # recording, moment
  /usr/bin/python3 - "$1" "$(cat "$1.start")" "$2" <<'EOF'
import array, sys
samples = array.array('h'); samples.frombytes(open(sys.argv[1], 'rb').read())
start, moment = float(sys.argv[2]), float(sys.argv[3])
frame, pause = 160, 15  # 10 ms at 16 kHz, and a pause of 150 ms
loud = [max(map(abs, samples[i:i + frame])) > 200 for i in range(0, len(samples) - frame, frame)]
sounds, quiet, begun = [], 0, None
for n, on in enumerate(loud + [False] * pause):
    t = start + n * 0.01 - moment
    if on and begun is None:
        begun = t
    if on:
        quiet, last = 0, t + 0.01
    elif begun is not None:
        quiet += 1
        if quiet == pause:
            if last > 0:
                sounds.append((begun, last))
            begun = None
print(' '.join('%.3f..%.3f' % s for s in sounds))
EOF
}

# After a right answer: which happy clip played (by the shape of its loudness, against the
# program's own clips), when it ended, and when the voice began over what is left of it;
# in seconds after the key.
clip_then_voice() { # recording, moment, folder of the clips
  /usr/bin/python3 - "$1" "$(cat "$1.start")" "$2" "$3" <<'EOF'
import array, sys, wave
def envelope(samples, rate):
    frame = rate / 100
    return [(sum(x * x for x in samples[int(i * frame):int((i + 1) * frame)]) / frame) ** 0.5
            for i in range(int(len(samples) / frame))]
recording = array.array('h'); recording.frombytes(open(sys.argv[1], 'rb').read())
start, moment, folder = float(sys.argv[2]), float(sys.argv[3]), sys.argv[4]
heard = envelope(recording, 16000)
pressed = next(n for n in range(len(heard)) if start + n * 0.01 > moment)
clips = {}
for name in ('si1', 'si2', 'si3', 'si4'):
    clip = wave.open('%s/%s.wav' % (folder, name))
    samples = array.array('h'); samples.frombytes(clip.readframes(clip.getnframes()))
    clips[name] = envelope(samples, clip.getframerate())
def mismatch(shape, at):  # over the clip's first 0.4 s, loudness scaled to the recording's
    scale = max(heard[at:at + 40]) / max(shape[:40])
    return sum((heard[at + k] - scale * shape[k]) ** 2 for k in range(40)) / scale ** 2, scale
# Where it begins, within 0.6 s of the key: a sound played before it may still drain first.
name, first = min(((n, at) for n in clips for at in range(pressed, pressed + 60) if heard[at] > 100),
                  key=lambda c: mismatch(clips[c[0]], c[1])[0])
shape, scale = clips[name], mismatch(clips[name], first)[1]
end = first + len(shape)
# The voice: from 0.2 s into the clip, the first moment the recording is, for 30 ms, far
# louder than what the clip plays then.
playing = lambda n: scale * shape[n - first] if n - first < len(shape) else 0
louder = lambda n: heard[n] > 300 and heard[n] > 3 * playing(n)
voice = next(n for n in range(first + 20, len(heard) - 2) if all(louder(n + k) for k in range(3)))
t = lambda n: start + n * 0.01 - moment
print('%s %.3f %.3f %.3f' % (name, t(first), t(end), t(voice)))
EOF
}

# The question on show, through the accessibility bus (whose list of programs fills in a
# moment after it is first asked).
question() {
  /usr/bin/python3 - <<'EOF'
import time, pyatspi
for _ in range(40):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == 'orvessa':
            found = pyatspi.findDescendant(app, lambda a: a.description == 'La regione da trovare sulla mappa')
            if found:
                print(found.name)
                raise SystemExit
    time.sleep(0.25)
EOF
}

echo "program: $program"
for run in $(seq "$runs"); do
  for wait_title in 0 3; do
    record "$work/heard.raw"
    open_exercise "run$run-$wait_title" "$wait_title"
    sleep 8
    end_program
    first=$(sounds_after "$work/heard.raw" "$shown" | awk '{print $1}')
    echo "run $run, ${wait_title} s on the title: first question heard ${first%%..*} s after the exercise showed (sound ${first} s)"
  done

  record "$work/heard.raw"
  open_exercise "run$run-right" 0 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  sleep 8 # the first question said, and over
  asked=$(question)
  pressed=
  for _ in $(seq 20); do
    moment=$(now)
    key space
    sleep 0.5
    if [ "$(question)" != "$asked" ]; then pressed=$moment; break; fi
    sleep 3 # the sad clip, and the name again from the third wrong answer, over
    key Tab
    sleep 0.3
  done
  sleep 4
  end_program
  if [ -z "$pressed" ]; then
    echo "run $run, right answer: none found"
  else
    read -r clip began ended voice < <(clip_then_voice "$work/heard.raw" "$pressed" "$(dirname "$program")/suoni")
    echo "run $run, right answer ($asked): clip $clip heard from $began s to $ended s after the key," \
      "the next region from $voice s: $(awk -v a="$voice" -v b="$ended" 'BEGIN {printf "%.3f", a - b}') s after the clip"
  fi
done
