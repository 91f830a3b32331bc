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

# Runs ctest in the background into a log, for `finish` to report.
started=()
begin() {
  local log=$1
  shift
  ctest "$@" >"$log" 2>&1 &
  started+=("$! $log")
}
trap 'for run in "${started[@]}"; do kill "${run%% *}" 2>/dev/null || true; done' EXIT
finish() {
  local run=$1 ok=0
  wait "${run%% *}" || ok=1
  cat "${run#* }"
  return $ok
}

echo "== dev build"
configure dev
cmake --build --preset dev -j "$jobs"
# The page for the browser tests, its first frame's pictures from this build.
echo "== web build"
TOYROOM_NATIVE_BUILD=build/dev tools/web.sh --tests

# The normal build's tests run while the sanitizer build compiles, two more at a time than
# there are cores: the longest (the game in an X server) mostly waits on the game, and every
# wait is on what the game shows, so a busy machine only slows them. The page in Chromium, the
# longest of all, waits for the compile to end and runs beside the sanitizer build's tests.
# Each report follows in turn. (A pick by name that leaves one part empty is no fault here.)
begin build/dev/test-command.log --preset dev -j "$((jobs + 2))" -LE browser --no-tests=ignore "$@"
echo "== asan build (the dev tests run beside it)"
configure asan
cmake --build --preset asan -j "$jobs"
echo "== dev tests"
finish "${started[0]}"
begin build/dev/test-command-browser.log --preset dev -L browser --no-tests=ignore "$@"
echo "== asan tests (the browser tests run beside them)"
asan_ok=0
ctest --preset asan -j "$((jobs + 1))" "$@" || asan_ok=1
echo "== browser tests"
finish "${started[1]}"
trap - EXIT
exit $asan_ok
