#!/usr/bin/env bash
# Draws the README's pictures with the game itself: each scene played headless by `replay`
# for a few seconds (so the loading panel has lifted and things have landed), then shot.
set -euo pipefail
cd "$(dirname "$0")/.."
toyroom=${1:-build/dev/toyroom}
out=docs/screenshots
mkdir -p "$out"
export SDL_VIDEODRIVER=offscreen SDL_FRAMEBUFFER_ACCELERATION=0
shot() {  # scene, file, seconds
  printf 'scene "%s"\nwait %s\nscreenshot %s\n' "$1" "$3" "$2" >"$out/.shot.replay"
  "$toyroom" replay "$out/.shot.replay" --screenshot-dir "$out"
  echo "$out/$2"
}
shot "Title-scene" title.png 6
shot "Selection_Scene 1" menu.png 1
shot "Cafe-scene" cafe.png 3
shot "Computer-scene" computer.png 3
shot "Cort-scene" court.png 3
shot "Train-scene 1" train.png 3
shot "officenews-scene" news.png 3
shot "park-scene" park.png 3
shot "down-scene" house.png 3
rm -f "$out/.shot.replay"
