#!/usr/bin/env python3
"""The game's sound maker: writes every wave sound and every music track of data/.

    synth.py <data folder> <work folder>

Everything is synthesised here from oscillators, noise and plucked strings (no recorded
samples). Sounds are written as 16-bit mono wave files at 22050 Hz; music is rendered to a
wave file in the work folder and encoded to mp3 with the `lame` encoder (mono, 64 kbps).
Each sound and track has its own fixed seed, so a run writes the same files every time.
"""
import array
import math
import os
import random
import shutil
import struct
import subprocess
import sys
import wave

RATE = 22050
TWO_PI = 2.0 * math.pi
SOUND_PEAK = 0.89   # -1 dBFS
MUSIC_PEAK = 0.70   # headroom for the encoder
MP3_BITRATE = "64"


# ---------------------------------------------------------------------------------------------
# Buffers and basic signals

def buf(seconds):
    return array.array("d", bytes(8 * int(seconds * RATE)))


def mix_into(dest, src, at=0, gain=1.0, wrap=False):
    """Adds src into dest from sample `at`; with wrap the tail comes round to the start."""
    n = len(dest)
    for i, v in enumerate(src):
        j = at + i
        if j >= n:
            if not wrap:
                break
            j %= n
        dest[j] += v * gain


def normalise(samples, peak):
    top = max(1e-9, max(abs(v) for v in samples))
    g = peak / top
    for i in range(len(samples)):
        samples[i] *= g
    return samples


def fade(samples, fade_in=0.005, fade_out=0.02):
    n = len(samples)
    a = max(1, int(fade_in * RATE))
    b = max(1, int(fade_out * RATE))
    for i in range(min(a, n)):
        samples[i] *= i / a
    for i in range(min(b, n)):
        samples[n - 1 - i] *= i / b
    return samples


def envelope(n, attack, decay, sustain=0.0, release=0.0, hold=None):
    """Attack-decay-sustain-release gain per sample (times in seconds)."""
    a = max(1, int(attack * RATE))
    d = max(1, int(decay * RATE))
    r = int(release * RATE)
    h = n - r if hold is None else int(hold * RATE)
    out = array.array("d", bytes(8 * n))
    for i in range(n):
        if i < a:
            g = i / a
        elif i < a + d:
            g = 1.0 - (1.0 - sustain) * (i - a) / d
        else:
            g = sustain
        if i >= h and r > 0:
            g *= max(0.0, 1.0 - (i - h) / r)
        out[i] = g
    return out


def exp_env(n, tau):
    k = math.exp(-1.0 / max(1e-6, tau * RATE))
    out = array.array("d", bytes(8 * n))
    g = 1.0
    for i in range(n):
        out[i] = g
        g *= k
    return out


def noise(n, rng):
    return array.array("d", (rng.uniform(-1.0, 1.0) for _ in range(n)))


def lowpass(samples, cutoff):
    """One-pole low-pass; cutoff in Hz, or a list of cutoffs per sample."""
    out = array.array("d", bytes(8 * len(samples)))
    y = 0.0
    if isinstance(cutoff, (int, float)):
        a = 1.0 - math.exp(-TWO_PI * cutoff / RATE)
        for i, x in enumerate(samples):
            y += a * (x - y)
            out[i] = y
    else:
        for i, x in enumerate(samples):
            a = 1.0 - math.exp(-TWO_PI * cutoff[i] / RATE)
            y += a * (x - y)
            out[i] = y
    return out


def highpass(samples, cutoff):
    low = lowpass(samples, cutoff)
    return array.array("d", (x - l for x, l in zip(samples, low)))


def bandpass(samples, centre, q):
    """Biquad band-pass; centre in Hz, or a function of the sample index."""
    out = array.array("d", bytes(8 * len(samples)))
    x1 = x2 = y1 = y2 = 0.0
    fixed = not callable(centre)
    if fixed:
        coeffs = _bp(centre, q)
    for i, x in enumerate(samples):
        if not fixed and i % 32 == 0:
            coeffs = _bp(centre(i), q)
        b0, b2, a1, a2 = coeffs
        y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1 = x1, x
        y2, y1 = y1, y
        out[i] = y
    return out


