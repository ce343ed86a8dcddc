"""Build-time generator of the game's pictures, voices, sounds and deck templates."""
