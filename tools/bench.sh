#!/usr/bin/env bash
# Measures the game beside its baselines and prints the table of docs/performance.md.
#
#   tools/bench.sh [--content DIR] [--runs N]
#
# Builds what it needs in build/bench (release), then runs every benchmark of bench/ with its
# baseline in the same run: wall times (medians) and instruction counts under callgrind
# (which repeat exactly). Headless figures use SDL's offscreen video driver with software
# drawing and the dummy audio driver, with no display in the environment (with one, SDL
# starts a session bus helper, a second process). Figures with a window run in Xvfb.
# Raw results stay in build/bench/results.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

content="$root/content"
runs=15
while [ $# -gt 0 ]; do
  case "$1" in
    --content) content=$(cd "$2" && pwd); shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    *) echo "usage: tools/bench.sh [--content DIR] [--runs N]" >&2; exit 2 ;;
  esac
done
for tool in valgrind python3 strip xvfb-run Xvfb cpack dpkg-deb; do
  command -v "$tool" >/dev/null || { echo "tools/bench.sh needs $tool" >&2; exit 1; }
done

build="$root/build/bench"
out="$build/results"
# GCC 12 reports a false -Wrestrict inside std::string at -O3 (GCC bug 105651); it stays a
# warning here so that the release build goes through.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTOYROOM_TESTS=OFF \
  -DCMAKE_CXX_FLAGS="-Wno-error=restrict" >/dev/null
if ! cmake --build "$build" -j "$(nproc)" --target benchmarks >"$build/build.log" 2>&1; then
  grep -E "error" "$build/build.log" | head -20 >&2
  echo "tools/bench.sh: the build failed; see $build/build.log" >&2
  exit 1
fi
bin="$build/bench"
# Every driver refuses content with problems, as the game does; say so once, up front.
if ! "$build/toyroom" check --content "$content" >/dev/null 2>"$build/check.txt"; then
  echo "tools/bench.sh: the content has problems; \`toyroom check\` says:" >&2
  cat "$build/check.txt" >&2
  exit 1
fi
rm -rf "$out"
mkdir -p "$out"
trap 'echo "tools/bench.sh: a step failed; the logs are in $out" >&2' ERR

offscreen=(env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_FRAMEBUFFER_ACCELERATION=0
  SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy)
headless() {
  "${offscreen[@]}" "$@"
}
# A window on a display of its own, default drivers.
windowed() {
  env -u SDL_VIDEODRIVER -u SDL_RENDER_DRIVER SDL_AUDIODRIVER=dummy \
    xvfb-run -a -s "-screen 0 1280x720x24" "$@"
}
# Runs a command (a program, not a shell function, so that its process id is known) in the
# background and keeps only the callgrind dumps of that process: a child it forks would write
# dumps of its own, which are no part of the figure.
parent_only() {
  local folder=$1 log=$2
  shift 2
  "$@" >"$log" 2>&1 &
  local pid=$!
  wait "$pid"
  find "$folder" -name 'callgrind.*' ! -name "callgrind.$pid" ! -name "callgrind.$pid.*" -delete
}
# Instructions of a driver's labelled regions, into its own folder of dumps.
counted() {
  local name=$1
  shift
  mkdir -p "$out/$name"
  parent_only "$out/$name" "$out/$name.log" "${offscreen[@]}" valgrind --tool=callgrind \
    --collect-atstart=no --callgrind-out-file="$out/$name/callgrind.%p" "$@"
}
# Instructions from process start to the first present, into one dump.
to_first_present() {
  local name=$1
  shift
  mkdir -p "$out/$name"
  parent_only "$out/$name" "$out/$name.log" "${offscreen[@]}" \
    LD_PRELOAD="$bin/libpresent_probe.so" valgrind --tool=callgrind --callgrind-out-file="$out/$name/callgrind.%p" "$@"
}
gbench() {
  local name=$1
  shift
  headless "$@" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_out="$out/$name.json" --benchmark_out_format=json >"$out/$name-time.txt" 2>&1
}

echo "start-up ..." >&2
# The game keeps rasterised pictures between runs in the user's cache folder under XDG_CACHE_HOME:
# each figure gets a folder of its own. The timed start-ups run with the pictures of an earlier
# run kept (the first of their runs keeps them). Both read the first frame's pictures that the
# build rasterised and ships (build/bench/pictures), as an installed game does; `--content`
# with other pictures finds none of them there.
export XDG_CACHE_HOME="$out/data/timed"
windowed "$bin/first_frame" --content "$content" "$runs" >"$out/startup-display.rows" \
  2>"$out/startup-display.log"
