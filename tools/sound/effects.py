"""The sound effects and the two background loops, all mono.

Heavy sounds carry energy above 200 Hz as well, because a phone's speaker plays nothing lower.
"""

import numpy as np

from instruments import bell, brass, chip, pluck
from score import key_of
from synth import (FLUTE, METAL, PULSE, SAW, SINE, SQUARE, add_looped, arch, clock, decay, fade, glide, layer, noise,
                   swept_noise, tone, wobble)


def _run(instrument, notes, spacing, held):
    """Notes one after another; with no spacing, a chord."""
    return layer(*((index * spacing, instrument(key_of(note), held)) for index, note in enumerate(notes.split())))


def _ping(start, end, seconds, waveform=SINE, cutoff=4000):
    """A struck tone that slides from one pitch to another as it dies."""
    t = clock(seconds)
    return tone(t, glide(t, start, end, seconds / 4), waveform, cutoff) * decay(t, seconds / 4)


def _burst(low, high, seconds, seed=0):
    t = clock(seconds)
    return noise(t, low, high, seed) * decay(t, seconds / 5)


def _swish(start, end, seconds, peak=0.4):
    t = clock(seconds)
    return swept_noise(t, np.geomspace(start, end, len(t))) * arch(t, peak)


def _swell(start, end, seconds, waveform, flutter, peak=0.4):
    """A tone that fades in and out while it slides and flutters."""
    t = clock(seconds)
    return tone(t, np.geomspace(start, end, len(t)) * wobble(t, flutter, 0.04), waveform, 2200) * arch(t, peak)


def _clack(pitch):
    return layer((0, _ping(pitch, pitch, 0.09, METAL)), (0, _burst(800, 5000, 0.04)))


def _blast(seconds, brightness, thump):
    t = clock(seconds)
    roar = swept_noise(t, glide(t, brightness, 170, seconds / 7)) * decay(t, seconds / 4)
    rubble = noise(t, 500, 3000, seed=20) * noise(t, 8, 45, seed=21) * decay(t, seconds / 4)
    body = tone(t, glide(t, thump * 3, thump, 0.04)) * decay(t, seconds / 6)
    return fade(np.tanh(1.1 * roar + 0.35 * rubble + body), release=seconds / 3)


def _card_throw():
    return layer((0, _swish(1000, 3800, 0.1, 0.3)), (0.06, 0.7 * _ping(520, 330, 0.07, FLUTE)))


def _card_execute():
    return layer((0, _ping(260, 90, 0.18)), (0, 0.5 * _swish(500, 4000, 0.35)),
                 (0.01, _run(pluck, "C4 G4 C5 G5", 0.04, 0.16)), (0.16, 0.3 * _run(chip, "C6", 0, 0.08)))


def _wrong():
    def buzz(pitch, seconds):
        t = clock(seconds)
        return fade(tone(t, pitch, SQUARE, 1400) + 0.6 * tone(t, pitch * 1.06, SAW, 1400), 0.006, 0.04)
    return layer((0, buzz(233, 0.11)), (0.13, buzz(175, 0.2)))


def _click():
    return layer((0, _ping(520, 820, 0.07, FLUTE)), (0, 0.2 * _burst(1500, 5000, 0.03)))


def _gold():
    return layer((0, 0.7 * _ping(1568, 1568, 0.1, FLUTE)), (0.04, 0.7 * _ping(2093, 2093, 0.12, FLUTE)),
                 (0.08, _ping(2637, 2637, 0.28)))


def _boxes():
    return layer((0, 1.5 * _ping(340, 190, 0.12, FLUTE)), (0.03, 0.6 * _run(bell, "G5 C6 E6", 0.06, 0.03)))


def _bomb():
    return layer((0, _blast(1.2, 1700, 44)), (0, 0.3 * _ping(330, 290, 0.5, METAL)), (0.1, 0.4 * _blast(0.6, 900, 60)))


def _electromagnetic_pulse():
    t = clock(0.95)
    wave = tone(t, glide(t, 620, 70, 0.2), SAW, glide(t, 4500, 600, 0.25)) * wobble(t, 24, 0.6)
    static = noise(t, 2000, 6500) * noise(t, 20, 90, seed=1)
    return layer((0, 0.6 * _swell(300, 1500, 0.13, FLUTE, 40, 0.8)),
                 (0.1, fade((wave + 0.3 * static) * decay(t, 0.3), release=0.3)), (0.1, _ping(200, 50, 0.4)))


def _gatling():
    return layer((0, _burst(500, 4500, 0.08)), (0, _ping(520, 140, 0.1, SQUARE, 1800)))


def _shotgun():
    return layer((0, _blast(0.35, 3500, 80)), (0, 0.6 * _burst(900, 6000, 0.15)),
                 (0.27, 0.2 * _clack(620)), (0.35, 0.2 * _clack(820)))


def _pulse():
    t = clock(0.45)
    return tone(t, glide(t, 560, 120, 0.09), SAW, glide(t, 2600, 450, 0.1)) * wobble(t, 30, 0.45) * decay(t, 0.12)


def _zap():
    t = clock(0.32)
    arc = tone(t, 480 * 2 ** (0.7 * noise(t, 25, 140)), SQUARE, 3500)
    return (arc + 0.6 * noise(t, 2000, 7000, seed=1)) * wobble(t, 55, 0.6) * decay(t, 0.085)


def _launch():
    return layer((0, _ping(280, 90, 0.16, FLUTE)), (0, _swish(450, 2600, 0.6, 0.15)),
                 (0.03, 0.18 * _swell(250, 900, 0.5, SAW, 30)))


def _shield():
    return layer((0, _swell(200, 520, 0.35, FLUTE, 18, 0.6)), (0.18, 0.35 * _run(bell, "C5 G5 D6", 0.03, 0.05)))


