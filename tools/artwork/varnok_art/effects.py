"""The nine sound effects. The tuned ones keep to the music's scale, D pentatonic, so they never clash with it."""

from .synth import Track, bell, card_slide, card_snap, flute, gong, woodblock, zither

TUNED_LOUDNESS = 0.13
CARD_LOUDNESS = 0.07  # These are heard on every turn.


def _run(track, instrument, pitches, step, start=0.0, gain=1.0):
    for i, pitch in enumerate(pitches):
        track.add(start + i * step, instrument(pitch), gain, pan=0.7 * (i + 0.5) / len(pitches) - 0.35)


def deal():
    track = Track(1.6, loops=True)
    for card in range(8):
        pan = (0, 0.4, 0, -0.4)[card % 4]
        track.add(0.2 * card + 0.01, card_slide(0.11, 2600 + 300 * (card % 3), card), pan=pan)
        track.add(0.2 * card + 0.08, card_snap(card), 0.5, pan)
    return track


def play_card():
    track = Track(0.3)
    track.add(0, card_slide(0.07, 3000, 20), 0.5)
    track.add(0.045, card_snap(21))
    return track


def call():
    track = Track(1.1)
    track.add(0, woodblock(74), 0.6)
    _run(track, bell, (81, 86), 0.11)
    return track


def anti_call():
    track = Track(1.6)
    _run(track, woodblock, (69, 69), 0.09)
    track.add(0.2, gong(57))
    _run(track, bell, (83, 78, 88), 0.09, start=0.2, gain=0.6)
    return track


def tractor():
    """Pairs of notes that climb, as the cards do."""
    track = Track(1.3)
    for i, pitch in enumerate((74, 76, 78)):
        _run(track, woodblock, (pitch, pitch), 0.075, start=0.19 * i, gain=0.7)
        _run(track, zither, (pitch - 12, pitch), 0.075, start=0.19 * i)
    return track


def flush():
    track = Track(1.4)
    track.add(0, card_slide(0.4, 2400, 30), 0.7)
    _run(track, zither, (62, 64, 66, 69, 71, 74, 76, 78, 81, 86), 0.036)
    return track


def won():
    track = Track(2.4)
    _run(track, zither, (69, 71, 74, 78, 76), 0.13)
    _run(track, zither, (50, 62, 69, 74, 78, 86), 0.025, start=0.72, gain=0.7)
    track.add(0.72, flute(81, 1.2), 0.5)
    track.add(0.85, bell(93), 0.3)
    return track


def lost():
    track = Track(2.4)
    _run(track, zither, (71, 69, 66, 62), 0.24)
    _run(track, zither, (47, 54, 59), 0.05, start=1, gain=0.7)
    return track


def level_up():
    track = Track(1.8)
    _run(track, bell, (74, 78, 81, 86, 90, 93), 0.075)
    _run(track, bell, (86, 93, 98), 0.02, start=0.52, gain=0.7)
    track.add(0.52, zither(62), 0.8)
    return track


def make(root):
    for effect in (deal, play_card):
        effect().save(root / f"sound/{effect.__name__}.ogg", CARD_LOUDNESS)
    for effect in (call, anti_call, tractor, flush, won, lost, level_up):
        track = effect()
        track.reverberate(0.9, 0.2)
        track.save(root / f"sound/{effect.__name__}.ogg", TUNED_LOUDNESS)
