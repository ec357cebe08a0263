#!/usr/bin/python3
"""Makes the program's sound effects: short, quiet 22 050 Hz 16-bit mono WAV files.

Run it with Debian's Python from this folder (or give a folder); it writes the eight
wav*.wav files the program plays. Everything is synthesised here from sine waves and a
seeded noise source, so the files come out the same on every run.
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 22050
PEAK = 0.4  # of full scale: friendly, never loud


def envelope(n, attack, release):
    """Linear attack, exponential-ish release, as gains for n samples."""
    a = max(1, int(attack * RATE))
    out = []
    for i in range(n):
        g = min(1.0, i / a)
        tail = (n - i) / max(1, int(release * RATE))
        out.append(g * min(1.0, tail))
    return out


def tone(seconds, freq_at, attack=0.005, release=0.05, harmonics=((1, 1.0),), decay=0.0):
    n = int(seconds * RATE)
    env = envelope(n, attack, release)
    phase = 0.0
    out = []
    for i in range(n):
        t = i / RATE
        phase += 2 * math.pi * freq_at(t) / RATE
        s = sum(amp * math.sin(k * phase) for k, amp in harmonics)
        out.append(s * env[i] * math.exp(-decay * t))
    return out


def noise(seconds, rng, smooth=0.5, attack=0.002, release=0.05, decay=0.0):
    """Low-passed noise; smooth near 1 gives a darker rush."""
    n = int(seconds * RATE)
    env = envelope(n, attack, release)
    out, last = [], 0.0
    for i in range(n):
        last = smooth * last + (1 - smooth) * rng.uniform(-1, 1)
        out.append(last * env[i] * math.exp(-decay * i / RATE))
    return out


def mix(*parts):
    """Adds (offset seconds, samples, gain) parts into one track."""
    length = max(int(off * RATE) + len(s) for off, s, _ in parts)
    out = [0.0] * length
    for off, samples, gain in parts:
        start = int(off * RATE)
        for i, v in enumerate(samples):
            out[start + i] += v * gain
    return out


def write(folder, name, samples):
    top = max(1e-9, max(abs(v) for v in samples))
    frames = b"".join(struct.pack("<h", int(v / top * PEAK * 32767)) for v in samples)
    with wave.open(os.path.join(folder, name + ".wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    rng = random.Random(1999)
    wood = ((1, 1.0), (2, 0.35), (3, 0.12))

    # A soft wooden pick-up click, and a lower, rounder drop.
    write(folder, "wavClick1", mix(
        (0, tone(0.06, lambda t: 1400 - 4000 * t, release=0.05, harmonics=wood, decay=40), 1.0),
        (0, noise(0.015, rng, smooth=0.3, release=0.012), 0.3)))
    write(folder, "wavClick2", mix(
        (0, tone(0.09, lambda t: 620 - 1500 * t, release=0.08, harmonics=wood, decay=30), 1.0),
        (0, noise(0.02, rng, smooth=0.6, release=0.015), 0.25)))

    # The dog sets off: a short rising whistle.
    write(folder, "wavGlide", tone(0.45, lambda t: 520 + 900 * (t / 0.45) ** 1.5,
                                   attack=0.03, release=0.15,
                                   harmonics=((1, 1.0), (2, 0.15))))

    # The web springs round: a twang with a quick wobble.
    write(folder, "wavWebTurn", tone(0.5, lambda t: 330 * (1 + 0.04 * math.sin(2 * math.pi * 14 * t)),
                                     attack=0.003, release=0.3,
                                     harmonics=((1, 1.0), (2, 0.5), (3, 0.25), (5, 0.1)), decay=6))

    # Shredding: a buzz of low teeth over a falling rush.
    buzz = tone(0.55, lambda t: 95 - 40 * t, attack=0.01, release=0.2,
                harmonics=((1, 1.0), (2, 0.6), (3, 0.45), (4, 0.3), (5, 0.2)))
    write(folder, "wavShred", mix(
        (0, buzz, 0.8),
        (0, noise(0.6, rng, smooth=0.55, attack=0.01, release=0.3, decay=3), 0.7)))

    # Off to the server: an upward whoosh and a bright blip on top.
    write(folder, "wavUpload", mix(
        (0, noise(0.5, rng, smooth=0.85, attack=0.2, release=0.25), 1.0),
        (0, tone(0.5, lambda t: 300 + 1400 * t, attack=0.15, release=0.2), 0.35),
        (0.42, tone(0.12, lambda t: 1760, release=0.1, harmonics=((1, 1.0), (2, 0.2)), decay=12), 0.6)))

    # Fireworks: a rising whistle, a soft pop, a little crackle.
    crackle = []
    for i in range(14):
        crackle.append((0.72 + i * 0.045 + rng.uniform(0, 0.02),
                        noise(0.012, rng, smooth=0.2, release=0.01), rng.uniform(0.15, 0.35)))
    write(folder, "wavWorks", mix(
        (0, tone(0.6, lambda t: 900 + 1500 * t, attack=0.05, release=0.1), 0.45),
        (0.62, noise(0.25, rng, smooth=0.9, attack=0.002, release=0.2, decay=10), 1.0),
        *crackle))

    # The hidden word: a cheerful four-note arpeggio (C E G C).
    notes = [523.25, 659.25, 783.99, 1046.5]
    bell = ((1, 1.0), (2, 0.3), (3, 0.1))
    write(folder, "wavMate", mix(*[
        (0.11 * i, tone(0.35 if i < 3 else 0.6, lambda t, f=f: f, attack=0.005,
                        release=0.25, harmonics=bell, decay=4), 1.0)
        for i, f in enumerate(notes)]))


if __name__ == "__main__":
    main()
