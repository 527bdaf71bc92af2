#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages that building, running and testing Orvessa need, and
# those that building and testing its Debian packages need (the build dependencies that
# debian/control lists, as apt-get build-dep reads them). Idempotent: it asks apt only when
# a package is missing.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-multimedia-dev libqt6svg6 qt6-l10n-tools qt6-translations-l10n
  speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
  libspeechd-dev libqt6sql6-sqlite sqlite3
  qt6-tools-dev libqt6opengl6-dev
  libgl-dev libxkbcommon-dev
  libgif-dev
  qt6-declarative-dev qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtqml-workerscript
  fonts-liberation fonts-dejavu-core
  xvfb xauth dbus-daemon pulseaudio pulseaudio-utils
  libbenchmark-dev
  ccache
  desktop-file-utils appstream lintian dpkg-dev
  qt6-base-private-dev
  orca at-spi2-core dbus-x11 openbox xdotool
  weston qt6-wayland
  debhelper pkg-kde-tools devscripts autopkgtest
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

build_deps_met() { command -v dpkg-checkbuilddeps >/dev/null && (cd "$here" && dpkg-checkbuilddeps 2>/dev/null); }

if [ ${#missing[@]} -eq 0 ] && build_deps_met; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if ! build_deps_met; then
  echo "Installing the build dependencies of debian/control"
  "${sudo_cmd[@]}" apt-get build-dep -y -qq --no-install-recommends "$here"
fi
