"""The deck of each generated level: the themed deck's pictures in an order of
the level's own, so that the same first pictures do not open every level.

A level deals from the top of its deck. Along an island each themed deck is
shuffled once, seeded by the island's code and the deck's name, and every
level that uses it starts where the one before it stopped; a start an earlier
level of the island had is skipped while another is free. The level's sound
deck and double deck list the same pictures in the same order under the same
names, so the pairs hold. The same table and deck lists give the same decks."""

import random

from . import templates

DECKS = "Islands/Decks"
SOUND_DECKS = "Islands/SoundDecks"
DOUBLE_DECKS = "Islands/DoubleDecks"
FOLDERS = (DECKS, SOUND_DECKS, DOUBLE_DECKS)


class _Shoe:
    """One themed deck along one island."""

    def __init__(self, code, deck, names):
        self.order = list(names)
        random.Random(f"{code}/{deck}").shuffle(self.order)
        self.next_start = 0
        self.starts = set()

    def deal(self, count):
        size = len(self.order)
        if len(self.starts) == size:
            self.starts.clear()
        start = self.next_start % size
        while start in self.starts:
            start = (start + 1) % size
        self.starts.add(start)
        self.next_start = start + count
        return self.order[start:] + self.order[:start]


def assign(expanded, deck_names):
    """Gives every level of the generated challenges its `pictures`, in
    chapter and level order; deck_names is {deck: [picture names]}."""
    for row, challenges in expanded:
        shoes = {}
        for challenge in challenges:
            for level in challenge.levels:
                if level.deck not in shoes:
                    shoes[level.deck] = _Shoe(row["code"], level.deck, deck_names[level.deck])
                level.pictures = shoes[level.deck].deal(level.sets)


def _tree(name, children):
    return {"name": name, "children": children}


def picture_deck(deck, pictures):
    return [{"name": p, "components": [{"type": "Image", "picture": templates.picture_resource(deck, p)}]}
            for p in pictures]


def sound_deck(deck, pictures):
    return [{"name": p, "components": [{"type": "AudioPlayer", "clip": templates.voice_resource(deck, p)}]}
            for p in pictures]


# Templates are also found by file name alone, so each deck's name differs
# from its level's and from its partners'.
DECK_NAME, SOUND_DECK_NAME, DOUBLE_DECK_NAME = "{} Deck", "{} Voices", "{} Double Deck"


def references(level, level_name):
    """(deck, sound deck, double deck) templates of a level; None where it has none."""
    sound = level.sound_deck and f"{SOUND_DECKS}/{SOUND_DECK_NAME.format(level_name)}"
    double = level.double_deck and f"{DOUBLE_DECKS}/{DOUBLE_DECK_NAME.format(level_name)}"
    return f"{DECKS}/{DECK_NAME.format(level_name)}", sound or None, double or None


def deck_files(level, level_name):
    """{relative path: template} of a level's decks."""
    deck, sound, double = references(level, level_name)
    files = {deck: picture_deck(level.deck, level.pictures)}
    if sound:
        files[sound] = sound_deck(level.sound_deck, level.pictures)
    if double:
        files[double] = picture_deck(level.double_deck, level.pictures)
    return {f"templates/{path}.json": _tree(path.rsplit("/", 1)[1], children) for path, children in files.items()}
