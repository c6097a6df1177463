"""A tiny additive synthesizer: note names, voices, a mixing track and WAV output.

Everything is plain Python floats so the output depends only on the score,
and noise comes from seeded generators so every run gives the same samples.
"""
import array
import math
import random
import sys
import wave

TWO_PI = 2.0 * math.pi
NOTE_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note_freq(name):
    """Frequency in Hz of a note name such as "C5", "F#4" or "Bb3" (A4 = 440 Hz)."""
    step = NOTE_STEPS[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        step += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    midi = 12 * (int(rest) + 1) + step
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def envelope(n, sr, attack, release):
    """Gain per sample: a linear rise over `attack` s and a fall to exactly 0 over the last `release` s."""
    a = max(1, int(attack * sr))
    r = max(1, int(release * sr))
    out = [1.0] * n
    for i in range(min(a, n)):
        out[i] = i / a
    for i in range(min(r, n)):
        out[n - 1 - i] *= i / r
    return out


def partials(freq, seconds, sr, parts, attack=0.003, release=0.05):
    """A sum of sine partials (ratio, amplitude, decay time in s) under an attack/release envelope."""
    n = int(seconds * sr)
    env = envelope(n, sr, attack, release)
    out = [0.0] * n
    for ratio, amp, decay in parts:
        f = freq * ratio
        if f >= sr / 2:
            continue
        w = TWO_PI * f / sr
        fall = math.exp(-1.0 / (decay * sr))
        g = amp
        for i in range(n):
            out[i] += g * math.sin(w * i)
            g *= fall
    return [s * e for s, e in zip(out, env)]


def bell(freq, dur, sr):
    """Soft mallet tone (marimba-like): a ringing fundamental with a short bright strike."""
    return partials(freq, dur + 0.35, sr,
                    [(1.0, 1.0, 0.45), (2.0, 0.18, 0.25), (4.0, 0.30, 0.05), (6.0, 0.05, 0.03)],
                    attack=0.002, release=0.12)


def pluck(freq, dur, sr):
    """Ukulele-like pluck: harmonics that die away faster the higher they are."""
    parts = [(k, 1.0 / k ** 1.3, 0.9 / (0.6 + k)) for k in range(1, 7)]
    return partials(freq, dur + 0.25, sr, parts, attack=0.002, release=0.1)


def bass(freq, dur, sr):
    """Round bass with enough second and third harmonic to be heard on small speakers."""
    return partials(freq, dur, sr, [(1.0, 1.0, 1.2), (2.0, 0.45, 0.6), (3.0, 0.18, 0.35)],
                    attack=0.008, release=0.06)


def horn(freq, dur, sr, vibrato=0.0):
    """Mellow brassy tone with a slow swell; `vibrato` is the depth in semitones."""
    n = int(dur * sr)
    env = envelope(n, sr, 0.04, 0.12)
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        t = i / sr
        wobble = vibrato * math.sin(TWO_PI * 5.5 * t) * min(1.0, t / 0.25)
        phase += TWO_PI * freq * 2.0 ** (wobble / 12.0) / sr
        s = 0.0
        for k in range(1, 7):
            s += math.sin(k * phase) / (k * k ** 0.6)
        out[i] = s * env[i]
    return out


def glide(f_start, f_end, seconds, sr, attack=0.01, release=0.05, shape=1.0):
    """A sine whose pitch slides from f_start to f_end (exponentially, bent by `shape`)."""
    n = int(seconds * sr)
    env = envelope(n, sr, attack, release)
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        u = (i / n) ** shape
        f = f_start * (f_end / f_start) ** u
        phase += TWO_PI * f / sr
        out[i] = (math.sin(phase) + 0.2 * math.sin(2 * phase)) * env[i]
    return out


def noise(seconds, sr, seed):
    """White noise from a seeded generator."""
    rng = random.Random(seed)
    return [rng.uniform(-1.0, 1.0) for _ in range(int(seconds * sr))]


def one_pole_lowpass(samples, cutoff, sr):
    """Gentle 6 dB/octave low-pass; `cutoff` may be a number or a per-sample list."""
    out = []
    y = 0.0
    for i, x in enumerate(samples):
        c = cutoff[i] if isinstance(cutoff, list) else cutoff
        a = 1.0 - math.exp(-TWO_PI * c / sr)
        y += a * (x - y)
        out.append(y)
    return out


def resonant_bandpass(samples, centres, q, sr):
    """State-variable band-pass whose centre frequency follows a per-sample list."""
    out = []
    low = band = 0.0
    damp = 1.0 / q
    for x, fc in zip(samples, centres):
        f = 2.0 * math.sin(math.pi * min(fc, sr / 6) / sr)
        high = x - low - damp * band
        band += f * high
        low += f * band
        out.append(band)
    return out


def decay(samples, sr, seconds, attack=0.001):
    """Multiply by a fast rise and an exponential fall with time constant `seconds`."""
    a = max(1, int(attack * sr))
    return [s * min(1.0, i / a) * math.exp(-i / (seconds * sr)) for i, s in enumerate(samples)]


def shaker(sr, seed):
    """Short soft shaker hit."""
    hiss = noise(0.06, sr, seed)
    bright = [x - y for x, y in zip(hiss, one_pole_lowpass(hiss, 5000, sr))]
    return decay(bright, sr, 0.015, attack=0.003)


def kick(sr):
    """Soft round kick: a quick downward pitch drop."""
    return [s * math.exp(-i / (0.09 * sr)) for i, s in enumerate(glide(160, 55, 0.25, sr, 0.001, 0.02, 0.4))]


def tick(sr, seed):
    """Light woodblock-like tick for the back beat."""
    body = partials(1250, 0.05, sr, [(1.0, 1.0, 0.015), (2.7, 0.4, 0.008)], attack=0.0005, release=0.01)
    hiss = decay(noise(0.05, sr, seed), sr, 0.004)
    return [b + 0.3 * h for b, h in zip(body, hiss)]


class Track:
    """A mono or stereo float buffer that sounds are added into at a time in seconds.

    With `circular` set, whatever runs past the end wraps round to the start, so the
    buffer loops without a seam: the tails of the last notes ring on into the first.
    """

    def __init__(self, seconds, sr, channels=1, circular=False):
        self.sr = sr
        self.channels = channels
        self.circular = circular
        self.length = int(round(seconds * sr))
        self.data = [[0.0] * self.length for _ in range(channels)]

    def add(self, at, samples, gain=1.0, pan=0.0):
        """Mix `samples` in from time `at` (s); `pan` runs from -1 (left) to 1 (right)."""
        start = int(round(at * self.sr))
        if self.channels == 1:
            gains = [gain]
        else:
            angle = (pan + 1.0) * math.pi / 4.0
            gains = [gain * math.cos(angle) * math.sqrt(2.0), gain * math.sin(angle) * math.sqrt(2.0)]
        for channel, g in zip(self.data, gains):
            for i, s in enumerate(samples):
                j = start + i
                if self.circular:
                    j %= self.length
                elif j >= self.length:
                    break
                channel[j] += g * s

    def write_wav(self, path, peak=0.5):
        """Scale to `peak` and write as 32-bit PCM WAV (the finishing is left to sox)."""
        top = max(max(abs(s) for s in channel) for channel in self.data) or 1.0
        scale = peak / top * 2147483647.0
        frames = array.array("i", [0] * (self.length * self.channels))
        for c, channel in enumerate(self.data):
            for i, s in enumerate(channel):
                frames[i * self.channels + c] = int(round(s * scale))
        if sys.byteorder == "big":
            frames.byteswap()
        with wave.open(path, "wb") as out:
            out.setnchannels(self.channels)
            out.setsampwidth(4)
            out.setframerate(self.sr)
            out.writeframes(frames.tobytes())
