"""Small synthesized interface sounds."""

import math
import random

from .wavefile import write_mono16

RATE = 44100


def _seconds(duration):
    return range(round(duration * RATE))


def _bell(frequency, t, decay, partials=((1.0, 1.0), (2.0, 0.25), (3.01, 0.08))):
    """A struck tone at time t after the strike: a few partials, each dying away."""
    if t < 0:
        return 0.0
    attack = min(1.0, t / 0.002)
    return attack * sum(
        level * math.exp(-t * ratio / decay) * math.sin(2 * math.pi * frequency * ratio * t)
        for ratio, level in partials
    )


def _fade_out(samples, duration=0.01):
    n = min(len(samples), round(duration * RATE))
    for i in range(n):
        samples[-1 - i] *= i / n
    return samples


def tick():
    """A 50 ms wooden tick: a short inharmonic knock that dies away fast."""
    partials = ((1.0, 1.0), (2.76, 0.35), (5.4, 0.1))
    return _fade_out([0.55 * _bell(1500, i / RATE, 0.011, partials) for i in _seconds(0.05)], 0.008)


def match():
    """A soft rising chime: three notes of a major chord, one after another."""
    notes = ((1046.5, 0.0), (1318.5, 0.07), (1568.0, 0.14))
    return _fade_out([
        0.22 * sum(_bell(f, i / RATE - start, 0.28) for f, start in notes) for i in _seconds(0.7)
    ])


def miss():
    """A soft low tone that sinks a little."""
    samples, phase = [], 0.0
    length = 0.38
    for i in _seconds(length):
        t = i / RATE
        frequency = 220 - 55 * (t / length)
        phase += 2 * math.pi * frequency / RATE
        envelope = min(1.0, t / 0.02) * math.exp(-t / 0.16)
        samples.append(0.45 * envelope * (math.sin(phase) + 0.2 * math.sin(2 * phase)))
    return _fade_out(samples)


def click():
    """A very short, light click for buttons."""
    noise = random.Random(7)
    samples, smooth = [], 0.0
    for i in _seconds(0.018):
        t = i / RATE
        smooth += 0.35 * (noise.uniform(-1, 1) - smooth)
        samples.append(math.exp(-t / 0.0025) * (0.35 * smooth + 0.4 * math.sin(2 * math.pi * 3200 * t)))
    return _fade_out(samples, 0.003)


def star():
    """A bright sparkle: two high bell notes a fifth apart, quick after another."""
    notes = ((1568.0, 0.0), (2349.3, 0.06))
    return _fade_out([
        0.25 * sum(_bell(f, i / RATE - start, 0.2) for f, start in notes) for i in _seconds(0.5)
    ])


def unlock():
    """A rising chime, longer than a match: four notes of a major chord up to the octave."""
    notes = ((784.0, 0.0), (987.8, 0.08), (1174.7, 0.16), (1568.0, 0.24))
    return _fade_out([
        0.2 * sum(_bell(f, i / RATE - start, 0.35) for f, start in notes) for i in _seconds(1.0)
    ])


SOUNDS = {
    "Sounds/Tick.wav": tick,
    "Sounds/Match.wav": match,
    "Sounds/Miss.wav": miss,
    "Sounds/Click.wav": click,
    "Sounds/Star.wav": star,
    "Sounds/Unlock.wav": unlock,
}


def write(relative_path, out_path):
    write_mono16(out_path, RATE, SOUNDS[relative_path]())
