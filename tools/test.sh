#!/usr/bin/env bash
# Runs every test: set-up, then the normal build (gcc) and the sanitizer build (clang, so that
# every file of the game and its tests is compiled by both compilers with warnings as errors),
# each through CTest; the normal one with the web build's tests in Chromium.
# Extra arguments go to ctest (for example -R Buttons to pick tests by name).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
jobs=$(nproc)

configure() {
  # A build folder made by another generator (the presets name Ninja) starts again.
  local cache=build/$1/CMakeCache.txt
  if [ -f "$cache" ] && ! grep -qx "CMAKE_GENERATOR:INTERNAL=Ninja" "$cache"; then
    rm -rf "$cache" "build/$1/CMakeFiles"
  fi
  cmake --preset "$1" >/dev/null
}

echo "== dev build"
configure dev
cmake --build --preset dev -j "$jobs"
# The page for the browser tests, its first frame's pictures from this build.
echo "== web build"
TOYROOM_NATIVE_BUILD=build/dev tools/web.sh --tests

# The normal build's tests run while the sanitizer build compiles: their longest ones (the
# page in Chromium, the game in an X server) mostly wait on the game, and every wait is on
# what the game shows, so a busy machine only slows them. Their report follows the build's.
# Two more tests than cores at a time, for the same reason.
log=build/dev/test-command.log
ctest --preset dev -j "$((jobs + 2))" "$@" >"$log" 2>&1 &
dev_tests=$!
trap 'kill "$dev_tests" 2>/dev/null || true' EXIT
echo "== asan build (the dev tests run beside it)"
configure asan
cmake --build --preset asan -j "$jobs"
echo "== dev tests"
dev_ok=true
wait "$dev_tests" || dev_ok=false
trap - EXIT
cat "$log"
$dev_ok || exit 1
echo "== asan tests"
ctest --preset asan -j "$((jobs + 2))" "$@"