headless "$bin/first_frame" --content "$content" "$runs" >"$out/startup-headless.rows" 2>"$out/startup-headless.log"
# The instruction counts to the first present at each screen size, the game full screen as
# `toyroom play` opens it: with an empty folder of kept pictures (a machine's first run), and
# again after a run that played on long enough to rasterise the exact sizes and keep them.
# Software drawing straight to the X server, so that both sides count the drawing and neither
# counts a GL driver's start.
on_screen() {
  local size=$1
  shift
  env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 \
    SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 ${size}x24" "$@"
}
# Only the dump of the process started here counts: SDL forks a session-bus helper under a
# display, whose dump names the same command.
present_on_screen() {
  local name=$1 size=$2
  shift 2
  mkdir -p "$out/$name"
  on_screen "$size" sh -c 'folder=$1 probe=$2; shift 2; echo $$ >"$folder/pid"
    exec env LD_PRELOAD="$probe" valgrind --tool=callgrind --callgrind-out-file="$folder/callgrind.%p" "$@"' \
    sh "$out/$name" "$bin/libpresent_probe.so" "$@" >"$out/$name.log" 2>&1
  find "$out/$name" -name 'callgrind.*' ! -name "callgrind.$(cat "$out/$name/pid")" -delete
}
for size in 1280x720 1024x768 1920x1080 2400x1080; do
  data="$out/data/$size"
  XDG_CACHE_HOME="$data" present_on_screen "startup-game-first-$size" "$size" "$build/toyroom" play \
    --content "$content"
  XDG_CACHE_HOME="$data" on_screen "$size" timeout -s INT 8 "$build/toyroom" play --content "$content" \
    >"$out/startup-settle-$size.log" 2>&1 || true
  XDG_CACHE_HOME="$data" present_on_screen "startup-game-later-$size" "$size" "$build/toyroom" play \
    --content "$content"
  present_on_screen "startup-bare-$size" "$size" "$bin/bare_window"
done

echo "scene switches ..." >&2
gbench switch "$bin/scene_switch" --content "$content"
counted switch "$bin/scene_switch" --instructions --content "$content"

echo "a frame ..." >&2
gbench frame "$bin/frame_step" --content "$content"
counted frame "$bin/frame_step" --instructions --content "$content"

echo "events ..." >&2
counted events "$bin/event_dispatch" --content "$content"

echo "idle ..." >&2
windowed bench/idle_cpu.sh "$build/toyroom" "$bin/bare_window" --content "$content" \
  >"$out/idle.rows" 2>"$out/idle.log"

echo "memory and size ..." >&2
XDG_CACHE_HOME="$out/data/memory" headless "$bin/memory_peak" --content "$content" \
  --tag headless >"$out/memory.rows" \
  2>"$out/memory.log"
XDG_CACHE_HOME="$out/data/memory-gl" windowed "$bin/memory_peak" --content "$content" \
  --tag "GL window" >"$out/memory-gl.rows" \
  2>"$out/memory-gl.log"
