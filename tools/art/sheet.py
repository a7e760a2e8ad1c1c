#!/usr/bin/python3
"""Contact sheets.

From Python:  make({"A heading": {"label": Sprite, ...}}, "sheet.png", zoom=2)
From a shell: tools/art/sheet.py FILE ATLAS...   shows packed atlases
"""

import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

import atlas

PAPER, INK, RULE = "#d9f0fb", "#27476e", "#a5d2ea"
GAP, LABEL_HEIGHT, HEADING_HEIGHT = 16, 26, 72


def _font(size):
    try:
        return ImageFont.truetype("NotoSans-Bold.ttf", size)
    except OSError:
        return ImageFont.truetype("DejaVuSans-Bold.ttf", size)


def _rows(sprites, zoom, width, font):
    """Breaks sprites into rows of (label, image, width of its slot)."""
    rows, used = [[]], 0
    for name, sprite in sprites.items():
        label, image = name.rpartition("/")[2], sprite.image
        image = image.resize((round(image.width * zoom), round(image.height * zoom)), Image.LANCZOS)
        slot = max(image.width, round(font.getlength(label))) + GAP
        if rows[-1] and used + slot > width:
            rows.append([])
            used = 0
        rows[-1].append((label, image, slot))
        used += slot
    return rows


def make(sections, path, zoom=1.0, width=2000):
    small, large = _font(14), _font(30)
    layout = {title: [(row, max(image.height for _, image, _ in row) + GAP)
                      for row in _rows(sprites, zoom, width - 2 * GAP, small)] for title, sprites in sections.items()}
    height = sum(bool(title) * HEADING_HEIGHT + sum(h + LABEL_HEIGHT for _, h in rows) for title, rows in layout.items())
    page = Image.new("RGB", (width, height + GAP), PAPER)
    pen, y = ImageDraw.Draw(page), 0
    for title, rows in layout.items():
        if title:
            y += HEADING_HEIGHT
            pen.text((2 * GAP, y - 12), title, INK, large, "ls")
            pen.line((2 * GAP, y, width - 2 * GAP, y), RULE, 3)
        for row, row_height in rows:
            x, y = (width - sum(slot for *_, slot in row)) // 2, y + row_height
            for label, image, slot in row:
                page.paste(image, (x + (slot - image.width) // 2, y - image.height), image)
                pen.text((x + slot // 2, y + 4), label, INK, small, "ma")
                x += slot
            y += LABEL_HEIGHT
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    page.save(path, optimize=True)


if __name__ == "__main__":
    make({name: atlas.unpack(name) for name in sys.argv[2:]}, sys.argv[1])
