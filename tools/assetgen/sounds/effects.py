"""Short sounds: button click, bear call, answer chimes, jingles, bomb throw and bang."""
import math

from score import play_line
from synth import (Track, bass, bell, decay, envelope, glide, horn, noise, note_freq, one_pole_lowpass,
                   pluck, resonant_bandpass, shaker)


def click(sr):
    """A soft bubble pop: a quick upward blip."""
    track = Track(0.09, sr)
    track.add(0.0, decay(glide(420, 1300, 0.09, sr, 0.001, 0.02, 0.6), sr, 0.025))
    return track


# Enough harmonics for a full voice, few enough to stay below 5 kHz at the top of the pitch.
BEAR_HARMONICS = 27


def bear(sr):
    """A friendly cartoon bear "rawr": a growly low voice that opens from "oh" to "aw"."""
    seconds = 0.6
    n = int(seconds * sr)
    env = envelope(n, sr, 0.04, 0.18)
    voice = []
    phase = 0.0
    for i in range(n):
        u = i / n
        f = 110 + 70 * math.sin(math.pi * min(1.0, u / 0.8)) ** 0.7
        phase += 2 * math.pi * f / sr
        saw = sum(math.sin(k * phase) / k for k in range(1, BEAR_HARMONICS + 1))
        growl = 1.0 - 0.35 * (0.5 + 0.5 * math.sin(2 * math.pi * 28 * i / sr))
        voice.append(saw * growl * env[i])
    first = resonant_bandpass(voice, [480 + 320 * math.sin(math.pi * i / n) for i in range(n)], 3.0, sr)
    second = resonant_bandpass(voice, [1000 + 250 * math.sin(math.pi * i / n) for i in range(n)], 5.0, sr)
    track = Track(seconds, sr)
    track.add(0.0, [a + 0.5 * b for a, b in zip(first, second)])
    return track


def right(sr):
    """Bright rising sparkle: four mallet notes up a C major chord."""
    track = Track(0.8, sr)
    for k, note in enumerate(["C6", "E6", "G6", "C7"]):
        play_line(track, bell, f"{note}:1", 0.07, k, gain=1.0 if k == 3 else 0.7)
    play_line(track, pluck, "C5+E5+G5:1", 0.3, 3, gain=0.25)
    return track


def wrong(sr):
    """A gentle "uh-oh": two soft low notes falling, no buzz."""
    track = Track(0.65, sr)
    play_line(track, horn, "E4:1 C4:2", 0.18, gate=0.95)
    return track


def win(sr):
    """Winner's fanfare: a mallet run up to a held high note over warm horn chords."""
    beat = 0.2
    track = Track(2.7, sr)
    play_line(track, bell, "C5:1 E5:1 G5:1 C6:2 G5:1 C6:1 E6:4", beat, gain=0.9)
    play_line(track, lambda f, d, s: horn(f, d, s, vibrato=0.15), "r:3 C4+E4+G4:2 r:2 C4+E4+G4+C5:4",
              beat, gain=0.28, gate=0.95)
    play_line(track, bass, "C3:3 G2:4 C3:4", beat, gain=0.6)
    for k in range(6):
        track.add(1.4 + k * 0.1, shaker(sr, 50 + k), 0.25)
    return track


def lose(sr):
    """A kind "wah-wah-wah-waah": four sliding-down horn notes, the last one wobbling."""
    track = Track(2.2, sr)
    play_line(track, horn, "G4:1 F#4:1 F4:1", 0.38, gain=0.8, gate=0.85)
    track.add(1.14, horn(note_freq("E4"), 1.0, sr, vibrato=0.5), 0.8)
    play_line(track, bass, "C3:3 C3:3", 0.38, gain=0.3, gate=0.9)
    return track


def finish(sr):
    """Short happy outro for the end of a match."""
    beat = 0.32
    track = Track(4.4, sr)
    play_line(track, bell, "G4:0.5 C5:0.5 E5:0.5 G5:0.5 E5:1 G5:1 "
                           "A5:0.5 G5:0.5 F5:0.5 A5:0.5 B5:0.5 A5:0.5 G5:0.5 D5:0.5 "
                           "C6:1 G5:0.5 E5:0.5 C6:2", beat, gain=0.9, gate=0.95)
    play_line(track, pluck, "C4+E4+G4:1 " * 4 + "C4+F4+A4:1 " * 2 + "B3+D4+G4:1 " * 2 + "C4+E4+G4:2",
              beat, gain=0.22, gate=0.6, strum=0.012)
    play_line(track, bass, "C3:2 G2:2 F2:2 G2:2 C3:2", beat, gain=0.7, gate=0.9)
    for k in range(20):
        track.add(k * beat / 2, shaker(sr, 70 + k), 0.1 if k % 2 else 0.06)
    return track


def throw(sr):
    """Up it goes: a slide whistle over an airy whoosh."""
    seconds = 0.6
    n = int(seconds * sr)
    track = Track(seconds, sr)
    track.add(0.02, glide(650, 1500, 0.5, sr, 0.03, 0.12, 0.8), 0.6)
    centres = [500 + 2200 * (i / n) ** 1.5 for i in range(n)]
    air = resonant_bandpass(one_pole_lowpass(noise(seconds, sr, 11), 3000, sr), centres, 2.5, sr)
    hump = envelope(n, sr, 0.25, 0.3)
    track.add(0.0, [a * h for a, h in zip(air, hump)], 0.9)
    return track


def bomb(sr):
    """A cartoon "poof": a soft thump and a rumbling puff that closes down quickly."""
    seconds = 0.95
    n = int(seconds * sr)
    track = Track(seconds, sr)
    track.add(0.0, decay(glide(120, 38, 0.5, sr, 0.002, 0.1, 0.5), sr, 0.18), 1.0)
    cutoffs = [250 + 3200 * math.exp(-i / (0.12 * sr)) for i in range(n)]
    puff = one_pole_lowpass(one_pole_lowpass(noise(seconds, sr, 23), cutoffs, sr), cutoffs, sr)
    fade = envelope(n, sr, 0.002, 0.3)
    track.add(0.0, [p * f for p, f in zip(decay(puff, sr, 0.22), fade)], 2.2)
    return track


EFFECTS = {
    "click": click,
    "bear": bear,
    "right": right,
    "wrong": wrong,
    "win": win,
    "lose": lose,
    "finish": finish,
    "throw": throw,
    "bomb": bomb,
}
