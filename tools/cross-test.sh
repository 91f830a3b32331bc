#!/usr/bin/env bash
# Cross-builds the release binary for arm64 (the phones' architecture) with Debian's multiarch
# packages and runs `toyroom check` and every replay story under qemu-user. Not part of
# tools/test.sh: it changes the machine. Run as root it adds arm64 to dpkg's architectures for
# good and installs what is missing, which may upgrade the host's own copies of the same
# libraries (multiarch wants one version for both architectures); as anyone else it prints the
# commands to run and stops. docs/android.md says more.
set -euo pipefail
cd "$(dirname "$0")/.."

arch=arm64
triplet=aarch64-linux-gnu
host_packages=(g++-$triplet qemu-user cmake pkg-config nlohmann-json3-dev libcli11-dev)
# libjack-dev comes along so apt can settle the audio libraries' dependencies for arm64.
foreign_packages=(libsdl2-dev libsdl2-image-dev libbox2d-dev libjack-dev)

missing=()
for package in "${host_packages[@]}" "${foreign_packages[@]/%/:$arch}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Run this once, then try again:"
    echo "  sudo dpkg --add-architecture $arch && sudo apt-get update &&"
    echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}"
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  dpkg --add-architecture "$arch"
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build=build/cross-$arch
start=$(date +%s)
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTOYROOM_TESTS=OFF -DTOYROOM_BENCH=OFF \
  -DCMAKE_SYSTEM_NAME=Linux -DCMAKE_SYSTEM_PROCESSOR=aarch64 \
  -DCMAKE_CXX_COMPILER=$triplet-g++ -DCMAKE_LIBRARY_ARCHITECTURE=$triplet \
  -DCMAKE_FIND_ROOT_PATH_MODE_PROGRAM=NEVER >/dev/null
PKG_CONFIG_LIBDIR=/usr/lib/$triplet/pkgconfig:/usr/share/pkgconfig \
  cmake --build "$build" --target toyroom -j "$(nproc)"
echo "built in $(($(date +%s) - start)) s: $(file -b "$build/toyroom" 2>/dev/null | cut -d, -f1-2)"

run() { qemu-aarch64 -L /usr/$triplet "$build/toyroom" "$@"; }
run --version
run check --content content
failed=0
for story in tests/replay/*.replay; do
  if run replay "$story" --content content >/dev/null; then
    echo "passed under qemu: $story"
  else
    echo "FAILED under qemu: $story"
    failed=1
  fi
done
exit $failed
