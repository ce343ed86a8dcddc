"""The difficulty curve: expands the island table (tools/curve/islands.json)
into challenges of levels.

Along an island each entry of `introduces` gets a chapter of its own: one easy
level of that kind alone (a "style:NAME" entry: a small classic table in that
card style), followed on the adults islands by the same table at the island's
pace. The chapters between mix everything met so far, the newest
first, in more levels and with shorter preview and playing times as the
island goes on. Everything is deterministic: the same table gives the same
challenges."""

import json
import math
from dataclasses import dataclass, field

STYLE_PREFIX = "style:"
# The table a new card style is shown on, alone.
STYLE_INTRO_KIND = "pairs8"
PLAIN_STYLE = "Square"
SECOND_STAR_TIME_SHARE = 0.25


class CurveError(ValueError):
    pass


@dataclass
class Level:
    kind: str
    layout: str
    main: str
    match: int
    cards: int
    deck: str
    style: str
    preview: int
    seconds: float
    easy_target: bool = False
    double_deck: str = ""
    sound_deck: str = ""
    # The deck's picture names in the order this level deals them.
    pictures: list = field(default_factory=list)

    @property
    def sets(self):
        """Successful attempts the level takes."""
        return self.cards if self.match == 1 else self.cards // self.match


@dataclass
class Challenge:
    island: str
    chapter: int
    template: str
    levels: list = field(default_factory=list)
    hand_written: bool = False

    @property
    def node(self):
        return f"{self.island} - Chapter {self.chapter}"

    @property
    def second_star_score(self):
        """Every set found, and a quarter of the playing time left over."""
        hits = sum(level.sets for level in self.levels)
        seconds = sum(level.seconds for level in self.levels)
        return hits * 10 + int(seconds * SECOND_STAR_TIME_SHARE)


def template_name(code, chapter):
    return f"{code}_{chapter:02d}"


def _cards_of(layout):
    """Playing cards of the shipped layouts, from their names."""
    if layout.startswith("Square "):
        return int(layout.split()[1])
    columns, rows = layout.split()[1].split("x")
    return int(columns) * int(rows)


def _lerp(pair, progress):
    return pair[0] + (pair[1] - pair[0]) * progress


class _Island:
    def __init__(self, table, island):
        self.kinds = table["kinds"]
        self.decks = table["decks"]
        self.island = island
        self.count = island["chapters"]
        self.hand_written = set(island.get("handWritten", []))
        for entry in island["introduces"]:
            if not entry.startswith(STYLE_PREFIX) and entry not in self.kinds:
                raise CurveError(f"{island['island']}: unknown kind {entry!r}")
        self.intro_at = self._intro_chapters()

    def _intro_chapters(self):
        """{chapter: entry}: introductions spread over the island's first
        two thirds, never on a hand-written chapter."""
        entries = self.island["introduces"]
        span = max(len(entries), math.ceil(self.count * 2 / 3))
        chapters, taken = {}, set(self.hand_written)
        for index, entry in enumerate(entries):
            chapter = 1 + index * span // len(entries)
            while chapter in taken:
                chapter += 1
            if chapter > self.count:
                raise CurveError(f"{self.island['island']}: no chapter left for {entry}")
            taken.add(chapter)
            chapters[chapter] = entry
        return chapters

    def known_before(self, chapter):
        kinds = list(self.island.get("startKinds", []))
        styles = list(self.island.get("startStyles", []))
        for at in sorted(self.intro_at):
            if at >= chapter:
                break
            entry = self.intro_at[at]
            if entry.startswith(STYLE_PREFIX):
                styles.append(entry[len(STYLE_PREFIX):])
            else:
                kinds.append(entry)
        return kinds, styles

    def progress(self, chapter):
        return (chapter - 1) / max(1, self.count - 1)


def _deck_for(decks, kind_name, kind, cards, style, turn):
    """A deck big enough for the table, the style's own when it has one."""
    needed = cards if kind["match"] == 1 else cards // kind["match"]
    sizes = decks["sizes"]
    if any(deck not in sizes for deck in decks["general"]):
        raise CurveError("a general deck has no deck list")
    if kind.get("doubleDeck"):
        pairs = [pair for pair in decks["doubleDecks"] if sizes[pair[0]] >= needed]
        if not pairs:
            raise CurveError(f"no double deck holds {needed} pictures for {kind_name}")
        deck, double = pairs[turn % len(pairs)]
        return deck, double
    own = [deck for deck in decks["styleDecks"].get(style, []) if sizes[deck] >= needed]
    candidates = own or [deck for deck in decks["general"] if sizes[deck] >= needed]
    if not candidates:
        raise CurveError(f"no deck holds {needed} pictures for {kind_name}")
    return candidates[turn % len(candidates)], ""


