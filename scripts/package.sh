#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package orvessa_<version>_<arch>.deb from this source tree, the way a
# distribution builds it: no tests, no benchmarks, no tools; the distribution's hardening
# flags; stripped binaries; dependencies computed from the binaries plus those no binary
# shows. The same commit always gives the same bytes: every time stamp is the last commit's
# (or SOURCE_DATE_EPOCH when given). Then lintian checks it, when installed.
# Usage: scripts/package.sh [OUTPUT_DIR]   (default: the top folder of the source tree)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$(mkdir -p "${1:-$here}" && cd "${1:-$here}" && pwd)
work=${ORVESSA_PACKAGE_BUILD_DIR:-$here/build-package}

for tool in cmake ninja dpkg-deb dpkg-shlibdeps dpkg-buildflags; do
  command -v "$tool" >/dev/null || { echo "package.sh: $tool is missing (scripts/setup.sh installs it)"; exit 2; }
done
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git -C "$here" log -1 --format=%ct)
fi
export SOURCE_DATE_EPOCH
export LC_ALL=C.UTF-8 TZ=UTC
umask 022

version=$(sed -n 's/^project(Orvessa VERSION \([0-9.]*\).*/\1/p' "$here/CMakeLists.txt")
changelog_version=$(sed -n '1s/^orvessa (\([^)]*\)).*/\1/p' "$here/packaging/debian/changelog")
if [ "$version" != "$changelog_version" ]; then
  echo "package.sh: the project is version $version but packaging/debian/changelog says $changelog_version"
  exit 1
fi
arch=$(dpkg --print-architecture)
deb=$out/orvessa_${version}_${arch}.deb

# A packager's build: release flags with the distribution's hardening, nothing but the program,
# and no compiler cache (one set up to share objects between folders rewrites the paths in
# the debugging information, and so the build identifiers of the binaries).
export CCACHE_DISABLE=1
rm -rf "$work"
mkdir -p "$work"
cd "$here"   # dpkg-buildflags maps this folder to "." in the debugging information
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS) -ffile-prefix-map=$work=build"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S "$here" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=None \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
  -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" -DCMAKE_MODULE_LINKER_FLAGS="$ldflags" \
  -DCMAKE_INSTALL_PREFIX=/usr -DBUILD_TESTING=OFF -DORVESSA_BENCHMARKS=OFF -DORVESSA_TOOLS=OFF >/dev/null
cmake --build "$work/build" --parallel "$(nproc)"
root=$work/root
DESTDIR=$root cmake --install "$work/build" >/dev/null

# Stripped as the distribution strips (the debugging symbols are not shipped).
libdir=$(find "$root/usr/lib" -mindepth 1 -maxdepth 2 -type d -name orvessa)
binaries=("$libdir/orvessa" "$libdir/components/Puzzle.so")
for binary in "${binaries[@]}"; do
  strip --remove-section=.comment --remove-section=.note --strip-unneeded "$binary"
done

doc=$root/usr/share/doc/orvessa
mkdir -p "$doc"
cp "$here/packaging/debian/copyright" "$doc/copyright"
gzip -9n < "$here/packaging/debian/changelog" > "$doc/changelog.gz"
gzip -9n "$root/usr/share/man/man1/orvessa.1"

# Dependencies: the libraries the binaries link, then what no binary shows: the fonts the
# program substitutes for the ones its windows name, and Qt's own translations, which give
# the message boxes' buttons in the program's language. (Qt's GIF reader, its X platform and its sound
# output ship in the Qt libraries the binaries link.)
shlibs=$work/shlibs
mkdir -p "$shlibs/debian"
printf 'Source: orvessa\n\nPackage: orvessa\nArchitecture: any\n' > "$shlibs/debian/control"
linked=$(cd "$shlibs" && dpkg-shlibdeps -O "${binaries[@]/#/-e}" 2>/dev/null | sed -n 's/^shlibs:Depends=//p')
depends="$linked, fonts-dejavu-core, fonts-liberation, qt6-translations-l10n"

# Every file belongs to root, reads for all and carries the last commit's time.
find "$root" -type d -exec chmod 0755 {} +
find "$root" -type f -exec chmod 0644 {} +
chmod 0755 "${binaries[0]}"
size=$(du -k -s --apparent-size "$root" | cut -f1)
mkdir -p "$root/DEBIAN"
cat > "$root/DEBIAN/control" <<CONTROL
Package: orvessa
Version: $version
Architecture: $arch
Maintainer: The Orvessa project <orvessa@orvessa.invalid>
Installed-Size: $size
Depends: $depends
Section: education
Priority: optional
Description: learn the regions of Orvessa, their names and capitals
 Orvessa is a program for children of about six to eleven that teaches the
 twenty regions of the country Orvessa: where each region lies on the map,
 what it is called and which city is its capital.
 .
 Five short exercises are played with the mouse or with the keyboard alone:
 learning the region names, colouring the regions, rebuilding the map by
 dragging, finding the capitals and matching capitals and regions. Every
 answer is met at once with a happy or sad face, a short sound and running
 counts of right and wrong answers, and a whole map finished earns a picture
 puzzle of the coloured map.
 .
 Every window can be enlarged or made to fill the screen (F11) and grows
 with it, drawn sharp on screens scaled up to 300 %.
 .
 Its texts are in their source language (locale it), with an English
 translation chosen by the desktop's language. It stores nothing on disk
 and uses no network.
CONTROL
(cd "$root" && find usr -type f -print0 | sort -z | xargs -0 md5sum) > "$root/DEBIAN/md5sums"
chmod 0644 "$root/DEBIAN/control" "$root/DEBIAN/md5sums"
find "$root" -print0 | xargs -0 touch --no-dereference --date="@$SOURCE_DATE_EPOCH"

dpkg-deb --root-owner-group -Zxz --build "$root" "$deb" >/dev/null
echo "built $deb"
sha256sum "$deb"

if command -v lintian >/dev/null; then
  # Errors and warnings fail the build; the remaining notes are listed for the record.
  lintian --info --display-info --fail-on error,warning "$deb"
else
  echo "lintian is not installed: the package was not checked (scripts/setup.sh installs it)"
fi
