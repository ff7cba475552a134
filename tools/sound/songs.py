"""The music, in the notation of score.py.

Each song has a call that is answered twice, first on an open chord and then on the home chord, and a contrasting
bridge. The last section always ends on a chord that leads back to the first.
"""

from instruments import bell, brass, chip, driving_bass, flute, reed, round_bass
from score import Section, Song, Theme

BRUSHES = "kh i rh i h ki rh i | kh i rh ki h ki rh o"
BOSSA = "kh i rh ki kh ri h ki | kh ri h ki kh i rh i"
HALF_TIME = "kh i h i sh i h ki | kh i h ki sh i h o"
ROCK = "kh h sh h kh kh sh h | kh . h . sh . h g kh . kh . sh . o ."
DISCO = "kh . o . ksh . o i kh . o . ksh . o i"
MARCH = "kh . h i sh . h i kh . kh i sh . g g | kh . h i sh . h k h . kh i sh . o ."
BREAKBEAT = "kh i h i sh i h g h i kh i sh i h i | kh i kh i sh i h g h g kh i sh i o ."
SPRINT = "kh i o i ksh i o i kh i o i ksh i o g"

SOFT_FILL = "kh i rh i kh r t u"
TOM_FILL = "kh . h . sh . h . s g t t u . u u"
SNARE_FILL = "kh . s . kh . s . kg g g g ks g s s"
STOP_FILL = "ks . . ks . . ks . . . t t u u s ."

PUMP = "1 1 1 1 1 1 5 8"
OCTAVES = "1 8 1 8 1 8 5 8"
GALLOP = "1 - 1 1 1 - 1 1 1 - 1 1 5 - 8 5"
SYNCOPATED = "1 - - 1 - - 8 - 1 - - 1 - - 5 -"
STROLL = "1 - - 5 8 - 5 - | 1 - - 1 5 - 3 5"
LONG_NOTES = "1 - - - - - 5 8"

RIPPLE = "1 5 8 10 12 10 8 5"
CASCADE = "1 5 8 10 12 10 8 5 1 5 8 10 12 10 8 5"
TICKING = "8 5 1 8 5 1 10 5 8 5 1 8 5 1 12 10"
OFF_BEATS = ". x . x . x . x"
CHARLESTON = "x - - x - - . . | . x - . x - - ."


def _home_port():
    """F major, an easy swing: the hangar between flights."""
    call = Theme("Fmaj7 | Am7 | Bbmaj7 | C",
                 "A4 - C5 G5 - - F5 G5 | E5 - C5 - - - . A4 | D5 - F5 A5 - - G5 F5 | G5 - - - - - . .")
    verse = call + Theme("Dm7 | Am7 | Gm7 | C7",
                         "A5 - F5 D5 - - E5 F5 | E5 - C5 A4 - - C5 - | D5 - Bb4 D5 F5 - D5 - | E5 - - - C5 - . .")
    answer = call + Theme("Dm7 | Bbmaj7 | Gm7 C7 | F",
                          "A5 - C6 A5 - - G5 F5 | D5 - F5 A5 - - F5 - | G5 - F5 D5 E5 - G5 - | F5 - - - - - . .")
    bridge = Theme("Bbmaj7 | Bbm | Am7 | D7 | Gm7 | Am7 | Bbmaj7 | Csus C",
                   ". D5 F5 G5 A5 - - - | Bb5 - - F5 - - Db5 - | . C5 E5 G5 A5 - - - | F#5 - - A5 - - D5 - |"
                   "Bb4 - D5 F5 - - G5 - | C5 - E5 G5 - - A5 - | D6 - - C6 A5 - F5 - | G5 - - - - - . .")
    return Song(104, round_bass, swing=0.12, drum_trim=-4, sections=[
        Section(verse, bell, STROLL, BRUSHES, SOFT_FILL, comp=CHARLESTON),
        Section(answer, flute, STROLL, BRUSHES, SOFT_FILL, comp=CHARLESTON, arp=RIPPLE),
        Section(bridge, reed, "1 3 5 8 | 1 5 8 5", BOSSA, SOFT_FILL, comp=OFF_BEATS, crash=True),
        Section(answer, flute, STROLL, BRUSHES, SOFT_FILL, comp=CHARLESTON, arp=RIPPLE, harmony=bell),
    ])


