"""The background music: a slow air in D pentatonic for zither and flute, which ends where it begins."""

import random

from .synth import Track, bell, drone, flute, zither

BEAT = 60 / 66
BAR = 4 * BEAT
LOUDNESS = 0.09

# Broken chords, lowest note first.
D, BM, G, A, EM = (50, 57, 62, 66), (47, 54, 59, 62), (43, 50, 59, 62), (45, 52, 57, 64), (52, 59, 62, 64)

# A bar is its chord and its melody, as (pitch, beats).
THEME = (
    (D, ((78, 1.5), (81, 0.5), (76, 1), (74, 1))),
    (BM, ((71, 1), (74, 0.5), (76, 0.5), (78, 2))),
    (G, ((76, 1.5), (74, 0.5), (71, 1), (74, 1))),
    (A, ((76, 1), (71, 0.5), (74, 0.5), (69, 2))),
    (D, ((78, 1), (81, 0.5), (83, 0.5), (81, 1), (78, 1))),
    (BM, ((74, 1.5), (76, 0.5), (78, 1), (71, 1))),
    (A, ((69, 1), (71, 0.5), (74, 0.5), (76, 1.5), (78, 0.5))),
    (D, ((74, 4),)),
)
BRIDGE = (
    (BM, ((83, 3), (81, 1))),
    (G, ((78, 1), (81, 1), (83, 2))),
    (D, ((86, 1.5), (83, 0.5), (81, 1), (78, 1))),
    (A, ((76, 4),)),
    (EM, ((76, 1), (78, 1), (83, 2))),
    (BM, ((81, 1), (78, 1), (74, 2))),
    (G, ((71, 1.5), (74, 0.5), (78, 1), (74, 1))),
    (A, ((76, 3),)),
)


def _accompany(track, start, chord, touch):
    track.add(start - BEAT / 2, drone(chord[0], BAR + 2 * BEAT), 0.14)
    for beat, string in ((0, 0), (0.5, 1), (1, 2), (1.5, 3), (2.5, 2), (3, 1)):
        when = start + beat * BEAT + touch.uniform(0, 0.015)
        track.add(when, zither(chord[string], 3), touch.uniform(0.3, 0.42), pan=-0.45 + 0.15 * string)


def _sing(track, start, melody, is_blown, touch):
    for pitch, beats in melody:
        if is_blown:
            track.add(start, flute(pitch, beats * BEAT + 0.15), 0.42, pan=0.25)
        else:
            track.add(start, zither(pitch, 3.5), touch.uniform(0.7, 0.85), pan=0.25)
        start += beats * BEAT


def make(root):
    sections = ((THEME, False), (BRIDGE, True), (THEME, True))
    bars = [(chord, melody, is_blown) for section, is_blown in sections for chord, melody in section]
    track = Track(len(bars) * BAR, loops=True)
    touch = random.Random(7)
    for number, (chord, melody, is_blown) in enumerate(bars):
        start = number * BAR + BEAT / 4
        _accompany(track, start, chord, touch)
        _sing(track, start, melody, is_blown, touch)
        if number % 4 == 3:
            track.add(start + 2 * BEAT, bell(chord[1] + 36, 2), 0.1, pan=0.6)
    track.reverberate(2.6, 0.35)
    track.save(root / "bgmusic/bg_music.ogg", LOUDNESS)
