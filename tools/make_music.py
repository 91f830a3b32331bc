#!/usr/bin/env python3
"""Toyroom music and ambience generator.

Writes the game's soundtrack as content the game plays at run time: a score for each tune
(content/music/*.json: a few instruments, phrases of notes, and the form the phrases play in),
an ambience for each place (content/music/*-ambience.json: a bed of soft noise and one-shots
now and then) and the ambience's one-shot clips (content/sounds/ambience/*.wav, made with the
sound generator's own instruments). A minute and more of music costs a few kilobytes of score
instead of megabytes of samples.

    python3 tools/make_music.py [--out CONTENT] [--check]

--out CONTENT  the content folder to write into (default: content next to this tools/ folder)
--check        write nothing; make everything again and compare it byte for byte with the
               files already there. Exits 1 on any difference.

Every tune is composed here from its own seeded generator, so each run writes identical
files. The rules every tune keeps:
  * gentle: slow to moderate tempos, major keys, small melodic steps, soft waves;
  * long: phrases of four bars arranged so that the whole form lasts at least 60 s, with
    no two neighbouring phrases alike;
  * seamless: the last phrase ends on the dominant, which leads back into the first bar, and
    the player lets notes ring on across the join.
"""

import argparse
import json
import math
import os
import random
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_sounds as ms  # noqa: E402  (the sound generator's instruments and writer)

NOTE_NAMES = ["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"]
MAJOR = [0, 2, 4, 5, 7, 9, 11]
MIN_LOOP_SECONDS = 60.0
BEATS_A_BAR = 4
BARS_A_PHRASE = 4


