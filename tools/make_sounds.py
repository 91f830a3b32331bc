#!/usr/bin/env python3
"""Toyroom sound synthesiser.

Builds every sound effect and little tune of the game from nothing but sine waves, noise,
filters and envelopes, and writes them as mono 16-bit 22050 Hz WAV files together with
CATALOG.md (file, length, use).

    python3 tools/make_sounds.py [--out DIR] [--check]

--out DIR  where to write (default: content/sounds next to this tools/ folder)
--check    write nothing; render everything again and compare it byte for byte with the
           files already in DIR, and check their format, length and peak level.  Exits 1 on
           any difference, so stale or hand-edited sounds are caught.

Only the Python 3 standard library is used.  Every sound draws its randomness from its own
generator seeded from its file name, so each run writes byte-identical files.

Sound rules kept by every generator:
  * even: each file is normalised to one loudness, its loudest 100 ms at -16 dBFS RMS, with
    its peaks held to -3 dBFS at most (a sharp knock stays a little quieter instead); the
    members' voices are 6 dB under that, beneath the props' sounds;
  * no clicks: every one-shot starts and ends on a raised-cosine fade; loops are made
    seamless (circular rendering, cross-faded noise) and start on a zero crossing;
  * nothing harsh: noise is band-limited and partials above about 9 kHz are dropped.
"""

import argparse
import array
import math
import os
import random
import sys
import wave
import zlib

SR = 22050
TWO_PI = 2.0 * math.pi
MAX_PARTIAL_HZ = 9000.0


# ---------------------------------------------------------------------------------------------
# Basic helpers
# ---------------------------------------------------------------------------------------------

def ns(sec):
    """Seconds to a whole number of samples."""
    return max(1, int(round(sec * SR)))


def silence(dur):
    return [0.0] * ns(dur)


_NOTE_INDEX = {"C": 0, "C#": 1, "DB": 1, "D": 2, "D#": 3, "EB": 3, "E": 4, "F": 5, "F#": 6,
               "GB": 6, "G": 7, "G#": 8, "AB": 8, "A": 9, "A#": 10, "BB": 10, "B": 11}


def hz(note):
    """'C5', 'F#4', 'Bb3' (A4 = 440 Hz) or a number of Hz."""
    if isinstance(note, (int, float)):
        return float(note)
    name, octave = note[:-1].upper(), int(note[-1])
    midi = 12 * (octave + 1) + _NOTE_INDEX[name]
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def mul(a, b):
    return [x * y for x, y in zip(a, b)]


def scale(a, g):
    return [x * g for x in a]


def mix(buf, src, at=0.0, gain=1.0, wrap=False):
    """Adds src into buf starting at `at` seconds.  wrap=True folds anything past the end back
    to the start (used to render loops circularly)."""
    start = int(round(at * SR))
    n = len(buf)
    if wrap:
        for i, v in enumerate(src):
            buf[(start + i) % n] += v * gain
    else:
        for i in range(max(0, -start), min(len(src), n - start)):
            buf[start + i] += src[i] * gain
    return buf


def smoothstep(x):
    x = 0.0 if x < 0.0 else 1.0 if x > 1.0 else x
    return x * x * (3.0 - 2.0 * x)


# ---------------------------------------------------------------------------------------------
# Envelopes
# ---------------------------------------------------------------------------------------------

def perc(dur, attack, tau):
    """Soft rise (sin^2 over `attack` s) then exponential decay with time constant `tau` s."""
    n = ns(dur)
    na = max(1, int(attack * SR))
    k = math.exp(-1.0 / (tau * SR))
    out = [0.0] * n
    for i in range(min(na, n)):
        s = math.sin(0.5 * math.pi * (i + 1) / na)
        out[i] = s * s
    v = 1.0
    for i in range(na, n):
        v *= k
        out[i] = v
    return _tail_fade(out)


