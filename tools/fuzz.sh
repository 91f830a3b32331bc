#!/usr/bin/env bash
# Fuzzes one target with libFuzzer: tools/fuzz.sh scene|scene_prefab|replay|content|picture|picture_store [RUNS]. New inputs
# go to a scratch corpus beside the build; crashes are written to build/fuzz/crash-*. Further
# arguments go to libFuzzer: tools/fuzz.sh scene -1 -max_total_time=3600 -seed=7 runs for an hour.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: tools/fuzz.sh scene|scene_prefab|replay|content|picture|picture_store [RUNS]}
runs=${2:-1000000}
command -v clang++ >/dev/null || { echo "needs clang++: apt-get install -y clang"; exit 1; }
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" --target "${target}_fuzzer"
scratch=build/fuzz/corpus-$target
mkdir -p "$scratch"
cd build/fuzz
exec "./fuzz/${target}_fuzzer" -runs="$runs" -max_len=8192 "${@:3}" "corpus-$target" \
  "../../fuzz/corpus/$target"
