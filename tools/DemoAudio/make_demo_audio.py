#!/usr/bin/env python3
"""Synthesises the demo clip that scripts/run plays through the plug-in: a clean, DI-like
plucked-string riff (Karplus-Strong), so the overdrive has something honest to work on."""

import random
import struct
import sys
import wave

RATE = 44100
random.seed(7)  # the clip is committed: keep it reproducible


def pluck(frequency, seconds, brightness=0.5, level=0.3):
    period = max(2, int(RATE / frequency))
    line = [random.uniform(-1.0, 1.0) for _ in range(period)]
    out = []
    for i in range(int(seconds * RATE)):
        a = line[i % period]
        b = line[(i + 1) % period]
        line[i % period] = 0.996 * (brightness * a + (1.0 - brightness) * b)
        out.append(a * level)
    return out


def mix_into(track, start_seconds, samples):
    start = int(start_seconds * RATE)
    end = start + len(samples)
    if end > len(track):
        track.extend([0.0] * (end - len(track)))
    for i, s in enumerate(samples):
        track[start + i] += s


def power_chord(root):
    notes = [root, root * 1.5, root * 2.0]
    length = 0.9
    chord = [0.0] * int(length * RATE)
    for n in notes:
        for i, s in enumerate(pluck(n, length, 0.55, 0.18)):
            chord[i] += s
    return chord


def main(path):
    left = []
    riff = [(82.41, 0.0), (82.41, 0.5), (98.0, 1.0), (110.0, 1.5), (82.41, 2.0), (123.47, 2.5), (110.0, 3.0), (98.0, 3.25)]
    for root, at in riff:
        mix_into(left, at, power_chord(root))
    for k, freq in enumerate([329.63, 392.0, 440.0, 493.88, 587.33, 493.88, 440.0, 392.0]):
        mix_into(left, 4.0 + 0.22 * k, pluck(freq, 0.6, 0.5, 0.25))
    mix_into(left, 6.0, [0.0] * RATE)  # let the last notes ring out

    # A touch of width: the right channel is the same take, a few milliseconds late and a little quieter.
    delay = int(0.004 * RATE)
    right = [0.0] * delay + [0.9 * s for s in left[:-delay]]

    with wave.open(path, "wb") as out:
        out.setnchannels(2)
        out.setsampwidth(2)
        out.setframerate(RATE)
        frames = bytearray()
        for l, r in zip(left, right):
            frames += struct.pack("<hh", int(max(-1.0, min(1.0, l)) * 32767), int(max(-1.0, min(1.0, r)) * 32767))
        out.writeframes(bytes(frames))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "guitar-riff.wav")
