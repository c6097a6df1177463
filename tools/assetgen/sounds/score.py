"""Note lists written as text and placed on a Track.

A line is a list of "NOTE:BEATS" tokens ("E5:1", "F#4:0.5"); "r:BEATS" is a rest,
and "C4+E4+G4:1" sounds the notes together. Bar lines "|" are ignored and only
help reading.
"""
from synth import note_freq


def parse_line(text):
    """The tokens of a line as (beat offset, beats, [note names]); rests give no notes."""
    events = []
    beat = 0.0
    for token in text.split():
        if token == "|":
            continue
        names, beats = token.split(":")
        length = float(beats)
        if names != "r":
            events.append((beat, length, names.split("+")))
        beat += length
    return events


def line_beats(text):
    """Total length of a line in beats, rests included."""
    return sum(float(token.split(":")[1]) for token in text.split() if token != "|")


def play_line(track, voice, text, beat_seconds, start_beat=0.0, gain=1.0, pan=0.0,
              gate=0.9, strum=0.0):
    """Render every note of `text` with `voice(freq, seconds, sr)` onto `track`.

    `gate` is the fraction of each note's length that it is held; `strum` spreads
    the notes of a chord by that many seconds each, lowest first.
    """
    for beat, length, names in parse_line(text):
        at = (start_beat + beat) * beat_seconds
        for k, name in enumerate(names):
            samples = voice(note_freq(name), length * beat_seconds * gate, track.sr)
            track.add(at + k * strum, samples, gain, pan)
