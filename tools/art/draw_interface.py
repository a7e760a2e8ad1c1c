#!/usr/bin/python3
"""Draws and packs the atlases "interface" (skins and icons) and "markers" (what floats over the island)."""

import atlas
from interface import flags, icons, markers, skins

INTERFACE_PIXELS_PER_UNIT = 2


def main():
    sprites = {}
    for group in (skins, icons, flags):
        sprites.update(group.pictures(INTERFACE_PIXELS_PER_UNIT))
    atlas.pack("interface", sprites, INTERFACE_PIXELS_PER_UNIT)
    atlas.pack("markers", markers.pictures(atlas.WORLD_PIXELS_PER_UNIT))


if __name__ == "__main__":
    main()
