#!/usr/bin/python3
"""Makes docs/pictures/buildings.png from the packed atlases: every building, by kind and in order of unlocking."""

import atlas
import roster
import sheet

HEADINGS = {"residential": "Homes", "commercial": "Businesses", "community": "Community", "decoration": "Decorations",
            "power": "Power"}
SPECIALS = "Landmarks and construction sites"


def main():
    sprites = {}
    for index in sorted(atlas.ATLASES.glob("*.json")):
        sprites.update(atlas.unpack(index.stem))
    sections = {heading: {} for heading in (*HEADINGS.values(), SPECIALS)}
    missing = []
    for entry in sorted(roster.buildings(), key=lambda entry: entry.get("unlockLevel", 0)):
        if sprite := sprites.get(f"building/{entry['name']}"):
            sections[HEADINGS.get(entry["kind"], SPECIALS)][roster.shown_name(entry)] = sprite
        else:
            missing.append(entry["name"])
    sections[SPECIALS].update({name.replace("site/", "Site "): sprite for name, sprite in sprites.items() if name.startswith("site/")})
    sheet.make({heading: found for heading, found in sections.items() if found},
               atlas.ROOT / "docs" / "pictures" / "buildings.png", width=3100, compact=True)
    if missing:
        raise SystemExit(f"no picture of {', '.join(missing)}")


if __name__ == "__main__":
    main()
