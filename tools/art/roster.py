"""What the art scripts need to know of the catalogue."""

import csv
import json

from atlas import ROOT


def buildings():
    catalogue = json.loads((ROOT / "assets" / "catalogue.json").read_text())
    return catalogue["buildings"] + catalogue["specials"]


def footprints():
    return sorted({(entry["gridSizeU"], entry["gridSizeV"]) for entry in buildings()})


def shown_name(entry):
    with open(ROOT / "assets" / "Localization.csv", encoding="utf-8", newline="") as file:
        texts = {row["Key"]: row["English"] for row in csv.DictReader(file)}
    return texts.get(entry.get("stringReference") or entry["name"], entry["name"].replace("_", " ").title())
