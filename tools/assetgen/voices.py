"""Spoken names of the card pictures, by espeak-ng."""

import subprocess
import tempfile
from pathlib import Path

from .wavefile import read_mono16, write_mono16

ESPEAK = "espeak-ng"
VOICE = "en-gb"
WORDS_PER_MINUTE = 135
PITCH = 55
# Kept around the speech so the first and last sounds are not cut.
LEAD_SECONDS = 0.03
TAIL_SECONDS = 0.08
FADE_SECONDS = 0.004
SILENCE_FRACTION = 0.02


def _trimmed(rate, samples):
    """The speech without its leading and trailing silence, faded at the cut
    ends so they do not click."""
    peak = max(max(samples), -min(samples))
    if peak == 0:
        return samples
    threshold = peak * SILENCE_FRACTION
    first = next(i for i, v in enumerate(samples) if abs(v) > threshold)
    last = len(samples) - 1 - next(i for i, v in enumerate(reversed(samples)) if abs(v) > threshold)
    start = max(0, first - round(LEAD_SECONDS * rate))
    end = min(len(samples), last + round(TAIL_SECONDS * rate))
    result = samples[start:end]
    fade = min(len(result) // 2, round(FADE_SECONDS * rate))
    for i in range(fade):
        result[i] = result[i] * i // fade
        result[-1 - i] = result[-1 - i] * i // fade
    return result


def speak(text, out_path):
    """Writes `text`, spoken in English, to the WAV file `out_path`."""
    with tempfile.TemporaryDirectory() as scratch:
        raw = Path(scratch) / "speech.wav"
        subprocess.run(
            [ESPEAK, "-v", VOICE, "-s", str(WORDS_PER_MINUTE), "-p", str(PITCH), "-w", str(raw), "--stdin"],
            input=text.encode("utf-8"),
            check=True,
            capture_output=True,
        )
        rate, samples = read_mono16(raw)
    if not samples:
        raise ValueError(f"espeak-ng said nothing for {text!r}")
    write_mono16(out_path, rate, _trimmed(rate, samples))
