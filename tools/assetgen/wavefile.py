"""16-bit mono PCM WAV files, read and written with the standard wave module."""

import array
import sys
import wave


def read_mono16(path):
    """(sample rate, samples as array('h')) of a 16-bit mono WAV file."""
    with wave.open(str(path), "rb") as source:
        if source.getnchannels() != 1 or source.getsampwidth() != 2:
            raise ValueError(f"{path} is not 16-bit mono PCM")
        samples = array.array("h", source.readframes(source.getnframes()))
        rate = source.getframerate()
    if sys.byteorder == "big":
        samples.byteswap()
    return rate, samples


def write_mono16(path, rate, samples):
    """Writes samples (floats in [-1, 1] or an array('h')) as 16-bit mono PCM."""
    if not isinstance(samples, array.array):
        samples = array.array("h", (max(-32767, min(32767, round(v * 32767))) for v in samples))
    if sys.byteorder == "big":
        samples = array.array("h", samples)
        samples.byteswap()
    with wave.open(str(path), "wb") as target:
        target.setnchannels(1)
        target.setsampwidth(2)
        target.setframerate(rate)
        target.writeframes(samples.tobytes())
