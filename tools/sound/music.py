"""The island's tune: 36 lightly swung bars in C major. Verse, verse, bridge, verse and a quiet turn back to the start."""

from synth import Track, bass, bell, burst, chance, flute, guitar, hertz, marimba, noise, shaped, strings, struck

BEAT = 60 / 90
SWING = 0.07  # of a beat, by which the off-beat eighths come late

# Bass on the first and third beat, then the guitar's four strings.
CHORDS = {
    "C": "C3 G2 G3 C4 E4 G4", "Em7": "E2 B2 G3 B3 D4 G4", "F": "F2 C3 A3 C4 F4 A4", "G": "G2 D3 G3 B3 D4 G4",
    "Am7": "A2 E2 A3 C4 E4 G4", "Dm7": "D3 A2 A3 C4 D4 F4", "G7": "G2 D3 G3 B3 D4 F4", "Fm6": "F2 C3 Ab3 C4 D4 F4",
}

# A bar is its chords, sharing it equally, and its melody as note:beats ("-" rests).
OPENING = [
    ("C", "E5:1.5 G5:.5 A5:1 G5:1"), ("Em7", "E5:1.5 D5:.5 B4:2"), ("F", "A4:.5 C5:.5 F5:1 E5:1 C5:1"), ("G", "D5:3 -:1"),
    ("C", "E5:1.5 G5:.5 A5:1 G5:1"), ("Am7", "C6:1.5 B5:.5 A5:1 E5:1"),
]
QUESTION = OPENING + [("Dm7", "F5:1 A5:.5 F5:.5 E5:1 C5:1"), ("G7", "D5:3 G4:.5 D5:.5")]
ANSWER = OPENING + [("Dm7 G7", "F5:1 A5:1 G5:.5 F5:.5 D5:1"), ("C", "C5:3 -:1")]
BRIDGE = [
    ("F", "A5:2 G5:1 A5:1"), ("G", "B5:1.5 A5:.5 G5:2"), ("Em7", "G5:1 E5:1 G5:1 B5:1"), ("Am7", "A5:2.5 -:.5 E5:1"),
    ("Dm7", "F5:1.5 E5:.5 D5:1 F5:1"), ("Em7", "G5:1.5 E5:.5 B4:1 G5:1"), ("F", "A5:1 C6:1 A5:1 F5:1"), ("G7", "G5:3 -:1"),
]
TURN = [("F", "A5:1 C6:1 A5:2"), ("Fm6", "Ab5:1 C6:1 Ab5:2"), ("C", "G5:1 E5:1 C5:2"), ("G7", "D5:2 B4:1 D5:1")]
DESCANT = "G4:4 G4:4 A4:4 B4:3 -:1 C5:4 C5:4 A4:2 B4:2 G4:3 -:1"

# Guitar figures: (beat, strings, level).
PICKED = [(beat / 2, (string,), 0.75 if beat % 2 else 1) for beat, string in enumerate((0, 2, 1, 3, 0, 2, 1, 2))]
STRUMMED = [(0, (0, 1, 2, 3), 0.6), (1, (0, 1, 2, 3), 0.7), (1.5, (3, 2, 1), 0.45), (2.5, (3, 2, 1), 0.45), (3, (0, 1, 2, 3), 0.65), (3.5, (3, 2), 0.4)]

# Bars, lead instrument and its level, guitar figure, level of the strings, level of the percussion, second voice.
FORM = [
    (QUESTION, marimba, 0.5, PICKED, 0.0, 0.5, ""),
    (ANSWER, marimba, 0.5, STRUMMED, 0.025, 1.0, ""),
    (BRIDGE, flute, 0.2, PICKED, 0.05, 0.6, ""),
    (ANSWER, marimba, 0.5, STRUMMED, 0.03, 1.0, DESCANT),
    (TURN, bell, 0.3, PICKED, 0.055, 0.0, ""),
]


def _play(track, beat, sound, level, pan, delay=0.0):
    """Plays as a person would: swung, and never twice quite alike."""
    late = SWING * (beat % 1 == 0.5)
    track.add((beat + late) * BEAT + delay + chance.uniform(0, 0.008), sound, level * chance.uniform(0.88, 1), pan)


def _melody(track, beat, notes, instrument, level, pan):
    for note, beats in (entry.split(":") for entry in notes.split()):
        if note != "-":
            _play(track, beat, instrument(hertz(note), float(beats) * BEAT), level, pan)
        beat += float(beats)


def _accompaniment(track, start, chords, figure, strings_level):
    span = 4 / len(chords)
    voicings = [[hertz(note) for note in CHORDS[chord].split()] for chord in chords]
    for beat in (0, 2):
        _play(track, start + beat, bass(voicings[int(beat / span)][beat % span > 0], 1.85 * BEAT), 0.3, 0)
    for beat, played, level in figure:
        ring = min(1.5 if len(played) == 1 else 0.9, span - beat % span) * BEAT
        for order, string in enumerate(played):
            _play(track, start + beat, guitar(voicings[int(beat / span)][2 + string], ring), 0.3 * level, -0.4, 0.012 * order)
    for i, voicing in enumerate(voicings):
        for frequency, pan in zip(voicing[2:5], (-0.6, 0.7, 0.2)):
            _play(track, start + i * span, strings(frequency, span * BEAT), strings_level, pan)


def _percussion(track, start, level):
    for eighth in range(8):
        shaker = shaped(noise(0.08, 4500, 9000), 0.02, 0.06)
        _play(track, start + eighth / 2, shaker, level * (0.014 if eighth % 2 else 0.008), 0.55)
    for beat in (1, 3):
        _play(track, start + beat, burst(0.14, 900, 4000), 0.03 * level, 0.2)
    _play(track, start + 3.5, struck(210, 0.2, ((1, 1, 0.06), (1.6, 0.4, 0.03))), 0.09 * level, 0.4)


def compose():
    track, beat = Track(sum(len(part[0]) for part in FORM) * 4 * BEAT, loops=True), 0
    for bars, lead, lead_level, figure, strings_level, percussion_level, descant in FORM:
        _melody(track, beat, descant, flute, 0.08, 0.5)
        for chords, notes in bars:
            _melody(track, beat, notes, lead, lead_level, 0.15)
            _accompaniment(track, beat, chords.split(), figure, strings_level)
            _percussion(track, beat, percussion_level)
            beat += 4
    return track.finish(1.9, 0.3)
