#!/bin/sh
# Makes the .debs (the game, and its architecture-independent data), reads their control
# fields, unpacks them away from the source tree and checks and plays the binary they carry;
# where Debian's package checker is installed, it must find nothing to report.
set -eu
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# gzip: the test wants the packages, not the smallest ones.
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip >"$work/cpack.txt" ||
  { cat "$work/cpack.txt"; exit 1; }
game=$(ls "$work"/toyroom_*.deb)
data=$(ls "$work"/toyroom-data_*.deb)
test "$(dpkg-deb -f "$game" Section)" = games
test "$(dpkg-deb -f "$data" Architecture)" = all
depends=$(dpkg-deb -f "$game" Depends)
for library in libsdl2-2.0 libsdl2-image libbox2d toyroom-data; do
  echo "$depends" | grep -q "$library" || { echo "Depends lacks $library: $depends"; exit 1; }
done
for deb in "$game" "$data"; do dpkg-deb -x "$deb" "$work/root"; done
for file in usr/share/applications/com.example.toyroom.desktop \
  usr/share/metainfo/com.example.toyroom.metainfo.xml usr/share/man/man6/toyroom.6.gz \
  usr/share/icons/hicolor/256x256/apps/com.example.toyroom.png usr/share/toyroom/content/app.json \
  usr/share/doc/toyroom/copyright usr/share/doc/toyroom-data/copyright; do
  test -s "$work/root/$file" || { echo "the packages lack $file"; exit 1; }
done
binary="$work/root/usr/games/toyroom"
file "$binary" | grep -q ", stripped" || { echo "the packaged binary is not stripped"; exit 1; }
# Beside the content and the binary the packages bring little: the first frame's pictures, the
# icons, the manual page, the desktop and licence files.
bytes() { find "$@" -type f -printf '%s\n' | awk '{ total += $1 } END { print total + 0 }'; }
rest=$(($(bytes "$work/root") - $(bytes "$work/root/usr/share/toyroom/content" "$binary")))
test "$rest" -le 1000000 || { echo "the packages bring $rest bytes beside the content and binary"; exit 1; }
if command -v lintian >/dev/null; then
  # Errors and warnings only; what the overrides say is wrong for this package is left out.
  if ! lintian --fail-on error,warning --suppress-tags-from-file \
    "$(dirname "$0")/lintian-suppressed" "$game" "$data" >"$work/lintian.txt" 2>&1; then
    cat "$work/lintian.txt"
    exit 1
  fi
fi
cd "$work"
unset TOYROOM_CONTENT
"$binary" check
"$binary" play --headless --seconds 1
echo "packaged: $(basename "$game") and $(basename "$data"), Depends: $depends"