def name_of(midi):
    return "%s%d" % (NOTE_NAMES[midi % 12], midi // 12 - 1)


def beats_text(beats):
    return ("%g" % beats)


def token(pitches, beats):
    body = "+".join(name_of(p) for p in pitches) if pitches else "r"
    return body if beats == 1 else "%s:%s" % (body, beats_text(beats))


# ---------------------------------------------------------------------------------------------
# Composing
# ---------------------------------------------------------------------------------------------

# Chords as scale degrees (0 = the tonic). Every progression starts away from the dominant and
# the last one of a form ends on it.
PROGRESSIONS = [
    [0, 5, 3, 4],   # I vi IV V
    [0, 3, 0, 4],   # I IV I V
    [3, 4, 0, 0],   # IV V I I
    [5, 3, 0, 4],   # vi IV I V
    [0, 1, 4, 0],   # I ii V I
    [3, 0, 1, 4],   # IV I ii V
]

RHYTHMS = [
    [1, 1, 1, 1], [2, 1, 1], [1, 1, 2], [1.5, 0.5, 2], [2, 2], [0.5, 0.5, 1, 2],
    [1, 0.5, 0.5, 2], [3, 1], [1, 1, 1, 0.5, 0.5],
]


def chord_of(root, degree):
    """The triad on `degree` of the major scale on `root`, as MIDI notes."""
    return [root + MAJOR[(degree + k) % 7] + 12 * ((degree + k) // 7) for k in (0, 2, 4)]


def scale_notes(root, low, high):
    return [n for n in range(low, high + 1) if (n - root) % 12 in MAJOR]


class Tune:
    def __init__(self, name, key, tempo, melody, chords, bass, style, form_length, use):
        self.name, self.key, self.tempo = name, key, tempo
        self.melody, self.chords, self.bass = melody, chords, bass
        self.style, self.form_length, self.use = style, form_length, use


def melody_bar(rng, root, chord, previous, direction, low, high, last_bar):
    """One bar of melody: chord tones on the strong beats, scale steps between, small leaps,
    leaning one way until it nears the edge of its range and turns."""
    notes = scale_notes(root, low, high)
    chord_classes = [(c - root) % 12 for c in chord]
    rhythm = [2, 2] if last_bar else rng.choice(RHYTHMS)
    bar = []
    at = 0.0
    for index, length in enumerate(rhythm):
        strong = at in (0.0, 2.0)
        pool = [n for n in notes if (n - root) % 12 in chord_classes] if strong else notes
        if last_bar and index == len(rhythm) - 1:
            # A bar that closes a phrase rests on the chord's own root.
            pool = [n for n in notes if (n - root) % 12 == chord_classes[0]] or pool
        reach = 5 if strong else 3
        near = [n for n in pool if abs(n - previous) <= reach] or pool
        weights = []
        for n in near:
            step = n - previous
            weight = 1.0 / (1.0 + 0.35 * abs(step))
            if step == 0:
                weight *= 0.35
            elif step * direction > 0:
                weight *= 2.2
            weights.append(weight)
        pitch = rng.choices(near, weights)[0]
        if not strong and not last_bar and rng.random() < 0.1:
            bar.append(([], length))  # a breath
        else:
            bar.append(([pitch], length))
            previous = pitch
        if previous >= high - 2:
            direction = -1
        elif previous <= low + 2:
            direction = 1
        elif rng.random() < 0.15:
            direction = -direction
        at += length
    return bar, previous, direction


def phrase(rng, tune, progression, closing):
    root = tune.key
    melody, chords, bass = [], [], []
    previous = root + 12
    direction = 1
    for i, degree in enumerate(progression):
        if closing and i == len(progression) - 1:
            degree = 4
        chord = chord_of(root, degree)
        bar, previous, direction = melody_bar(rng, root, chord, previous, direction, root + 5,
                                              root + 21, i == len(progression) - 1)
        melody += bar
        low = [n - 12 for n in chord]
        if tune.style == "arpeggio":
            pattern = [low[0], low[1], low[2], low[1] + 0, low[0] + 12, low[2], low[1], low[2]]
            chords += [([n], 0.5) for n in pattern]
        elif tune.style == "pulse":
            chords += [(low, 1), (low, 1), (low, 1), (low, 1)]
        else:
            chords.append((low, 4))
        bass_root = root - 24 + MAJOR[degree % 7]
        if tune.style == "pulse":
            bass += [([bass_root], 1), ([bass_root + 7], 1), ([bass_root + 12], 1),
                     ([bass_root + 7], 1)]
        else:
            bass += [([bass_root], 2), ([bass_root + 7], 2)]
    return melody, chords, bass


def compose(tune):
    rng = random.Random(zlib.crc32(tune.name.encode("utf-8")))
    beats_a_phrase = BEATS_A_BAR * BARS_A_PHRASE
    seconds_a_phrase = beats_a_phrase * 60.0 / tune.tempo
    count = max(tune.form_length, int(math.ceil(MIN_LOOP_SECONDS / seconds_a_phrase)))
    # A few distinct phrases, each heard more than once, never twice in a row.
    letters = "abcde"[:min(5, max(3, count // 2))]
    progressions = rng.sample(PROGRESSIONS, len(letters))
    # The opening phrase comes back every third, the tune's face; the others take turns
    # between, so every phrase is heard and none twice in a row.
    form, others = [], letters[1:]
    while len(form) < count - 1:
        form.append("a" if len(form) % 3 == 0 else others[(len(form) - len(form) // 3 - 1) % len(others)])
    form.append("end")
    phrases = {}
    for letter, progression in zip(letters, progressions):
        phrases[letter] = phrase(rng, tune, progression, False)
    phrases["end"] = phrase(rng, tune, progressions[0], True)
    out = {}
    for name, (melody, chords, bass) in sorted(phrases.items()):
        out[name] = {
            "melody": " | ".join(track_bars(melody)),
            "chords": " | ".join(track_bars(chords)),
            "bass": " | ".join(track_bars(bass)),
        }
    return {
        "$schema": "../schema/tune.schema.json",
        "tempo": tune.tempo,
        "instruments": {"melody": tune.melody, "chords": tune.chords, "bass": tune.bass},
        "phrases": out,
        "form": form,
    }


def track_bars(steps):
    """The tokens of a track, grouped in bars for whoever reads the file."""
    bars, bar, at = [], [], 0.0
    for pitches, beats in steps:
        bar.append(token(pitches, beats))
        at += beats
        if at >= BEATS_A_BAR - 1e-9:
            bars.append(" ".join(bar))
            bar, at = [], 0.0
    if bar:
        bars.append(" ".join(bar))
    return bars


# The music sits well under the effects (their loudest 100 ms at -16 dBFS): about -33 dBFS
# RMS in all, so a tap or a giggle always stands out, more so with the music ducked under it,
# and a sound that swells in slowly (the volcano's rumble) is heard from its first moments.
MUSIC_LEVEL = 0.28


def instrument(wave, gain, attack, decay, sustain, release, pan=0.0):
    return {"wave": wave, "gain": round(gain * MUSIC_LEVEL, 4), "attack": attack, "decay": decay, "sustain": sustain,
            "release": release, "pan": pan}


BELL = instrument("bell", 0.16, 0.004, 0.5, 0.0, 0.4, 0.15)
FLUTE = instrument("sine", 0.14, 0.06, 1.0, 0.7, 0.25, 0.1)
SOFT = instrument("soft", 0.13, 0.02, 0.6, 0.4, 0.3, 0.1)
TRI = instrument("triangle", 0.13, 0.01, 0.4, 0.3, 0.2, 0.1)
PAD = instrument("soft", 0.045, 0.4, 2.0, 0.8, 0.8, -0.2)
HARP = instrument("bell", 0.06, 0.003, 0.35, 0.0, 0.3, -0.25)
PLUCK = instrument("triangle", 0.05, 0.005, 0.25, 0.0, 0.2, -0.2)
BASS = instrument("sine", 0.13, 0.01, 0.8, 0.3, 0.2)
SOFT_BASS = instrument("triangle", 0.10, 0.02, 0.6, 0.3, 0.25)

TUNES = [
    Tune("title", 60, 84, BELL, HARP, BASS, "arpeggio", 8, "the title and the menu"),
    Tune("cafe", 65, 96, SOFT, PAD, SOFT_BASS, "pad", 8, "the café"),
    Tune("computer", 67, 104, TRI, PLUCK, BASS, "pulse", 8, "the computer room"),
    Tune("court", 62, 88, SOFT, PAD, BASS, "pad", 8, "the court room"),
    Tune("train", 69, 112, TRI, PLUCK, SOFT_BASS, "pulse", 10, "the train"),
    Tune("news", 58, 92, FLUTE, HARP, BASS, "arpeggio", 8, "the news office"),
    Tune("park", 67, 100, FLUTE, PAD, SOFT_BASS, "pad", 8, "the park"),
    Tune("house", 63, 72, BELL, PAD, BASS, "pad", 6, "the house"),
]


# ---------------------------------------------------------------------------------------------
# Ambience
# ---------------------------------------------------------------------------------------------

CLIPS = []


def clip(name, length, use):
    def register(fn):
        CLIPS.append((name, length, use, fn))
        return fn
    return register


@clip("bird-1.wav", 0.5, "Park, house: a little bird's two rising chirps.")
def bird_1(rng, d):
    out = ms.silence(d)
    for t in (0.0, 0.16):
        ms.mix(out, ms.chirp(0.09, 2900.0, 4200.0, 0.03, amp=1.0), t)
    return out


@clip("bird-2.wav", 0.6, "Park: a bird's quick trill falling away.")
def bird_2(rng, d):
    out = ms.silence(d)
    for i in range(5):
        ms.mix(out, ms.chirp(0.05, 4300.0 - 200.0 * i, 3500.0 - 150.0 * i, 0.02), 0.07 * i,
               1.0 - 0.12 * i)
    return out


@clip("bird-3.wav", 0.5, "Park: a slow, sweet whistle up and down.")
def bird_3(rng, d):
    f = lambda t: 2600.0 + 900.0 * math.sin(math.pi * min(t / 0.35, 1.0))
    return ms.mul(ms.osc(d, f), ms.env(d, [(0, 0), (0.05, 1), (0.3, 0.6), (0.4, 0)]))


@clip("cup-clink.wav", 0.4, "Café: a cup set down on its saucer.")
def cup_clink(rng, d):
    return ms.modes(d, [(2350.0, 1.0, 0.09), (5100.0, 0.4, 0.05), (3700.0, 0.3, 0.06)])


@clip("rail-clack.wav", 0.35, "Train: the wheels going over a rail joint, clack-clack.")
def rail_clack(rng, d):
    out = ms.silence(d)
    for t, a in ((0.0, 1.0), (0.13, 0.8)):
        knock = ms.filt(ms.mul(ms.noise(0.08, rng), ms.perc(0.08, 0.001, 0.015)), "bp", 900, 1.2)
        thump = ms.modes(0.1, [(140.0, 1.0, 0.03), (310.0, 0.4, 0.02)])
        ms.mix(out, knock, t, a)
        ms.mix(out, thump, t, 0.6 * a)
    return out


@clip("computer-blip.wav", 0.3, "Computer room: a small, friendly beep-boop.")
def computer_blip(rng, d):
    out = ms.silence(d)
    for t, n in ((0.0, "E6"), (0.12, "B5")):
        ms.mix(out, ms.mul(ms.osc(0.1, ms.hz(n), ms.table([1.0, 0.2])), ms.ar(0.1, 0.005, 0.05)),
               t)
    return out


@clip("typing.wav", 0.8, "News office: a short run of soft key taps.")
def typing(rng, d):
    out = ms.silence(d)
    t = 0.0
    while t < d - 0.08:
        ms.mix(out, ms.modes(0.05, [(rng.uniform(1800, 2600), 1.0, 0.006),
                                    (rng.uniform(4000, 5000), 0.3, 0.003)]), t,
               rng.uniform(0.6, 1.0))
        t += rng.uniform(0.08, 0.16)
    return out


@clip("paper-rustle.wav", 0.5, "Court room: papers shuffled on the bench.")
def paper_rustle(rng, d):
    hiss = ms.filt(ms.noise(d, rng), "bp", 3000, 0.8)
    return ms.mul(hiss, ms.env(d, [(0, 0), (0.05, 1), (0.2, 0.4), (0.3, 0.8), (0.5, 0)]))


@clip("clock-soft.wav", 0.3, "House: a clock ticking quietly in another room.")
def clock_soft(rng, d):
    return ms.modes(d, [(1900.0, 1.0, 0.01), (3300.0, 0.5, 0.006)])


def ambience(bed, events):
    out = {"$schema": "../schema/ambience.schema.json"}
    if bed:
        out["bed"] = {"gain": bed[0], "lowpass": bed[1], "swell": bed[2]}
    out["events"] = [{"clips": ["sounds/ambience/" + c for c in clips], "every": list(every),
                      "gain": gain} for clips, every, gain in events]
    return out


AMBIENCES = {
    "cafe": ambience((0.012, 350.0, 11.0), [(["cup-clink.wav"], (5.0, 12.0), 0.12)]),
    "computer": ambience((0.010, 180.0, 0.0), [(["computer-blip.wav"], (9.0, 20.0), 0.08)]),
    "court": ambience((0.006, 500.0, 13.0), [(["paper-rustle.wav"], (10.0, 22.0), 0.08)]),
    "train": ambience((0.016, 220.0, 5.0), [(["rail-clack.wav"], (1.2, 1.3), 0.12)]),
    "news": ambience((0.006, 600.0, 9.0), [(["typing.wav"], (6.0, 14.0), 0.08)]),
    "park": ambience((0.010, 900.0, 17.0),
                     [(["bird-1.wav", "bird-2.wav", "bird-3.wav"], (3.0, 9.0), 0.12)]),
    "house": ambience((0.005, 300.0, 0.0), [(["clock-soft.wav"], (0.95, 1.05), 0.04),
                                            (["bird-1.wav"], (12.0, 30.0), 0.06)]),
}


# ---------------------------------------------------------------------------------------------
# Writing and checking
# ---------------------------------------------------------------------------------------------

def json_text(value):
    return json.dumps(value, indent=1, ensure_ascii=False) + "\n"


def render_clip(name, length, fn):
    rng = random.Random(zlib.crc32(name.encode("utf-8")))
    shape = ms.Sound(name, length, "", fn, False)
    return ms.wav_bytes(ms.to_pcm(ms.finish(shape, fn(rng, length))))


def files():
    """Every file this tool writes, by its path in the content folder."""
    out = {}
    for tune in TUNES:
        out["music/%s.json" % tune.name] = json_text(compose(tune)).encode("utf-8")
    for place, value in AMBIENCES.items():
        out["music/%s-ambience.json" % place] = json_text(value).encode("utf-8")
    for name, length, use, fn in CLIPS:
        out["sounds/ambience/" + name] = render_clip(name, length, fn)
    return out


def main(argv=None):
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description="Write the game's tunes and ambiences.")
    ap.add_argument("--out", default=os.path.join(here, "..", "content"),
                    help="the content folder (default: content)")
    ap.add_argument("--check", action="store_true",
                    help="write nothing; compare the files there with a fresh make")
    args = ap.parse_args(argv)
    folder = os.path.normpath(args.out)
    made = files()
    if args.check:
        faults = 0
        for relative, data in sorted(made.items()):
            try:
                with open(os.path.join(folder, relative), "rb") as f:
                    if f.read() != data:
                        print("%s: differs from a fresh make (stale or edited)" % relative)
                        faults += 1
            except OSError as e:
                print("%s: cannot read: %s" % (relative, e))
                faults += 1
        print("%d music files checked, %d faults" % (len(made), faults))
        return 1 if faults else 0
    for relative, data in made.items():
        path = os.path.join(folder, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
    for tune in TUNES:
        beats = BEATS_A_BAR * BARS_A_PHRASE * len(compose(tune)["form"])
        print("music/%s.json: %s, %.1f s before it repeats" % (tune.name, tune.use,
                                                               beats * 60.0 / tune.tempo))
    return 0


if __name__ == "__main__":
    sys.exit(main())
