"""Instruments made of sine waves and noise, and a track to lay them on. Pitches are MIDI note numbers."""

import subprocess

import numpy as np

RATE = 44100
PEAK_LIMIT = 0.8  # Leaves room for the overshoot of the encoder.


def _times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def _hertz(pitch):
    return 440 * 2 ** ((pitch - 69) / 12)


def _shaped(sound, attack, release):
    t = np.arange(len(sound)) / RATE
    return sound * np.minimum(1, t / attack) * np.minimum(1, (t[-1] - t) / release)


def _ringing(pitch, seconds, partials, vibrato=0):
    """The sum of decaying partials, each given as (frequency ratio, strength, decay rate)."""
    t = _times(seconds)
    bend = 1 + vibrato * np.sin(2 * np.pi * 5 * t) * np.clip(2 * t - 0.5, 0, 1)
    phase = 2 * np.pi * _hertz(pitch) * np.cumsum(bend) / RATE
    audible = (partial for partial in partials if partial[0] * _hertz(pitch) < 14000)
    return sum(strength * np.sin(ratio * phase) * np.exp(-decay * t) for ratio, strength, decay in audible)


def zither(pitch, seconds=2.5):
    """A silk string plucked near its bridge."""
    partials = [(n * (1 + 0.00008 * n * n), np.sin(n * 0.6) / n**1.3, 1.3 + 0.75 * n) for n in range(1, 15)]
    return _shaped(_ringing(pitch, seconds, partials, vibrato=0.004), 0.003, seconds / 3)


def bell(pitch, seconds=1.2):
    partials = [(1, 0.7, 3.5), (2, 0.2, 6), (2.76, 0.14, 9), (5.4, 0.05, 16)]
    return _shaped(_ringing(pitch, seconds, partials), 0.002, seconds / 3)


def gong(pitch, seconds=1.6):
    partials = [(1, 0.5, 2), (1.01, 0.3, 2), (1.52, 0.3, 3), (2.09, 0.25, 3), (2.94, 0.2, 4), (4.2, 0.1, 6)]
    return _shaped(_ringing(pitch, seconds, partials), 0.006, seconds / 2)


def woodblock(pitch):
    return _shaped(_ringing(pitch, 0.16, [(1, 0.9, 38), (2.6, 0.35, 70), (4.3, 0.1, 110)]), 0.001, 0.03)


def flute(pitch, seconds):
    tone = _ringing(pitch, seconds, [(1, 0.6, 0.2), (2, 0.13, 0.3), (3, 0.06, 0.4)], vibrato=0.005)
    breath = noise(seconds, _hertz(pitch) * 2, 0.5, seed=pitch)
    return _shaped(tone + 0.012 * breath, 0.12, min(0.4, seconds / 2))


def drone(pitch, seconds):
    partials = [(1, 0.5, 0), (1.003, 0.3, 0), (2, 0.12, 0)]
    return _shaped(_ringing(pitch, seconds, partials), seconds / 3, seconds / 2)


def noise(seconds, centre, octaves, seed):
    """Noise of unit power in a band about `centre` hertz."""
    white = np.random.RandomState(seed).standard_normal(round(seconds * RATE))
    hertz = np.maximum(1, np.fft.rfftfreq(len(white), 1 / RATE))
    band = np.fft.irfft(np.fft.rfft(white) * np.exp(-((np.log2(hertz / centre) / octaves) ** 2)), len(white))
    return band / band.std()


def card_slide(seconds, centre, seed):
    return 0.25 * noise(seconds, centre, 1.2, seed) * np.hanning(len(_times(seconds))) ** 2


def card_snap(seed):
    t = _times(0.12)
    paper = 0.4 * noise(0.12, 2200, 1.6, seed) * np.exp(-75 * t)
    table = 0.35 * noise(0.12, 220, 1, seed) * np.exp(-45 * t)
    return _shaped(paper + table, 0.001, 0.03)


class Track:
    """Stereo sound of a fixed length. In a loop, whatever rings past the end comes back in at the start."""

    def __init__(self, seconds, loops=False):
        self._samples = np.zeros((round(seconds * RATE), 2))
        self._loops = loops

    def add(self, start, sound, gain=1.0, pan=0.0):
        places = round(start * RATE) + np.arange(len(sound))
        angle = (pan + 1) * np.pi / 4
        stereo = gain * np.outer(sound, (np.cos(angle), np.sin(angle)))
        kept = self._loops | (places < len(self._samples))
        self._samples[places[kept] % len(self._samples)] += stereo[kept]

    def reverberate(self, seconds, amount):
        length = len(self._samples)
        size = length if self._loops else length + round(seconds * RATE)
        for channel in range(2):
            room = _shaped(noise(seconds, 1200, 2.5, channel) * np.exp(-6 * _times(seconds) / seconds), 0.02, 0.05)
            response = np.fft.rfft(room / np.linalg.norm(room), size)
            echo = np.fft.irfft(np.fft.rfft(self._samples[:, channel], size) * response, size)
            self._samples[:, channel] += amount * echo[:length]

    def save(self, path, loudness):
        """Encodes as Ogg Vorbis, with the loudest fifth of a second at an RMS of `loudness` unless that would clip."""
        samples = self._samples
        if not self._loops:
            samples = samples * _shaped(np.ones(len(samples)), 0.001, len(samples) / RATE / 5)[:, None]
        window = RATE // 5
        energy = np.cumsum((samples**2).mean(axis=1))
        loudest = np.sqrt((energy[window:] - energy[:-window]).max() / window)
        gain = min(loudness / loudest, PEAK_LIMIT / np.abs(samples).max())
        pcm = np.round(samples * gain * 32767).astype("<i2").tobytes()
        command = ["oggenc", "--quiet", "--raw", f"--raw-rate={RATE}", "--quality=4", "--serial=7", "-o", path, "-"]
        subprocess.run(command, input=pcm, check=True)
