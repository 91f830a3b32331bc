#!/usr/bin/env bash
# Plays the game: set-up of what playing needs, a release build, then `toyroom play` with any
# arguments given.
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  -h | --help)
    cat <<'USAGE'
Usage: tools/play.sh [OPTIONS]

Builds the game (a release build in build/release, installing the Debian packages it needs
first when run as root) and plays it. The options go to `toyroom play`:

  --windowed               stay in a desktop window instead of full screen
  --scene NAME             start at this scene instead of the first
  --headless --seconds N   play without a window for N seconds of game time
  --screenshot FILE        headless: write the last frame to this PNG file
  --no-ads                 show no ads at all
  --network MODE           internet reachability: system, online or offline
  --content DIR            play the content in DIR

In the game F11 toggles full screen and Escape leaves it; the window's close button quits.
USAGE
    exit 0
    ;;
esac
tools/setup.sh play
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
exec build/release/toyroom play "$@"
