#!/usr/bin/python3
"""Remakes the clips in assets/sounds, byte for byte: all of them, or those named (`make.py game_1 Laser`).

Each file is decoded again and measured; one that clips, clicks or does not loop fails the run.
Needs numpy, scipy and sox.
"""

import subprocess
import sys
from pathlib import Path

import numpy as np
from scipy import ndimage

from effects import EFFECTS, LOOPS
from score import perform
from songs import SONGS
from synth import RATE, at_level, band, fade, gain, impact, limit, loudness, samples

SOUNDS = Path(__file__).resolve().parents[2] / "assets" / "sounds"
MUSIC_LEVEL = -19  # LUFS: leaves room for the effects on top
CEILING = -3  # dB: encoding overshoots a little
HIGHEST_PEAK = -1  # dB, after decoding
MUSIC_QUALITY, EFFECT_QUALITY, LOOP_QUALITY = 3, 5, 8
SMALLEST_CLICK = 0.002
RAW = ["-t", "f32", "-r", str(RATE)]


def encode(path, sound, quality):
    channels = np.atleast_2d(limit(sound, CEILING))
    path.parent.mkdir(parents=True, exist_ok=True)
    # -R fixes the stream's serial number, which is otherwise random.
    subprocess.run(["sox", "-R", *RAW, "-c", str(len(channels)), "-", "-C", str(quality), "--comment", "", path],
                   input=channels.T.astype("<f4").tobytes(), check=True)


def decode(path, channel_count):
    raw = subprocess.run(["sox", path, *RAW, "-"], capture_output=True, check=True).stdout
    return np.frombuffer(raw, "<f4").reshape(-1, channel_count).T.astype(float)


def edge_step(sound, loops):
    """The jump at the clip's ends: across the seam of a loop, otherwise from and to silence."""
    return np.abs(sound[:, 0] - sound[:, -1] if loops else sound[:, [0, -1]]).max()


def bake(path, sound, quality, loops):
    """Writes one clip, prints its measurements and returns whether it is sound."""
    encode(path, sound, quality)
    decoded = decode(path, len(np.atleast_2d(sound)))
    peak, step = np.abs(decoded).max(), edge_step(decoded, loops)
    # A seam may be as steep as the waveform around it.
    around = np.roll(decoded, samples(0.005), axis=1)[:, :samples(0.01)]
    slope = np.percentile(np.abs(np.diff(around)), 98) if loops else 0
    checks = {
        "CLIPS": peak > gain(HIGHEST_PEAK),
        "CLICKS": step > max(SMALLEST_CLICK, slope),
        "CHANGED LENGTH": decoded.shape[-1] != sound.shape[-1],
    }
    faults = [fault for fault, found in checks.items() if found]
    print(f"{path.stem:25}{decoded.shape[-1] / RATE:6.2f} s  peak {20 * np.log10(peak):5.1f} dB  "
          f"{(loudness if loops else impact)(decoded):5.1f} LUFS  edge {step:.4f}", *faults)
    return not faults


def from_calmest_point(loop):
    """Starts a mono loop where it is nearest silence: the encoder blurs a file's ends, and a hum hides nothing."""
    return np.roll(loop, -np.argmin(ndimage.maximum_filter1d(np.abs(loop), 128, mode="wrap")))


def make(name):
    if name in SONGS:
        song = at_level(perform(SONGS[name]), MUSIC_LEVEL)
        return bake(SOUNDS / "music" / f"{name}.ogg", song, MUSIC_QUALITY, loops=True)
    path = SOUNDS / "FX" / f"{name}.ogg"
    if name in LOOPS:
        recipe, level = LOOPS[name]
        return bake(path, at_level(from_calmest_point(recipe()), level), LOOP_QUALITY, loops=True)
    recipe, level = EFFECTS[name]
    # The silence keeps the filter from carrying the attack round to the tail.
    effect = band(np.pad(fade(recipe()), (samples(0.004), samples(0.03))), 35, 11000)
    return bake(path, at_level(fade(effect, 0.004), level, impact), EFFECT_QUALITY, loops=False)


def main(names):
    known = [*SONGS, *EFFECTS, *LOOPS]
    unknown = [name for name in names if name not in known]
    if unknown:
        return f"no such clip: {', '.join(unknown)}"
    failed = [name for name in names or known if not make(name)]
    return f"faulty: {', '.join(failed)}" if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
