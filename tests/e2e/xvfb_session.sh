# Sourced by the end-to-end scripts: what every one of them needs around the real game in a
# virtual X server. Skips the script (exit 77) without Xvfb, xdotool and ImageMagick; makes the
# scratch folder `work` (kept when the script has not set passed=true); ends the game ($game)
# and the server on exit; `fail` prints its words and how the game ended, with the end of
# $work/game.log; `start_xvfb WxHxD` starts a server on a free display and exports DISPLAY.
for tool in Xvfb xdotool import convert; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is missing (tools/setup.sh installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
xvfb=""
game=""
passed=false
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null && wait "$game" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  if $passed; then rm -rf "$work"; else echo "kept for a look: $work"; fi
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  # How the game ended, when it did: an exit code, or 128 + the signal that ended it.
  if [ -n "$game" ] && ! kill -0 "$game" 2>/dev/null; then
    wait "$game"
    echo "  the game ended with status $?"
    game=""
  fi
  [ -f "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log" | grep -v 'ALSA lib' | tail -20
  exit 1
}

# A display that is free: Xvfb picks it and writes its number to descriptor 3.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  [ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  DISPLAY=":$(head -n1 "$work/display")"
  export DISPLAY
}
