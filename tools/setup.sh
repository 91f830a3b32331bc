#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need (`tools/setup.sh play`: only what
# building and playing the game needs). As root it runs apt-get; as anyone else it prints the
# one line to run and stops.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libbox2d-dev libpng-dev
  nlohmann-json3-dev libcli11-dev
)
if [ "${1:-}" != play ]; then
  packages+=(
    clang libclang-rt-dev lld clang-format python3 python3-jsonschema libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xdotool imagemagick valgrind
    help2man desktop-file-utils appstream dpkg-dev file
  )
fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages. Run this once, then try again:"
  echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}"
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
# Another apt job (an unattended upgrade, a second terminal) may hold the package lock: wait
# for it, as long as such a job may take, instead of failing at once.
lock=(-o DPkg::Lock::Timeout=900)
apt-get "${lock[@]}" update -qq
apt-get "${lock[@]}" install -y -qq --no-install-recommends "${missing[@]}"
