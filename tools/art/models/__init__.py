"""One function for each picture; see the kit package."""
