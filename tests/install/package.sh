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
for library in libsdl2-2.0 libsdl2-image libbox2d; do
  echo "$depends" | grep -q "$library" || { echo "Depends lacks $library: $depends"; exit 1; }
done
dpkg-deb -x "$deb" "$work/root"
for file in usr/share/applications/com.example.toyroom.desktop \
  usr/share/metainfo/com.example.toyroom.metainfo.xml usr/share/man/man6/toyroom.6.gz \
  usr/share/icons/hicolor/256x256/apps/com.example.toyroom.png usr/share/toyroom/content/app.json; do
  test -s "$work/root/$file" || { echo "the package lacks $file"; exit 1; }
done
cd "$work"
unset TOYROOM_CONTENT
"$work/root/usr/bin/toyroom" check
"$work/root/usr/bin/toyroom" play --headless --seconds 1
echo "packaged: $(basename "$deb"), Depends: $depends"
