#!/usr/bin/env bash
# CPU time that a still scene costs: `toyroom play --windowed` on the display of the
# environment, left alone past the loading panel in the first scene, beside bare_window --idle
# (SDL alone holding the same window open and waiting for events). Each process's user +
# system time is read from /proc over the same stretch of seconds.
#
#   xvfb-run -a -s "-screen 0 1280x720x24" idle_cpu.sh TOYROOM BARE_WINDOW [--content DIR]
#       [--settle S] [--seconds S]
#
# Runs both with the default drivers, then both with SDL_RENDER_DRIVER=software. Prints rows
# for tools/bench.sh: CPU-seconds a second.
set -euo pipefail
toyroom=${1:?usage: idle_cpu.sh TOYROOM BARE_WINDOW [--content DIR]}
bare=${2:?usage: idle_cpu.sh TOYROOM BARE_WINDOW [--content DIR]}
shift 2
content=""
settle=8
seconds=5
while [ $# -gt 0 ]; do
  case "$1" in
    --content) content="$2"; shift 2 ;;
    --settle) settle="$2"; shift 2 ;;
    --seconds) seconds="$2"; shift 2 ;;
    *) echo "idle_cpu.sh: unknown option $1" >&2; exit 2 ;;
  esac
done

[ -n "${DISPLAY:-}" ] || { echo "idle_cpu.sh needs a display: run it under xvfb-run" >&2; exit 1; }
work=$(mktemp -d)
child=""
cleanup() {
  [ -n "$child" ] && kill "$child" 2>/dev/null && wait "$child" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
unset SDL_VIDEODRIVER SDL_RENDER_DRIVER SDL_FRAMEBUFFER_ACCELERATION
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
  g=$(measure "${game[@]}")
  b=$(measure "$bare" --windowed --idle)
  echo "ROW;idle cpu;still first scene, $renderer renderer;game;$g;cpu-s/s"
  echo "ROW;idle cpu;still first scene, $renderer renderer;baseline;$b;cpu-s/s"
done
echo "# idle: ${seconds} s of CPU time read after ${settle} s in the first scene"
