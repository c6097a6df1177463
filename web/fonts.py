#!/usr/bin/python3
"""Makes the browser build's fonts: a Latin face and a subset of a CJK face
holding every character the game's own texts use (its locale file and the
words in its sources), so the page carries a few hundred glyphs, not tens of
thousands.

fonts.py OUTPUT_DIR SOURCE_ROOT
"""
import pathlib
import sys

from fontTools import subset

LATIN_FONT = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"
CJK_FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
CJK_FACE = 3  # Noto Sans CJK TC: the game speaks traditional Chinese first

# Where the game's words are: its locale file, its data and its sources.
TEXT_FOLDERS = ["assets/data", "game", "lib"]
TEXT_SUFFIXES = {".txt", ".json", ".cpp", ".h"}


def game_characters(root):
    chars = set(chr(c) for c in range(0x20, 0x7F))
    for folder in TEXT_FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix in TEXT_SUFFIXES and path.is_file():
                chars.update(c for c in path.read_text(encoding="utf-8", errors="ignore") if ord(c) >= 0x80)
    return "".join(sorted(chars))


# Liberation is a Reserved Font Name: a subset is a modified version under
# its licence and must not carry it, so ours is named after the game.
LATIN_RENAMED = {1: "Fruit Bears Sans", 3: "Fruit Bears Sans Regular", 4: "Fruit Bears Sans Regular",
                 6: "FruitBearsSans-Regular", 16: "Fruit Bears Sans"}


def rename(font, names):
    table = font["name"]
    for record in table.names:
        if record.nameID in names:
            record.string = names[record.nameID]


def make_subset(source, face, text, output, names=None):
    options = subset.Options()
    options.font_number = face
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    font = subset.load_font(source, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text)
    subsetter.subset(font)
    if names:
        rename(font, names)
    subset.save_font(font, output, options)


def main():
    output, root = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    output.mkdir(parents=True, exist_ok=True)
    text = game_characters(root)
    latin = "".join(chr(c) for c in range(0x20, 0x100) if c < 0x7F or c >= 0xA0)
    make_subset(LATIN_FONT, 0, latin, str(output / "sans.ttf"), LATIN_RENAMED)
    make_subset(CJK_FONT, CJK_FACE, text, str(output / "cjk.otf"))


if __name__ == "__main__":
    main()
