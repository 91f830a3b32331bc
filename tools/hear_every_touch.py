#!/usr/bin/env python3
"""Plays every place of the game in a virtual X server and listens to what it plays.

    python3 tools/hear_every_touch.py PATH/TO/toyroom [--content DIR] [--place NAME ...]

For each place it taps every button shown when the place opens and picks up and drops every
family member and hand-held item shown, one touch a second, as a child would; scene changes
(the menu cards, the home button) and the title's links out are left alone. When toggled-on sounds fill the room the place is left and
entered again before the next touch. The same touches are first played headless with `toyroom replay --trace`, which tells which of them pressed a
button or picked something up. Then the real game plays them in Xvfb with SDL's disk audio
driver recording the mix, and each touch that did something must be heard: a sound must start
within half a second of it, louder than what played just before.

Prints one line a touch and a summary; exits 1 when a touch that did something was silent.
Needs Xvfb and xdotool (tools/setup.sh installs them). Takes a few minutes.
"""

import argparse
import array
import json
import math
import os
import subprocess
import sys
import tempfile
import time

SCREEN_W, SCREEN_H, PX_PER_UNIT = 1280, 720, 72.0
# Frames of the disk recording: 44.1 kHz stereo 16-bit, as the game opens the device.
RATE, CHANNELS = 44100, 2
# The banner band: nothing to tap there.
BANNER = (276, 0, 1004, 90)
DRAGGING_SCRIPTS = {"Character", "ItemInHand1", "Eat", "peanting"}
AFTER, BEFORE, FRAME = 0.5, 0.4, 0.023
# A room louder than this (mean RMS of 16-bit samples) is visited afresh before the next touch.
QUIET = 2500


def screen_of(world):
    return (world[0] * PX_PER_UNIT + SCREEN_W / 2, SCREEN_H / 2 - world[1] * PX_PER_UNIT)


def walk(node):
    yield node
    for child in node.get("children", []):
        yield from walk(child)


def walk_with_rocker(node, rocker=None):
    """(node, the nearest ancestor whose animator turns it, or None), in drawing order."""
    yield node, rocker
    if node.get("animator", {}).get("enabled") and node.get("rotation", 0) != 0:
        rocker = node
    for child in node.get("children", []):
        yield from walk_with_rocker(child, rocker)


def levelled(point, rocker):
    """`point` as it lies with `rocker` level. A rider on a rocking seesaw is touched in the
    real game at another moment of the rock than the headless run saw; level, it is in the
    middle of its swing, so the finger stays on it wherever the beam is."""
    if rocker is None:
        return point
    turn = -math.radians(rocker["rotation"])
    cx, cy = rocker["world"][0], rocker["world"][1]
    dx, dy = point[0] - cx, point[1] - cy
    return (cx + dx * math.cos(turn) - dy * math.sin(turn),
            cy + dx * math.sin(turn) + dy * math.cos(turn))


def replay(toyroom, content, lines):
    with tempfile.NamedTemporaryFile("w", suffix=".replay", delete=False) as script:
        script.write("\n".join(lines) + "\n")
    try:
        out = subprocess.run([toyroom, "replay", script.name, "--content", content, "--trace"],
                             capture_output=True, text=True, check=False)
    finally:
        os.unlink(script.name)
    if out.returncode != 0:
        sys.exit("replay failed: %s" % out.stderr.strip())
    return out.stdout


def dump(toyroom, content, scene):
    out = replay(toyroom, content, ["scene \"%s\"" % scene, "wait 1", "dump"])
    start = out.index("{")
    return json.loads(out[start:out.rindex("}") + 1])


def aim(node):
    """Where a finger takes the object: the middle of the picture it shows. A member's own
    picture is an invisible frame; the finger goes to the middle of the pose picture it
    shows."""
    image = node.get("image", {})
    if image.get("src") or image.get("color", [1, 1, 1, 1])[3] > 0:
        return node["world"]
    for child in node.get("children", []):
        if child.get("shown") and child.get("image", {}).get("src") and "world" in child:
            return child["world"]
    return node["world"]


