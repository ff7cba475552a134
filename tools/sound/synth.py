"""Oscillators, envelopes, filters and level tools.

A signal is a numpy array with time on its last axis: shape (n,) for mono, (2, n) for stereo.
Times are in seconds and pitches in hertz. Noise is seeded, so the same call gives the same samples.
"""

import numpy as np
from scipy import ndimage, signal

RATE = 44100
HIGHEST_PARTIAL = 11000

# A waveform is a list of (multiple of the pitch, amplitude).
SINE = [(1, 1)]
SAW = [(k, 1 / k) for k in range(1, 33)]
SQUARE = [(k, 1 / k) for k in range(1, 33, 2)]
PULSE = [(k, np.sin(k * np.pi / 4) / k) for k in range(1, 25) if k % 4]
FLUTE = [(1, 1), (2, 0.3), (3, 0.16), (4, 0.05), (5, 0.03)]
METAL = [(1, 1), (1.59, 0.6), (2.32, 0.45), (3.17, 0.3), (4.41, 0.15)]


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    """The time of every sample of a signal of that length."""
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def hertz(key):
    """The pitch of a MIDI key."""
    return 440 * 2 ** ((key - 69) / 12)


def decay(t, time_constant):
    return np.exp(-t / time_constant)


def glide(t, start, end, time_constant):
    return end + (start - end) * decay(t, time_constant)


def wobble(t, frequency, depth):
    return 1 + depth * np.sin(2 * np.pi * frequency * t)


def arch(t, peak=0.5):
    """Rises from 0 to 1 at the fraction `peak` of the signal and falls back."""
    return np.sin(np.interp(t / t[-1], [0, peak, 1], [0, np.pi / 2, np.pi])) ** 2


def fade(sound, attack=0.002, release=0.02):
    """Takes both ends to silence, so that the sound starts and stops without a click."""
    t = np.arange(sound.shape[-1]) / RATE
    ramp = np.clip(np.minimum(t / attack, t[::-1] / release), 0, 1)
    return sound * np.sin(ramp * np.pi / 2) ** 2


def tone(t, pitch, waveform=SINE, cutoff=HIGHEST_PARTIAL):
    """An additive oscillator, so nothing aliases. `pitch` and the low-pass `cutoff` may vary with time."""
    phase = 2 * np.pi * np.cumsum(np.broadcast_to(pitch, t.shape)) / RATE
    ceiling = min(HIGHEST_PARTIAL, 4 * np.max(cutoff))
    sound = np.zeros_like(t)
    for multiple, amplitude in waveform:
        if multiple > 1 and multiple * np.max(pitch) > ceiling:
            break
        sound += amplitude * np.sin(multiple * phase) / np.sqrt(1 + (multiple * pitch / cutoff) ** 4)
    return sound


def band(sound, low, high):
    """A band-pass that treats the sound as a loop: its end still meets its start."""
    length = sound.shape[-1]
    f = np.fft.rfftfreq(length, 1 / RATE) + 1e-6
    response = 1 / np.sqrt((1 + (low / f) ** 6) * (1 + (f / high) ** 6))
    return np.fft.irfft(np.fft.rfft(sound) * response, length)


def noise(t, low, high, seed=0):
    """Looping noise between two frequencies, about as strong as a tone."""
    sound = band(np.random.default_rng(seed).standard_normal(len(t)), low, high)
    return 0.5 * sound / sound.std()


def swept_noise(t, centre, seed=0):
    """A band of noise that follows the frequency `centre`, made by blending fixed bands."""
    return sum(
        noise(t, f / 1.4, f * 1.4, seed + index) * np.exp(-2 * np.log2(centre / f) ** 2)
        for index, f in enumerate(np.geomspace(60, 8000, 12)))


def pan(sound, position):
    """Places a mono sound between -1 (left) and 1 (right)."""
    angle = (position + 1) * np.pi / 4
    return np.outer([np.cos(angle), np.sin(angle)], sound)


def layer(*events):
    """Mixes mono (start, sound) pairs, each faded at its ends."""
    mix = np.zeros(max(samples(start) + len(sound) for start, sound in events))
    for start, sound in events:
        mix[samples(start):samples(start) + len(sound)] += fade(sound)
    return mix


def add_looped(loop, start, sound):
    """Adds a sound to a loop in place; what runs over the end comes round to the beginning."""
    length = loop.shape[-1]
    first = samples(start) % length
    head, tail = sound[..., :length - first], sound[..., length - first:]
    loop[..., first:first + head.shape[-1]] += head
    loop[..., :tail.shape[-1]] += tail


def echo(loop, delay):
    """The repeats of a stereo loop, bouncing from side to side."""
    mono = loop.mean(axis=0)
    return sum(pan(np.roll(mono, samples(delay * n)), 0.8 * (-1) ** n) * 0.45 ** (n - 1) for n in range(1, 5))


def reverb(loop, seconds=1.8):
    """The room's answer to a stereo loop, wrapped round."""
    t = clock(seconds)
    room = fade(np.array([noise(t, 250, 4500, seed) for seed in (1, 2)]) * decay(t, seconds / 6), 0.03, 0.2)
    room /= np.sqrt(np.sum(room ** 2, axis=1, keepdims=True) * 4)
    wet = np.zeros_like(loop)
    add_looped(wet, 0, signal.oaconvolve(loop, room, axes=1))
    return wet


def _weighted_power(sound):
    """Power as the ear weighs it (the K curve): less bass, 4 dB more treble."""
    shelved = signal.lfilter([1.5308, -2.6510, 1.1691], [1, -1.6637, 0.7126], np.atleast_2d(sound))
    return np.sum(signal.lfilter([1, -2, 1], [1, -1.98917, 0.98920], shelved) ** 2, axis=0)


def loudness(sound):
    """Loudness in LUFS of the stretches in which a long sound is playing."""
    power, block = _weighted_power(sound), samples(0.4)
    blocks = power[:len(power) // block * block].reshape(-1, block).mean(axis=1)
    return 10 * np.log10(blocks[blocks > blocks.mean() / 10].mean()) - 0.691


def impact(sound):
    """Loudness in LUFS of the loudest 0.15 s: the measure for short effects."""
    window = samples(0.15)
    return 10 * np.log10(signal.oaconvolve(_weighted_power(sound), np.ones(window)).max() / window) - 0.691


def at_level(sound, level, measure=loudness):
    return sound * gain(level - measure(sound))


def limit(sound, ceiling):
    """Turns the sound down smoothly around every peak above `ceiling` dB. A loop stays seamless."""
    window = samples(0.012) | 1
    wanted = gain(ceiling) / np.maximum(np.abs(np.atleast_2d(sound)).max(axis=0), gain(ceiling))
    held = ndimage.minimum_filter1d(wanted, window, mode="wrap")
    return sound * ndimage.uniform_filter1d(held, window, mode="wrap")
