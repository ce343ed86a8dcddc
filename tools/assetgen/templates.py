"""Deck templates in the engine's template format, built from the deck lists."""

import json

CARD_PICTURES = "Sprites/Cards"
VOICES = "Sounds/Voices"


def picture_resource(deck_name, picture_name):
    return f"{CARD_PICTURES}/{deck_name}/{picture_name}"


def voice_resource(deck_name, picture_name):
    return f"{VOICES}/{deck_name}/{picture_name}"


def _tree(root_name, children):
    return {"name": root_name, "children": children}


def picture_deck(deck):
    """One child per picture, in list order, each showing its picture."""
    return _tree(deck.name, [
        {"name": p.name, "components": [{"type": "Image", "picture": picture_resource(deck.name, p.name)}]}
        for p in deck.pictures
    ])


def sound_deck(deck):
    """Child i plays the spoken name of picture i."""
    return _tree(deck.name, [
        {"name": p.name, "components": [{"type": "AudioPlayer", "clip": voice_resource(deck.name, p.name)}]}
        for p in deck.pictures
    ])


def deck_templates(deck):
    """{relative path: template} for one deck list."""
    if deck.is_double:
        return {f"templates/DoubleDecks/{deck.name}.json": picture_deck(deck)}
    return {
        f"templates/Decks/{deck.name}.json": picture_deck(deck),
        f"templates/SoundDecks/{deck.name}.json": sound_deck(deck),
    }


def to_text(template):
    return json.dumps(template, indent=2) + "\n"