def touches(root, scenes):
    """(kind, name, x, y) for every button and draggable shown at the start, in drawing order."""
    found = []
    for node, rocker in walk_with_rocker(root):
        if not node.get("shown") or "world" not in node:
            continue
        x, y = screen_of(levelled(aim(node), rocker))
        if not (0 <= x < SCREEN_W and 0 <= y < SCREEN_H):
            continue
        if BANNER[0] <= x < BANNER[2] and BANNER[1] <= y < BANNER[3]:
            continue
        types = {s["type"] for s in node.get("scripts", [])}
        if types & DRAGGING_SCRIPTS and "image" in node:
            found.append(("drag", node["path"], x, y))
        elif node.get("button", {}).get("enabled") and node["name"] not in scenes:
            found.append(("tap", node["path"], x, y))
    return found


# How long a finger holds a toy up before it lets go, so the pick-up and the drop are heard
# apart.
HOLD = 0.7


def steps(touch):
    """The touch as (what is heard, replay lines, game seconds the lines take). A tap is one
    step; a drag is a pick-up (down and two moves past the drag threshold, then a hold) and a
    drop (up, then a second's wait for the toy to land, or to take a seat)."""
    kind, _, x, y = touch
    if kind == "tap":
        return [("press", ["tap %d %d" % (x, y), "wait 1"], 1 / 60 + 1.0)]
    return [("pick up", ["down %d %d" % (x, y), "move %d %d" % (x + 20, y - 20),
                         "move %d %d" % (x + 60, y - 40), "wait %.2f" % HOLD], 3 / 60 + HOLD),
            ("drop", ["up %d %d" % (x + 60, y - 40), "wait 1"], 1 / 60 + 1.0)]


# The trace line that shows a step did something, and the one that shows a drop seated.
DID = {"press": "press ", "pick up": "drag start ", "drop": "drag end "}


def expected(toyroom, content, scene, found):
    """For each step of each touch, in a headless run: whether it did something, and for a
    drop whether the toy took a seat."""
    lines = ["scene \"%s\"" % scene, "wait 1"]
    for touch in found:
        for _, commands, _ in steps(touch):
            lines += commands
    trace = []
    for line in replay(toyroom, content, lines).splitlines():
        parts = line.split(None, 1)
        try:
            trace.append((float(parts[0]), parts[1]))
        except (ValueError, IndexError):
            continue
    outcome = []
    start = 1.0
    for touch in found:
        for what, _, seconds in steps(touch):
            end = start + seconds
            inside = [text for t, text in trace if start - 1e-6 <= t < end - 1e-6]
            did = any(text.startswith(DID[what]) for text in inside)
            seated = what == "drop" and any(text.startswith("touch sit ") for text in inside)
            outcome.append((did, seated))
            start = end
    return outcome


def start_xvfb():
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x720x24",
                             "-nolisten", "tcp"], pass_fds=(write,),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read, 16)
        if not chunk:
            break
        number += chunk
    os.close(read)
    return xvfb, ":" + number.decode().strip()


def xdo(*args):
    subprocess.run(["xdotool", *[str(a) for a in args]], check=True)


def level(samples, at, seconds):
    """Mean and loudest RMS of FRAME-long pieces of the recording from sample `at` on."""
    n = int(FRAME * RATE) * CHANNELS
    pieces = []
    end = min(len(samples), at + int(seconds * RATE) * CHANNELS)
    for s in range(max(at, 0), end - n + 1, n):
        seg = samples[s:s + n]
        pieces.append((sum(v * v for v in seg) / n) ** 0.5)
    if not pieces:
        return 0.0, 0.0
    return sum(pieces) / len(pieces), max(pieces)


