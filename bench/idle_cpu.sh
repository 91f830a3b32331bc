#!/usr/bin/env bash
# CPU time that each screen costs when no one touches it: `toyroom play --windowed --scene S`
# on the display of the environment for every scene of the content (the title, the menu and
# every place), left alone past its start, beside bare_window --idle (SDL alone holding the
# same window open and waiting for events). Each process's user + system time is read from
# /proc over the same stretch of seconds.
#
#   xvfb-run -a -s "-screen 0 1280x720x24" idle_cpu.sh TOYROOM BARE_WINDOW [--content DIR]
#       [--settle S] [--seconds S] [--scenes "A,B"]
#
# Runs every scene and the bare window with the default drivers, then again with
# SDL_RENDER_DRIVER=software. Prints rows for tools/bench.sh: CPU-seconds a second, each
# scene marked still or moving (a loop moves there at rest).
set -euo pipefail
usage="usage: idle_cpu.sh TOYROOM BARE_WINDOW [--content DIR] [--settle S] [--seconds S] [--scenes LIST]"
toyroom=${1:?$usage}
bare=${2:?$usage}
shift 2
content=""
settle=6
seconds=20
scenes=""
while [ $# -gt 0 ]; do
  case "$1" in
    --content) content="$2"; shift 2 ;;
    --settle) settle="$2"; shift 2 ;;
    --seconds) seconds="$2"; shift 2 ;;
    --scenes) scenes="$2"; shift 2 ;;
    *) echo "idle_cpu.sh: unknown option $1" >&2; exit 2 ;;
  esac
done

[ -n "${DISPLAY:-}" ] || { echo "idle_cpu.sh needs a display: run it under xvfb-run" >&2; exit 1; }
content_dir=${content:-"$(dirname "$0")/../content"}
if [ -z "$scenes" ]; then
  # Every scene app.json names, in its order.
  scenes=$(python3 -c 'import json, sys; print(",".join(json.load(open(sys.argv[1]))["scenes"]))' \
    "$content_dir/app.json")
fi
IFS=, read -r -a scene_list <<<"$scenes"
# The scenes where something moves while no one touches them: in every place the family
# members blink and breathe, and the park's sky and rides and the house's wall clock move.
# Their goal is what such motion may cost, not what stillness costs.
moving=",Cafe-scene,Computer-scene,Cort-scene,Train-scene 1,officenews-scene,park-scene,down-scene,"

work=$(mktemp -d)
child=""
cleanup() {
  [ -n "$child" ] && kill "$child" 2>/dev/null && wait "$child" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
unset SDL_VIDEODRIVER SDL_RENDER_DRIVER SDL_FRAMEBUFFER_ACCELERATION
# The audio device's own thread is no part of what drawing costs.
export SDL_AUDIODRIVER=dummy

ticks=$(getconf CLK_TCK)
# utime + stime of a process, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# CPU-seconds a second of the command, over `seconds` after `settle`.
measure() {
  "$@" >"$work/out.log" 2>&1 &
  child=$!
  sleep "$settle"
  kill -0 "$child" 2>/dev/null || { echo "idle_cpu.sh: $1 ended early" >&2; cat "$work/out.log" >&2; exit 1; }
  local before after
  before=$(cpu_ticks "$child")
  sleep "$seconds"
  after=$(cpu_ticks "$child")
  kill "$child"
  wait "$child" 2>/dev/null || true
  child=""
  awk -v a="$after" -v b="$before" -v t="$ticks" -v s="$seconds" \
    'BEGIN { printf "%.4f\n", (a - b) / t / s }'
}

game=("$toyroom" play --windowed)
[ -n "$content" ] && game+=(--content "$content")
for renderer in default software; do
  if [ "$renderer" = software ]; then export SDL_RENDER_DRIVER=software; fi
  b=$(measure "$bare" --windowed --idle)
  for scene in "${scene_list[@]}"; do
    g=$(measure "${game[@]}" --scene "$scene")
    state=still
    [[ $moving == *",$scene,"* ]] && state=moving
    echo "ROW;idle cpu;$scene ($state), $renderer renderer;game;$g;cpu-s/s"
    echo "ROW;idle cpu;$scene ($state), $renderer renderer;baseline;$b;cpu-s/s"
  done
done
echo "# idle: ${seconds} s of CPU time read after ${settle} s in each scene, left alone"
