#!/bin/sh
# Installs a build as a packager would (a staging DESTDIR, a prefix of its own), moves the
# install somewhere else, and checks and plays it there. The installed binary must find its own
# content beside it and nothing of the source tree: without its content it fails naming where
# it looked.
set -eu
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

DESTDIR="$work/stage" cmake --install "$build" --prefix /opt/toyroom >/dev/null
root="$work/stage/opt/toyroom"
desktop-file-validate "$root/share/applications/com.example.toyroom.desktop"
appstreamcli validate --no-net "$root/share/metainfo/com.example.toyroom.metainfo.xml" >"$work/appstream.txt" ||
  { cat "$work/appstream.txt"; exit 1; }
test -s "$root/share/icons/hicolor/scalable/apps/com.example.toyroom.svg"
python3 - "$root/share/icons/hicolor/256x256/apps/com.example.toyroom.png" <<'PY'
import struct, sys
header = open(sys.argv[1], "rb").read(24)
assert header[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
assert struct.unpack(">II", header[16:24]) == (256, 256), "not 256 x 256"
PY
gzip -dc "$root/share/man/man6/toyroom.6.gz" | grep -q "pretend-play"

mv "$work/stage" "$work/moved"
root="$work/moved/opt/toyroom"
cd "$work"
unset TOYROOM_CONTENT
"$root/games/toyroom" --version | grep -q "^toyroom [0-9]"
"$root/games/toyroom" check
"$root/games/toyroom" play --headless --seconds 1
# The loading panel's pixels, rasterised by the build, ship beside the content.
ls "$root/share/toyroom/pictures/"*-1280x720.png >/dev/null

rm -rf "$root/share/toyroom/content"
if out=$("$root/games/toyroom" check 2>&1); then
  echo "check passed with the installed content gone"
  exit 1
fi
echo "$out" | grep -qx "$root/share/toyroom/content/app.json: cannot read the file (the game looked where an install keeps its content, beside the binary; name another with --content DIR or TOYROOM_CONTENT=DIR)" ||
  { echo "unexpected: $out"; exit 1; }
echo "installed, moved, checked and played"