def _bp(f, q):
    f = min(max(f, 20.0), RATE * 0.45)
    w = TWO_PI * f / RATE
    alpha = math.sin(w) / (2.0 * q)
    a0 = 1.0 + alpha
    return (alpha / a0, -alpha / a0, -2.0 * math.cos(w) / a0, (1.0 - alpha) / a0)


def tone(n, freq, partials=((1, 1.0),), vibrato=0.0, vib_rate=5.0, glide=None, phase=0.0):
    """Additive tone. freq may change over the note through glide(t) -> factor."""
    out = array.array("d", bytes(8 * n))
    phases = [phase] * len(partials)
    for i in range(n):
        t = i / RATE
        f = freq
        if glide is not None:
            f *= glide(t)
        if vibrato:
            f *= 1.0 + vibrato * math.sin(TWO_PI * vib_rate * t)
        s = 0.0
        for k, (mult, amp) in enumerate(partials):
            phases[k] += TWO_PI * f * mult / RATE
            s += amp * math.sin(phases[k])
        out[i] = s
    return out


def multiply(a, b):
    return array.array("d", (x * y for x, y in zip(a, b)))


def pluck(freq, seconds, rng, brightness=0.5, decay=0.996):
    """A plucked string (Karplus-Strong): the lyre of the music."""
    n = int(seconds * RATE)
    period = max(2, int(RATE / freq))
    line = [rng.uniform(-1, 1) for _ in range(period)]
    mean = sum(line) / period
    line = [v - mean for v in line]  # no offset: a plucked string rings round zero
    # soften the excitation
    for _ in range(int((1 - brightness) * 4)):
        line = [(line[i] + line[i - 1]) * 0.5 for i in range(period)]
    out = array.array("d", bytes(8 * n))
    idx = 0
    for i in range(n):
        cur = line[idx]
        nxt = line[(idx + 1) % period]
        line[idx] = decay * 0.5 * (cur + nxt)
        out[i] = cur
        idx = (idx + 1) % period
    return fade(out, 0.002, 0.05)


def write_wave(path, samples):
    frames = array.array("h", (int(round(max(-1.0, min(1.0, v)) * 32767)) for v in samples))
    if sys.byteorder != "little":
        frames.byteswap()
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames.tobytes())


# ---------------------------------------------------------------------------------------------
# Sounds

def metal(seconds, base, rng, ring=0.35, strike=0.3):
    """A struck blade: inharmonic partials that ring out, over a short noise strike."""
    n = int(seconds * RATE)
    out = buf(seconds)
    for ratio, amp, tau in ((1.0, 1.0, ring), (2.76, 0.6, ring * 0.7), (5.40, 0.4, ring * 0.5),
                            (8.93, 0.25, ring * 0.35), (13.3, 0.15, ring * 0.25)):
        f = base * ratio * rng.uniform(0.985, 1.015)
        part = multiply(tone(n, f, phase=rng.uniform(0, TWO_PI)), exp_env(n, tau))
        mix_into(out, part, gain=amp)
    hit = multiply(highpass(noise(n, rng), 1500), exp_env(n, 0.012))
    mix_into(out, hit, gain=strike * 3)
    return out


def thump(seconds, freq, rng, snap=0.5):
    n = int(seconds * RATE)
    body = multiply(tone(n, freq, glide=lambda t: 1.0 + 1.5 * math.exp(-t * 40)), exp_env(n, 0.06))
    slap = multiply(lowpass(noise(n, rng), 2500), exp_env(n, 0.02))
    out = buf(seconds)
    mix_into(out, body)
    mix_into(out, slap, gain=snap)
    return out


