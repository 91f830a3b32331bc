#!/usr/bin/env bash
# Runs every test: set-up, then the normal build (gcc) and the sanitizer build (clang, so that
# every file is compiled by both compilers with warnings as errors), each through CTest; the
# normal one with the web build's tests in Chromium.
# Extra arguments go to ctest (for example -R Buttons to pick tests by name).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
jobs=$(nproc)
for preset in dev asan; do
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  if [ "$preset" = dev ]; then
    # The page for the browser tests, its first frame's pictures from this build.
    echo "== web build"
    TOYROOM_NATIVE_BUILD=build/dev tools/web.sh --tests
  fi
  ctest --preset "$preset" -j "$jobs" "$@"
done
