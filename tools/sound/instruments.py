"""The band. An instrument turns (MIDI key, seconds held) into a mono note; a drum takes nothing.

Notes are cached and shared: never change one in place.
"""

from functools import cache

import numpy as np

from synth import (FLUTE, PULSE, SAW, SQUARE, clock, decay, fade, glide, hertz, layer, noise, tone, wobble)


def instrument(attack, release):
    """Makes an instrument of a timbre, a function of (time, pitch)."""
    def build(timbre):
        @cache
        def play(key, seconds):
            return fade(timbre(clock(seconds + release), hertz(key)), attack, release)
        return play
    return build


def _vibrato(t):
    """Sets in late, so that only long notes waver."""
    return wobble(t, 5.5, 0.007 * np.clip((t - 0.18) / 0.3, 0, 1))


@instrument(attack=0.015, release=0.09)
def brass(t, pitch):
    cutoff = glide(t, 4200, 2300, 0.25) * glide(t, 0.3, 1, 0.03)
    pitch = pitch * _vibrato(t) * glide(t, 0.985, 1, 0.02)
    voices = tone(t, pitch, SAW, cutoff) + 0.4 * tone(t, pitch * 1.005, SAW, cutoff)
    return 0.85 * voices * glide(t, 1, 0.7, 0.2)


@instrument(attack=0.005, release=0.06)
def chip(t, pitch):
    return 1.3 * tone(t, pitch * _vibrato(t), PULSE, glide(t, 4500, 2400, 0.15)) * glide(t, 1, 0.6, 0.15)


@instrument(attack=0.008, release=0.08)
def reed(t, pitch):
    return tone(t, pitch * _vibrato(t), SQUARE, glide(t, 3400, 1900, 0.2)) * glide(t, 1, 0.62, 0.18)


@instrument(attack=0.035, release=0.14)
def flute(t, pitch):
    return 0.8 * tone(t, pitch * _vibrato(t), FLUTE) * glide(t, 1, 0.8, 0.3)


@instrument(attack=0.002, release=0.5)
def bell(t, pitch):
    partials = ((1, 1.3, 0.55), (2, 0.4, 0.3), (4, 0.28, 0.1), (6.3, 0.07, 0.04))
    return sum(amplitude * tone(t, pitch * multiple) * decay(t, ring)
               for multiple, amplitude, ring in partials if pitch * multiple < 12000)


@instrument(attack=0.003, release=0.12)
def pluck(t, pitch):
    return tone(t, pitch, SAW, glide(t, 4500, 700, 0.06)) * decay(t, 0.16)


@instrument(attack=0.004, release=0.15)
def piano(t, pitch):
    phase = 2 * np.pi * pitch * t
    return np.sin(phase + glide(t, 1.8, 0.5, 0.2) * np.sin(phase)) * decay(t, 0.8)


@instrument(attack=0.2, release=0.4)
def strings(t, pitch):
    return sum(tone(t, pitch * detune, SAW, 1700) for detune in (0.9955, 1, 1.0053))


@instrument(attack=0.006, release=0.04)
def round_bass(t, pitch):
    return tone(t, pitch, SAW, glide(t, 800, 330, 0.12)) * glide(t, 1, 0.55, 0.3)


@instrument(attack=0.004, release=0.025)
def driving_bass(t, pitch):
    return tone(t, pitch, SAW, glide(t, 1900, 480, 0.06)) * glide(t, 1, 0.65, 0.1)


@cache
def kick():
    t = clock(0.26)
    body = tone(t, glide(t, 190, 50, 0.026)) * decay(t, 0.085)
    return fade(np.tanh(1.5 * body) + 0.12 * noise(t, 1000, 4000) * decay(t, 0.006), 0.001, 0.08)


@cache
def snare():
    t = clock(0.28)
    shell = tone(t, glide(t, 260, 185, 0.015)) * decay(t, 0.045)
    return fade(0.55 * shell + 0.55 * noise(t, 900, 6500) * decay(t, 0.06), 0.001, 0.06)


@cache
def rim():
    t = clock(0.09)
    return fade((0.4 * tone(t, 470) + 0.25 * tone(t, 1240) + 0.2 * noise(t, 1200, 5000)) * decay(t, 0.017), 0.001)


@cache
def tom(pitch):
    t = clock(0.35)
    return fade(0.7 * tone(t, glide(t, pitch * 1.6, pitch, 0.04), FLUTE) * decay(t, 0.1), 0.001, 0.1)


@cache
def hat(ring):
    t = clock(ring * 6)
    return fade(0.15 * noise(t, 6000, 10500) * decay(t, ring), 0.001, ring)


@cache
def crash():
    t = clock(2.2)
    wash = 0.17 * noise(t, 3500, 9500) * decay(t, 0.5)
    return layer((0, wash), (0, 0.1 * noise(t, 900, 4000, seed=1) * decay(t, 0.12)))