def whoosh(seconds, rng, f0, f1):
    n = int(seconds * RATE)
    src = noise(n, rng)
    swept = bandpass(src, lambda i: f0 * (f1 / f0) ** (i / n), 2.5)
    env = array.array("d", (math.sin(math.pi * i / n) ** 2 for i in range(n)))
    return multiply(swept, env)


def voice(seconds, pitch, rng, formants, drop=0.3, rough=0.0):
    """A buzzing throat through formant filters: grunts, growls and roars."""
    n = int(seconds * RATE)
    src = buf(seconds)
    phase = 0.0
    for i in range(n):
        t = i / n
        f = pitch * (1.0 - drop * t) * (1.0 + 0.03 * math.sin(TWO_PI * 7.0 * i / RATE))
        f *= 1.0 + rough * rng.uniform(-1, 1)
        phase += f / RATE
        phase -= math.floor(phase)
        src[i] = 2.0 * phase - 1.0
    mix_into(src, noise(n, rng), gain=0.25 + rough)
    out = buf(seconds)
    for fc, q, gain in formants:
        mix_into(out, bandpass(src, fc, q), gain=gain)
    return out


def crowd(seconds, rng, swell=1.0, base=450.0, voices=24):
    """A crowd: many voices of noise, each with its own rise and fall."""
    n = int(seconds * RATE)
    out = buf(seconds)
    bed = bandpass(noise(n, rng), base * 1.6, 0.7)
    mix_into(out, bed, gain=0.6)
    for _ in range(voices):
        f = rng.uniform(base * 0.6, base * 2.4)
        src = bandpass(noise(n, rng), f, 6.0)
        start = rng.uniform(0, 0.3)
        rate = rng.uniform(1.5, 4.0)
        env = array.array("d", bytes(8 * n))
        for i in range(n):
            t = i / RATE
            g = 0.5 + 0.5 * math.sin(TWO_PI * rate * t + start * 10)
            env[i] = g
        mix_into(out, multiply(src, env), gain=1.2)
    shape = array.array("d", bytes(8 * n))
    for i in range(n):
        t = i / n
        rise = min(1.0, t / 0.15)
        fall = min(1.0, (1 - t) / 0.35)
        shape[i] = (rise * fall) ** swell
    return multiply(out, shape)


def chime(seconds, freqs, rng, tau=0.6, step=0.0):
    n = int(seconds * RATE)
    out = buf(seconds)
    for k, f in enumerate(freqs):
        m = n - int(k * step * RATE)
        if m <= 0:
            continue
        bell = multiply(tone(m, f, ((1, 1.0), (2.0, 0.35), (3.01, 0.15), (4.2, 0.08))), exp_env(m, tau))
        mix_into(out, bell, at=int(k * step * RATE))
    return out


_horns = {}


def horn(seconds, freq, attack=0.04, vibrato=0.006, bright=1.0):
    """A brass note; notes repeat in the music, so each is made once (callers never change it)."""
    key = (round(seconds, 4), round(freq, 3), attack, vibrato, bright)
    if key not in _horns:
        _horns[key] = _horn(seconds, freq, attack, vibrato, bright)
    return _horns[key]


def _horn(seconds, freq, attack, vibrato, bright):
    n = int(seconds * RATE)
    partials = ((1, 1.0), (2, 0.7 * bright), (3, 0.5 * bright), (4, 0.3 * bright),
                (5, 0.18 * bright), (6, 0.1 * bright))
    body = tone(n, freq, partials, vibrato=vibrato, vib_rate=5.5)
    env = envelope(n, attack, 0.15, 0.8, release=min(0.15, seconds * 0.4))
    return multiply(body, env)


def seq(notes, seconds):
    """Places (time, samples, gain) into a buffer of the given length."""
    out = buf(seconds)
    for at, samples, gain in notes:
        mix_into(out, samples, at=int(at * RATE), gain=gain)
    return out


