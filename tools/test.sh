#!/usr/bin/env bash
# Runs every test: set-up, a clang compile check, then the normal and the sanitizer build, each
# through CTest; the normal one with the web build's tests in Chromium.
# Extra arguments go to ctest (for example -R Buttons to pick tests by name).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
jobs=$(nproc)
# What clang refuses or warns of, before the long builds.
echo "== clang compile check"
tools/check-clang.sh "$jobs"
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