def _star_chart():
    """D major with a raised fourth, drifting: looking at places not yet visited."""
    call = Theme("Dmaj7 | E | Dmaj7 | E",
                 "F#5 - - A5 - - E5 F#5 | G#5 - - E5 B4 - - - | F#5 - - A5 - - C#6 - | B5 - - - - - G#5 E5")
    verse = call + Theme("Gmaj7 | F#m7 | Em7 | Asus A",
                         "B5 - - A5 F#5 - D5 - | E5 - - F#5 C#5 - A4 - | B4 - D5 - G5 - F#5 D5 | E5 - - - - - . .")
    answer = call + Theme("Gmaj7 | F#m7 Bm7 | Em7 A7 | D",
                          "D6 - - B5 F#5 - G5 - | A5 - - E5 F#5 - D5 - | G5 - - B4 C#5 - E5 - | D5 - - - - - . .")
    bridge = Theme("Bm7 | Gmaj7 | D | A | Bm7 | Gmaj7 | Bbmaj7 | C",
                   ". B4 D5 F#5 - D5 F#5 A5 | B5 - F#5 - - - . . | . A4 D5 F#5 - D5 F#5 A5 | E5 - C#5 - - - . . |"
                   ". B4 D5 F#5 - D5 F#5 A5 | B5 - D6 - B5 - - - | A5 - - F5 D5 - F5 - | G5 - - - E5 - - -")
    return Song(100, round_bass, drum_trim=-5, sections=[
        Section(verse, flute, LONG_NOTES, "kh i h i rh i h i", SOFT_FILL, arp=RIPPLE),
        Section(answer, bell, "1 - - 5 5 - - 1", BOSSA, SOFT_FILL, arp=RIPPLE, comp=CHARLESTON),
        Section(bridge, reed, STROLL, BOSSA, SOFT_FILL, arp=CASCADE, crash=True),
        Section(answer, flute, "1 - - 5 5 - - 1", BOSSA, SOFT_FILL, arp=RIPPLE, comp=CHARLESTON, harmony=bell),
    ])


def _wings_out():
    """C major, a march: the squadron's own tune."""
    call = Theme("C | Bb | F | C",
                 "G4 - C5 D5 E5 - - G5 | F5 - - D5 Bb4 - D5 F5 | A5 - - G5 F5 - C5 D5 | E5 - G5 - - - . .")
    verse = call + Theme("Am | Em | F | Gsus G",
                         "A4 - C5 E5 A5 - - B5 | G5 - - E5 B4 - E5 G5 | A5 - F5 - C5 - F5 E5 | D5 - - - - - . .")
    answer = call + Theme("Am | F | Ab Bb | C",
                          "A4 - C5 E5 A5 - - B5 | C6 - - A5 F5 - G5 A5 | Ab5 - Eb5 Ab5 Bb5 - F5 Bb5 | C6 - - - - - . .")
    bridge = Theme("F | G | Em | Am | Dm | Em | F | G",
                   "A5 - - - - - G5 F5 | G5 - D5 - - - . . | G5 - - - - - F5 E5 | E5 - C5 - A4 - . . |"
                   "D5 - - E5 F5 - A5 - | E5 - - F5 G5 - B5 - | A5 - - B5 C6 - A5 - | B5 - - - G5 - D5 -")
    lull = Theme("Am | F | C | G | Am | F | Dm | G",
                 "E5 A4 C5 E5 | F5 - C5 . | E5 G4 C5 E5 | D5 - - . | E5 A4 C5 E5 | A5 - F5 . | F5 E5 D5 A4 | B4 - D5 .")
    return Song(128, driving_bass, sections=[
        Section(verse, brass, PUMP, ROCK, TOM_FILL, arp=RIPPLE, crash=True),
        Section(answer, brass, GALLOP, MARCH, STOP_FILL, arp=CASCADE),
        Section(bridge, reed, SYNCOPATED, ROCK, SNARE_FILL, comp=OFF_BEATS, harmony=flute, crash=True),
        Section(answer, brass, GALLOP, MARCH, TOM_FILL, arp=CASCADE, harmony=brass, crash=True),
        Section(lull, bell, LONG_NOTES, HALF_TIME, SNARE_FILL, arp=RIPPLE),
    ])


