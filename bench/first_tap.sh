#!/usr/bin/env bash
# The first taps as a child meets them: `toyroom play --windowed --scene S` on the display of
# the environment, under callgrind collecting only inside PointerInput::Dispatch (the finger
# down and up, picking, the click, its handlers and whatever sound they start), with a dump
# after each tap, so each tap's instructions are read on their own.
#
#   xvfb-run -a -s "-screen 0 1280x720x24" first_tap.sh TOYROOM SCENE X,Y [--taps N]
#       [--settle S] [--content DIR] [--keep DIR]
#
# X,Y is a point of the 1280 x 720 window (bench/event_dispatch prints each scene's button).
# The game starts under callgrind (slow): --settle seconds (default 40) pass before the
# first tap, and 4 between taps. Prints one line a tap: "tap N: INSTRUCTIONS". --keep leaves
# the dumps in DIR (one a tap: `callgrind_annotate --inclusive=yes` shows where they go).
# --drag X2,Y2 makes each touch a drag instead: the finger goes down at X,Y and moves to X2,Y2
# in 5 steps, then lifts: "lift N" is the finger down with the first step (the pick-up and the
# drag's start), "carry N" the four steps after, "drop N" the lift; the next drag starts where
# the last one dropped, so every drag takes the same object.
set -euo pipefail
usage="usage: first_tap.sh TOYROOM SCENE X,Y [--taps N] [--drag X2,Y2] [--settle S] [--content DIR] [--keep DIR]"
toyroom=${1:?$usage}
scene=${2:?$usage}
at=${3:?$usage}
shift 3
taps=3
settle=40
content=()
keep=""
drag=""
while [ $# -gt 0 ]; do
  case "$1" in
    --taps) taps="$2"; shift 2 ;;
    --settle) settle="$2"; shift 2 ;;
    --content) content=(--content "$2"); shift 2 ;;
    --keep) keep="$2"; shift 2 ;;
    --drag) drag="$2"; shift 2 ;;
    *) echo "first_tap.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
[ -n "${DISPLAY:-}" ] || { echo "first_tap.sh needs a display: run it under xvfb-run" >&2; exit 1; }
x=${at%,*}
y=${at#*,}

work=$(mktemp -d)
child=""
cleanup() {
  [ -n "$child" ] && kill "$child" 2>/dev/null && wait "$child" 2>/dev/null
  if [ -n "$keep" ]; then mkdir -p "$keep" && cp "$work"/callgrind.* "$keep"/ 2>/dev/null; fi
  rm -rf "$work"
}
trap cleanup EXIT
# A device that takes what the game asks (44.1 kHz stereo) and plays into nothing; each run
# keeps its pictures in a folder of its own, so every run is a first one.
export SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"

valgrind --tool=callgrind --collect-atstart=no \
  --toggle-collect='toyroom::runtime::PointerInput::Dispatch(*' \
  --callgrind-out-file="$work/callgrind.%p" \
  "$toyroom" play --windowed --scene "$scene" "${content[@]}" >"$work/out.log" 2>&1 &
child=$!
sleep "$settle"
kill -0 "$child" 2>/dev/null || { echo "first_tap.sh: the game ended early" >&2; cat "$work/out.log" >&2; exit 1; }

# The instructions of the newest dump of the game's own process.
last_dump() {
  local newest
  newest=$(ls -t "$work"/callgrind."$child".* 2>/dev/null | head -1)
  awk '/^summary:/ { print $2; found = 1 } END { if (!found) print 0 }' "$newest"
}
dump() {
  callgrind_control -d "$child" >/dev/null 2>&1
  sleep 1
  echo "$1: $(last_dump)"
}
# Moves the finger from (x, y) toward ($1, $2): steps $3 to $4 of five, each a frame or more
# apart.
move_to() {
  local step
  for step in $(seq "$3" "$4"); do
    xdotool mousemove $((x + ($1 - x) * step / 5)) $((y + ($2 - y) * step / 5))
    sleep 0.1
  done
}
for tap in $(seq 1 "$taps"); do
  if [ -z "$drag" ]; then
    xdotool mousemove "$x" "$y" click 1
    sleep 4
    dump "tap $tap"
    continue
  fi
  # Drags go back and forth between the two points, so each one lifts the object the last
  # one dropped.
  if [ $((tap % 2)) -eq 1 ]; then to=$drag; else to="$at"; fi
  xdotool mousemove "$x" "$y" mousedown 1
  move_to "${to%,*}" "${to#*,}" 1 1
  sleep 2
  dump "lift $tap"
  move_to "${to%,*}" "${to#*,}" 2 5
  sleep 2
  dump "carry $tap"
  xdotool mouseup 1
  sleep 4
  dump "drop $tap"
  x=${to%,*}
  y=${to#*,}
done