def _tail_fade(out, sec=0.02):
    """Fades the last few milliseconds to zero, so cutting a ring short never clicks."""
    n = len(out)
    nf = min(ns(sec), n // 4)
    for j in range(nf):
        s = math.sin(0.5 * math.pi * j / nf)
        out[n - 1 - j] *= s * s
    return out


def ar(dur, attack, release):
    """Soft rise, flat hold, soft fall, all raised-cosine."""
    n = ns(dur)
    na = max(1, int(attack * SR))
    nr = max(1, int(release * SR))
    out = [1.0] * n
    for i in range(min(na, n)):
        s = math.sin(0.5 * math.pi * (i + 1) / na)
        out[i] = s * s
    for j in range(min(nr, n)):
        i = n - 1 - j
        s = math.sin(0.5 * math.pi * j / nr)
        out[i] *= s * s
    return out


def env(dur, points):
    """Piecewise-linear envelope through (time, level) points; holds the last level."""
    n = ns(dur)
    out = [0.0] * n
    pts = sorted(points)
    j = 0
    for i in range(n):
        t = i / SR
        while j < len(pts) - 2 and t > pts[j + 1][0]:
            j += 1
        (t0, v0), (t1, v1) = pts[j], pts[min(j + 1, len(pts) - 1)]
        if t <= t0:
            out[i] = v0
        elif t >= t1:
            out[i] = v1
        else:
            out[i] = v0 + (v1 - v0) * (t - t0) / (t1 - t0)
    return out


def wobble(dur, rate, rng, lo=0.0, hi=1.0):
    """Smooth random wandering between lo and hi, `rate` new targets per second."""
    n = ns(dur)
    step = max(1, int(SR / rate))
    knots = [rng.random() for _ in range(n // step + 3)]
    out = [0.0] * n
    for i in range(n):
        k, f = divmod(i, step)
        f = f / step
        f = 0.5 - 0.5 * math.cos(math.pi * f)
        out[i] = lo + (hi - lo) * (knots[k] + (knots[k + 1] - knots[k]) * f)
    return out


# ---------------------------------------------------------------------------------------------
# Sources
# ---------------------------------------------------------------------------------------------

def noise(dur, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(ns(dur))]


_TABLE_SIZE = 2048
_table_cache = {}


def table(amps):
    """One-cycle wavetable from harmonic amplitudes [a1, a2, ...], peak 1, with guard sample."""
    key = tuple(round(a, 6) for a in amps)
    if key in _table_cache:
        return _table_cache[key]
    t = [0.0] * (_TABLE_SIZE + 1)
    for k, a in enumerate(amps, start=1):
        if a == 0.0:
            continue
        w = TWO_PI * k / _TABLE_SIZE
        for i in range(_TABLE_SIZE):
            t[i] += a * math.sin(w * i)
    peak = max(abs(v) for v in t) or 1.0
    t = [v / peak for v in t]
    t[_TABLE_SIZE] = t[0]
    _table_cache[key] = t
    return t


def harmonics(f0, amp_of_k, limit=MAX_PARTIAL_HZ):
    """Harmonic amplitudes for a tone around f0 Hz, dropping those above `limit` Hz."""
    count = max(1, int(limit / f0))
    return [amp_of_k(k) for k in range(1, count + 1)]


def osc(dur, freq, tab=None, phase=0.0):
    """Oscillator.  freq: Hz or a function of time (s) giving Hz.  tab: wavetable or None for
    a pure sine."""
    n = ns(dur)
    out = [0.0] * n
    ph = phase % 1.0
    sin = math.sin
    if tab is None:
        if callable(freq):
            for i in range(n):
                out[i] = sin(TWO_PI * ph)
                ph += freq(i / SR) / SR
                ph -= int(ph)
        else:
            inc = freq / SR
            for i in range(n):
                out[i] = sin(TWO_PI * ph)
                ph += inc
                ph -= int(ph)
        return out
    size = _TABLE_SIZE
    const_inc = None if callable(freq) else freq / SR
    for i in range(n):
        x = ph * size
        j = int(x)
        fr = x - j
        out[i] = tab[j] + (tab[j + 1] - tab[j]) * fr
        ph += const_inc if const_inc is not None else freq(i / SR) / SR
        ph -= int(ph)
    return out


def modes(dur, partials, attack=0.002):
    """Sum of exponentially decaying sines [(Hz, amplitude, decay time constant s)], as struck
    bells, wood, metal and strings ring.  A short soft attack keeps the strike from clicking."""
    n = ns(dur)
    out = [0.0] * n
    for f, a, tau in partials:
        if f >= MAX_PARTIAL_HZ or f <= 0.0 or a == 0.0:
            continue
        w = TWO_PI * f / SR
        r = math.exp(-1.0 / (tau * SR))
        c = 2.0 * r * math.cos(w)
        r2 = r * r
        m = min(n, int(tau * SR * 14) + 2)
        y2, y1 = 0.0, a * r * math.sin(w)
        if m > 1:
            out[1] += y1
        for i in range(2, m):
            y = c * y1 - r2 * y2
            out[i] += y
            y2, y1 = y1, y
    na = max(1, int(attack * SR))
    for i in range(min(na, n)):
        s = math.sin(0.5 * math.pi * i / na)
        out[i] *= s * s
    return _tail_fade(out, 0.03)


def pluck(dur, freq, rng, loss=0.996, softness=2):
    """Plucked string: a burst of noise circulating in a tuned delay line with an averaging
    filter (Karplus-Strong), tuned exactly with a first-order all-pass."""
    n = ns(dur)
    period = SR / freq - 0.5
    length = int(period)
    frac = period - length
    if frac < 0.2:
        length -= 1
        frac += 1.0
    c = (1.0 - frac) / (1.0 + frac)
    line = [rng.uniform(-1.0, 1.0) for _ in range(length)]
    for _ in range(softness):  # darker, softer pick
        line = [0.5 * (line[i] + line[i - 1]) for i in range(length)]
    mean = sum(line) / length
    line = [v - mean for v in line]
    out = [0.0] * n
    idx = 0
    last = 0.0
    ap_x1 = ap_y1 = 0.0
    for i in range(n):
        x = line[idx]
        out[i] = x
        avg = loss * 0.5 * (x + last)
        last = x
        y = c * avg + ap_x1 - c * ap_y1
        ap_x1, ap_y1 = avg, y
        line[idx] = y
        idx += 1
        if idx == length:
            idx = 0
    na = int(0.003 * SR)
    for i in range(min(na, n)):
        out[i] *= i / na
    return out


# ---------------------------------------------------------------------------------------------
# Filters
# ---------------------------------------------------------------------------------------------

def _coeffs(kind, fc, q):
    fc = min(max(fc, 20.0), 0.45 * SR)
    w0 = TWO_PI * fc / SR
    cw, sw = math.cos(w0), math.sin(w0)
    alpha = sw / (2.0 * q)
    if kind == "lp":
        b0, b1, b2 = (1 - cw) / 2, 1 - cw, (1 - cw) / 2
    elif kind == "hp":
        b0, b1, b2 = (1 + cw) / 2, -(1 + cw), (1 + cw) / 2
    elif kind == "bp":  # 0 dB at the centre
        b0, b1, b2 = alpha, 0.0, -alpha
    else:
        raise ValueError(kind)
    a0, a1, a2 = 1 + alpha, -2 * cw, 1 - alpha
    return b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0


def filt(x, kind, fc, q=0.707):
    """Biquad low-pass ('lp'), high-pass ('hp') or band-pass ('bp').  fc may be a function
    of time for a sweep (coefficients updated every 32 samples)."""
    out = [0.0] * len(x)
    x1 = x2 = y1 = y2 = 0.0
    block = 32
    sweep = callable(fc)
    b0, b1, b2, a1, a2 = _coeffs(kind, fc(0.0) if sweep else fc, q)
    for i, v in enumerate(x):
        if sweep and i % block == 0:
            b0, b1, b2, a1, a2 = _coeffs(kind, fc(i / SR), q)
        y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1 = x1, v
        y2, y1 = y1, y
        out[i] = y
    return out


def lowpass1(x, fc):
    """Gentle one-pole low-pass (6 dB per octave)."""
    k = 1.0 - math.exp(-TWO_PI * fc / SR)
    out = [0.0] * len(x)
    y = 0.0
    for i, v in enumerate(x):
        y += k * (v - y)
        out[i] = y
    return out


def dc_block(x, fc=20.0):
    r = math.exp(-TWO_PI * fc / SR)
    out = [0.0] * len(x)
    x1 = y1 = 0.0
    for i, v in enumerate(x):
        y1 = v - x1 + r * y1
        x1 = v
        out[i] = y1
    return out


def loop_filter(x, fn):
    """Applies a filter to a loop as if it had been playing forever: filter two periods and
    keep the second, so the filter state at the seam matches."""
    n = len(x)
    return fn(x + x)[n:]


def noise_loop(dur, make, xfade=0.25):
    """A seamless loop from a noise-like signal: make(extra_dur) renders dur + xfade seconds,
    and the tail is cross-faded (equal power) into the head."""
    n = ns(dur)
    nx = ns(xfade)
    src = make(dur + xfade)
    src = (src + [0.0] * (n + nx))[:n + nx]
    out = src[:n]
    for i in range(nx):
        a = 0.5 * math.pi * i / nx
        out[i] = src[i] * math.sin(a) + src[n + i] * math.cos(a)
    return out


# ---------------------------------------------------------------------------------------------
# Instruments and building blocks
# ---------------------------------------------------------------------------------------------

def bell(f, dur=1.0, amp=1.0, tau=0.4, bright=1.0):
    """Small struck bell: a strong fundamental with weaker, quicker inharmonic partials."""
    return modes(dur, [(f, amp, tau), (f * 2.0, 0.22 * amp * bright, tau * 0.5),
                       (f * 2.76, 0.12 * amp * bright, tau * 0.3),
                       (f * 5.40, 0.04 * amp * bright, tau * 0.15)], attack=0.002)


def music_box_tine(f, dur=2.0, amp=1.0):
    return modes(dur, [(f, amp, 0.45), (f * 2.0, 0.10 * amp, 0.18), (f * 3.0, 0.05 * amp, 0.1),
                       (f * 5.4, 0.03 * amp, 0.05), (f * 1.003, 0.25 * amp, 0.5)], attack=0.002)


def marimba(f, dur=1.6, amp=1.0):
    return modes(dur, [(f, amp, 0.38), (f * 3.93, 0.22 * amp, 0.06), (f * 9.2, 0.05 * amp, 0.02),
                       (f * 0.5, 0.0, 1.0)], attack=0.0025)


def celesta(f, dur=1.0, amp=1.0, tau=0.5):
    return modes(dur, [(f, amp, tau), (f * 2.0, 0.18 * amp, tau * 0.4),
                       (f * 3.0, 0.06 * amp, tau * 0.2), (f * 4.0, 0.03 * amp, tau * 0.1)],
                 attack=0.003)


def piano_note(f, dur, vel, rng):
    """A few slightly stretched harmonics, each from two strings tuned a hair apart; higher
    harmonics die sooner; a small felt-hammer thump."""
    inharm = 0.0004
    base_tau = 1.1 * (261.6 / f) ** 0.35
    parts = []
    for k in range(1, 9):
        fk = k * f * math.sqrt(1.0 + inharm * k * k)
        if fk > 7000.0:
            break
        a = vel * (1.0 / k ** 1.3) * (1.0 if k < 6 else 0.5)
        tau = base_tau / k ** 0.8
        parts.append((fk, a * 0.6, tau))
        parts.append((fk * 1.0007, a * 0.4, tau * 1.4))
    out = modes(dur, parts, attack=0.004)
    thump = mul(filt(noise(0.03, rng), "lp", 1200), perc(0.03, 0.001, 0.006))
    return mix(out, thump, 0.0, 0.08 * vel)


def kick(rng, dur=0.4, amp=1.0):
    body = mul(osc(dur, lambda t: 58.0 + 150.0 * math.exp(-t / 0.025),
                   table([1.0, 0.35, 0.12])), perc(dur, 0.002, 0.11))
    knock = modes(0.05, [(900.0, 1.0, 0.004), (1500.0, 0.4, 0.003)], attack=0.0008)
    click = mul(filt(noise(0.02, rng), "lp", 2000), perc(0.02, 0.0008, 0.004))
    return scale(mix(mix(body, click, 0.0, 0.12), knock, 0.0, 0.1), amp)


def snare(rng, dur=0.35, amp=1.0):
    out = modes(dur, [(185.0, 0.55, 0.05), (330.0, 0.3, 0.035)], attack=0.0015)
    rattle = filt(filt(noise(dur, rng), "hp", 900), "lp", 4500)
    mix(out, mul(rattle, perc(dur, 0.0015, 0.075)), 0.0, 0.55)
    return scale(out, amp)


def legato_env(dur, notes, attack=0.05, release=0.2, dip=0.75):
    """Amplitude for a legato phrase: one swell, a small dip at each note change."""
    e = ar(dur, attack, release)
    for start, _ in notes[1:]:
        d = env(dur, [(0.0, 1.0), (start - 0.03, 1.0), (start, dip), (start + 0.05, 1.0)])
        e = mul(e, d)
    return e


def legato_freq(notes, glide=0.03, vib_rate=5.0, vib_depth=0.0, vib_delay=0.15):
    """Frequency function for a phrase [(start s, note)], sliding `glide` s into each note,
    with vibrato that grows in after `vib_delay` s."""
    starts = [s for s, _ in notes]
    fs = [hz(n) for _, n in notes]

    def f(t):
        i = 0
        while i + 1 < len(starts) and t >= starts[i + 1]:
            i += 1
        cur = fs[i]
        if i > 0 and t - starts[i] < glide:
            x = smoothstep((t - starts[i]) / glide)
            cur = fs[i - 1] * (fs[i] / fs[i - 1]) ** x
        age = t - starts[i]
        depth = vib_depth * smoothstep((age - vib_delay) / 0.25)
        return cur * (1.0 + depth * math.sin(TWO_PI * vib_rate * t))
    return f


def chirp(dur, f0, f1, tau, rng=None, amp=1.0, attack=0.002):
    """A short sine sweeping exponentially from f0 to f1 (a bubble, a blip)."""
    f = lambda t: f0 * (f1 / f0) ** min(1.0, t / dur)
    return scale(mul(osc(dur, f), perc(dur, attack, tau)), amp)


def grains(dur, rng, count, width=0.003, spread=None, amp_lo=0.3, amp_hi=1.0):
    """An envelope made of `count` tiny decaying spikes at random times (crunch, crackle,
    shaker).  spread: function giving a time for each grain; uniform if None."""
    n = ns(dur)
    out = [0.0] * n
    for _ in range(count):
        t = spread(rng) if spread else rng.uniform(0.0, dur)
        a = rng.uniform(amp_lo, amp_hi)
        w = width * rng.uniform(0.5, 1.5)
        k = math.exp(-1.0 / (w * SR))
        i0 = int(t * SR)
        v = a
        for i in range(i0, min(n, i0 + int(w * SR * 6))):
            if i >= 0:
                out[i] += v
            v *= k
    return out


# ---------------------------------------------------------------------------------------------
# The sounds
# ---------------------------------------------------------------------------------------------

SOUNDS = []


class Sound:
    def __init__(self, name, length, use, fn, loop, level=0.0):
        self.name, self.length, self.use = name, length, use
        self.fn, self.loop, self.level = fn, loop, level


def sound(name, length, use, loop=False, level=0.0):
    """Registers a sound; `level` is its loudness in dB against the common target."""
    def register(fn):
        SOUNDS.append(Sound(name, length, use, fn, loop, level))
        return fn
    return register


@sound("ui-tap.wav", 0.15,
       "Light tap on any touchable thing: a soft high blip that falls a little.")
def ui_tap(rng, d):
    f = lambda t: 700.0 + 380.0 * math.exp(-t / 0.012)
    return mul(osc(d, f, table([1.0, 0.18, 0.05])), perc(d, 0.002, 0.03))


@sound("ui-pop.wav", 0.2, "Menu button: a round bubble pop that bends upward.")
def ui_pop(rng, d):
    f = lambda t: 320.0 + 620.0 * (1.0 - math.exp(-t / 0.018))
    out = mul(osc(d, f, table([1.0, 0.1])), perc(d, 0.003, 0.04))
    puff = mul(filt(noise(0.03, rng), "lp", 1800), perc(0.03, 0.001, 0.006))
    return mix(out, puff, 0.0, 0.12)


@sound("whoosh.wav", 0.7, "Scene change: a breathy sweep of air that rises and falls.")
def whoosh(rng, d):
    src = noise(d, rng)
    centre = lambda t: 280.0 + 1500.0 * math.sin(math.pi * min(1.0, t / d)) ** 2
    a = filt(src, "bp", centre, 1.3)
    b = filt(src, "bp", lambda t: 2.0 * centre(t), 2.0)
    out = filt([x + 0.35 * y for x, y in zip(a, b)], "lp", 3500)
    return mul(out, env(d, [(0.0, 0.0), (0.3, 1.0), (0.68, 0.0)]))


@sound("popcorn.wav", 1.3, "Popcorn machine: a handful of little pops at uneven times.")
def popcorn(rng, d):
    out = silence(d)
    times = sorted(rng.uniform(0.03, 1.05) for _ in range(9))
    for t in times:
        a = rng.uniform(0.55, 1.0)
        f0 = rng.uniform(650.0, 1100.0)
        blip = chirp(0.06, f0, f0 * 0.55, 0.012, amp=0.7)
        burst = mul(filt(noise(0.03, rng), "bp", rng.uniform(1300.0, 2300.0), 1.8),
                    perc(0.03, 0.0008, 0.004))
        mix(out, mix(blip, burst, 0.0, 0.9), t, a)
    return filt(out, "lp", 4500)


@sound("sparkle.wav", 1.0, "Toy swap: a shower of tiny high bells with a faint shimmer.")
def sparkle(rng, d):
    out = silence(d)
    scale_notes = ["C6", "D6", "E6", "G6", "A6", "C7", "D7", "E7"]
    t = 0.0
    for i in range(10):
        idx = min(len(scale_notes) - 1, max(0, i * len(scale_notes) // 10 + rng.randint(-1, 1)))
        mix(out, bell(hz(scale_notes[idx]), 1.0, 1.0, 0.2, 0.6), t, rng.uniform(0.5, 0.9))
        t += rng.uniform(0.04, 0.07)
    shimmer = mul(filt(noise(d, rng), "bp", 4200, 3.0), env(d, [(0, 0), (0.1, 1), (0.8, 0)]))
    return mix(out, shimmer, 0.0, 0.25)


@sound("food-machine-ding.wav", 0.9, "Food machine step done: one clear little bell ding.")
def food_machine_ding(rng, d):
    return bell(hz("G5"), d, 1.0, 0.4, 1.0)


@sound("marker-click.wav", 0.15, "Marker cap: two tiny plastic ticks.")
def marker_click(rng, d):
    out = silence(d)
    tick = modes(0.08, [(2400.0, 1.0, 0.006), (3700.0, 0.45, 0.004), (1300.0, 0.4, 0.009)],
                 attack=0.0006)
    mix(out, tick, 0.01, 1.0)
    mix(out, modes(0.08, [(2100.0, 1.0, 0.006), (3300.0, 0.4, 0.004), (1150.0, 0.4, 0.009)],
                   attack=0.0006), 0.048, 0.6)
    return filt(out, "lp", 5000)


@sound("plant-burst.wav", 1.1, "Plant grows: a leafy bloom with a quick rising run of chimes.")
def plant_burst(rng, d):
    out = silence(d)
    mix(out, chirp(0.08, 200.0, 520.0, 0.03), 0.0, 0.45)
    run = ["C5", "D5", "E5", "G5", "A5", "C6", "D6", "E6"]
    for i, n in enumerate(run):
        last = i == len(run) - 1
        mix(out, celesta(hz(n), 1.0, 1.0, 0.45 if last else 0.22), 0.04 + i * 0.05,
            0.45 + 0.06 * i)
    bloom = filt(noise(d, rng), "bp", lambda t: 400.0 + 2200.0 * smoothstep(t / 0.45), 1.2)
    return mix(out, mul(bloom, env(d, [(0, 0), (0.3, 1), (0.8, 0)])), 0.0, 0.25)


@sound("pick-up.wav", 0.3, "Picking something up: two quick rising notes.")
def pick_up(rng, d):
    out = silence(d)
    tab = table([1.0, 0.15, 0.04])
    for t, n, tau in ((0.0, "E5", 0.04), (0.07, "B5", 0.07)):
        f0 = hz(n)
        tone = mul(osc(0.22, lambda x, f0=f0: f0 * (0.96 + 0.06 * smoothstep(x / 0.05)), tab),
                   perc(0.22, 0.004, tau))
        mix(out, tone, t)
    return out


@sound("drop.wav", 0.35, "Putting something down: two falling notes and a soft landing bump.")
def drop(rng, d):
    out = silence(d)
    tab = table([1.0, 0.15, 0.04])
    for t, n, tau in ((0.0, "B5", 0.04), (0.07, "E5", 0.06)):
        f0 = hz(n)
        tone = mul(osc(0.2, lambda x, f0=f0: f0 * (1.03 - 0.05 * smoothstep(x / 0.06)), tab),
                   perc(0.2, 0.004, tau))
        mix(out, tone, t)
    bump = mul(osc(0.15, lambda x: 150.0 - 60.0 * smoothstep(x / 0.06), table([1.0, 0.3])),
               perc(0.15, 0.004, 0.04))
    return mix(out, bump, 0.16, 0.55)


@sound("sit.wav", 0.4, "Someone sits down: a soft low cushion bump.")
def sit(rng, d):
    out = mul(osc(d, lambda t: 60.0 + 55.0 * math.exp(-t / 0.03), table([1.0, 0.35, 0.1])),
              perc(d, 0.005, 0.07))
    puff = mul(filt(noise(d, rng), "lp", 500), perc(d, 0.006, 0.05))
    air = mul(filt(noise(d, rng), "bp", 900, 0.8), env(d, [(0, 0), (0.02, 1), (0.2, 0)]))
    return mix(mix(out, puff, 0.0, 0.6), air, 0.0, 0.12)


@sound("bed.wav", 1.5, "Lying down in bed: a soft pillow thump, then a tiny sleepy lullaby.")
def bed(rng, d):
    out = silence(d)
    thump = mul(filt(filt(noise(0.4, rng), "lp", 350), "lp", 350), perc(0.4, 0.012, 0.08))
    mix(out, thump, 0.0, 1.0)
    mix(out, mul(osc(0.4, lambda t: 95.0 - 30.0 * smoothstep(t / 0.1), table([1.0, 0.3])),
                 perc(0.4, 0.008, 0.09)), 0.0, 0.5)
    tab = table([1.0, 0.12, 0.05])
    for i, n in enumerate(["G5", "E5", "D5", "C5"]):
        dur = 0.75 if i == 3 else 0.5
        note = mul(osc(dur, hz(n), tab), perc(dur, 0.012, 0.32 if i == 3 else 0.2))
        mix(out, note, 0.3 + 0.24 * i, 0.42)
    return out


@sound("seesaw-creak.wav", 0.9, "Seesaw tipping: one slow, gentle wooden creak.")
def seesaw_creak(rng, d):
    n = ns(d)
    pulses = [0.0] * n
    t = 0.02
    while t < d - 0.02:
        x = t / d
        pulses[int(t * SR)] = rng.uniform(0.6, 1.0)
        rate = 38.0 + 42.0 * math.sin(math.pi * x)
        t += (1.0 / rate) * rng.uniform(0.85, 1.15)
    pulses = lowpass1(lowpass1(pulses, 1500), 1500)  # rounder, softer grabs
    body = filt(pulses, "bp", 560, 7.0)
    body2 = filt(pulses, "bp", 1250, 6.0)
    body3 = filt(pulses, "bp", 340, 5.0)
    out = [a + 0.6 * b + 0.5 * c for a, b, c in zip(body, body2, body3)]
    out = filt(out, "lp", 3000)
    return mul(out, env(d, [(0, 0), (0.15, 1), (0.6, 0.9), (0.88, 0)]))


@sound("spring-boing.wav", 0.8, "Spring rider or jumping toy: a springy boing that wobbles out.")
def spring_boing(rng, d):
    def f(t):
        base = 130.0 + 90.0 * (1.0 - math.exp(-t / 0.06))
        return base * (1.0 + 0.28 * math.exp(-t / 0.28) * math.sin(TWO_PI * 9.0 * t))
    tone = osc(d, f, table([1.0, 0.55, 0.3, 0.15, 0.07]))
    tone = filt(tone, "lp", 2200)
    return mul(tone, perc(d, 0.004, 0.26))


@sound("slide-whee.wav", 1.2, "Going down the slide: a smooth rising whistle glide.")
def slide_whee(rng, d):
    f = lambda t: 360.0 * 2.0 ** (2.0 * smoothstep(t / 1.0)) * \
        (1.0 + 0.012 * smoothstep(t / 0.6) * math.sin(TWO_PI * 5.5 * t))
    tone = osc(d, f, table([1.0, 0.1, 0.03]))
    breath = filt(noise(d, rng), "bp", lambda t: 1.2 * f(t), 6.0)
    out = [a + 0.25 * b for a, b in zip(tone, breath)]
    return mul(out, ar(d, 0.06, 0.3))


@sound("piano.wav", 1.5, "Piano: a short rising phrase with a ringing last chord.")
def piano(rng, d):
    out = silence(d)
    for t, n, v in ((0.0, "C5", 0.8), (0.2, "E5", 0.75), (0.4, "G5", 0.8)):
        mix(out, piano_note(hz(n), d - t, v, rng), t)
    for n, v in (("C4", 0.5), ("G4", 0.4), ("C6", 0.75)):
        mix(out, piano_note(hz(n), d - 0.6, v, rng), 0.6)
    return out


@sound("drums.wav", 1.5, "Drum kit: a kick and snare pattern, boom - tak - boom boom - tak.")
def drums(rng, d):
    out = silence(d)
    step = 0.1875
    for s, kind, a in ((0, "k", 1.0), (2, "s", 0.8), (3, "k", 0.7), (4, "k", 0.95),
                       (6, "s", 0.9)):
        mix(out, kick(rng) if kind == "k" else snare(rng), s * step, a)
    return filt(out, "lp", 6000)


@sound("guitar.wav", 1.5, "Guitar: a gently picked open chord, one string at a time.")
def guitar(rng, d):
    out = silence(d)
    for i, n in enumerate(["G3", "D4", "G4", "B4"]):
        t = i * 0.17
        mix(out, pluck(d - t, hz(n), rng, loss=0.997 - 0.0008 * i), t, 0.7)
    body = filt(out, "bp", 210, 1.2)
    return filt([a + 0.35 * b for a, b in zip(out, body)], "lp", 4500)


@sound("saxophone.wav", 1.5, "Saxophone: a warm, breathy reed phrase of three notes.")
def saxophone(rng, d):
    notes = [(0.0, "D4"), (0.5, "F4"), (0.95, "A4")]

    def formant(fr):
        return 0.25 + math.exp(-((fr - 550.0) / 320.0) ** 2) + \
            0.55 * math.exp(-((fr - 1500.0) / 450.0) ** 2)
    f0 = 330.0
    tab = table(harmonics(f0, lambda k: formant(k * f0) / k ** 0.9, 5000.0))
    freq = legato_freq(notes, glide=0.035, vib_rate=5.2, vib_depth=0.007, vib_delay=0.12)
    tone = osc(d, freq, tab)
    breath = filt(noise(d, rng), "bp", 1300, 1.0)
    e = legato_env(d, notes, attack=0.07, release=0.22)
    out = mul([a + 0.06 * b for a, b in zip(tone, breath)], e)
    return filt(filt(out, "lp", 3200), "lp", 5000)


@sound("french-horn.wav", 1.5,
       "French horn: a mellow, round brass call rising a fifth and a third.")
def french_horn(rng, d):
    notes = [(0.0, "G3"), (0.42, "C4"), (0.84, "E4")]
    tab = table(harmonics(220.0, lambda k: math.exp(-0.42 * (k - 1)) * (1.15 if k == 2 else 1.0),
                          4000.0))
    freq = legato_freq(notes, glide=0.04, vib_rate=4.6, vib_depth=0.003, vib_delay=0.2)
    tone = osc(d, freq, tab)
    e = legato_env(d, notes, attack=0.09, release=0.28, dip=0.65)
    out = filt(mul(tone, e), "lp", lambda t: 450.0 + 1500.0 * e[min(len(e) - 1, int(t * SR))],
               0.8)
    breath = mul(filt(noise(d, rng), "bp", 700, 1.5), e)
    return [a + 0.015 * b for a, b in zip(out, breath)]


@sound("radio-music-box-loop.wav", 3.0,
       "Radio: a cheerful music-box melody that loops seamlessly.", loop=True)
def radio_music_box(rng, d):
    out = silence(d)
    step = 0.25
    melody = ["C6", "E6", "G6", "E6", "A6", "G6", "E6", "D6", "F6", "E6", "D6", "B5"]
    for i, n in enumerate(melody):
        mix(out, music_box_tine(hz(n)), i * step, 0.8 if i % 4 == 0 else 0.65, wrap=True)
    for i, n in ((0, "C5"), (2, "G5"), (4, "A4"), (6, "F5"), (8, "G4"), (10, "D5")):
        mix(out, music_box_tine(hz(n)), i * step, 0.45, wrap=True)
    return out


@sound("speaker-bass-loop.wav", 2.0, "Speaker: a bouncy bass line on a soft beat, looping.",
       loop=True)
def speaker_bass(rng, d):
    out = silence(d)
    step = 0.25
    tab = table([1.0, 0.55, 0.28, 0.12, 0.05])
    line = ["C3", None, "C3", "C4", "A2", None, "G2", "G3"]
    for i, n in enumerate(line):
        if n is None:
            continue
        dur = 0.24
        f0 = hz(n)
        tone = mul(osc(dur, f0, tab), mul(perc(dur, 0.006, 0.12), ar(dur, 0.001, 0.03)))
        tone = filt(tone, "lp", lambda t: 300.0 + 1400.0 * math.exp(-t / 0.05))
        mix(out, tone, i * step, 0.75, wrap=True)
    for i in range(0, 8, 2):
        mix(out, kick(rng, 0.4, 0.8), i * step, 1.0, wrap=True)
    for i in range(1, 8, 2):
        tick = mul(filt(filt(noise(0.06, rng), "hp", 5000), "lp", 8000), perc(0.06, 0.001, 0.012))
        mix(out, tick, i * step, 0.12, wrap=True)
    return out


@sound("headphone-melody-loop.wav", 2.4, "Headphones: a mellow marimba tune that loops seamlessly.",
       loop=True)
def headphone_melody(rng, d):
    out = silence(d)
    step = 0.3
    melody = ["G5", "B5", "D6", "B5", "E6", "D6", "A5", "F#5"]
    for i, n in enumerate(melody):
        mix(out, marimba(hz(n)), i * step, 0.75, wrap=True)
        if i % 2 == 1:
            mix(out, marimba(hz(n) * 0.5), i * step + 0.15, 0.2, wrap=True)
    for i, n in ((0, "G3"), (2, "D4"), (4, "C4"), (6, "D4")):
        mix(out, marimba(hz(n), 2.0), i * step, 0.55, wrap=True)
    return out


@sound("clock-tick-tock.wav", 1.0, "Clock: one tick and one tock, small and wooden.")
def clock_tick_tock(rng, d):
    out = silence(d)
    tick = modes(0.12, [(2600.0, 1.0, 0.006), (3900.0, 0.35, 0.004), (1700.0, 0.5, 0.01),
                        (620.0, 0.25, 0.02)], attack=0.0008)
    tock = modes(0.12, [(1300.0, 1.0, 0.01), (2100.0, 0.45, 0.007), (780.0, 0.45, 0.016),
                        (520.0, 0.3, 0.022)], attack=0.0008)
    mix(out, tick, 0.02, 0.8)
    mix(out, tock, 0.52, 1.0)
    return filt(out, "lp", 6000)


@sound("curtain-swish.wav", 0.7, "Curtain drawn: a quick fabric swish with rings sliding on a rod.")
def curtain_swish(rng, d):
    src = filt(noise(d, rng), "bp", lambda t: 1500.0 + 1800.0 * smoothstep(t / 0.5), 0.8)
    src = filt(src, "lp", 5000)
    texture = wobble(d, 40.0, rng, 0.45, 1.0)
    out = mul(mul(src, texture), env(d, [(0, 0), (0.08, 1), (0.3, 0.7), (0.66, 0)]))
    for _ in range(5):
        ring = modes(0.05, [(3200.0 * rng.uniform(0.9, 1.1), 1.0, 0.004),
                            (4700.0 * rng.uniform(0.9, 1.1), 0.5, 0.003)], attack=0.0008)
        mix(out, ring, rng.uniform(0.05, 0.4), rng.uniform(0.06, 0.12))
    return out


@sound("light-switch.wav", 0.15, "Light switch: a firm little snap with a plastic thunk.")
def light_switch(rng, d):
    out = silence(d)
    thunk = modes(0.1, [(320.0, 1.0, 0.012), (650.0, 0.4, 0.008), (1800.0, 0.5, 0.003),
                        (3100.0, 0.3, 0.002)], attack=0.0006)
    snap = mul(filt(filt(noise(0.02, rng), "hp", 1200), "lp", 6000), perc(0.02, 0.0004, 0.0015))
    mix(out, thunk, 0.01)
    mix(out, snap, 0.01, 0.45)
    return out


@sound("water-flow-loop.wav", 2.0, "Tap or shower running: soft flowing water with small bubbles, "
       "looping seamlessly.", loop=True)
def water_flow(rng, d):
    def make(dur):
        src = noise(dur, rng)
        low = filt(filt(src, "lp", 900), "hp", 150)
        mid = mul(filt(src, "bp", 1800, 0.7), wobble(dur, 6.0, rng, 0.3, 1.0))
        return [a + 0.35 * b for a, b in zip(low, mid)]
    out = noise_loop(d, make)
    for _ in range(16):
        f0 = rng.uniform(500.0, 1300.0)
        mix(out, chirp(0.05, f0, f0 * 1.6, 0.018), rng.uniform(0.0, d), rng.uniform(0.2, 0.4),
            wrap=True)
    return out


@sound("spray-hiss.wav", 0.6, "Spray bottle: two soft squirts, pssht pssht.")
def spray_hiss(rng, d):
    out = silence(d)
    for t, dur in ((0.02, 0.18), (0.3, 0.24)):
        hiss = filt(filt(noise(dur, rng), "bp", 3000, 0.9), "lp", 7000)
        mix(out, mul(hiss, env(dur, [(0, 0), (0.008, 1), (dur - 0.08, 0.8), (dur, 0)])), t)
        mix(out, modes(0.04, [(900.0, 1.0, 0.006)], attack=0.0008), t - 0.01, 0.15)
    return out


@sound("mop-squish.wav", 0.7, "Mop: a wet squelchy squish.")
def mop_squish(rng, d):
    src = noise(d, rng)
    wet = filt(src, "bp", lambda t: 350.0 + 600.0 * math.sin(math.pi * min(1.0, t / 0.6)), 4.0)
    slosh = filt(src, "lp", 600)
    out = mul([a + 0.5 * b for a, b in zip(wet, slosh)],
              env(d, [(0, 0), (0.05, 1), (0.35, 0.6), (0.65, 0)]))
    for _ in range(10):
        f0 = rng.uniform(280.0, 650.0)
        mix(out, chirp(0.04, f0, f0 * 0.7, 0.012), rng.uniform(0.04, 0.5), rng.uniform(0.2, 0.4))
    return filt(out, "lp", 4500)


@sound("axe-chop.wav", 0.5, "Axe on a log: one woody chop with a small split crackle.")
def axe_chop(rng, d):
    out = silence(d)
    wood = modes(0.4, [(210.0, 1.0, 0.05), (540.0, 0.7, 0.03), (980.0, 0.5, 0.02),
                       (1650.0, 0.3, 0.012)], attack=0.001)
    crack = mul(filt(noise(0.06, rng), "bp", 1800, 1.0), perc(0.06, 0.0006, 0.012))
    thud = mul(osc(0.3, lambda t: 95.0 - 30.0 * smoothstep(t / 0.08)), perc(0.3, 0.002, 0.06))
    mix(out, wood, 0.01)
    mix(out, crack, 0.01, 0.6)
    mix(out, thud, 0.01, 0.6)
    split = mul(filt(noise(0.2, rng), "bp", 1200, 1.5),
                grains(0.2, rng, 12, 0.004, lambda r: r.expovariate(1 / 0.05)))
    mix(out, split, 0.07, 0.35)
    return filt(out, "lp", 5000)


@sound("hammer-knock.wav", 0.7, "Toy hammer: knock-knock-knock with a light metal ping.")
def hammer_knock(rng, d):
    out = silence(d)
    for t, a in ((0.01, 0.8), (0.22, 0.85), (0.43, 1.0)):
        knock = modes(0.25, [(420.0, 1.0, 0.03), (1050.0, 0.6, 0.02), (1760.0, 0.3, 0.012),
                             (2950.0, 0.12, 0.05)], attack=0.0008)
        hit = mul(filt(noise(0.02, rng), "lp", 3000), perc(0.02, 0.0005, 0.003))
        mix(out, mix(knock, hit, 0.0, 0.3), t, a)
    return out


@sound("pen-scribble.wav", 0.8, "Pen or crayon: quick back-and-forth scribbling strokes.")
def pen_scribble(rng, d):
    src = filt(filt(noise(d, rng), "bp", 2200, 1.2), "lp", 5000)
    strokes = [abs(math.sin(TWO_PI * 5.5 * (i / SR) + 0.6 * math.sin(TWO_PI * 1.3 * i / SR)))
               ** 0.7 for i in range(ns(d))]
    grit = wobble(d, 120.0, rng, 0.5, 1.0)
    return mul(mul(mul(src, strokes), grit), ar(d, 0.03, 0.1))


@sound("grill-sizzle.wav", 1.5, "Grill: a soft sizzle with little spits of fat.")
def grill_sizzle(rng, d):
    hiss = filt(filt(noise(d, rng), "hp", 2500), "lp", 6000)
    hiss = mul(hiss, wobble(d, 10.0, rng, 0.6, 1.0))
    spits = mul(filt(noise(d, rng), "bp", 3000, 1.0), grains(d, rng, 60, 0.0025, None, 0.5, 2.5))
    out = [a + b for a, b in zip(hiss, spits)]
    return mul(out, ar(d, 0.08, 0.35))


@sound("juice-pour.wav", 1.0, "Pouring juice: a gurgling pour whose note rises as the cup fills.")
def juice_pour(rng, d):
    src = noise(d, rng)
    glug = filt(src, "bp", lambda t: 500.0 + 900.0 * smoothstep(t / 0.9), 5.0)
    flow = mul(filt(src, "lp", 1200), wobble(d, 14.0, rng, 0.3, 1.0))
    out = [a + 0.45 * b for a, b in zip(glug, flow)]
    for _ in range(8):
        f0 = rng.uniform(400.0, 900.0)
        mix(out, chirp(0.04, f0, f0 * 1.5, 0.014), rng.uniform(0.05, 0.8), rng.uniform(0.15, 0.3))
    return mul(out, ar(d, 0.05, 0.22))


@sound("juice-slurp.wav", 0.6, "Drinking through a straw: a bubbly slurp.")
def juice_slurp(rng, d):
    src = noise(d, rng)
    centre = lambda t: 800.0 + 700.0 * smoothstep(t / d) + 300.0 * math.sin(TWO_PI * 17.0 * t)
    out = filt(src, "bp", centre, 3.0)
    out = filt(mul(out, wobble(d, 35.0, rng, 0.2, 1.0)), "lp", 4500)
    return mul(out, env(d, [(0, 0), (0.05, 0.7), (0.4, 1.0), (0.58, 0)]))


@sound("eating-crunch.wav", 0.55, "Eating: two crunchy bites.")
def eating_crunch(rng, d):
    out = silence(d)
    for t in (0.0, 0.28):
        dur = 0.22
        crunch = mul(filt(filt(noise(dur, rng), "bp", 1500, 0.7), "lp", 4500),
                     grains(dur, rng, 45, 0.003, lambda r: r.expovariate(1 / 0.05)))
        chomp = mul(osc(dur, lambda x: 160.0 - 50.0 * smoothstep(x / 0.05)), perc(dur, 0.003, 0.03))
        mix(out, mix(crunch, chomp, 0.0, 0.35), t + 0.005)
    return out


@sound("coffee.wav", 1.3, "Coffee machine: bubbly percolator blubs under a little steam.")
def coffee(rng, d):
    out = silence(d)
    steam = filt(filt(noise(d, rng), "bp", 3000, 0.8), "lp", 6000)
    mix(out, mul(steam, env(d, [(0, 0), (0.25, 1), (0.9, 0.8), (1.28, 0)])), 0.0, 0.18)
    t = 0.06
    while t < 1.05:
        f0 = rng.uniform(170.0, 340.0)
        mix(out, chirp(0.08, f0, f0 * 1.8, 0.035, attack=0.004), t, rng.uniform(0.6, 1.0))
        t += rng.uniform(0.06, 0.14)
    return filt(out, "lp", 5000)


@sound("fire-crackle.wav", 1.5, "Fireplace or campfire: a low soft roar with crackles and pops.")
def fire_crackle(rng, d):
    roar = filt(filt(noise(d, rng), "lp", 320), "hp", 60)
    out = mul(roar, wobble(d, 5.0, rng, 0.5, 1.0))
    out = scale(out, 0.9)
    cracks = mul(filt(noise(d, rng), "bp", 2200, 0.9), grains(d, rng, 28, 0.003, None, 0.3, 1.6))
    out = [a + b for a, b in zip(out, cracks)]
    for _ in range(4):
        pop = modes(0.08, [(rng.uniform(500.0, 900.0), 1.0, 0.01),
                           (rng.uniform(1400.0, 1900.0), 0.5, 0.006)], attack=0.0008)
        mix(out, pop, rng.uniform(0.1, 1.2), rng.uniform(0.4, 0.8))
    return mul(out, ar(d, 0.1, 0.35))


@sound("salt-shake.wav", 0.7, "Salt shaker: three little shakes of grains.")
def salt_shake(rng, d):
    out = silence(d)
    for t in (0.02, 0.24, 0.46):
        dur = 0.2
        g = grains(dur, rng, 70, 0.0015, lambda r: min(0.19, abs(r.gauss(0.05, 0.025))))
        shake = mul(filt(filt(noise(dur, rng), "bp", 3800, 1.0), "lp", 7500), g)
        mix(out, shake, t)
    return out


@sound("page-flip.wav", 0.55, "Book: one page turning over with a soft flap.")
def page_flip(rng, d):
    src = filt(noise(d, rng), "bp", lambda t: 1200.0 + 2000.0 * smoothstep(t / 0.3), 0.9)
    crinkle = wobble(d, 60.0, rng, 0.4, 1.0)
    out = mul(mul(src, crinkle), env(d, [(0, 0), (0.2, 0.8), (0.3, 1.0), (0.34, 0.15), (0.5, 0)]))
    flap = mul(filt(noise(0.2, rng), "lp", 500), perc(0.2, 0.004, 0.03))
    return mix(out, flap, 0.31, 0.7)


@sound("dustbin-lid.wav", 0.8, "Dustbin: the metal lid clunks shut and rattles once.")
def dustbin_lid(rng, d):
    out = silence(d)
    base = [(310.0, 1.0, 0.16), (720.0, 0.6, 0.11), (1230.0, 0.45, 0.08), (1840.0, 0.3, 0.06),
            (2570.0, 0.15, 0.045)]
    for t, a in ((0.01, 1.0), (0.09, 0.45), (0.15, 0.25)):
        parts = [(f * rng.uniform(0.98, 1.02), p, tau) for f, p, tau in base]
        hit = mix(modes(0.6, parts, attack=0.001),
                  mul(filt(noise(0.05, rng), "lp", 1500), perc(0.05, 0.001, 0.008)), 0.0, 0.5)
        mix(out, hit, t, a)
    return filt(out, "lp", 4500)


@sound("train-whistle.wav", 1.3, "Train whistle: a soft two-pipe whistle, a short toot then a "
       "long one.")
def train_whistle(rng, d):
    out = silence(d)
    tab = table([1.0, 0.14, 0.05])
    for t, dur in ((0.0, 0.32), (0.42, 0.85)):
        for n, a in (("F5", 1.0), ("A5", 0.8)):
            f0 = hz(n)
            f = lambda x, f0=f0: f0 * (0.97 + 0.03 * smoothstep(x / 0.08))
            pipe = osc(dur, f, tab)
            breath = filt(noise(dur, rng), "bp", f0, 8.0)
            tone = mul([p + 0.5 * b for p, b in zip(pipe, breath)], ar(dur, 0.06, 0.15))
            mix(out, tone, t, a * 0.5)
    return filt(out, "lp", 4000)


@sound("train-chug-loop.wav", 1.6, "Train moving: steady chugga-chugga steam puffs, looping "
       "seamlessly.", loop=True)
def train_chug(rng, d):
    out = silence(d)
    accents = [1.0, 0.55, 0.75, 0.55, 1.0, 0.55, 0.75, 0.55]
    for i, a in enumerate(accents):
        dur = 0.25
        src = noise(dur, rng)
        puff = [x + 0.6 * y for x, y in zip(filt(filt(src, "bp", 700, 0.8), "lp", 2500),
                                            filt(src, "lp", 250))]
        mix(out, mul(puff, perc(dur, 0.008, 0.06)), i * 0.2, a, wrap=True)
    for t in (0.0, 0.8):
        clack = modes(0.08, [(900.0, 1.0, 0.01), (1500.0, 0.5, 0.007)], attack=0.0008)
        mix(out, clack, t + 0.1, 0.2, wrap=True)
    return out


@sound("printer-buzz.wav", 1.3, "Printer: three buzzy passes of the print head, with paper "
       "feeds between.")
def printer_buzz(rng, d):
    out = silence(d)
    for t, f0 in ((0.04, 110.0), (0.45, 123.0), (0.86, 110.0)):
        dur = 0.36
        buzz = osc(dur, f0, table(harmonics(f0, lambda k: 1.0 / k, 3000.0)))
        stepper = [0.75 + 0.25 * math.sin(TWO_PI * 40.0 * i / SR) for i in range(ns(dur))]
        buzz = filt(mul(buzz, stepper), "lp", 1200)
        mix(out, mul(buzz, ar(dur, 0.025, 0.03)), t)
    for t in (0.41, 0.82):
        feed = mul(osc(0.05, 620.0), ar(0.05, 0.01, 0.02))
        mix(out, feed, t, 0.2)
    return out


@sound("aircon-hum-loop.wav", 2.0, "Air conditioner on: a steady low hum with gentle airflow, "
       "looping seamlessly.", loop=True)
def aircon_hum(rng, d):
    n = ns(d)
    # Every frequency here fits a whole number of cycles into the loop, so the seam is smooth.
    out = [0.0] * n
    for f, a in ((100.0, 0.4), (200.0, 0.22), (300.0, 0.08), (150.0, 0.06)):
        w = TWO_PI * f / SR
        for i in range(n):
            out[i] += a * math.sin(w * i)
    swell = [1.0 + 0.1 * math.sin(TWO_PI * 0.5 * i / SR) for i in range(n)]
    out = mul(out, swell)

    def make(dur):
        return filt(filt(noise(dur, rng), "lp", 700), "hp", 80)
    air = noise_loop(d, make)
    return [a + 0.5 * b for a, b in zip(out, air)]


@sound("trophy-fanfare.wav", 1.4, "Trophy: a short bright fanfare, ta-ta-ta-taaa, with a sparkle.")
def trophy_fanfare(rng, d):
    out = silence(d)
    tab = table(harmonics(400.0, lambda k: math.exp(-0.32 * (k - 1)), 5000.0))

    def brass(note, dur, vib=0.0):
        f0 = hz(note)
        f = lambda t: f0 * (1.0 + vib * smoothstep((t - 0.2) / 0.3) * math.sin(TWO_PI * 5.0 * t))
        e = ar(dur, 0.02, 0.12 if dur > 0.3 else 0.04)
        tone = mul(osc(dur, f, tab), e)
        return filt(tone, "lp", lambda t: 700.0 + 2300.0 * e[min(len(e) - 1, int(t * SR))])
    for t in (0.0, 0.12, 0.24):
        mix(out, brass("G4", 0.11), t, 0.55)
    for n, a in (("C5", 0.6), ("E5", 0.4), ("G5", 0.4)):
        mix(out, brass(n, 0.95, 0.006), 0.36, a)
    for i, n in enumerate(["C7", "G6", "E7"]):
        mix(out, bell(hz(n), 0.5, 1.0, 0.15, 0.4), 0.42 + 0.07 * i, 0.12)
    return out


@sound("gavel-knock.wav", 0.7, "Judge's gavel: two hollow wooden knocks on the block.")
def gavel_knock(rng, d):
    out = silence(d)
    for t, a in ((0.01, 1.0), (0.27, 0.85)):
        knock = modes(0.4, [(300.0, 1.0, 0.07), (720.0, 0.5, 0.04), (1180.0, 0.35, 0.025),
                            (160.0, 0.5, 0.09)], attack=0.001)
        hit = mul(filt(noise(0.02, rng), "lp", 2000), perc(0.02, 0.0005, 0.003))
        mix(out, mix(knock, hit, 0.0, 0.3), t, a)
    return out


@sound("camera-click.wav", 0.45, "Camera: shutter click, a tiny wind-on whirr, and a second click.")
def camera_click(rng, d):
    out = silence(d)
    click1 = modes(0.08, [(1500.0, 1.0, 0.006), (2600.0, 0.6, 0.004), (700.0, 0.5, 0.01)],
                   attack=0.0006)
    mix(out, click1, 0.01)
    dur = 0.15
    whirr = osc(dur, lambda t: 180.0 + 60.0 * t / dur, table(harmonics(200.0, lambda k: 1.0 / k,
                                                                   3000.0)))
    whirr = filt(whirr, "bp", 1200, 1.5)
    mix(out, mul(whirr, ar(dur, 0.02, 0.03)), 0.06, 0.5)
    click2 = modes(0.08, [(1200.0, 1.0, 0.007), (2200.0, 0.5, 0.005)], attack=0.0006)
    mix(out, click2, 0.22, 0.8)
    return out


@sound("volcano-rumble-pop.wav", 1.5, "Volcano: a wobbly rumble that builds, then a big round "
       "pop and fizz.")
def volcano_rumble_pop(rng, d):
    out = silence(d)
    rd = 1.05
    rumble = filt(filt(noise(rd, rng), "lp", 380), "lp", 450)
    rumble = mul(rumble, wobble(rd, 9.0, rng, 0.4, 1.0))
    growl = osc(rd, lambda t: 70.0 + 6.0 * math.sin(TWO_PI * 3.0 * t),
                table([1.0, 0.7, 0.5, 0.3, 0.15]))
    body = [3.0 * a + 0.3 * b for a, b in zip(rumble, growl)]
    mix(out, mul(body, env(rd, [(0, 0), (0.8, 0.9), (0.95, 1.0), (1.05, 0)])), 0.0, 0.9)
    mix(out, chirp(0.2, 170.0, 720.0, 0.07, attack=0.003), 0.95, 0.9)
    burst = mul(filt(noise(0.1, rng), "bp", 1000, 1.0), perc(0.1, 0.001, 0.02))
    mix(out, burst, 0.95, 0.5)
    fizz = mul(filt(noise(0.5, rng), "bp", 2500, 0.8), env(0.5, [(0, 0), (0.05, 1), (0.5, 0)]))
    mix(out, fizz, 1.0, 0.12)
    for t, f0 in ((1.12, 600.0), (1.2, 800.0), (1.3, 700.0)):
        mix(out, chirp(0.05, f0, f0 * 1.4, 0.015), t, 0.3)
    return filt(out, "lp", 6000)


@sound("spider-giggle.wav", 0.9, "Spider: a bouncy little giggle, hee-hee-hee with boingy wobble.")
def spider_giggle(rng, d):
    out = silence(d)
    tab = table([1.0, 0.45, 0.15, 0.05])
    for i in range(5):
        base = 820.0 - 40.0 * i
        dur = 0.13

        def f(t, base=base):
            fall = 1.0 + 0.22 * math.exp(-t / 0.035)
            return base * fall * (1.0 + 0.05 * math.exp(-t / 0.07) * math.sin(TWO_PI * 26.0 * t))
        syl = mul(osc(dur, f, tab), mul(perc(dur, 0.008, 0.05), ar(dur, 0.001, 0.03)))
        mix(out, syl, i * 0.14, 1.0 - 0.08 * i)
    return filt(out, "lp", 4000)


@sound("paint-spray.wav", 1.1, "Spray paint can: the ball rattles, then a long soft hiss.")
def paint_spray(rng, d):
    out = silence(d)
    for t in (0.02, 0.1, 0.17):
        clink = modes(0.06, [(2300.0, 1.0, 0.012), (3450.0, 0.5, 0.008), (5200.0, 0.2, 0.005)],
                      attack=0.0008)
        mix(out, clink, t, 0.45)
    mix(out, modes(0.05, [(1100.0, 1.0, 0.008)], attack=0.0008), 0.27, 0.3)
    dur = 0.78
    hiss = filt(filt(noise(dur, rng), "bp", 2200, 0.6), "lp", 6000)
    hiss = mul(hiss, wobble(dur, 12.0, rng, 0.8, 1.0))
    mix(out, mul(hiss, env(dur, [(0, 0), (0.03, 1), (0.6, 0.85), (0.78, 0)])), 0.3, 1.0)
    return out


@sound("success-chime.wav", 1.1, "Something done well: a bright ta-da, one note then a rich chord.")
def success_chime(rng, d):
    out = silence(d)
    mix(out, celesta(hz("G5"), 0.5, 1.0, 0.18), 0.0, 0.7)
    for i, n in enumerate(["C6", "E6", "G6"]):
        mix(out, celesta(hz(n), 1.0, 1.0, 0.5), 0.13 + 0.02 * i, 0.55)
    mix(out, celesta(hz("C5"), 1.0, 1.0, 0.5), 0.13, 0.35)
    return out


@sound("dress-rustle.wav", 0.45, "Dressing up: a soft rustle of cloth and a tiny happy blip.")
def dress_rustle(rng, d):
    cloth = filt(noise(d, rng), "bp", lambda t: 2200.0 - 900.0 * smoothstep(t / 0.3), 0.9)
    cloth = mul(mul(cloth, wobble(d, 55.0, rng, 0.4, 1.0)),
                env(d, [(0, 0), (0.04, 1), (0.14, 0.5), (0.2, 0.9), (0.34, 0)]))
    blip = mul(osc(0.12, lambda t: hz("G5") * (1.0 + 0.05 * smoothstep(t / 0.05)),
                   table([1.0, 0.12])), perc(0.12, 0.003, 0.03))
    return mix(cloth, blip, 0.26, 0.35)


@sound("block-clack.wav", 0.35, "Toy blocks: two light wooden clacks as they wobble.")
def block_clack(rng, d):
    out = silence(d)
    for t, f, a in ((0.0, 1150.0, 1.0), (0.12, 980.0, 0.7)):
        knock = modes(0.2, [(f, 1.0, 0.018), (f * 2.7, 0.45, 0.01), (f * 4.1, 0.2, 0.006)])
        mix(out, knock, t, a)
    return out


@sound("car-beep.wav", 0.45, "Toy car: a cheerful little double beep-beep.")
def car_beep(rng, d):
    out = silence(d)
    tab = table([1.0, 0.4, 0.2, 0.1])
    for t in (0.0, 0.2):
        tone = mul(osc(0.15, hz("A5"), tab), ar(0.15, 0.01, 0.04))
        mix(out, filt(tone, "lp", 3500), t, 1.0)
    return out


@sound("teddy-squeak.wav", 0.4, "Teddy bear: a soft squeeze squeak that bends up and down.")
def teddy_squeak(rng, d):
    f = lambda t: 700.0 + 450.0 * math.sin(math.pi * min(t / 0.3, 1.0))
    tone = osc(d, f, table([1.0, 0.3, 0.1]))
    air = filt(noise(d, rng), "bp", 1400, 1.5)
    out = [a + 0.15 * b for a, b in zip(tone, air)]
    return mul(out, ar(d, 0.03, 0.12))


# ---------------------------------------------------------------------------------------------
# Voices: what the family members say of their own (picked up, riding, falling asleep, fed).
# A small child's voice is a buzz at a high pitch shaped by the mouth's resonances (formants);
# the vowels glide from one mouth shape to the next.  They sit under the props' sounds.
# ---------------------------------------------------------------------------------------------

VOICE_LEVEL = -6.0

# Formant frequencies (Hz) of a small child's vowels, and how wide each resonance is (Q).
VOWELS = {
    "ee": (420.0, 3000.0, 3900.0),
    "ih": (520.0, 2500.0, 3600.0),
    "ah": (1000.0, 1650.0, 3400.0),
    "oh": (640.0, 1150.0, 3200.0),
    "oo": (430.0, 1000.0, 3100.0),
    "mm": (300.0, 1300.0, 2700.0),
}
FORMANT_Q = (5.0, 8.0, 9.0)
FORMANT_GAIN = (1.0, 0.6, 0.25)


def glide(points):
    """A function of time through [(t, value)], eased between the points, held at the ends."""
    def at(t):
        if t <= points[0][0]:
            return points[0][1]
        for (t0, v0), (t1, v1) in zip(points, points[1:]):
            if t < t1:
                x = smoothstep((t - t0) / (t1 - t0))
                return v0 + (v1 - v0) * x
        return points[-1][1]
    return at


def voice(dur, pitch, mouth, rng, breath=0.06, nasal=None):
    """A voiced sound: pitch(t) in Hz; mouth [(t, vowel)] the mouth shapes in time; breath the
    share of breathy noise; nasal, a function of time from 0 to 1, closes the mouth to a hum."""
    buzz = osc(dur, lambda t: pitch(t) * (1.0 + 0.004 * math.sin(TWO_PI * 5.5 * t)),
               table([1.0 / k for k in range(1, 19)]))
    air = filt(noise(dur, rng), "hp", 900)
    src = [b + breath * a for b, a in zip(buzz, air)]
    out = silence(dur)
    for k in range(3):
        fk = glide([(t, VOWELS[v][k]) for t, v in mouth])
        mix(out, filt(src, "bp", fk, FORMANT_Q[k]), 0.0, FORMANT_GAIN[k])
    if nasal is not None:
        hum = filt(buzz, "lp", 450)
        out = [o * (1.0 - nasal(i / SR)) + 0.8 * h * nasal(i / SR)
               for i, (o, h) in enumerate(zip(out, hum))]
    return out


@sound("voice-giggle.wav", 0.8, "A member picked up: a little giggle, hee-hee-hee, falling.",
       level=VOICE_LEVEL)
def voice_giggle(rng, d):
    out = silence(d)
    for i in range(4):
        dur = 0.16
        base = 560.0 - 45.0 * i
        pitch = lambda t, base=base: base * (1.0 + 0.12 * math.exp(-t / 0.04))
        syl = voice(dur, pitch, [(0.0, "ih"), (0.08, "ee")], rng, breath=0.25)
        aspirate = filt(noise(0.05, rng), "bp", 2600, 1.2)
        mix(out, mul(aspirate, ar(0.05, 0.005, 0.03)), 0.03 + i * 0.17, 0.25)
        mix(out, mul(syl, ar(dur, 0.015, 0.07)), 0.05 + i * 0.17, 1.0 - 0.12 * i)
    return out


@sound("voice-wheee.wav", 1.1, "A member on a slide or a spring rider: a gleeful rising wheee.",
       level=VOICE_LEVEL)
def voice_wheee(rng, d):
    pitch = glide([(0.0, 380.0), (0.45, 640.0), (0.85, 600.0), (1.1, 520.0)])
    out = voice(d, pitch, [(0.0, "oo"), (0.12, "ee"), (1.1, "ee")], rng, breath=0.08)
    return mul(out, ar(d, 0.05, 0.3))


@sound("voice-yawn.wav", 1.4, "A member falling asleep in bed: a slow yawn, aaah-oh, falling.",
       level=VOICE_LEVEL)
def voice_yawn(rng, d):
    pitch = glide([(0.0, 330.0), (0.35, 390.0), (1.0, 280.0), (1.4, 240.0)])
    out = voice(d, pitch, [(0.0, "ah"), (0.8, "ah"), (1.2, "oh"), (1.4, "oo")], rng,
                breath=0.35)
    return mul(out, env(d, [(0.0, 0.0), (0.25, 1.0), (0.9, 0.8), (1.4, 0.0)]))


@sound("voice-yum.wav", 0.9, "A member fed: a happy mmm-yum, the mouth closing on the food.",
       level=VOICE_LEVEL)
def voice_yum(rng, d):
    out = silence(d)
    pitch = glide([(0.0, 360.0), (0.3, 420.0), (0.4, 470.0), (0.8, 400.0)])
    closed = glide([(0.0, 1.0), (0.3, 1.0), (0.38, 0.0), (0.62, 0.0), (0.72, 1.0)])
    said = voice(d, pitch, [(0.0, "mm"), (0.35, "ih"), (0.45, "ah"), (0.6, "oh"), (0.8, "mm")],
                 rng, breath=0.05, nasal=closed)
    mix(out, mul(said, env(d, [(0.0, 0.0), (0.06, 0.7), (0.3, 0.8), (0.45, 1.0), (0.75, 0.8),
                                (0.9, 0.0)])))
    return out


# ---------------------------------------------------------------------------------------------
# Finishing, writing, checking
# ---------------------------------------------------------------------------------------------

FADE_IN = 0.003
FADE_OUT = 0.03


def finish(s, samples):
    n = ns(s.length)
    x = (list(samples) + [0.0] * n)[:n]
    if s.loop:
        mean = sum(x) / n
        x = [v - mean for v in x]
        # Start on an upward zero crossing near the top, so the first play does not click.
        best, best_v = 0, abs(x[0]) + abs(x[-1])
        for i in range(1, min(n, ns(0.03))):
            if x[i - 1] <= 0.0 < x[i] and abs(x[i - 1]) + abs(x[i]) < best_v:
                best, best_v = i, abs(x[i - 1]) + abs(x[i])
        x = x[best:] + x[:best]
    else:
        x = dc_block(x)
        nf = ns(FADE_IN)
        for i in range(nf):
            s_ = math.sin(0.5 * math.pi * i / nf)
            x[i] *= s_ * s_
        nf = ns(FADE_OUT)
        for j in range(nf):
            s_ = math.sin(0.5 * math.pi * j / nf)
            x[n - 1 - j] *= s_ * s_
    return normalise(x, s.level)


# One loudness target for every sound, so none stands out of the mix and the mixer's limiter
# rarely has work to do. Loudness here is the loudest 100 ms of the sound (RMS), which hears
# a short tap and a long hum alike; a sound whose peaks would pass the ceiling at that
# loudness (a sharp knock) stays a little quieter instead of being squashed.
LOUDNESS_DB = -16.0
PEAK_CEILING_DB = -3.0
LOUDNESS_WINDOW = 0.1


def loudness(x):
    """RMS of the loudest LOUDNESS_WINDOW seconds of x, as a fraction of full scale."""
    w = min(len(x), ns(LOUDNESS_WINDOW))
    sq = [v * v for v in x]
    run = sum(sq[:w])
    best = run
    for i in range(w, len(sq)):
        run += sq[i] - sq[i - w]
        best = max(best, run)
    return math.sqrt(max(best, 0.0) / w)


def normalise(x, offset=0.0):
    level = loudness(x) or 1.0
    peak = max(abs(v) for v in x) or 1.0
    g = min(10.0 ** ((LOUDNESS_DB + offset) / 20.0) / level,
            10.0 ** (PEAK_CEILING_DB / 20.0) / peak)
    return [v * g for v in x]


def render(s):
    rng = random.Random(zlib.crc32(s.name.encode("utf-8")))
    return finish(s, s.fn(rng, s.length))


def to_pcm(x):
    pcm = array.array("h", (max(-32767, min(32767, int(round(v * 32767.0)))) for v in x))
    if sys.byteorder == "big":
        pcm.byteswap()
    return pcm.tobytes()


def wav_bytes(pcm):
    import io
    buf = io.BytesIO()
    with wave.open(buf, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(pcm)
    return buf.getvalue()


def catalog(items):
    lines = [
        "# Sounds",
        "",
        "Every file here is made by `tools/make_sounds.py`; change the script and run",
        "`python3 tools/make_sounds.py` rather than editing a file by hand.",
        "All files are mono, 16-bit, 22050 Hz WAV, normalised to one loudness (their loudest",
        "100 ms at -16 dBFS RMS) with peaks at -3 dBFS at most; the members' voices",
        "(`voice-*`) are 6 dB quieter, so they sit under the props' sounds.",
        "Files ending in `-loop` repeat seamlessly; all others are one-shots.",
        "",
        "| File | Length (s) | Use |",
        "| --- | --- | --- |",
    ]
    for s, frames in items:
        lines.append("| `%s` | %.2f | %s |" % (s.name, frames / SR, s.use))
    total = sum(f for _, f in items) * 2
    lines += ["", "%d files, %.2f s of sound in all." % (len(items), total / 2 / SR), ""]
    return "\n".join(lines)


def check_limits(s, pcm_len):
    frames = pcm_len // 2
    sec = frames / SR
    hi = 3.0 if s.loop else 1.5
    if not (0.15 - 1e-9 <= sec <= hi + 1e-9):
        raise SystemExit("%s: length %.3f s is outside 0.15..%.1f s" % (s.name, sec, hi))


def main(argv=None):
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description="Synthesise the game's sounds into WAV files.")
    ap.add_argument("--out", default=os.path.join(here, "..", "content", "sounds"),
                    help="output folder (default: content/sounds)")
    ap.add_argument("--check", action="store_true",
                    help="write nothing; compare the files in the output folder with a fresh "
                         "render and check their format")
    args = ap.parse_args(argv)
    out_dir = os.path.normpath(args.out)

    names = [s.name for s in SOUNDS]
    if len(set(names)) != len(names):
        raise SystemExit("two sounds share a file name")

    items = []
    rendered = {}
    for s in SOUNDS:
        pcm = to_pcm(render(s))
        check_limits(s, len(pcm))
        rendered[s.name] = wav_bytes(pcm)
        items.append((s, len(pcm) // 2))
    cat = catalog(items).encode("utf-8")

    if args.check:
        faults = 0
        for s in SOUNDS:
            path = os.path.join(out_dir, s.name)
            try:
                with open(path, "rb") as f:
                    data = f.read()
                with wave.open(path, "rb") as w:
                    fmt = (w.getnchannels(), w.getsampwidth(), w.getframerate())
                    frames = w.readframes(w.getnframes())
            except (OSError, wave.Error) as e:
                print("%s: cannot read: %s" % (s.name, e))
                faults += 1
                continue
            if fmt != (1, 2, SR):
                print("%s: format %s, want mono 16-bit %d Hz" % (s.name, fmt, SR))
                faults += 1
            pcm = array.array("h")
            pcm.frombytes(frames)
            if sys.byteorder == "big":
                pcm.byteswap()
            peak = max((abs(v) for v in pcm), default=0)
            if peak >= 32000 or peak == 0:
                print("%s: peak sample %d is clipping or silent" % (s.name, peak))
                faults += 1
            if data != rendered[s.name]:
                print("%s: differs from a fresh render (stale or edited)" % s.name)
                faults += 1
        try:
            with open(os.path.join(out_dir, "CATALOG.md"), "rb") as f:
                if f.read() != cat:
                    print("CATALOG.md: differs from a fresh render")
                    faults += 1
        except OSError as e:
            print("CATALOG.md: cannot read: %s" % e)
            faults += 1
        print("%d sounds checked, %d faults" % (len(SOUNDS), faults))
        return 1 if faults else 0

    os.makedirs(out_dir, exist_ok=True)
    total = 0
    for s in SOUNDS:
        with open(os.path.join(out_dir, s.name), "wb") as f:
            f.write(rendered[s.name])
        total += len(rendered[s.name])
    with open(os.path.join(out_dir, "CATALOG.md"), "wb") as f:
        f.write(cat)
    print("wrote %d sounds (%.1f KB) and CATALOG.md to %s" % (len(SOUNDS), total / 1024.0,
                                                              out_dir))
    return 0


if __name__ == "__main__":
    sys.exit(main())
