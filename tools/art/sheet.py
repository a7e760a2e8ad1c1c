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


def _wrap(items, width):
    rows, used = [[]], 0
    for item in items:
        if rows[-1] and used + item[2] > width:
            rows.append([])
            used = 0
        rows[-1].append(item)
        used += item[2]
    return rows


def _rows(sprites, zoom, width, font):
    """Breaks sprites into rows of (label, image, width of its slot), about equally full."""
    items = []
    for name, sprite in sprites.items():
        label, image = name.rpartition("/")[2], sprite.image
        image = image.resize((round(image.width * zoom), round(image.height * zoom)), Image.LANCZOS)
        items.append((label, image, max(image.width, round(font.getlength(label))) + GAP))
    count = len(_wrap(items, width))
    while width > GAP and len(_wrap(items, width - GAP)) == count:
        width -= GAP
    return _wrap(items, width)


def make(sections, path, zoom=1.0, width=2000, compact=False):
    """A `compact` sheet has 256 colours and about a third of the bytes."""
    small, large = _font(16), _font(30)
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
            air = (width - sum(slot for *_, slot in row)) // (len(row) + 1)
            x, y = air, y + row_height
            for label, image, slot in row:
                page.paste(image, (x + (slot - image.width) // 2, y - image.height), image)
                pen.text((x + slot // 2, y + 4), label, INK, small, "ma")
                x += slot + air
            y += LABEL_HEIGHT
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    if compact:
        page = page.quantize(256, Image.LIBIMAGEQUANT)
    page.save(path, optimize=True)


if __name__ == "__main__":
    make({name: atlas.unpack(name) for name in sys.argv[2:]}, sys.argv[1])
