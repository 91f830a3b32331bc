#!/usr/bin/env bash
# The long runs the test command leaves out: the random tester over every scene for many events
# in the sanitizer build, several seeds side by side, and the thousand-scene-load memory soak in
# the normal build. Usage: tools/soak.sh [EVENTS a seed, default 200000] [SEEDS, default 4]
set -euo pipefail
cd "$(dirname "$0")/.."
events=${1:-200000}
seeds=${2:-4}
tools/setup.sh
for preset in dev asan; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$(nproc)" --target toyroom game_tests >/dev/null
done
pids=()
for seed in $(seq 1 "$seeds"); do
  build/asan/toyroom monkey --events "$events" --seed "$seed" --repro "build/asan/soak-$seed.replay" \
    >"build/asan/soak-$seed.txt" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "seed $((i + 1)): $events events, every invariant kept"
  else
    failed=1
    echo "seed $((i + 1)): broken, reproduced by build/asan/soak-$((i + 1)).replay"
    tail -3 "build/asan/soak-$((i + 1)).txt"
  fi
done
build/dev/tests/game_tests --gtest_filter='SoakTest.*'
exit "$failed"
