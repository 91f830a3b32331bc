#!/usr/bin/env bash
# Compiles every source of the developer build (tests and benchmarks included) with clang, for
# what clang refuses and gcc accepts, or warns of where gcc does not. Only the compiler's checks
# run: no code is generated and nothing links, so it costs a fraction of a build.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${1:-$(nproc)}
cmake --preset clang >/dev/null
python3 - "$jobs" <<'PY'
import json, shlex, subprocess, sys
from concurrent.futures import ThreadPoolExecutor

def check(entry):
    words = shlex.split(entry["command"])
    # Drop the object file and add the syntax-only switch; the rest is the build's own line.
    at = words.index("-o")
    del words[at:at + 2]
    words.insert(1, "-fsyntax-only")
    done = subprocess.run(words, cwd=entry["directory"], capture_output=True, text=True)
    return entry["file"], done.returncode, done.stderr

entries = json.load(open("build/clang/compile_commands.json"))
failed = 0
with ThreadPoolExecutor(int(sys.argv[1])) as pool:
    for file, code, errors in pool.map(check, entries):
        if code != 0 or errors:
            failed += 1
            sys.stderr.write(errors)
print(f"clang: {len(entries)} files, {failed} refused or warned")
sys.exit(1 if failed else 0)
PY
