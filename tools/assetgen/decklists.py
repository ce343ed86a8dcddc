"""Reading and checking the deck lists (assets/decks/*.json).

A deck list names a deck and, in order, its pictures: each with a name, how
to make it ("emoji": code points, or "draw": a drawing kind with its
parameters) and the words to speak ("say"; the name in words when left out).
A list with "alternativeOf" is a double deck: picture i is another look of
picture i of the named deck, under the same name, and it has no voices."""

import json
import re
from dataclasses import dataclass
from pathlib import Path

from . import pictures

NAME_PATTERN = re.compile(r"^[A-Z][A-Za-z0-9]*$")
# Cards are told apart by name; these words mark the target and sound cards.
RESERVED_WORDS = ("Target", "Sound")


class DeckListError(Exception):
    """A deck list that cannot be used; the message names the file and entry."""


@dataclass(frozen=True)
class PictureSpec:
    name: str
    make: dict
    say: str


@dataclass(frozen=True)
class Deck:
    name: str
    source: Path
    pictures: tuple
    alternative_of: str | None = None

    @property
    def is_double(self):
        return self.alternative_of is not None


def spoken_name(name):
    """'RedApple' -> 'red apple', 'Clock0315' -> 'clock 0315'."""
    return " ".join(re.findall(r"[A-Z][a-z]*|[a-z]+|[0-9]+", name)).lower()


def _picture(entry, where):
    if not isinstance(entry, dict):
        raise DeckListError(f"{where}: each picture must be an object")
    name = entry.get("name")
    if not isinstance(name, str) or not NAME_PATTERN.match(name):
        raise DeckListError(f"{where}: picture name {name!r} must be a word in upper camel case (like RedApple)")
    where = f"{where} ({name})"
    for word in RESERVED_WORDS:
        if word in name:
            raise DeckListError(f"{where}: a picture name must not contain {word!r}")
    ways = [key for key in ("emoji", "draw") if key in entry]
    if len(ways) != 1:
        raise DeckListError(f"{where}: give exactly one of 'emoji' or 'draw'")
    if ways[0] == "emoji":
        if not isinstance(entry["emoji"], str) or not entry["emoji"].strip():
            raise DeckListError(f"{where}: 'emoji' must be code points such as \"1F436\"")
        make = {"emoji": entry["emoji"]}
    else:
        draw = entry["draw"]
        if not isinstance(draw, dict) or draw.get("kind") not in pictures.DRAWING_KINDS:
            known = ", ".join(pictures.DRAWING_KINDS)
            raise DeckListError(f"{where}: 'draw' needs a 'kind', one of {known}")
        make = {"draw": draw}
    say = entry.get("say", spoken_name(name))
    if not isinstance(say, str) or not say.strip():
        raise DeckListError(f"{where}: 'say' must be a non-empty text")
    return PictureSpec(name=name, make=make, say=say)


def load_deck(path):
    where = path.name
    try:
        data = json.loads(path.read_text(encoding="utf-8"))
    except (OSError, UnicodeDecodeError, json.JSONDecodeError) as error:
        raise DeckListError(f"{where}: cannot be read as JSON: {error}") from error
    if not isinstance(data, dict):
        raise DeckListError(f"{where}: must hold one object")
    name = data.get("deck")
    if not isinstance(name, str) or not NAME_PATTERN.match(name):
        raise DeckListError(f"{where}: 'deck' must be a name in upper camel case")
    if name != path.stem:
        raise DeckListError(f"{where}: deck {name!r} must be in a file named {name}.json")
    entries = data.get("pictures")
    if not isinstance(entries, list) or not entries:
        raise DeckListError(f"{where}: 'pictures' must be a non-empty list")
    specs = tuple(_picture(entry, f"{where} picture {i}") for i, entry in enumerate(entries))
    seen = set()
    for spec in specs:
        if spec.name in seen:
            raise DeckListError(f"{where}: picture name {spec.name!r} occurs twice")
        seen.add(spec.name)
    alternative_of = data.get("alternativeOf")
    if alternative_of is not None and not isinstance(alternative_of, str):
        raise DeckListError(f"{where}: 'alternativeOf' must name a deck")
    return Deck(name=name, source=path, pictures=specs, alternative_of=alternative_of)


def _check_pairing(deck, decks_by_name):
    where = deck.source.name
    base = decks_by_name.get(deck.alternative_of)
    if base is None or base.is_double:
        raise DeckListError(f"{where}: 'alternativeOf' names {deck.alternative_of!r}, which is not a deck")
    ours = [p.name for p in deck.pictures]
    theirs = [p.name for p in base.pictures]
    if ours != theirs:
        raise DeckListError(
            f"{where}: its pictures must carry the names of {base.name}'s pictures, in the same order"
        )


def load_decks(folder):
    """All deck lists of `folder`, checked; raises DeckListError on the first fault."""
    paths = sorted(Path(folder).glob("*.json"))
    if not paths:
        raise DeckListError(f"no deck lists in {folder}")
    decks = [load_deck(path) for path in paths]
    by_name = {deck.name: deck for deck in decks}
    for deck in decks:
        if deck.is_double:
            _check_pairing(deck, by_name)
    return decks
