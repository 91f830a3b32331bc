#!/usr/bin/env bash
# Plays the real game full screen on a 1920 x 1080 X server with no window manager, which never
# answers a request for full screen: the window must still end up as large as the drawing the
# game makes for it, so the whole logical screen shows, corners included, at 1.5 x.
#
# Usage: big_screen.sh PATH/TO/toyroom PATH/TO/content
# Needs Xvfb, xdotool and ImageMagick; exits 77 (skipped) without them.
set -euo pipefail

toyroom=${1:?usage: big_screen.sh PATH/TO/toyroom PATH/TO/content}
content=${2:?usage: big_screen.sh PATH/TO/toyroom PATH/TO/content}
. "$(dirname "$0")/xvfb_session.sh"
start_xvfb 1920x1080x24

SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 "$toyroom" play --content "$content" \
  >"$work/game.log" 2>&1 &
game=$!
timeout 30 xdotool search --sync --name '^Toyroom$' >/dev/null || fail "no window named Toyroom"

# Colours of the title scene, at logical points drawn 1.5 x from the screen's origin: the
# top-left corner button and the play button in the middle (away from its outline).
corner_button=(255 111 97)
play_button=(255 212 71)
shows() {
  local sx sy r g b
  sx=$(awk -v x="$1" 'BEGIN { printf "%d", x * 1.5 }')
  sy=$(awk -v y="$2" 'BEGIN { printf "%d", y * 1.5 }')
  read -r r g b < <(convert "$work/shot.png" -format \
    "%[fx:int(255*p{$sx,$sy}.r+0.5)] %[fx:int(255*p{$sx,$sy}.g+0.5)] %[fx:int(255*p{$sx,$sy}.b+0.5)]" info:)
  echo "($1, $2): $r $g $b"
  awk -v r="$r" -v g="$g" -v b="$b" -v R="$3" -v G="$4" -v B="$5" 'BEGIN {
    d = 24; exit !((r - R) ^ 2 <= d * d && (g - G) ^ 2 <= d * d && (b - B) ^ 2 <= d * d) }'
}
both_shown() { shows 60 100 "${corner_button[@]}" && shows 630 467 "${play_button[@]}"; }

# The loading panel lifts after 5 s of game time; a slow build takes longer to get there.
for _ in $(seq 60); do
  kill -0 "$game" 2>/dev/null || fail "the game ended: $(cat "$work/game.log")"
  import -window root "$work/shot.png" || fail "cannot take a screenshot"
  if both_shown >/dev/null; then
    passed=true
    echo "ok: the whole title scene fills the 1920 x 1080 screen"
    exit 0
  fi
  sleep 0.5
done
both_shown || true
fail "the title scene does not fill the screen"
