"""Instruments and mixing. Sounds are numpy arrays at RATE: one column of samples, or two for stereo."""

import numpy as np
from scipy import signal

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

# Seeded, so that the same script always makes the same sounds.
chance = np.random.default_rng(7)


def hertz(note):
    """The frequency of a note such as "A4", "F#5" or "Ab3"."""
    semitone = SEMITONES[note[0]] + note.count("#") - note.count("b") + 12 * int(note[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def shaped(sound, attack, release):
    """Fades in and out over the given seconds; a sound that starts or stops dead clicks."""
    t = np.arange(len(sound)) / RATE
    ramp = np.minimum(t / attack, 1) * np.minimum(t[::-1] / release, 1)
    return (sound.T * np.sin(ramp * np.pi / 2) ** 2).T


def band(sound, low, high):
    return signal.sosfilt(signal.butter(2, (low, high), "bandpass", fs=RATE, output="sos"), sound, axis=0)


def noise(seconds, low, high):
    sound = band(chance.standard_normal(len(times(seconds))), low, high)
    return sound / sound.std()


def burst(seconds, low, high):
    return shaped(noise(seconds, low, high) * np.exp(-6 * times(seconds) / seconds), 0.001, seconds / 4)


def glide(frequencies):
    """The phase of a tone whose frequency is given sample by sample."""
    return 2 * np.pi * np.cumsum(frequencies) / RATE


def struck(frequency, seconds, partials, attack=0.002):
    """A sum of dying partials, each (frequency ratio, level, seconds to fall to 1/e)."""
    t = times(seconds)
    return shaped(sum(level * np.exp(-t / life) * np.sin(2 * np.pi * frequency * ratio * t)
                      for ratio, level, life in partials if frequency * ratio < 12000), attack, min(0.12, seconds / 3))


def blown(frequency, seconds, harmonics, attack, release, vibrato=0.0):
    t = times(seconds)
    phase = glide(frequency * (1 + vibrato * np.minimum(t / 0.5, 1) * np.sin(2 * np.pi * 5 * t)))
    return shaped(sum(level * np.sin(n * phase) for n, level in enumerate(harmonics, 1)), attack, release)


def marimba(frequency, seconds):
    return struck(frequency, seconds + 0.6, ((1, 1, 0.42), (2, 0.06, 0.2), (4, 0.22, 0.07), (9.9, 0.05, 0.02)))


def bell(frequency, seconds):
    return struck(frequency, seconds + 0.9, ((1, 1, 0.45), (2, 0.2, 0.25), (3, 0.08, 0.15), (5.4, 0.06, 0.05)))


def guitar(frequency, seconds):
    # A string plucked at a fifth of its length; the upper partials die first.
    partials = [(n * (1 + 0.00006 * n * n), np.sin(n * np.pi / 5.3) / n ** 1.35, 0.8 / (1 + 0.3 * n ** 1.3)) for n in range(1, 15)]
    return struck(frequency, seconds + 0.15, partials, 0.003)


def bass(frequency, seconds):
    return struck(frequency, seconds, ((1, 1, 0.8), (2, 0.5, 0.45), (3, 0.2, 0.25), (4, 0.08, 0.12)), 0.01)


def flute(frequency, seconds):
    breath = shaped(noise(seconds + 0.06, frequency, frequency * 3), 0.03, 0.12)
    return blown(frequency, seconds + 0.06, (1, 0.28, 0.1, 0.03), 0.06, 0.14, 0.005) + 0.018 * breath


def strings(frequency, seconds):
    return sum(blown(frequency * tuning, seconds + 0.6, (1, 0.4, 0.2, 0.1, 0.04), 0.7, 0.8) for tuning in (0.997, 1, 1.0035)) / 3


def brass(frequency, seconds):
    return blown(frequency, seconds + 0.05, (1, 0.7, 0.5, 0.3, 0.16, 0.08, 0.04), 0.025, min(0.3, seconds / 2), 0.004)


class Track:
    """A stereo mix of fixed length. On a looping track whatever rings past the end comes back in at the start."""

    def __init__(self, seconds, loops=False):
        self.samples = np.zeros((round(seconds * RATE), 2))
        self.loops = loops

    def add(self, start, sound, level=1.0, pan=0.0):
        angle = (pan + 1) * np.pi / 4
        self._lay(round(start * RATE), np.outer(sound * level, (np.cos(angle), np.sin(angle))))

    def finish(self, room_seconds, wet):
        """Adds the echo of a room and returns the samples."""
        room = np.stack([burst(room_seconds, 250, 4500) for _ in range(2)], 1)
        echo = signal.fftconvolve(self.samples, room / np.sqrt((room ** 2).sum(0)), axes=0)
        self._lay(round(0.02 * RATE), wet * echo)
        return self.samples if self.loops else shaped(self.samples, 0.001, len(self.samples) / RATE / 5)

    def _lay(self, offset, stereo):
        length = len(self.samples)
        if self.loops:
            np.add.at(self.samples, (offset + np.arange(len(stereo))) % length, stereo)
        else:
            self.samples[offset:offset + len(stereo)] += stereo[:length - offset]