def _magnet():
    return layer((0, _swell(170, 400, 0.6, PULSE, 13)), (0.05, 0.3 * _swell(680, 1600, 0.55, SINE, 13, 0.6)))


def _boost():
    return layer((0, _swish(250, 3000, 0.7, 0.25)), (0, 0.6 * _swell(100, 480, 0.65, SAW, 28, 0.3)))


def _respawn():
    return layer((0, 0.6 * _swell(180, 1050, 0.5, FLUTE, 22, 0.8)), (0.15, _run(pluck, "G4 C5 E5 G5", 0.07, 0.1)),
                 (0.43, 0.5 * _run(bell, "G5 C6", 0, 0.08)))


def _reload():
    riffle = [(0.035 * card, 0.7 * _burst(900 + 200 * card, 5000, 0.04, card)) for card in range(7)]
    return layer(*riffle, (0.26, 0.7 * _clack(480)), (0.3, _run(pluck, "G5 C6", 0.07, 0.14)))


def _transport():
    return layer((0, _swell(85, 190, 1.2, SAW, 11)), (0, 0.7 * _swish(250, 1600, 1.2)),
                 (0.25, 0.4 * _swell(400, 1500, 0.9, SINE, 15, 0.6)))


def _reward():
    return layer((0, _run(bell, "C5 E5 G5 C6", 0.075, 0.06)), (0.32, 0.6 * _run(bell, "G5 C6 E6", 0.015, 0.3)))


def _level_up():
    return layer((0, _run(brass, "G4 C5 E5 D5 F5", 0.095, 0.06)), (0.5, 0.5 * _run(brass, "C4 C5 E5 G5", 0, 0.45)),
                 (0.5, 0.35 * _run(bell, "G5 C6 E6 G6", 0.07, 0.25)))


def _star():
    return layer((0, _ping(320, 140, 0.1)), (0, 0.6 * _run(bell, "C6 G6", 0.04, 0.08)),
                 (0, 0.15 * _burst(5000, 9000, 0.45)))


def _box_open():
    return layer((0, _clack(380)), (0.09, _clack(520)), (0.1, 0.7 * _swish(500, 4500, 0.4)),
                 (0.2, 1.2 * _ping(180, 520, 0.12)), (0.25, 0.5 * _run(bell, "C5 G5 C6 D6 E6 G6", 0.05, 0.15)))


# In the loops every frequency fits a whole number of cycles into the length, which is what hides the seam.
def _ship_hum():
    t = clock(6)
    engines = tone(t, 65, SAW, 380) + 0.5 * tone(t, 65.5, SAW, 300) + 0.15 * tone(t, 260) * wobble(t, 1 / 3, 0.5)
    return engines * wobble(t, 8, 0.08) + 0.5 * noise(t, 120, 800) * wobble(t, 1 / 6, 0.25)


def _hangar_ambience():
    t = clock(16)
    air = noise(t, 70, 480) * wobble(t, 1 / 8, 0.2) + 0.1 * noise(t, 600, 2400, seed=1) * wobble(t, 3 / 16, 0.5)
    room = air + 0.25 * tone(t, 55, FLUTE)
    chores = ((1.5, 0.4 * _ping(410, 410, 0.6, METAL)), (2.0, 0.3 * _ping(410, 410, 0.6, METAL)),
              (5.2, 0.35 * _swish(3500, 1800, 1.6, 0.15)), (8.6, 0.15 * _run(chip, "G5 C6", 0.14, 0.06)),
              (11, 0.16 * _swell(190, 300, 1.5, SAW, 21)), (13.4, 0.5 * _ping(190, 180, 0.9, METAL)))
    for start, sound in chores:
        for repeat in range(4):
            add_looped(room, start + 0.19 * repeat, fade(sound, release=0.1) * 0.4 ** repeat)
    return room


# Levels in LUFS. Sounds that come in quick succession sit lower than those that mark an event.
FREQUENT, NORMAL, BIG, BACKGROUND = -20, -17, -14.5, -32

# name: (recipe, level)
EFFECTS = {
    "cardTrow": (_card_throw, FREQUENT),
    "cardExecute": (_card_execute, NORMAL),
    "Wrong": (_wrong, NORMAL),
    "click-ok": (_click, FREQUENT),
    "Gold": (_gold, FREQUENT),
    "Boxes": (_boxes, NORMAL),
    "Explosion": (lambda: _blast(0.75, 2600, 62), BIG),
    "Bomb": (_bomb, BIG),
    "electromagnetic-pulse-v3": (_electromagnetic_pulse, BIG),
    "Laser": (lambda: _ping(2100, 320, 0.22, PULSE), FREQUENT),
    "Gatling": (_gatling, FREQUENT),
    "Shotgun": (_shotgun, NORMAL),
    "Pulse": (_pulse, NORMAL),
    "Zap": (_zap, NORMAL),
    "Launch": (_launch, NORMAL),
    "Shield": (_shield, NORMAL),
    "Magnet": (_magnet, NORMAL),
    "Boost": (_boost, NORMAL),
    "FoeShot": (lambda: _ping(760, 170, 0.24, SQUARE, 1700), FREQUENT),
    "Respawn": (_respawn, NORMAL),
    "Reload": (_reload, NORMAL),
    "Transport": (_transport, NORMAL),
    "Reward": (_reward, BIG),
    "LevelUp": (_level_up, BIG),
    "Star": (_star, NORMAL),
    "BoxOpen": (_box_open, BIG),
    "Whoosh": (lambda: _swish(400, 2400, 0.35), FREQUENT),
}

LOOPS = {
    "ShipHum": (_ship_hum, BACKGROUND),
    "HangarAmbience": (_hangar_ambience, BACKGROUND),
}