strip -o "$out/toyroom.stripped" "$build/toyroom"
strip -o "$out/bare_window.stripped" "$bin/bare_window"
# The .debs as they ship (the game and its data), unpacked: what they install beside the
# content and the stripped binary is the first frame's pictures, the icons, the manual page,
# the desktop and licence files.
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out/package" >"$out/package.log" 2>&1
for deb in "$out/package"/*.deb; do dpkg-deb -x "$deb" "$out/package/root"; done
files_bytes() { find "$@" -type f -printf '%s\n' | awk '{ total += $1 } END { print total + 0 }'; }
installed="$out/package/root/usr"
{
  echo "ROW;size;installed packages;game;$(files_bytes "$out/package/root");bytes"
  # Its baseline: the content and the stripped binary alone, as installed.
  echo "ROW;size;installed packages;baseline;$(files_bytes "$installed/share/toyroom/content" "$installed/games/toyroom");bytes"
  echo "ROW;size;shipped pictures;game;$(files_bytes "$installed/share/toyroom/pictures");bytes"
  echo "ROW;size;binary in the package;game;$(stat -c %s "$installed/games/toyroom");bytes"
  echo "ROW;size;stripped binary;game;$(stat -c %s "$out/toyroom.stripped");bytes"
  echo "ROW;size;stripped binary;baseline;$(stat -c %s "$out/bare_window.stripped");bytes"
  echo "ROW;size;content on disk;game;$(du -sb "$content" | cut -f1);bytes"
  for part in "$content"/*; do
    echo "ROW;content;$(basename "$part");game;$(du -sb "$part" | cut -f1);bytes"
  done
} >"$out/size.rows"

python3 - "$out" "$content" <<'EOF'
import glob, json, os, subprocess, sys

out, content = sys.argv[1], sys.argv[2]
rows = {}   # (figure, subject, side) -> (value, unit)
notes = []

def put(figure, subject, side, value, unit):
    rows[(figure, subject, side)] = (value, unit)

for path in sorted(glob.glob(os.path.join(out, "*.log"))):
    notes += [line[2:].rstrip() for line in open(path, errors="replace") if line.startswith("# ")]
for path in sorted(glob.glob(os.path.join(out, "*.rows"))):
    tag = os.path.basename(path)[:-5]
    for line in open(path):
        if line.startswith("#"):
            notes.append(line[2:].rstrip())
            continue
        if not line.startswith("ROW;"):
            continue
        _, figure, subject, side, value, unit = line.rstrip("\n").split(";")
        if tag.startswith("startup-"):
            figure = figure + (" (display)" if tag == "startup-display" else " (headless)")
        put(figure, subject, side, float(value), unit)

def dumps(folder):
    """(label, path) of every callgrind dump in a folder; the label of the final dump is "end"."""
    found = []
    for path in glob.glob(os.path.join(out, folder, "callgrind.*")):
        label = None
        for line in open(path, errors="replace"):
            if line.startswith("desc: Trigger:"):
                label = line.split("Client Request: ", 1)[1].strip() if "Client Request" in line else "end"
                break
        found.append((label, path))
    return found

def totals(folder):
    """(label, instructions) of every callgrind dump in a folder."""
    found = []
    for label, path in dumps(folder):
        total = None
        for line in open(path, errors="replace"):
            if line.startswith("totals:") or line.startswith("summary:"):
                total = int(line.split()[1])
        if total is not None:
            found.append((label, total))
    return found

# Regions: one count gives instructions / count; two give the difference over the counts.
regions = {}
for folder in ("switch", "frame", "events"):
    for label, total in totals(folder):
        if label in (None, "end"):
            continue
        figure, subject, side, count = label.rsplit(";", 3)
        regions.setdefault((figure, subject, side), []).append((int(count), total))
for (figure, subject, side), samples in regions.items():
    samples.sort()
    if len(samples) == 1:
        value = samples[0][1] / samples[0][0]
    else:
        (c1, t1), (c2, t2) = samples[0], samples[-1]
        value = (t2 - t1) / (c2 - c1)
    put(figure + " instr", subject, side, value, "instructions")

# The game's frame against Box2D's own step inside it: the same bodies, the same filter, the
# same contacts, so what the game adds around the step is the difference.
for label, path in ((l, p) for l, p in dumps("frame") if l and l.startswith("frame")):
    figure, subject, side, count = label.rsplit(";", 3)
    if side != "game":
        continue
    like = figure + " instr, like for like"
    report = subprocess.run(["callgrind_annotate", "--inclusive=yes", path], capture_output=True,
                            text=True).stdout
    for line in report.splitlines():
        if "b2World::Step(" in line:
            put(like, subject, "baseline",
                int(line.split()[0].replace(",", "")) / int(count), "instructions")
            break
for (figure, subject, side), value in list(rows.items()):
    if figure in ("frame instr", "frame settled instr") and side == "game":
        put(figure.replace(" instr", " instr, like for like"), subject, "game", *value)
# The place ten times over against the place's own settled frame.
for (figure, subject, side), value in list(rows.items()):
    if figure == "frame x10 instr" and side == "game" and ("frame settled instr", subject, "game") in rows:
        put(figure, subject, "baseline", *rows[("frame settled instr", subject, "game")])

# The worst scene of each event kind.
for kind in ("press", "drag-move", "contact", "first press", "first drag-start", "first drop"):
    figure = kind + " instr"
    games = [(v[0], subj) for (f, subj, side), v in rows.items() if f == figure and side == "game"]
    if games:
        value, subject = max(games)
        put(figure + ", worst scene", subject, "game", value, "instructions")
        base = rows.get((figure, subject, "baseline"))
        if base:
            put(figure + ", worst scene", subject, "baseline", *base)

for size in ("1280x720", "1024x768", "1920x1080", "2400x1080"):
    for run in ("first", "later"):
        subject = f"{size}, {run} run"
        for label, total in totals(f"startup-game-{run}-{size}"):
            put("startup instr", subject, "game", total, "instructions")
        for label, total in totals(f"startup-bare-{size}"):
            put("startup instr", subject, "baseline", total, "instructions")

def medians(name, figure):
    path = os.path.join(out, name + ".json")
    if not os.path.exists(path):
        return
    for bench in json.load(open(path))["benchmarks"]:
        if bench.get("aggregate_name") != "median":
            continue
        _, subject, side = bench["run_name"].split("/")[:3]
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0}[bench["time_unit"]]
        put(figure, subject, side, bench["real_time"] * scale, "ms")

medians("switch", "switch time")
medians("frame", "frame time")

# Targets: a ratio at most, or an absolute bound.
def target(figure, subject, game, base):
    if figure == "startup instr":
        return 4.0 * base, "<= 4x"
    if figure == "size" and subject == "installed packages":
        return base + 1e6, "<= baseline + 1 MB"
    if figure in ("switch time", "switch instr"):
        return 1.5 * base, "<= 1.5x"
    if figure == "return instr":
        return 0.3 * base, "<= 0.3x"
    if figure in ("frame instr, like for like", "frame settled instr, like for like"):
        return 1.3 * base, "<= 1.3x"
    if figure in ("frame x10 instr", "frame x10 played instr"):
        return 10 * base, "<= 10x"
    if figure.startswith("first ") and "instr" in figure:
        return 100000, "< 100,000"
    if figure.split()[0] == "press" and "instr" in figure:
        return 10000, "< 10,000"
    if figure.split()[0] in ("drag-move", "contact") and "instr" in figure:
        return 20000, "< 20,000"
    if figure == "memory GL window":
        return 100 * 1024, "< 100 MB"
    if figure == "memory headless":
        return 150 * 1024, "< 150 MB"
    if figure == "idle cpu":
        # Still: nothing to draw. Moving: a loop at rest, drawn where and as often as it
        # changes (judged with the software renderer; the default one is shown beside it).
        if "(moving)" in subject:
            return (0.15, "<= 0.15") if "software" in subject else (None, "")
        return 0.05, "<= 0.05"
    return None, ""

def fmt(value, unit):
    if unit == "instructions":
        return f"{value:,.0f}"
    if unit == "ms":
        return f"{value:.3f} ms" if value < 1 else f"{value:.1f} ms"
    if unit == "KB":
        return f"{value / 1024:.1f} MB"
    if unit == "bytes":
        return f"{value / 1e6:.2f} MB"
    if unit == "cpu-s/s":
        return f"{value:.4f} CPU-s/s"
    return f"{value:g} {unit}"

order = ["startup (display)", "startup (headless)", "startup instr", "idle cpu", "switch time",
         "switch instr", "return instr", "switch-build instr", "switch-draw instr", "frame time",
         "frame instr", "frame instr, like for like", "frame settled instr",
         "frame settled instr, like for like", "frame x10 instr", "frame x10 played instr",
         "press instr, worst scene",
         "drag-move instr, worst scene", "contact instr, worst scene",
         "first press instr, worst scene", "first drag-start instr, worst scene",
         "first drop instr, worst scene", "press instr", "drag-move instr", "contact instr",
         "first press instr", "first drag-start instr", "first drop instr", "memory GL window", "memory headless",
         "startup-memory (display)", "startup-memory (headless)", "size", "content"]
def rank(key):
    figure = key[0]
    return (order.index(figure) if figure in order else len(order), key[1])

# The memory figures' baselines are SDL alone with the same window on the same drivers
# (first_frame's bare peaks).
for figure, bare_figure in (("memory headless", "startup-memory (headless)"),
                            ("memory GL window", "startup-memory (display)")):
    bare = rows.get((bare_figure, "first frame", "baseline"))
    for (f, subject, side) in list(rows):
        if f == figure and side == "game" and bare:
            put(figure, subject, "baseline", *bare)

lines = ["| figure | subject | game | baseline | ratio | target | met |",
         "| --- | --- | ---: | ---: | ---: | --- | --- |"]
keys = sorted({(f, s) for (f, s, _) in rows}, key=rank)
for figure, subject in keys:
    game = rows.get((figure, subject, "game"))
    base = rows.get((figure, subject, "baseline"))
    if game is None:
        continue
    ratio = f"{game[0] / base[0]:.2f}x" if base and base[0] else ""
    bound, text = target(figure, subject, game[0], base[0] if base else 0)
    met = "" if bound is None else ("yes" if game[0] <= bound else "NO")
    lines.append(f"| {figure} | {subject} | {fmt(*game)} | {fmt(*base) if base else ''} | "
                 f"{ratio} | {text} | {met} |")
table = "\n".join(lines)
open(os.path.join(out, "table.md"), "w").write(table + "\n")
print(table)
print()
for note in notes:
    print("  " + note)
EOF
