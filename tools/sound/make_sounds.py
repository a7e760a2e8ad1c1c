#!/usr/bin/python3
"""Synthesises assets/sounds/*.ogg at matched loudness, then decodes each file and prints what it measures."""

import subprocess
from pathlib import Path

import numpy as np
from scipy import signal

import music
from effects import EFFECTS, click
from synth import RATE

SOUNDS = Path(__file__).resolve().parents[2] / "assets" / "sounds"
MUSIC_LUFS, EFFECT_LUFS, CLICK_LUFS = -24, -19, -26
WINDOW = round(0.4 * RATE)
# The K-weighting of ITU-R BS.1770 at 44.1 kHz: a high shelf and a high-pass.
K_WEIGHTING = ((1.530841, -2.650980, 1.169079, 1, -1.663655, 0.712595), (1, -2, 1, 1, -1.989170, 0.989199))


def loudness(samples, whole):
    """LUFS of the whole sound, or of its loudest 400 ms."""
    power = (signal.sosfilt(K_WEIGHTING, samples, axis=0) ** 2).sum(1)
    mean = power.mean() if whole else signal.fftconvolve(power, np.ones(WINDOW) / WINDOW).max()
    return 10 * np.log10(mean) - 0.691


def write(name, samples, target, whole=False):
    """Returns the samples as a player will decode them."""
    samples = samples * 10 ** ((target - loudness(samples, whole)) / 20)
    if abs(samples).max() >= 1:
        raise ValueError(f"{name} would clip")
    path = SOUNDS / f"{name}.ogg"
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-rate={RATE}", "--quality=5", "--serial=1", "-o", path, "-"],
                   input=(samples * 32767).round().astype("<i2").tobytes(), check=True)
    raw = subprocess.run(["oggdec", "--quiet", "--raw", "-o", "-", path], capture_output=True, check=True).stdout
    decoded = np.frombuffer(raw, "<i2").reshape(-1, 2) / 32768
    print(f"{name:14}{len(decoded) / RATE:6.2f} s{loudness(decoded, whole):7.1f} LUFS, peak{20 * np.log10(abs(decoded).max()):6.1f} dB")
    return decoded


def check_seam(loop):
    """The step from the last sample to the first must be no larger than the steps around it."""
    steps = abs(np.diff(np.concatenate((loop[-1000:], loop[:1000])), axis=0)).max(1)
    seam, around = steps[999], np.delete(steps, 999).max()
    print(f"loop seam: a step of {seam:.4f}, steps around it up to {around:.4f}")
    if seam > around:
        raise ValueError("the music clicks where it loops")


def main():
    SOUNDS.mkdir(parents=True, exist_ok=True)
    check_seam(write("music", music.compose(), MUSIC_LUFS, whole=True))
    for effect in EFFECTS:
        write(effect.__name__, effect(), CLICK_LUFS if effect is click else EFFECT_LUFS)


if __name__ == "__main__":
    main()
