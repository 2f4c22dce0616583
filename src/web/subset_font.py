"""Writes a subset of a font holding the glyphs of every text the game can show.

usage: subset_font.py SOURCE_FONT OUT_FONT FOLDER...

The glyph list is every character in the folders' source and asset files (printable ASCII in full, so
digits and any English text are always there), so a new text can never miss its glyphs.
"""
import pathlib
import sys

from fontTools import subset

SUFFIXES = {".cpp", ".h", ".json", ".csv", ".txt"}


def used_characters(folders):
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for folder in folders:
        for path in pathlib.Path(folder).rglob("*"):
            if path.suffix in SUFFIXES and path.is_file():
                text = path.read_text(encoding="utf-8", errors="replace")
                chars.update(c for c in text if c.isprintable() and c != "\ufffd")
    return chars


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    source, out, folders = sys.argv[1], sys.argv[2], sys.argv[3:]
    chars = used_characters(folders)
    options = subset.Options()
    options.font_number = 0  # the first face of a collection (.ttc)
    options.layout_features = ["*"]
    options.notdef_outline = False  # a missing glyph draws nothing, so the page test would see it
    font = subset.load_font(source, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in chars])
    subsetter.subset(font)
    pathlib.Path(out).parent.mkdir(parents=True, exist_ok=True)
    subset.save_font(font, out, options)
    cjk = sum(1 for c in chars if ord(c) >= 0x2E80)
    print(f"subset_font: {len(chars)} characters ({cjk} CJK) -> {out}")


if __name__ == "__main__":
    main()
