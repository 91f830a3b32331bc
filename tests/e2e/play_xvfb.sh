#!/usr/bin/env bash
# Plays the real game in a virtual X server and drives it with the mouse, as a child would:
# the loading panel covers the title scene, lifts after 5 seconds with the banner at the top,
# the big button in the middle opens the scene menu, the interstitial that the menu asks for
# at once is held back (the first minutes after launch are ad-free), a trip to the café and
# home once those are over brings one that closes with its close button, and the next trip
# home brings none (the cool-down); keys never quit and the back key goes home from a place.
# The content is a copy with those minutes shortened.
#
# Every wait is on what the game shows, never on how fast it shows it: a busy machine only
# makes the test slower. Each wait gives up after a generous limit (minutes), for a game that
# hung; the lower bounds that remain (the panel stays up for 5 s, no ad in the ad-free start)
# hold on any machine, since game time never runs ahead of the clock on the wall.
#
# Usage: play_xvfb.sh PATH/TO/toyroom PATH/TO/content
# Needs Xvfb, xdotool and ImageMagick (tools/setup.sh installs them); exits 77 (skipped)
# without them. Colours are sampled from screenshots with a tolerance; positions are logical
# screen pixels (1280 x 720) mapped through the window's letterbox.
set -euo pipefail

toyroom=${1:?usage: play_xvfb.sh PATH/TO/toyroom PATH/TO/content}
content=${2:?usage: play_xvfb.sh PATH/TO/toyroom PATH/TO/content}
. "$(dirname "$0")/xvfb_session.sh"
# The screen is larger than the window, so the window sits off the screen's origin.
start_xvfb 1366x768x24

now() { date +%s.%N; }
# True when the awk expression holds.
holds() { awk "BEGIN { exit !($1) }"; }
started=$(now)
seconds_since_start() { awk -v a="$(now)" -v b="$started" 'BEGIN { printf "%.3f\n", a - b }'; }

# The first interstitial may come 20 s after launch instead of minutes, the next only after a
# cool-down longer than the test.
first_ad=20
cp -r "$content" "$work/content"
sed -i "1a \\ \"ads\": {\"firstAdSeconds\": $first_ad, \"cooldownSeconds\": 600}," "$work/content/app.json"

# Online, so the menu's interstitial trigger asks for an ad; the sanitizer's leak report
# would only list the X and GL libraries' own allocations at exit.
ASAN_OPTIONS=detect_leaks=0 "$toyroom" play --windowed --network online --content "$work/content" \
  >"$work/game.log" 2>&1 &
game=$!

# Long enough for a hung game only.
patience=240

window=$(timeout "$patience" xdotool search --sync --name '^Toyroom$' | head -n1) ||
  fail "no window named Toyroom appeared"
eval "$(xdotool getwindowgeometry --shell "$window")"
# The logical screen inside the window: as large as fits, centred.
read -r scale originX originY < <(awk -v w="$WIDTH" -v h="$HEIGHT" -v x="$X" -v y="$Y" 'BEGIN {
  s = w / 1280; if (h / 720 < s) s = h / 720
  printf "%f %f %f\n", s, x + (w - 1280 * s) / 2, y + (h - 720 * s) / 2 }')
echo "window $WIDTH x $HEIGHT at $X, $Y; scale $scale"

# Screen pixel of a logical point.
screen_point() {
  awk -v s="$scale" -v ox="$originX" -v oy="$originY" -v x="$1" -v y="$2" \
    'BEGIN { printf "%d %d\n", ox + x * s, oy + y * s }'
}

shoot() { import -window root "$work/shot.png" || fail "cannot take a screenshot"; }

# "r g b" of the last screenshot at a logical point.
colour_at() {
  local sx sy
  read -r sx sy < <(screen_point "$1" "$2")
  convert "$work/shot.png" -format \
    "%[fx:int(255*p{$sx,$sy}.r+0.5)] %[fx:int(255*p{$sx,$sy}.g+0.5)] %[fx:int(255*p{$sx,$sy}.b+0.5)]" info:
}

# True when the last screenshot shows colour R G B (within 16 per channel) at X Y.
shows() {
  local r g b
  read -r r g b < <(colour_at "$1" "$2")
  awk -v r="$r" -v g="$g" -v b="$b" -v R="$3" -v G="$4" -v B="$5" 'BEGIN {
    d = 16; exit !((r - R) ^ 2 <= d * d && (g - G) ^ 2 <= d * d && (b - B) ^ 2 <= d * d) }'
}

expect() {
  local what=$1
  shift
  shows "$@" || fail "$what: colour $(colour_at "$1" "$2") at ($1, $2), expected ($3, $4, $5)"
}

# Takes screenshots until `check` (a function) holds, or fails after SECONDS.
wait_until() {
  local what=$1 limit=$2 check=$3
  local deadline
  deadline=$(awk -v a="$(now)" -v b="$limit" 'BEGIN { printf "%.3f\n", a + b }')
  while :; do
    kill -0 "$game" 2>/dev/null || fail "the game ended while waiting: $what"
    shoot
    if $check; then return 0; fi
    holds "$(now) > $deadline" && fail "$what (waited $limit s)"
    sleep 0.3
  done
}

