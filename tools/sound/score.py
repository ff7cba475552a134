"""The notation that the songs are written in, and the mixing desk that plays it.

A line is bars of 4/4 divided by `|`. The steps of a bar share it evenly (four steps are crotchets, eight are quavers);
`-` holds the note before and `.` rests. What a step may be depends on the line:
  chords      a symbol such as `Bbmaj7`
  melody      a note such as `F#5`
  bass, arp   a degree of the current chord: 1, 3, 5, 7, 8, 10 or 12
  comp        `x` strikes the chord
  drums       one letter of DRUMS for each drum struck
Lines shorter than their theme repeat.
"""

import re
from collections import defaultdict
from dataclasses import dataclass
from typing import Callable, Optional

import numpy as np

import instruments
from synth import add_looped, at_level, band, echo, pan, reverb, samples

BEATS_PER_BAR = 4
PITCH_CLASSES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "sus": (0, 5, 7),
                "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11)}
LOWEST_BASS_KEY, LOWEST_CHORD_KEY, LOWEST_ARP_KEY = 35, 55, 53

# letter: (drum, volume, position)
DRUMS = {
    "k": (instruments.kick, 1, 0),
    "s": (instruments.snare, 1, 0),
    "g": (instruments.snare, 0.4, 0.1),
    "r": (instruments.rim, 1, -0.15),
    "h": (lambda: instruments.hat(0.022), 1, 0.35),
    "i": (lambda: instruments.hat(0.014), 0.55, 0.45),
    "o": (lambda: instruments.hat(0.08), 0.9, 0.35),
    "t": (lambda: instruments.tom(175), 1, -0.4),
    "u": (lambda: instruments.tom(115), 1, 0.4),
    "c": (instruments.crash, 1, -0.35),
}

# channel: (level against the lead in dB, echo send, reverb send)
DESK = {
    "lead": (0, 0.3, 0.3),
    "harmony": (-8, 0.2, 0.4),
    "pad": (-9, 0, 0.5),
    "comp": (-7, 0.15, 0.3),
    "arp": (-9, 0.5, 0.3),
    "bass": (-3, 0, 0),
    "drums": (-3, 0, 0.1),
}


@dataclass(frozen=True)
class Theme:
    chords: str
    melody: str

    def __add__(self, other):
        return Theme(f"{self.chords} | {other.chords}", f"{self.melody} | {other.melody}")


@dataclass(frozen=True)
class Section:
    """One pass through a theme. `harmony` follows the lead on chord notes; `fill` replaces the drums' last bar."""
    theme: Theme
    lead: Callable
    bass: str
    drums: str
    fill: str
    arp: str = "."
    comp: str = "."
    harmony: Optional[Callable] = None
    crash: bool = False


@dataclass(frozen=True)
class Song:
    """`swing` is how late the off-beat quavers come, in beats; `drum_trim` is in dB."""
    tempo: float
    bass: Callable
    sections: list
    swing: float = 0
    drum_trim: float = 0


def _bars(line):
    return [bar.split() for bar in line.split("|")]


def _events(line, bar_count):
    """The [beat, length in beats, step] of everything that sounds in a line."""
    bars, events = _bars(line), []
    for index in range(bar_count):
        steps = bars[index % len(bars)]
        if len(steps) not in (1, 2, 4, 8, 16):
            raise ValueError(f"a bar of {len(steps)} steps: {' '.join(steps)}")
        length = BEATS_PER_BAR / len(steps)
        for position, step in enumerate(steps):
            if step == "-":
                events[-1][1] += length
            else:
                events.append([index * BEATS_PER_BAR + position * length, length, step])
    return [event for event in events if event[2] != "."]


def _split_pitch(symbol):
    letter, accidental, rest = re.fullmatch(r"([A-G])([#b]?)(.*)", symbol).groups()
    return PITCH_CLASSES[letter] + ACCIDENTALS[accidental], rest


def key_of(note):
    """The MIDI key of a note such as `F#5`."""
    pitch_class, octave = _split_pitch(note)
    return pitch_class + 12 * (int(octave) + 1)


def _at_or_above(lowest, pitch_class):
    return lowest + (pitch_class - lowest) % 12