def recent_level(raw):
    """Mean RMS of the last BEFORE seconds recorded so far."""
    size = os.path.getsize(raw)
    span = int(BEFORE * RATE) * CHANNELS * 2
    with open(raw, "rb") as f:
        f.seek(max(0, size - span))
        samples = array.array("h")
        data = f.read(span)
        samples.frombytes(data[:len(data) // 2 * 2])
    return level(samples, 0, BEFORE)[0]


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("toyroom")
    here = os.path.dirname(os.path.abspath(__file__))
    ap.add_argument("--content", default=os.path.join(here, "..", "content"))
    ap.add_argument("--place", action="append", help="only these scenes (by name)")
    args = ap.parse_args()
    content = os.path.abspath(args.content)
    app = json.load(open(os.path.join(content, "app.json")))
    scenes = set(app["scenes"])
    menu_root = dump(args.toyroom, content, "Selection_Scene 1")
    cards = {n["name"]: screen_of(n["world"]) for n in walk(menu_root)
             if n.get("name") in scenes and "button" in n}
    places = args.place or [s for s in app["scenes"] if s in cards]

    plan = []
    for place in places:
        found = touches(dump(args.toyroom, content, place), scenes)
        outcome = expected(args.toyroom, content, place, found)
        plan.append((place, found, outcome))
        print("%s: %d touches, %d of their %d steps do something headless, %d seat a toy" %
              (place, len(found), sum(d for d, _ in outcome), len(outcome),
               sum(s for _, s in outcome)))

    work = tempfile.mkdtemp(prefix="toyroom-hear-")
    xvfb, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="disk",
               SDL_DISKAUDIOFILE=os.path.join(work, "heard.raw"))
    raw = env["SDL_DISKAUDIOFILE"]
    game = subprocess.Popen([args.toyroom, "play", "--windowed", "--no-ads", "--content", content],
                            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.environ["DISPLAY"] = display
    marks = []  # (place, touch, did, byte offset of the recording when it happened)
    try:
        time.sleep(7.0)  # the loading panel lifts after 5 s
        window = subprocess.run(["xdotool", "search", "--name", "^Toyroom$"], capture_output=True,
                                text=True).stdout.split()
        if not window:
            sys.exit("no game window")
        xdo("windowmove", window[0], 0, 0)
        time.sleep(0.5)
        xdo("mousemove", 640, 420, "click", 1)
        time.sleep(2.0)
        for place, found, did in plan:
            x, y = cards[place]
            xdo("mousemove", int(x), int(y), "click", 1)
            time.sleep(2.0)
            outcome = iter(did)
            for touch in found:
                _, path, tx, ty = (int(v) if isinstance(v, float) else v for v in touch)
                if recent_level(raw) > QUIET:
                    # Toggled-on loops fill the room; a fresh visit quiets it so the next
                    # touch can be told apart.
                    xdo("mousemove", 60, 60, "click", 1)
                    time.sleep(2.0)
                    xdo("mousemove", int(x), int(y), "click", 1)
                    time.sleep(2.0)
                for what, _, _ in steps(touch):
                    acted, seated = next(outcome)
                    marks.append((place, what, path, acted, seated, os.path.getsize(raw)))
                    if what == "press":
                        xdo("mousemove", tx, ty, "click", 1)
                        time.sleep(1.0)
                    elif what == "pick up":
                        xdo("mousemove", tx, ty, "mousedown", 1)
                        time.sleep(0.03)
                        xdo("mousemove", tx + 20, ty - 20)
                        time.sleep(0.03)
                        xdo("mousemove", tx + 60, ty - 40)
                        time.sleep(HOLD)
                    else:
                        xdo("mouseup", 1)
                        time.sleep(1.0)
            xdo("mousemove", 60, 60, "click", 1)  # home
            time.sleep(2.0)
    finally:
        game.terminate()
        game.wait()
        xvfb.terminate()
        xvfb.wait()

    samples = array.array("h")
    with open(raw, "rb") as f:
        samples.frombytes(f.read())
    silent = heard = 0
    for place, what, path, acted, seated, offset in marks:
        at = offset // 2
        before, _ = level(samples, at - int(BEFORE * RATE) * CHANNELS, BEFORE)
        _, after = level(samples, at, AFTER if what != "drop" else 1.0)
        loud = after > 1.25 * before + 150
        if not acted:
            verdict = "did nothing"
        elif loud:
            verdict = "heard"
            heard += 1
        else:
            verdict = "SILENT"
            silent += 1
        label = what + (" + seat" if seated else "")
        print("%-18s %-14s %-48s %-11s (%5.0f after, %5.0f before)" %
              (place, label, path, verdict, after, before))
    print("%d heard, %d silent" % (heard, silent))
    os.remove(raw)
    os.rmdir(work)
    return 1 if silent else 0


if __name__ == "__main__":
    sys.exit(main())
