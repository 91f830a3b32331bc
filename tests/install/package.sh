#!/bin/sh
# Makes the .deb, reads its control fields, unpacks it away from the source tree and checks
# and plays the binary it carries.
set -eu
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# gzip: the test wants the package, not the smallest one.
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip >"$work/cpack.txt" ||
  { cat "$work/cpack.txt"; exit 1; }
deb=$(ls "$work"/*.deb)
test "$(dpkg-deb -f "$deb" Section)" = games
depends=$(dpkg-deb -f "$deb" Depends)
for library in libsdl2-2.0 libsdl2-image libsdl2-mixer libbox2d; do
  echo "$depends" | grep -q "$library" || { echo "Depends lacks $library: $depends"; exit 1; }
done
dpkg-deb -x "$deb" "$work/root"
for file in usr/share/applications/com.example.toyroom.desktop \
  usr/share/metainfo/com.example.toyroom.metainfo.xml usr/share/man/man6/toyroom.6.gz \
  usr/share/icons/hicolor/256x256/apps/com.example.toyroom.png usr/share/toyroom/content/app.json; do
  test -s "$work/root/$file" || { echo "the package lacks $file"; exit 1; }
done
# The binary ships stripped, and beside it and the content the package brings little: the
# first frame's pictures, the icons, the manual page and the desktop files.
file "$work/root/usr/bin/toyroom" | grep -q ", stripped" ||
  { echo "the packaged binary is not stripped: $(file "$work/root/usr/bin/toyroom")"; exit 1; }
bytes() { find "$@" -type f -printf '%s\n' | awk '{ total += $1 } END { print total + 0 }'; }
rest=$(($(bytes "$work/root") - $(bytes "$work/root/usr/share/toyroom/content" "$work/root/usr/bin")))
test "$rest" -le 1000000 || { echo "the package brings $rest bytes beside its content and binary"; exit 1; }
cd "$work"
unset TOYROOM_CONTENT
"$work/root/usr/bin/toyroom" check
"$work/root/usr/bin/toyroom" play --headless --seconds 1
echo "packaged: $(basename "$deb"), Depends: $depends"
