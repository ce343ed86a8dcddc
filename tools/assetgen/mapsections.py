"""The map sections: one template per island, which the menu's map places
under its scroll view's content.

`templates/Map/Sections/<CODE>.json`, a section of 1440 x 2336 units:

    {"name": "Hare Island", "rect": {"size": [1440, 2336]},
     "children": [
       {"name": "Island", ...Image of Sprites/Islands/HARE, the whole section},
       {"name": "Road", ...Image of Sprites/Roads/HARE, the whole section},
       {"name": "Challenges", ...the whole section, "children": [
          {"instance": "Map/Node", "name": "Hare Island - Chapter 1",
           "rect": {"position": [x, y, 0]},
           "fields": {"Challenger": {"loadChallenge": "HARE_01",
                                     "previewChallenge": "Sprites/Previews/HARE_01",
                                     "availableSoon": false}}},
          ...]},
       {"name": "Buttons", ...the whole section, "children": [
          {"name": "Road Button", ...Image, Button, HideShowRoads, "children": [Icon]}]}]}

The root is named after the island, as node names and the totals window
expect; nodes are in chapter order, chapter 1 at the bottom (y up, origin at
the section's centre). The road button's click cycles the section's looks
through its own `HideShowRoads`, two levels below the section."""

from .sectionlayout import HEIGHT, ROAD_BUTTON, WIDTH

SECTIONS = "templates/Map/Sections"
ROAD_PICTURES = "Sprites/Roads"
NODE_TEMPLATE = "Map/Node"
ROAD_BUTTON_COLOUR = [240, 150, 44, 255]
ROAD_ICON_SHARE = 0.62

WHOLE_SECTION = {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}


def _image(picture, catches=True, colour=None):
    image = {"type": "Image", "picture": picture, "raycastTarget": catches}
    if colour is not None:
        image["color"] = colour
    return image


def _node(node, centre):
    x, y = centre
    return {
        "instance": NODE_TEMPLATE,
        "name": node["name"],
        "rect": {"position": [round(x), round(y), 0]},
        "fields": {"Challenger": {"loadChallenge": node["template"], "previewChallenge": node["preview"],
                                  "availableSoon": node["availableSoon"]}},
    }


def _road_button():
    icon = round(ROAD_BUTTON.width * ROAD_ICON_SHARE)
    return {
        "name": "Road Button",
        "rect": {"position": [ROAD_BUTTON.x, ROAD_BUTTON.y, 0], "size": [ROAD_BUTTON.width, ROAD_BUTTON.height]},
        "components": [
            _image("Sprites/UI/ButtonRound", colour=ROAD_BUTTON_COLOUR),
            {"type": "Button",
             "onClick": [{"target": "Buttons/Road Button", "component": "HideShowRoads", "operation": "HideShow"}]},
            {"type": "HideShowRoads", "challenges": "Challenges", "road": "Road"},
        ],
        "children": [{"name": "Icon", "rect": {"position": [0, 4, 0], "size": [icon, icon]},
                      "components": [_image("Sprites/UI/Eye", catches=False)]}],
    }


def road_picture(code):
    return f"{ROAD_PICTURES}/{code}"


def section_template(island, road):
    """The section of one island of the list (`curvefiles.island_list`) with
    its nodes at the road's node centres (`roadpath.Road`)."""
    if len(island["nodes"]) != len(road.nodes):
        raise ValueError(f"{island['island']}: {len(island['nodes'])} nodes but {len(road.nodes)} places")
    return {
        "name": island["island"],
        "rect": {"size": [WIDTH, HEIGHT]},
        "children": [
            {"name": "Island", "rect": WHOLE_SECTION, "components": [_image(island["picture"])]},
            {"name": "Road", "rect": WHOLE_SECTION,
             "components": [_image(road_picture(island["code"]), catches=False)]},
            {"name": "Challenges", "rect": WHOLE_SECTION,
             "children": [_node(node, centre) for node, centre in zip(island["nodes"], road.nodes)]},
            {"name": "Buttons", "rect": WHOLE_SECTION, "children": [_road_button()]},
        ],
    }


def section_files(island_list, roads):
    """{relative path: document} of every island's section; `roads` by code."""
    files = {}
    for islands in island_list["modes"].values():
        for island in islands:
            files[f"{SECTIONS}/{island['code']}.json"] = section_template(island, roads[island["code"]])
    return files
