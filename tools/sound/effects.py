"""The sound effects. The tuned ones are in the music's key, so that they never clash with it."""

import numpy as np

from synth import Track, bell, blown, brass, burst, chance, glide, hertz, marimba, noise, shaped, struck, times


def _run(track, start, step, notes, instrument, level=1.0, seconds=0.1):
    for i, note in enumerate(notes.split()):
        track.add(start + i * step, instrument(hertz(note), seconds), level, 0.25 * (-1) ** i)


def _knock(frequency):
    return struck(frequency, 0.16, ((1, 1, 0.04), (2.3, 0.7, 0.025), (4.1, 0.4, 0.015), (7.7, 0.2, 0.02))) + 0.12 * burst(0.16, 500, 3500)


def _swoop(seconds, start, end):
    t = times(seconds) / seconds
    return shaped(np.sin(glide(start * (end / start) ** t)) * np.exp(-2.5 * t), 0.003, seconds / 3)


def click():
    track = Track(0.14)
    track.add(0, _swoop(0.08, 520, 980))
    return track.finish(0.1, 0.1)


def construct():
    track = Track(1.0)
    track.add(0, _swoop(0.22, 190, 60), 1.2)
    track.add(0, burst(0.3, 150, 900), 0.2)
    for start, frequency in ((0.2, 430), (0.38, 460), (0.56, 520)):
        track.add(start, _knock(frequency), 0.7)
    return track.finish(0.4, 0.22)


def demolish():
    track = Track(1.4)
    track.add(0, _swoop(0.35, 140, 45), 1.2)
    track.add(0, burst(1.4, 70, 700), 0.55)
    track.add(0.02, burst(0.6, 800, 3500), 0.18)
    for start in chance.uniform(0.05, 0.9, 20):
        track.add(start, _knock(chance.uniform(180, 750)), 0.35 * (1 - start), chance.uniform(-0.6, 0.6))
    return track.finish(0.6, 0.25)


def speedup():
    track = Track(1.2)
    for i in range(5):
        track.add(i * 0.06, shaped(noise(0.22, 400 * 1.6 ** i, 800 * 1.6 ** i), 0.11, 0.11), 0.16)
    _run(track, 0.03, 0.042, "C5 D5 E5 G5 A5 C6 D6 E6 G6", marimba, 0.4)
    _run(track, 0.44, 0, "C6 C7", bell, 0.4)
    return track.finish(0.8, 0.3)


def upgrade():
    track = Track(1.3)
    for start in (0, 0.14):
        track.add(start, _knock(480), 0.9)
    _run(track, 0.3, 0.09, "G4 C5 E5 G5 C6", marimba, 0.6)
    return track.finish(0.7, 0.25)


def pling():
    track = Track(0.7)
    for start, note, life in ((0, "G5", 0.06), (0.07, "E6", 0.15)):
        track.add(start, struck(hertz(note), 0.6, ((1, 1, life), (2, 0.3, life / 2), (2.76, 0.2, life / 3), (5.4, 0.08, 0.02))))
    return track.finish(0.5, 0.2)


def achievement():
    track = Track(1.8)
    _run(track, 0, 0.11, "E5 G5 C6 G5", bell, 0.6)
    _run(track, 0.48, 0.015, "C5 G5 C6 E6", bell, 0.5, 0.4)
    return track.finish(1.1, 0.3)


def level_up():
    track = Track(2.6)
    fanfare = ((0, 0.1, "E4 G4"), (0.13, 0.1, "E4 G4"), (0.26, 0.1, "E4 G4"), (0.4, 0.26, "F4 A4 C5"), (0.72, 0.2, "G4 B4 D5"),
               (1.0, 0.85, "C3 G4 C5 E5"))
    for start, seconds, chord in fanfare:
        _run(track, start, 0, chord, brass, 0.3, seconds)
    track.add(1.0, burst(1.4, 4000, 10000), 0.12)
    _run(track, 1.0, 0.07, "C6 E6 G6 C7 G6 C7", bell, 0.25)
    return track.finish(1.2, 0.3)


def applause():
    track = Track(2.8)
    for _ in range(22):
        pitch, pace, pan = chance.uniform(700, 1800), chance.uniform(0.17, 0.27), chance.uniform(-0.9, 0.9)
        for start in np.arange(chance.uniform(0.02, 0.3), chance.uniform(1.3, 2.5), pace):
            level = chance.uniform(0.5, 1) * min(1, (2.7 - start) / 1.3)
            track.add(start + chance.uniform(0, 0.02), burst(0.06, pitch * 0.7, pitch * 1.9), level, pan)
    return track.finish(0.8, 0.6)


def _horn(seconds, chord, blasts, harmonics, attack, breath=0.0):
    track = Track(seconds)
    for start, length in blasts:
        _run(track, start, 0, chord, lambda frequency, held: blown(frequency, held, harmonics, attack, 2 * attack), seconds=length)
        track.add(start, shaped(noise(length, 1200, 4500), attack, 2 * attack), breath)
    return track.finish(seconds / 2, 0.25)


def car_horn():
    return _horn(0.65, "F4 A4", ((0, 0.11), (0.17, 0.22)), (1, 0.7, 0.7, 0.4, 0.3, 0.15, 0.1), 0.012)


def boat_horn():
    return _horn(1.6, "C3 G3", ((0, 1.0),), (0.8, 1, 0.7, 0.5, 0.3, 0.15, 0.08), 0.09)


def train_whistle():
    return _horn(1.4, "A4 C5 E5", ((0, 0.22), (0.3, 0.65)), (1, 0.15, 0.2), 0.05, 0.2)


def sleigh_bells():
    track = Track(1.3)
    for shake in range(6):
        for _ in range(9):
            jingle = struck(chance.uniform(2300, 3300), 0.3, ((1, 1, 0.06), (1.47, 0.7, 0.05), (2.3, 0.5, 0.03)))
            track.add(shake * 0.16 + chance.uniform(0, 0.05), jingle, 0.6 if shake % 2 else 1, chance.uniform(-0.5, 0.5))
    return track.finish(0.6, 0.25)


EFFECTS = (click, construct, demolish, speedup, upgrade, pling, achievement, level_up, applause,
           car_horn, boat_horn, train_whistle, sleigh_bells)