class Chord:
    def __init__(self, symbol):
        self.root, shape = _split_pitch(symbol)
        self.shape = CHORD_SHAPES[shape]

    def voicing(self, lowest=LOWEST_CHORD_KEY):
        """Every chord is folded into the same octave, so the voices move by small steps."""
        return sorted(_at_or_above(lowest, self.root + interval) for interval in self.shape)

    def degree(self, step, lowest):
        third, fifth, seventh = (*self.shape, 12)[1:4]
        intervals = {"1": 0, "3": third, "5": fifth, "7": seventh, "8": 12, "10": third + 12, "12": fifth + 12}
        return _at_or_above(lowest, self.root) + intervals[step]

    def below(self, key):
        """The nearest chord note that is consonant under `key`."""
        candidates = self.voicing(key - 12)
        return max((other for other in candidates if key - other in (3, 4, 5, 7, 8, 9)), default=key - 12)


class _Recording:
    """The channels of one song, filled a section at a time."""

    def __init__(self, song):
        self.song = song
        self.beat_seconds = 60 / song.tempo
        bar_count = sum(len(_bars(section.theme.chords)) for section in song.sections)
        length = samples(bar_count * BEATS_PER_BAR * self.beat_seconds)
        self.channels = defaultdict(lambda: np.zeros((2, length)))
        self.first_beat = 0

    def record(self, section):
        bar_count = len(_bars(section.theme.chords))
        if len(_bars(section.theme.melody)) != bar_count:
            raise ValueError(f"the melody does not fit the chords {section.theme.chords}")
        self._record_notes(section, bar_count)
        self._record_drums(section, bar_count)
        self.first_beat += bar_count * BEATS_PER_BAR

    def mix(self):
        dry = echo_bus = reverb_bus = 0
        for name, channel in self.channels.items():
            level, echo_send, reverb_send = DESK[name]
            channel = at_level(channel, level + (self.song.drum_trim if name == "drums" else 0))
            dry = dry + channel
            echo_bus = echo_bus + channel * echo_send
            reverb_bus = reverb_bus + channel * reverb_send
        return band(dry + echo(echo_bus, 0.75 * self.beat_seconds) + reverb(reverb_bus), 30, 14000)

    def _record_notes(self, section, bar_count):
        changes = [(beat, length, Chord(step)) for beat, length, step in _events(section.theme.chords, bar_count)]

        def with_chords(line):
            for beat, length, step in _events(line, bar_count):
                yield beat, length, step, next(chord for start, _, chord in reversed(changes) if start <= beat)

        for beat, length, chord in changes:
            self._strike("pad", instruments.strings, chord, beat, length)
        for beat, length, _, chord in with_chords(section.comp):
            self._strike("comp", instruments.piano, chord, beat, length * 0.8)
        for beat, length, step, chord in with_chords(section.theme.melody):
            self._play("lead", section.lead, key_of(step), beat, length * 0.88)
            if section.harmony:
                self._play("harmony", section.harmony, chord.below(key_of(step)), beat, length * 0.88, -0.45)
        for beat, length, step, chord in with_chords(section.bass):
            self._play("bass", self.song.bass, chord.degree(step, LOWEST_BASS_KEY), beat, length * 0.82)
        for beat, length, step, chord in with_chords(section.arp):
            self._play("arp", instruments.pluck, chord.degree(step, LOWEST_ARP_KEY), beat, length, 0.6 * np.sin(beat))

    def _record_drums(self, section, bar_count):
        groove = section.drums.split("|")
        line = "|".join([groove[bar % len(groove)] for bar in range(bar_count - 1)] + [section.fill])
        hits = [(beat, letter) for beat, _, step in _events(line, bar_count) for letter in step]
        for beat, letter in hits + ([(0, "c")] if section.crash else []):
            drum, volume, position = DRUMS[letter]
            self._place("drums", beat, pan(drum() * volume, position))

    def _strike(self, channel, instrument, chord, beat, length):
        for key, position in zip(chord.voicing(), (-0.6, 0.6, -0.25, 0.25)):
            self._play(channel, instrument, key, beat, length, position)

    def _play(self, channel, instrument, key, beat, length, position=0):
        accent = 1 if beat % 1 == 0 else 0.85
        seconds = round(self._seconds(beat + length) - self._seconds(beat), 3)
        self._place(channel, beat, pan(instrument(key, seconds) * accent, position))

    def _place(self, channel, beat, sound):
        add_looped(self.channels[channel], self._seconds(self.first_beat + beat), sound)

    def _seconds(self, beat):
        return (beat + self.song.swing * (1 - abs(2 * (beat % 1) - 1))) * self.beat_seconds


def perform(song):
    """The song as a seamless stereo loop, not yet at its final level."""
    recording = _Recording(song)
    for section in song.sections:
        recording.record(section)
    return recording.mix()
