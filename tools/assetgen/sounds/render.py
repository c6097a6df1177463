"""Render one named sound to a 32-bit WAV: python3 render.py NAME SAMPLE_RATE OUT.wav"""
import sys

from effects import EFFECTS
from music import game_loop, menu_loop

SOUNDS = dict(EFFECTS, menu=menu_loop, game=game_loop)

if __name__ == "__main__":
    name, rate, out = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    SOUNDS[name](rate).write_wav(out)