def note_freq(midi):
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def make_sounds(rng_for):
    s = {}
    r = rng_for("click")
    n = int(0.05 * RATE)
    tick = multiply(tone(n, 1900), exp_env(n, 0.006))
    mix_into(tick, multiply(highpass(noise(n, r), 2000), exp_env(n, 0.003)), gain=0.8)
    s["click.wav"] = tick

    r = rng_for("sword")
    draw = whoosh(0.5, r, 3000, 7000)
    ring = metal(0.9, 1150, r, ring=0.4, strike=0.1)
    out = buf(1.0)
    mix_into(out, draw, gain=0.7)
    mix_into(out, ring, at=int(0.3 * RATE), gain=0.6)
    s["sword.wav"] = out

    r = rng_for("train")
    out = thump(0.35, 110, r, snap=0.8)
    mix_into(out, thump(0.2, 180, r, snap=0.5), at=int(0.11 * RATE), gain=0.5)
    s["train.wav"] = out

    r = rng_for("bet")
    out = buf(0.6)
    mix_into(out, metal(0.5, 2600, r, ring=0.12, strike=0.1))
    mix_into(out, metal(0.45, 3100, r, ring=0.1, strike=0.1), at=int(0.09 * RATE), gain=0.8)
    s["bet.wav"] = out

    r = rng_for("release")
    n = int(0.6 * RATE)
    s["release.wav"] = multiply(tone(n, 520, ((1, 1.0), (2, 0.3)), glide=lambda t: 1.0 - 0.45 * t),
                                envelope(n, 0.01, 0.5, 0.0))

    r = rng_for("primf")
    s["primf.wav"] = seq([(0.0, horn(0.22, note_freq(62)), 1.0), (0.22, horn(0.22, note_freq(69)), 1.0),
                          (0.44, horn(0.7, note_freq(74)), 1.0)], 1.2)

    r = rng_for("coach")
    shout = voice(0.45, 170, r, ((700, 5, 1.0), (1200, 6, 0.6), (2500, 8, 0.25)), drop=0.25)
    s["coach.wav"] = multiply(shout, envelope(len(shout), 0.03, 0.25, 0.6, release=0.12))

    r = rng_for("potion")
    out = buf(1.1)
    for k in range(9):
        n = int(0.12 * RATE)
        f = r.uniform(500, 900)
        bub = multiply(tone(n, f, glide=lambda t: 1.0 + 8.0 * t), exp_env(n, 0.04))
        mix_into(out, bub, at=int((0.05 + k * 0.11 + r.uniform(0, 0.04)) * RATE), gain=0.7)
    s["potion.wav"] = out

    r = rng_for("spell")
    freqs = [note_freq(m) for m in (69, 72, 76, 81, 84, 88)]
    out = chime(1.6, freqs, r, tau=0.5, step=0.12)
    shimmer = multiply(highpass(noise(len(out), r), 5000), envelope(len(out), 0.3, 1.2, 0.0))
    mix_into(out, shimmer, gain=0.25)
    s["spell.wav"] = out

    r = rng_for("adsound")
    s["adsound.wav"] = seq([(0.0, horn(0.18, note_freq(67)), 0.8), (0.18, horn(0.18, note_freq(72)), 0.8),
                            (0.36, horn(0.18, note_freq(76)), 0.8), (0.54, horn(0.8, note_freq(79)), 0.9)], 1.5)

    r = rng_for("retire")
    s["retire.wav"] = chime(3.0, [note_freq(m) for m in (60, 64, 67, 72)], r, tau=1.0, step=0.25)

    r = rng_for("simtheme")
    notes = []
    for beat in range(16):
        t = beat * 0.4
        notes.append((t, thump(0.4, 70 if beat % 4 == 0 else 95, r, snap=0.6), 0.9 if beat % 4 == 0 else 0.55))
    melody = (62, 65, 69, 67, 65, 64, 62, 57)
    for k, m in enumerate(melody):
        notes.append((k * 0.8, horn(0.75, note_freq(m)), 0.55))
    s["simtheme.wav"] = fade(seq(notes, 7.0), 0.01, 0.6)

    r = rng_for("hurt")
    grunt = voice(0.5, 140, r, ((600, 4, 1.0), (1000, 5, 0.7), (2400, 8, 0.2)), drop=0.45, rough=0.05)
    s["hurt.wav"] = multiply(grunt, envelope(len(grunt), 0.015, 0.2, 0.5, release=0.2))

    for k in range(1, 4):
        r = rng_for("fisthit%d" % k)
        s["fisthit%d.wav" % k] = thump(0.3, (85, 100, 75)[k - 1], r, snap=(0.9, 1.2, 0.7)[k - 1])
    for k in range(1, 7):
        r = rng_for("swordhit%d" % k)
        out = thump(0.35, 90 + 10 * k, r, snap=1.0)
        mix_into(out, metal(0.5, 700 + 90 * k, r, ring=0.12, strike=0.4), gain=0.5)
        s["swordhit%d.wav" % k] = out
    for k in range(1, 5):
        r = rng_for("swordblock%d" % k)
        s["swordblock%d.wav" % k] = metal(0.9, (980, 1130, 1260, 1040)[k - 1], r, ring=0.3, strike=0.5)
    for k in range(1, 5):
        r = rng_for("miss%d" % k)
        f0, f1 = ((600, 2400), (2200, 500), (900, 3000), (1600, 700))[k - 1]
        s["miss%d.wav" % k] = whoosh((0.32, 0.28, 0.4, 0.3)[k - 1], r, f0, f1)

    r = rng_for("death")
    out = buf(2.2)
    # a falling groan, then the body hitting the sand; each part levelled on its own
    groan = voice(1.4, 160, r, ((650, 4, 1.0), (1050, 5, 0.6), (2300, 8, 0.2)), drop=0.55, rough=0.04)
    groan = normalise(multiply(groan, envelope(len(groan), 0.05, 0.3, 0.8, release=0.5)), 1.0)
    mix_into(out, groan, gain=0.8)
    mix_into(out, normalise(thump(0.6, 55, r, snap=1.0), 1.0), at=int(1.35 * RATE), gain=0.9)
    s["death.wav"] = out

    r = rng_for("lion")
    roar = voice(2.0, 75, r, ((300, 2.5, 1.0), (700, 3, 0.8), (1500, 4, 0.4)), drop=0.3, rough=0.25)
    n = len(roar)
    s["lion.wav"] = multiply(roar, envelope(n, 0.25, 0.4, 0.7, release=0.9))

    for k in range(1, 20):
        r = rng_for("growl%d" % k)
        length = r.uniform(0.6, 1.3)
        pitch = r.uniform(70, 150)
        f1 = r.uniform(400, 800)
        g = voice(length, pitch, r, ((f1, 3, 1.0), (f1 * 1.8, 4, 0.6), (2400, 7, 0.2)),
                  drop=r.uniform(0.05, 0.4), rough=r.uniform(0.05, 0.3))
        s["growl%d.wav" % k] = multiply(g, envelope(len(g), 0.08, 0.3, 0.75, release=0.3))
    return s