def _rock_hopper():
    """E dorian, a strut: picking a way between the asteroids."""
    call = Theme("Em7 | A7 | Em7 | A7",
                 "E5 - . E5 . . G5 - . . E5 . D5 - B4 - | C#5 - E5 . A4 - . . |"
                 "E5 - . E5 . . G5 - . . A5 . B5 - G5 - | A5 - - G5 E5 - . .")
    verse = call + Theme("Cmaj7 | Bm7 | Am7 | B7",
                         "G5 . E5 G5 - B5 - G5 | F#5 . D5 F#5 - A5 - F#5 | E5 . C5 E5 - G5 - E5 | D#5 - F#5 - B4 - . .")
    answer = call + Theme("Cmaj7 | D | Am7 B7 | Em",
                          "G5 . E5 G5 - B5 - C6 | A5 . F#5 A5 - D6 - A5 | C6 - A5 E5 F#5 - D#5 - | E5 - - - . . . .")
    bridge = Theme("G | D | Am7 | Em | G | D | C | B7",
                   "B4 - D5 - G5 - - A5 | F#5 - - - D5 - . . | C5 - E5 - A5 - - B5 | G5 - - - E5 - . . |"
                   "B5 - - A5 G5 - D5 - | A5 - - G5 F#5 - D5 - | E5 - G5 - C6 - B5 A5 | B5 - - - - - . .")
    lull = Theme("Cmaj7 | Bm7 | Am7 | B7", "B4 E5 G5 . | A4 D5 F#5 . | G4 C5 E5 G5 | F#5 - D#5 .")
    funk = "1 - . 1 . . 8 . 1 - . 5 . 7 8 . | 1 - . 1 . . 8 . . 1 5 - 7 - 5 -"
    return Song(116, driving_bass, sections=[
        Section(verse, reed, funk, ROCK, TOM_FILL, comp=CHARLESTON, crash=True),
        Section(answer, chip, funk, BREAKBEAT, STOP_FILL, comp=OFF_BEATS),
        Section(bridge, brass, OCTAVES, DISCO, TOM_FILL, arp=CASCADE, harmony=flute, crash=True),
        Section(lull, bell, LONG_NOTES, HALF_TIME, SNARE_FILL, arp=RIPPLE),
        Section(answer, chip, funk, BREAKBEAT, TOM_FILL, comp=OFF_BEATS, arp=TICKING, harmony=reed, crash=True),
    ])


def _far_side():
    """D minor, opening into F major: deep in the Emperor's space."""
    call = Theme("Dm | Bb | F | C",
                 "D5 - - A4 D5 E5 F5 - | F5 - - D5 - - Bb4 - | C5 - - A4 C5 F5 A5 - | G5 - - - - - E5 C5")
    verse = call + Theme("Gm | Dm | Bb | Asus A",
                         "D5 - - G5 - - Bb5 - | A5 - - F5 - - D5 - | F5 - E5 D5 - Bb4 D5 F5 | E5 - - - - - . .")
    answer = call + Theme("Gm | Bb | A7 | Dm",
                          "D5 - - G5 - - Bb5 - | D6 - - C6 Bb5 - F5 - | A5 - G5 E5 - C#5 E5 - | D5 - - - - - . .")
    bridge = Theme("Bb | C | F | Dm | Bb | C | Asus | A",
                   "F5 F5 . F5 - G5 A5 Bb5 | G5 - - E5 - - C5 - | A5 A5 . A5 - Bb5 C6 - | A5 - - F5 - - D5 - |"
                   "F5 F5 . F5 - G5 A5 Bb5 | C6 - - G5 - - C6 - | D6 - - A5 - - E5 - | C#6 - - - A5 - . .")
    lull = Theme("Dm | G | Dm | G | Bbmaj7 | Am7 | Gm7 | A",
                 "A4 D5 F5 A5 | B5 - G5 . | A5 F5 E5 F5 | D5 - B4 . | D5 F5 A5 - | C5 E5 G5 - | Bb4 D5 F5 G5 | E5 - - .")
    return Song(124, driving_bass, sections=[
        Section(verse, flute, SYNCOPATED, HALF_TIME, TOM_FILL, arp=TICKING, crash=True),
        Section(answer, brass, PUMP, ROCK, SNARE_FILL, arp=TICKING),
        Section(bridge, chip, OCTAVES, DISCO, TOM_FILL, comp=OFF_BEATS, harmony=flute, crash=True),
        Section(answer, brass, GALLOP, MARCH, STOP_FILL, arp=CASCADE, harmony=reed, crash=True),
        Section(lull, bell, LONG_NOTES, HALF_TIME, TOM_FILL, arp=RIPPLE),
    ])


