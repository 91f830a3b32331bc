#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need. As root it runs apt-get; as
# anyone else it prints the one line to run and stops.
set -euo pipefail

packages=(
  build-essential cmake pkg-config clang clang-format python3
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libbox2d-dev
  nlohmann-json3-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool imagemagick valgrind
)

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
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
