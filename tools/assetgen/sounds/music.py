"""The two music loops: the menu tune and the calmer, bouncier in-game tune.

Both are rendered on a circular track, so the last bar rings on into the first
and the file loops without a seam.
"""
from score import line_beats, play_line
from synth import Track, bass, bell, kick, pluck, shaker, tick

# Chord name -> (bass root, bass fifth, strummed chord).
CHORDS = {
    "C": ("C3", "G2", "C4+E4+G4"),
    "G": ("G2", "D3", "B3+D4+G4"),
    "Am": ("A2", "E3", "C4+E4+A4"),
    "F": ("F2", "C3", "C4+F4+A4"),
    "Em": ("E3", "B2", "B3+E4+G4"),
    "D": ("D3", "A2", "A3+D4+F#4"),
    "A7": ("A2", "E3", "C#4+E4+G4"),
}

MENU_CHORDS = "C G Am F C F G C F G Em Am F G C G"
MENU_MELODY = """
E5:1 G5:1 C6:1 G5:1 | D5:1 G5:1 B5:1.5 A5:0.5 | C6:1 B5:0.5 A5:0.5 E5:2 | F5:1 A5:1 C6:1 A5:1 |
G5:1.5 E5:0.5 C5:1 E5:1 | F5:1 A5:0.5 G5:0.5 F5:1 D5:1 | D5:0.5 E5:0.5 F5:0.5 G5:0.5 B5:1 D6:1 | C6:3 r:1 |
A5:1 C6:1 A5:1 F5:1 | B5:1 D6:1 B5:1 G5:1 | G5:1 E5:0.5 G5:0.5 B5:1 G5:1 | A5:1.5 G5:0.5 E5:1 C5:1 |
F5:1 G5:0.5 A5:0.5 C6:1 A5:1 | B5:1 A5:0.5 G5:0.5 D5:1 G5:1 | E5:1 G5:1 C6:1 E6:1 | D6:1.5 B5:0.5 G5:1 D5:1
"""

GAME_CHORDS = "G C D G Em C A7 D G C D Em C D G D"
GAME_MELODY = """
D5:0.5 G5:0.5 B5:0.5 G5:0.5 D5:1 B4:1 | E5:0.5 G5:0.5 C6:0.5 G5:0.5 E5:1 C5:1 |
F#5:0.5 A5:0.5 D6:0.5 A5:0.5 F#5:0.5 E5:0.5 D5:1 | G5:1.5 A5:0.5 B5:1 r:1 |
B5:0.5 A5:0.5 G5:0.5 E5:0.5 G5:1 B5:1 | C6:0.5 B5:0.5 A5:0.5 G5:0.5 E5:1 G5:1 |
A5:0.5 B5:0.5 C#6:0.5 A5:0.5 G5:1 E5:1 | F#5:1 A5:1 D5:1 r:1 |
B5:1 G5:0.5 B5:0.5 D6:1 B5:1 | C6:1 E6:0.5 C6:0.5 G5:1 E5:1 |
A5:0.5 B5:0.5 A5:0.5 F#5:0.5 D5:1 F#5:1 | G5:0.5 F#5:0.5 E5:0.5 F#5:0.5 G5:1 B5:1 |
C6:0.5 B5:0.5 A5:0.5 G5:0.5 A5:1 E5:1 | F#5:0.5 G5:0.5 A5:0.5 B5:0.5 C6:1 A5:1 |
B5:0.5 A5:0.5 G5:0.5 D5:0.5 G5:1 B5:0.5 A5:0.5 | A5:1 F#5:0.5 E5:0.5 D5:1 r:1
"""


def menu_loop(sr):
    """Menu tune, 100 bpm, 16 bars: mallet melody, strummed chords on 2 and 4, bass, shaker."""
    beat = 60.0 / 100
    chords = MENU_CHORDS.split()
    track = Track(line_beats(MENU_MELODY) * beat, sr, channels=2, circular=True)
    assert abs(track.length - len(chords) * 4 * beat * sr) < 1
    play_line(track, bell, MENU_MELODY, beat, gain=0.9, pan=0.15)
    for bar, name in enumerate(chords):
        root, fifth, chord = CHORDS[name]
        start = bar * 4
        play_line(track, bass, f"{root}:2 {fifth}:2", beat, start, gain=0.8, gate=0.85)
        play_line(track, pluck, f"r:1 {chord}:1 r:1 {chord}:1", beat, start,
                  gain=0.22, pan=-0.35, gate=0.5, strum=0.012)
        for eighth in range(8):
            accent = 1.0 if eighth % 2 else 0.55
            track.add((start + eighth * 0.5) * beat, shaker(sr, 1000 * bar + eighth), 0.12 * accent, 0.45)
    return track


def game_loop(sr):
    """In-game tune, 120 bpm, 16 bars: mallet melody, walking bass, off-beat chords, light drums."""
    beat = 60.0 / 120
    chords = GAME_CHORDS.split()
    track = Track(line_beats(GAME_MELODY) * beat, sr, circular=True)
    assert abs(track.length - len(chords) * 4 * beat * sr) < 1
    play_line(track, bell, GAME_MELODY, beat, gain=0.8)
    for bar, name in enumerate(chords):
        root, fifth, chord = CHORDS[name]
        start = bar * 4
        octave = root[:-1] + str(int(root[-1]) + 1)
        play_line(track, bass, f"{root}:1 {fifth}:1 {octave}:1 {fifth}:1", beat, start, gain=0.75, gate=0.6)
        play_line(track, pluck, " ".join(f"r:0.5 {chord}:0.5" for _ in range(4)), beat, start,
                  gain=0.16, gate=0.45, strum=0.006)
        for quarter in range(4):
            at = (start + quarter) * beat
            if quarter % 2 == 0:
                track.add(at, kick(sr), 0.5)
            else:
                track.add(at, tick(sr, 2000 * bar + quarter), 0.16)
        for eighth in range(8):
            track.add((start + eighth * 0.5) * beat, shaker(sr, 3000 * bar + eighth), 0.08 if eighth % 2 else 0.05)
    return track