def _red_line():
    """A minor, flat out: the clock is running."""
    call = Theme("Am | Am | F | G",
                 "A4 . A4 E5 - D5 C5 D5 | E5 - A5 - G5 E5 - . | F5 . F5 A5 - G5 F5 C5 | D5 - G5 - D5 B4 - .")
    verse = call + Theme("Am | C | Dm | E",
                         "A4 . A4 E5 - D5 C5 D5 | E5 - G5 - C6 G5 - . | A5 F5 D5 A5 - F5 D5 F5 | E5 - G#5 - B5 - . .")
    answer = call + Theme("F | Dm | E | Am",
                          "C6 - A5 F5 - A5 C6 - | D6 - A5 F5 - A5 D6 - | B5 G#5 E5 G#5 B5 - G#5 - | A5 - - - - - . .")
    bridge = Theme("Dm | Am | Bb | F | Dm | Am | B7 | E",
                   "F5 - - E5 - - D5 - | E5 - - C5 - - A4 - | D5 - - F5 - - Bb5 - | A5 - - - - - . . |"
                   "A5 - - G5 - - F5 - | E5 - - A5 - - C6 - | B5 - - F#5 - - A5 - | G#5 - - - E5 - B4 -")
    climb = Theme("F | G | Am | Am | F | G | Esus | E",
                  "C5 . C5 . . F5 - . | D5 . D5 . . G5 - . | E5 . E5 . . A5 - G5 | E5 - - . |"
                  "F5 . F5 . . A5 - . | G5 . G5 . . B5 - . | B5 A5 E5 B5 A5 E5 B5 A5 | G#5 - E5 .")
    return Song(156, driving_bass, drum_trim=1, sections=[
        Section(verse, chip, OCTAVES, DISCO, TOM_FILL, arp=RIPPLE, crash=True),
        Section(answer, chip, OCTAVES, SPRINT, STOP_FILL, arp=TICKING),
        Section(bridge, brass, GALLOP, BREAKBEAT, TOM_FILL, arp=CASCADE, harmony=flute, crash=True),
        Section(climb, reed, SYNCOPATED, HALF_TIME, SNARE_FILL, arp=TICKING),
        Section(answer, brass, OCTAVES, SPRINT, TOM_FILL, arp=CASCADE, comp=OFF_BEATS, harmony=chip, crash=True),
    ])


def _hot_pursuit():
    """G minor over a breakbeat: something is gaining on you."""
    call = Theme("Gm | Eb | Cm | D",
                 "G5 - - D5 - - G5 - A5 - Bb5 - A5 - G5 - | Bb5 - G5 Eb5 - - . . |"
                 "Eb5 - - C5 - - Eb5 - F5 - G5 - F5 - Eb5 - | F#5 - D5 A4 - - . .")
    verse = call + Theme("Gm | F | Eb | D",
                         "Bb4 D5 G5 Bb5 - G5 Bb5 - | A5 - F5 C5 - F5 A5 - | G5 - Eb5 Bb4 - Eb5 G5 - | F#5 - A5 - D5 - . .")
    answer = call + Theme("Eb | F | Ab D | Gm",
                          "Bb4 Eb5 G5 Bb5 - G5 Bb5 - | C6 - A5 F5 - A5 C6 - | C6 - Ab5 Eb5 D5 - F#5 A5 | G5 - - - - - . .")
    bridge = Theme("Bb | F | Cm | Gm | Eb | Bb | Cm | D",
                   "D5 - F5 - Bb5 - - - | A5 - - G5 F5 - C5 - | Eb5 - G5 - C6 - - - | Bb5 - - A5 G5 - D5 - |"
                   "G5 - - Bb5 - - G5 - | F5 - - Bb5 - - D6 - | C6 - Bb5 - G5 - Eb5 G5 | A5 - - - F#5 - . .")
    stalk = Theme("Gm | Ab | Gm | Ab | Cm | Eb | Dsus | D",
                  "G4 . Bb4 . D5 C#5 D5 . | Eb5 - C5 . | G4 . Bb4 . D5 C#5 D5 . | Ab5 - Eb5 . |"
                  "C5 . Eb5 . G5 F#5 G5 . | Bb5 - G5 . | A5 G5 D5 A5 G5 D5 A5 G5 | F#5 - D5 .")
    return Song(164, driving_bass, drum_trim=1, sections=[
        Section(verse, brass, PUMP, BREAKBEAT, TOM_FILL, arp=TICKING, crash=True),
        Section(answer, brass, GALLOP, BREAKBEAT, SNARE_FILL, arp=TICKING),
        Section(bridge, chip, OCTAVES, SPRINT, STOP_FILL, arp=CASCADE, harmony=flute, crash=True),
        Section(stalk, reed, SYNCOPATED, HALF_TIME, SNARE_FILL, arp=RIPPLE),
        Section(answer, chip, GALLOP, BREAKBEAT, TOM_FILL, arp=CASCADE, comp=OFF_BEATS, harmony=brass, crash=True),
    ])


SONGS = {
    "menu_1": _home_port(),
    "menu_2": _star_chart(),
    "game_1": _wings_out(),
    "game_2": _rock_hopper(),
    "game_3": _far_side(),
    "arcade_1": _red_line(),
    "arcade_2": _hot_pursuit(),
}