# ---------------------------------------------------------------------------------------------
# Music

MODES = {
    "aeolian": (0, 2, 3, 5, 7, 8, 10),
    "dorian": (0, 2, 3, 5, 7, 9, 10),
    "phrygian": (0, 1, 3, 5, 7, 8, 10),
    "mixolydian": (0, 2, 4, 5, 7, 9, 10),
    "ionian": (0, 2, 4, 5, 7, 9, 11),
    "lydian": (0, 2, 4, 6, 7, 9, 11),
}


def degree(root, mode, d):
    steps = MODES[mode]
    return root + 12 * (d // 7) + steps[d % 7]


_pads = {}
_plucks = {}


def cached_pluck(midi, seconds, rng, brightness, decay):
    """Plucks of one string sound alike: three takes of each are made and reused."""
    key = (midi, seconds, brightness, decay, rng.randrange(3))
    if key not in _plucks:
        _plucks[key] = pluck(note_freq(midi), seconds, rng, brightness, decay)
    return _plucks[key]


def pad(seconds, midis, gain=1.0):
    key = (seconds, tuple(midis))
    if key not in _pads:
        _pads[key] = _pad(seconds, midis)
    return _pads[key]


def _pad(seconds, midis):
    n = int(seconds * RATE)
    out = buf(seconds)
    for m in midis:
        f = note_freq(m)
        for detune in (0.997, 1.003):
            mix_into(out, tone(n, f * detune, ((1, 1.0), (2, 0.4), (3, 0.2), (4, 0.1))), gain=0.5)
    env = envelope(n, min(0.6, seconds * 0.3), 0.1, 1.0, release=min(0.8, seconds * 0.4))
    return multiply(lowpass(out, 1800), env)


def drum(seconds, freq, rng, tau=0.18):
    n = int(seconds * RATE)
    body = multiply(tone(n, freq, glide=lambda t: 1.0 + 0.8 * math.exp(-t * 30)), exp_env(n, tau))
    skin = multiply(bandpass(noise(n, rng), 900, 1.2), exp_env(n, 0.03))
    out = buf(seconds)
    mix_into(out, body)
    mix_into(out, skin, gain=0.6)
    return out


def render_track(track, rng):
    """track: dict with tempo, bars, root, mode, progression, parts and options."""
    beat = 60.0 / track["tempo"]
    bar = beat * 4
    length = bar * track["bars"]
    loop = track.get("loop", True)
    total = length if loop else length + 3.0
    out = buf(total)
    prog = track["progression"]
    root, mode = track["root"], track["mode"]
    parts = track["parts"]
    drums = {}

    def place(samples, t, gain):
        mix_into(out, samples, at=int(t * RATE), gain=gain, wrap=loop)

    for b in range(track["bars"]):
        chord_degree = prog[b % len(prog)]
        t0 = b * bar
        chord = [degree(root, mode, chord_degree + k) for k in (0, 2, 4)]
        if "pad" in parts:
            place(pad(bar + 0.8, [m - 12 for m in chord]), t0, parts["pad"])
        if "bass" in parts:
            bass_note = degree(root - 24, mode, chord_degree)
            for k in range(2):
                place(cached_pluck(bass_note, bar, rng, 0.2, 0.998), t0 + k * 2 * beat, parts["bass"])
        if "lyre" in parts:
            pattern = track.get("arp", (0, 1, 2, 1, 3, 1, 2, 1))
            step = bar / len(pattern)
            for k, p in enumerate(pattern):
                m = chord[p % 3] + (12 if p >= 3 else 0)
                place(cached_pluck(m, 1.6, rng, 0.7, 0.9965), t0 + k * step,
                      parts["lyre"] * (1.0 if k % 2 == 0 else 0.75))
        if "drums" in parts:
            for k, (pos, kind) in enumerate(track.get("beat", ((0, "low"), (2, "high")))):
                key = (kind, k % 3)
                if key not in drums:
                    drums[key] = drum(0.6, 60 if kind == "low" else 120, rng, tau=0.2 if kind == "low" else 0.1)
                place(drums[key], t0 + pos * beat, parts["drums"] * (1.0 if kind == "low" else 0.6))
        if "horn" in parts and b % track.get("melody_every", 1) == 0:
            # a phrase over the chord: stepwise, from the chord's notes
            d = chord_degree + 7 + rng.choice((0, 2, 4))
            t = t0
            beats_left = 4 * track.get("melody_every", 1)
            while beats_left > 0:
                dur = min(beats_left, rng.choice((1, 1, 2, 2, 3)))
                if rng.random() < 0.85:
                    m = degree(root, mode, d)
                    place(horn(dur * beat * 0.95, note_freq(m), bright=track.get("bright", 0.8)), t, parts["horn"])
                d += rng.choice((-2, -1, -1, 1, 1, 2))
                d = max(chord_degree + 3, min(chord_degree + 12, d))
                t += dur * beat
                beats_left -= dur
    if "crowd" in parts:
        place(crowd(length, rng, swell=0.3, voices=30), 0, parts["crowd"])
        if loop:
            # a crowd has no silence at the loop: lay a second, shifted copy over the seam
            place(crowd(length, rng, swell=0.3, voices=30), length / 2, parts["crowd"])
    offset = sum(out) / len(out)
    for i in range(len(out)):
        out[i] -= offset
    if not loop:
        fade(out, 0.01, 3.0)
    elif track.get("fade_in"):
        fade(out, track["fade_in"], 0.005)
    return out


TRACKS = {
    # title: plays once
    "intro.mp3": dict(tempo=72, bars=12, root=50, mode="aeolian", progression=(0, 5, 3, 4, 0, 5, 6, 4),
                      parts=dict(pad=0.5, bass=0.5, drums=0.8, horn=0.45), loop=False,
                      beat=((0, "low"), (1.5, "low"), (2, "high"), (3, "high")), melody_every=1),
    "cremus.mp3": dict(tempo=84, bars=14, root=57, mode="dorian", progression=(0, 3, 0, 4, 5, 3, 4, 0),
                       parts=dict(pad=0.35, bass=0.4, lyre=0.5)),
    "ambient.mp3": dict(tempo=76, bars=12, root=52, mode="aeolian", progression=(0, 5, 3, 6),
                        parts=dict(pad=0.4, bass=0.4, lyre=0.5)),
    "ambient2.mp3": dict(tempo=90, bars=14, root=55, mode="dorian", progression=(0, 3, 4, 0, 6, 3, 4, 4),
                         parts=dict(pad=0.3, bass=0.4, lyre=0.5, drums=0.35), arp=(0, 2, 1, 2, 0, 3, 1, 2)),
    "ambient3.mp3": dict(tempo=68, bars=10, root=53, mode="mixolydian", progression=(0, 6, 3, 0),
                         parts=dict(pad=0.45, bass=0.3, horn=0.22), melody_every=2),
    "ambient4.mp3": dict(tempo=96, bars=14, root=50, mode="phrygian", progression=(0, 1, 0, 6, 5, 1),
                         parts=dict(pad=0.3, bass=0.45, lyre=0.45, drums=0.4),
                         beat=((0, "low"), (1, "high"), (2.5, "low"), (3, "high"))),
    "ambient5.mp3": dict(tempo=80, bars=12, root=57, mode="aeolian", progression=(0, 3, 5, 4),
                         parts=dict(pad=0.35, lyre=0.55), arp=(0, 1, 2, 3, 2, 1, 0, 1)),
    "ambient6.mp3": dict(tempo=72, bars=10, root=48, mode="dorian", progression=(0, 4, 3, 0, 6, 4),
                         parts=dict(pad=0.45, bass=0.35, horn=0.2, lyre=0.3), melody_every=2),
    "prefightmus.mp3": dict(tempo=120, bars=16, root=52, mode="phrygian", progression=(0, 0, 1, 0),
                            parts=dict(pad=0.3, bass=0.5, drums=0.8, horn=0.3), melody_every=2,
                            beat=((0, "low"), (0.5, "low"), (1, "high"), (2, "low"), (2.5, "low"), (3, "high"), (3.5, "high"))),
    "questmus.mp3": dict(tempo=100, bars=10, root=55, mode="mixolydian", progression=(0, 6, 3, 4),
                         parts=dict(pad=0.3, bass=0.4, drums=0.5, horn=0.4), loop=False),
    "deaththe.mp3": dict(tempo=54, bars=7, root=45, mode="aeolian", progression=(0, 5, 3, 4, 0, 3, 0),
                         parts=dict(pad=0.55, bass=0.4, drums=0.3, horn=0.25), melody_every=2,
                         beat=((0, "low"),)),
    "champfan.mp3": dict(tempo=112, bars=16, root=55, mode="ionian", progression=(0, 3, 4, 0, 5, 3, 4, 4),
                         parts=dict(pad=0.3, bass=0.45, drums=0.7, horn=0.4),
                         beat=((0, "low"), (1, "high"), (2, "low"), (2.5, "low"), (3, "high"))),
    "crowd2.mp3": dict(tempo=104, bars=14, root=53, mode="mixolydian", progression=(0, 6, 0, 4),
                       parts=dict(bass=0.35, drums=0.7, crowd=0.6),
                       beat=((0, "low"), (1, "low"), (2, "high"), (3, "high"))),
    "winfanfare.mp3": dict(tempo=96, bars=6, root=55, mode="ionian", progression=(0, 3, 4, 0, 3, 4),
                           parts=dict(pad=0.35, bass=0.4, drums=0.7, horn=0.55), loop=False, bright=1.0),
    "conmusic.mp3": dict(tempo=82, bars=14, root=53, mode="lydian", progression=(0, 1, 4, 0, 5, 1),
                         parts=dict(pad=0.35, bass=0.35, lyre=0.5)),
    "nextsemusic.mp3": dict(tempo=88, bars=12, root=50, mode="ionian", progression=(0, 4, 5, 3),
                            parts=dict(pad=0.35, bass=0.4, lyre=0.4, horn=0.3), melody_every=2),
}

ROARS = {
    "roarhard.mp3": dict(seconds=4.0, swell=0.8, base=420, voices=30),
    "roarsmaller.mp3": dict(seconds=3.0, swell=1.4, base=500, voices=14),
    "roarloud.mp3": dict(seconds=5.0, swell=0.6, base=400, voices=40),
    "roarloud2.mp3": dict(seconds=5.5, swell=0.5, base=380, voices=44),
}


def encode(wav_path, mp3_path):
    subprocess.run(["lame", "--quiet", "-m", "m", "--cbr", "-b", MP3_BITRATE, "-q", "2",
                    "--noreplaygain", wav_path, mp3_path], check=True)


def seeded(name):
    h = 2166136261
    for c in name.encode():
        h = ((h ^ c) * 16777619) & 0xFFFFFFFF
    return random.Random(h)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: synth.py <data folder> <work folder>")
    data, work = sys.argv[1], sys.argv[2]
    os.makedirs(data, exist_ok=True)
    os.makedirs(work, exist_ok=True)
    if shutil.which("lame") is None:
        sys.exit("the music needs the lame encoder (apt-get install lame)")

    only = set(os.environ.get("SYNTH_ONLY", "").split()) or None
    sounds = make_sounds(seeded)
    for name, samples in sorted(sounds.items()):
        if only and name not in only:
            continue
        write_wave(os.path.join(data, name), normalise(fade(samples), SOUND_PEAK))
    for name, track in sorted(list(TRACKS.items()) + list(ROARS.items())):
        if only and name not in only:
            continue
        rng = seeded(name)
        _pads.clear()
        _plucks.clear()
        _horns.clear()
        if name in ROARS:
            samples = fade(crowd(track["seconds"], rng, track["swell"], track["base"], track["voices"]), 0.05, 0.4)
        else:
            samples = render_track(track, rng)
        tmp = os.path.join(work, name[:-4] + ".wav")
        write_wave(tmp, normalise(samples, MUSIC_PEAK))
        encode(tmp, os.path.join(data, name))
        print("%-18s %5.1f s" % (name, len(samples) / RATE))


if __name__ == "__main__":
    main()
