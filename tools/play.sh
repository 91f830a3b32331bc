#!/usr/bin/env bash
# Plays the game: set-up, a release build, then `toyroom play` with any arguments given.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
exec build/release/toyroom play "$@"
