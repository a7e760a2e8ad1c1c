"""The flat art of the game, drawn as vectors: skins, icons, world markers and the logo."""
