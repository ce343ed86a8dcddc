"""The challenge and level templates of the curve, and the list of islands
that the menu's map is built from, in the engine's template format.

The list, `maps/Islands.json`:

    {"modes": {
       "adults": [
         {"island": "Hare Island", "code": "HARE", "picture": "Sprites/Islands/HARE",
          "introduces": ["pairs4", "style:Rounded", ...],
          "nodes": [
            {"name": "Hare Island - Chapter 1", "template": "HARE_01",
             "preview": "Sprites/Previews/HARE_01", "availableSoon": false},
            ...]},
         ...],
       "kids": [...]}}

Islands are in map order (the first at the bottom), nodes in chapter order;
`name` is the node's object name, `template` its `loadChallenge`, `preview`
its `previewChallenge`, `availableSoon` whether it only announces a chapter."""

import json

from . import leveldecks

CHALLENGES = "templates/Islands/Challenges"
LEVELS = "templates/Islands/Levels"
PREVIEWS = "Sprites/Previews"
ISLAND_PICTURES = "Sprites/Islands"
ISLAND_LIST = "maps/Islands.json"


def level_name(challenge, index):
    return f"{challenge.template} Level {index + 1}"


def _reference(template):
    return {"template": template} if template else None


def level_template(challenge, index):
    level = challenge.levels[index]
    return {
        "name": level_name(challenge, index),
        "active": False,
        "components": [
            {"type": "LoadLayout", "cardsLayout": {"template": f"Layouts/{level.layout}"}},
            {"type": "LevelManager", "mainType": level.main, "gameType": f"Match{level.match}",
             "previewTime": level.preview, "levelTime": level.seconds},
        ],
    }


def challenge_template(challenge):
    levels = challenge.levels
    decks = [leveldecks.references(level, level_name(challenge, i)) for i, level in enumerate(levels)]
    return {
        "name": challenge.template,
        "components": [{
            "type": "LevelLoader",
            "secondStarScore": challenge.second_star_score,
            "levelList": [{"template": level_name(challenge, i)} for i in range(len(levels))],
            "easyTargetGame": [level.easy_target for level in levels],
            "deckList": [{"template": deck} for deck, _, _ in decks],
            "audioList": [_reference(sound) for _, sound, _ in decks],
            "cardType": [level.style for level in levels],
            "doubleDecker": [bool(level.double_deck) for level in levels],
            "doubleDeck": [_reference(double) for _, _, double in decks],
        }],
    }


def template_files(expanded):
    """{relative path: document} of every generated challenge, level and
    level deck."""
    files = {}
    for _, challenges in expanded:
        for challenge in challenges:
            if challenge.hand_written:
                continue
            files[f"{CHALLENGES}/{challenge.template}.json"] = challenge_template(challenge)
            for index, level in enumerate(challenge.levels):
                name = level_name(challenge, index)
                files[f"{LEVELS}/{name}.json"] = level_template(challenge, index)
                files.update(leveldecks.deck_files(level, name))
    return files


def island_list(expanded):
    modes = {"adults": [], "kids": []}
    for row, challenges in expanded:
        modes[row["mode"]].append({
            "island": row["island"],
            "code": row["code"],
            "picture": f"{ISLAND_PICTURES}/{row['code']}",
            "introduces": row["introduces"],
            "nodes": [{"name": c.node, "template": c.template, "preview": f"{PREVIEWS}/{c.template}",
                       "availableSoon": False} for c in challenges],
        })
    return {"modes": modes}


def to_text(document):
    return json.dumps(document, indent=2) + "\n"