click() {
  local sx sy
  read -r sx sy < <(screen_point "$1" "$2")
  xdotool mousemove "$sx" "$sy" click 1
}

# Colours of the shipped content (image colours of the two scenes, the ad creatives).
panel=(169 222 250)
title_background=(255 243 220)
title_button=(255 212 71)
title_rug=(116 214 180)
menu_background=(141 204 90)
cafe_button=(193 138 78)
banner=(255 226 122)
interstitial_sky=(110 198 255)
close_disc=(255 255 255)

title_shown() {
  shows 560 470 "${title_button[@]}" && shows 640 200 "${title_background[@]}"
}

# 1. The loading panel covers the whole title scene (sampled away from its turning ring). It
#    stays up for 5 s of game time from the first frame, however late that frame comes (the
#    sanitizer build on a busy machine rasterises slowly), so it is seen before the title.
panel_shown() {
  shows 640 600 "${panel[@]}" && shows 120 630 "${panel[@]}" && shows 640 45 "${panel[@]}"
}
panel_or_title() {
  title_shown && fail "the title showed before the loading panel was seen"
  panel_shown
}
wait_until "the loading panel" "$patience" panel_or_title
echo "ok: the loading panel covers the title scene"

# 2. It lifts after 5 seconds, and the banner shows at the top edge.
wait_until "the loading panel lifts" "$patience" title_shown
lifted=$(seconds_since_start)
holds "$lifted >= 5" || fail "the panel lifted after only $lifted s"
banner_shown() { shows 426 45 "${banner[@]}"; }
wait_until "the banner shows at the top" "$patience" banner_shown
expect "nothing at the bottom edge" 640 700 "${title_rug[@]}"
echo "ok: the panel lifted at $(printf %.1f "$lifted") s and the banner is up"

# True when no interstitial shows over SECONDS of screenshots.
no_interstitial_for() {
  local deadline
  deadline=$(awk -v a="$(now)" -v b="$1" 'BEGIN { printf "%.3f\n", a + b }')
  while holds "$(now) < $deadline"; do
    shoot
    interstitial_shown && return 1
    sleep 0.3
  done
  return 0
}

# 3. The big button in the middle opens the scene menu; the menu asks for an interstitial one
#    second later, still inside the ad-free start.
click 640 420
menu_shown() { shows 1100 650 "${menu_background[@]}" && shows 190 270 "${cafe_button[@]}"; }
interstitial_shown() { shows 560 80 "${interstitial_sky[@]}"; }
menu_or_interstitial() { menu_shown || interstitial_shown; }
wait_until "the menu after the click" "$patience" menu_shown
if holds "$(seconds_since_start) < $first_ad - 4"; then
  no_interstitial_for 3 || fail "an interstitial came up during the ad-free start"
  echo "ok: the menu is there and no interstitial in the first seconds"
else
  echo "ok: the menu is there (too late to watch the ad-free start)"
fi

# 4. Once the ad-free start is over, trips to the café and home again: the menu's request
#    brings the interstitial once the game's own clock has passed the ad-free start (on a busy
#    machine that clock may lag the wall's, so the trips go on until it does); its close
#    button appears and closes it.
while holds "$(seconds_since_start) < $first_ad + 1"; do sleep 0.5; done
cafe_shown() { ! menu_shown && ! interstitial_shown; }
trips=0
while :; do
  trips=$((trips + 1))
  [ "$trips" -le 20 ] || fail "no interstitial on the way home after $((trips - 1)) trips"
  click 190 270
  wait_until "the café after its card" "$patience" cafe_shown
  click 60 60
  wait_until "the menu or the interstitial on the way home" "$patience" menu_or_interstitial
  # The menu asks for the interstitial a second of game time after it is shown.
  if interstitial_shown || ! no_interstitial_for 8; then break; fi
done
close_button_shown() { shows 1196 38 "${close_disc[@]}"; }
wait_until "the interstitial's close button" "$patience" close_button_shown
click 1196 84
wait_until "the menu after closing the interstitial" "$patience" menu_shown
expect "the banner is back over the menu" 426 45 "${banner[@]}"
echo "ok: the interstitial closed and the menu is there"

# 5. The next trip home falls in the cool-down: no interstitial.
click 190 270
wait_until "the café again" "$patience" cafe_shown
click 60 60
wait_until "the menu again" "$patience" menu_shown
no_interstitial_for 3 || fail "an interstitial came up during the cool-down"
echo "ok: no interstitial on the next trip home"

# 6. No key quits (Escape only leaves full screen; F11 is left out because without a window
#    manager full screen would move the picture off the window). The back key goes from a
#    place to the menu and does nothing on the menu.
xdotool key Escape q ctrl+q alt+F4
sleep 1
kill -0 "$game" 2>/dev/null || fail "a key ended the game"
click 190 270
not_menu() { ! menu_shown; }
wait_until "the café after its card" "$patience" not_menu
xdotool key XF86Back
wait_until "the menu after the back key" "$patience" menu_shown
xdotool key XF86Back
sleep 1
shoot
menu_shown || fail "the back key left the menu"
echo "ok: keys never quit, the back key goes home from a place"

passed=true
echo "passed"