def _style_fits(decks, style, kind, cards):
    needed = cards if kind["match"] == 1 else cards // kind["match"]
    own = decks["styleDecks"].get(style)
    if own is None:
        return True
    # A style drawn for its own deck (flags, clocks, signs) only where that
    # deck is used: not with a double deck, and only when it is big enough.
    return not kind.get("doubleDeck") and any(decks["sizes"][deck] >= needed for deck in own)


def _level(island, kind_name, style, progress, turn, gentle):
    kind = island.kinds[kind_name]
    cards = _cards_of(kind["layout"])
    if not _style_fits(island.decks, style, kind, cards):
        style = PLAIN_STYLE
    deck, double = _deck_for(island.decks, kind_name, kind, cards, style, turn)
    # An introduction is played at the island's gentlest pace.
    pace = 0.0 if gentle else progress
    preview = max(2, min(12, round(cards * _lerp(island.island["previewPerCard"], pace))))
    seconds = float(max(20, round(cards * _lerp(island.island["secondsPerCard"], pace) / 5) * 5))
    return Level(kind=kind_name, layout=kind["layout"], main=kind["main"], match=kind["match"], cards=cards,
                 deck=deck, style=style, preview=preview, seconds=seconds,
                 easy_target=bool(kind.get("easyTarget")), double_deck=double,
                 sound_deck=deck if kind["main"] == "SoundZintra" else "")


def _mixed_kinds(kinds, count, chapter):
    """The newest kind, then earlier ones in turn; smallest table first."""
    chosen = [kinds[-1]]
    older = kinds[:-1]
    for i in range(count - 1):
        if not older:
            chosen.append(kinds[-1])
            continue
        chosen.append(older[(chapter * 3 + i * 2) % len(older)])
    return chosen


def _mixed_style(styles, chapter, index):
    """The newest style on the newest kind of table, earlier ones in turn."""
    if not styles:
        return PLAIN_STYLE
    if index == 0:
        return styles[-1]
    return styles[(chapter * 5 + index * 3) % len(styles)]


def _chapter(island, chapter):
    code = island.island["code"]
    challenge = Challenge(island.island["island"], chapter, template_name(code, chapter))
    if chapter in island.hand_written:
        challenge.hand_written = True
        return challenge
    kinds, styles = island.known_before(chapter)
    progress = island.progress(chapter)
    entry = island.intro_at.get(chapter)
    if entry is not None:
        if entry.startswith(STYLE_PREFIX):
            style, kind = entry[len(STYLE_PREFIX):], STYLE_INTRO_KIND
        else:
            # A new kind of table comes in the plainest style.
            style, kind = PLAIN_STYLE, entry
        challenge.levels.append(_level(island, kind, style, progress, chapter, gentle=True))
        # Where chapters have several levels, the same table follows at the
        # island's pace, still alone.
        if island.island["levels"][1] > 1:
            challenge.levels.append(_level(island, kind, style, progress, chapter + 1, gentle=False))
        return challenge
    if not kinds:
        raise CurveError(f"{island.island['island']}: chapter {chapter} comes before any kind of table")
    count = round(_lerp(island.island["levels"], progress))
    picked = _mixed_kinds(kinds, count, chapter)
    levels = [_level(island, kind, _mixed_style(styles, chapter, i), progress, chapter + i, gentle=False)
              for i, kind in enumerate(picked)]
    challenge.levels = sorted(levels, key=lambda level: level.cards)
    return challenge


def _carry_over(table):
    """An island starts with what the islands before it of its mode taught."""
    learned = {"adults": ([], []), "kids": ([], [])}
    for island in table["islands"]:
        kinds, styles = learned[island["mode"]]
        if "startStyle" in island and island["startStyle"] not in styles:
            styles.append(island["startStyle"])
        island["startKinds"], island["startStyles"] = list(kinds), list(styles)
        for entry in island["introduces"]:
            if entry.startswith(STYLE_PREFIX):
                styles.append(entry[len(STYLE_PREFIX):])
            else:
                kinds.append(entry)


def load(path, deck_sizes):
    """The table, with the number of pictures of each deck list."""
    with open(path, encoding="utf-8") as file:
        table = json.load(file)
    table["decks"]["sizes"] = deck_sizes
    _carry_over(table)
    return table


def expand(table):
    """[(island row, [Challenge])] in table order."""
    result = []
    for row in table["islands"]:
        island = _Island(table, row)
        result.append((row, [_chapter(island, chapter) for chapter in range(1, island.count + 1)]))
    return result
