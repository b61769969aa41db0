#!/usr/bin/env python3
"""Lays out the Options page, the prefab OptionsMenu that the main menu and every floor scene
hold: the four options, the player's controls (six rows, two keys and two pad controls each),
reset, statistics and back. Its words come from content/texts/Options.texts.json by key
(LocalText), so each label is one object for all four languages. Rectangles hold their labels at
twice their size (large text), except the controls' small slot buttons.

Usage: tools/scene-layout/options.py [CONTENT_FOLDER]   (default: the repository's content/)
"""
from ui_kit import FULL, TEXT, canvas, call, image, obj, rect, write

M = "OptionsMenu"
TINT = {"normalColor": "#737c77", "highlightedColor": "#b5beb9", "selectedColor": "#e4fff0",
        "pressedColor": "#59615d", "disabledColor": "#737c7780"}

def words(key, size=32, align="MiddleCenter", scales=True, layout=None, color=TEXT):
    return [layout or FULL,
            {"type": "Text", "text": "", "fontSize": size, "alignment": align, "color": color, "raycastTarget": False,
             "wrap": False},
            {"type": "LocalText", "key": key, "fontSize": size, "scales": scales}]

def button(name, pos, size, on_click, children, extra=()):
    comps = [rect(pos=pos, size=size), image(sprite="ui_button/normal"),
             {"type": "Button", "navigation": "Automatic", **TINT, "onClick": on_click}, *extra]
    return obj(name, comps=comps, children=children)

# Left column: the options, then statistics, reset and back.
LEFT_X, TOP_Y, STEP = -530, 250, 104
LEFT_W = 600
OPTIONS = ["captions", "reduce-flashing", "large-text", "run-timer"]
def toggle(k, option):
    path = f"Canvas/Page/Options/{option}"
    return button(option, (LEFT_X, TOP_Y - STEP * k), (LEFT_W, 88), call(path, "OptionToggle", "Toggle"), [
        obj("Label", comps=words(f"opt.{option}", align="MiddleLeft",
                                 layout=rect((0, 0), anchor_max=(1, 1), pivot=(0.5, 0.5), size=(-56, 0)))),
        obj("Value", comps=[rect((0, 0), anchor_max=(1, 1), pivot=(0.5, 0.5), size=(-56, 0)),
                            {"type": "Text", "text": "", "fontSize": 32, "alignment": "MiddleRight", "color": "#e8d9a0",
                             "raycastTarget": False, "wrap": False}])],
        extra=[{"type": "OptionToggle", "option": option, "value": f"{path}/Value", "fontSize": 32}])

def action(name, k, key, operation):
    return button(name, (LEFT_X, TOP_Y - STEP * k), (LEFT_W, 88), call(".", "OptionsMenu", operation),
                  [obj("Label", comps=words(key))])

# Right column: the controls grid, or the statistics in its place.
ROWS = ["move-left", "move-right", "run", "interact", "spray", "pause"]
SLOTS = ["key1", "key2", "pad1", "pad2"]
GRID_X, ROW_LABEL_X, SLOT_X0, SLOT_STEP = 0, -30, 200, 160
def slot_button(row, slot, j, y):
    path = f"Canvas/Page/Controls/{row}.{slot}"
    return button(f"{row}.{slot}", (GRID_X + SLOT_X0 + SLOT_STEP * j, y), (150, 68), call(path, "BindingSlotButton", "Bind"), [
        obj("Value", comps=[FULL, {"type": "Text", "text": "", "fontSize": 28, "alignment": "MiddleCenter",
                                   "color": "#e8f0ea", "raycastTarget": False, "wrap": False}])],
        extra=[{"type": "BindingSlotButton", "slot": f"{row}.{slot}", "value": f"{path}/Value", "fontSize": 28}])

def controls():
    header = [obj("Heading", comps=words("controls", 32, "MiddleLeft",
                                         layout=rect(pos=(GRID_X + ROW_LABEL_X, TOP_Y + 20), size=(300, 64))))]
    header += [obj(f"Column{j}", comps=words(f"col.{slot}", 28, scales=False,
                                             layout=rect(pos=(GRID_X + SLOT_X0 + SLOT_STEP * j, TOP_Y + 20), size=(160, 48))))
               for j, slot in enumerate(SLOTS)]
    rows = []
    for i, row in enumerate(ROWS):
        y = TOP_Y - 60 - 84 * i
        rows.append(obj(f"Row.{row}", comps=words(f"row.{row}", 28, "MiddleLeft", scales=False,
                                                  layout=rect(pos=(GRID_X + ROW_LABEL_X, y), size=(300, 64)))))
        rows += [slot_button(row, slot, j, y) for j, slot in enumerate(SLOTS)]
    return obj("Controls", children=header + rows)

page = obj("Page", comps=[FULL, image("#050607ee")], children=[
    obj("Panel", comps=[rect(size=(1760, 980)), image(sprite="ui_panel/plain", raycast=False)]),
    obj("Title", comps=words("title", 48, layout=rect((0.5, 1), pos=(0, -70), size=(900, 110), pivot=(0.5, 1)))),
    obj("Options", children=[toggle(k, o) for k, o in enumerate(OPTIONS)] + [
        action("Statistics", 4, "statistics", "ShowStatistics"),
        action("ResetControls", 5, "resetControls", "ResetControls"),
        action("Back", 6, "back", "Close")]),
    controls(),
    obj("Statistics", active=True, comps=[rect(pos=(GRID_X + 320, -40), size=(1000, 700))], children=[
        obj("Text", comps=[FULL, {"type": "Text", "text": "", "fontSize": 30, "alignment": "UpperLeft",
                                  "color": "#d8e6dc", "raycastTarget": False, "lineSpacing": 1.25}])]),
    obj("Message", comps=[rect((0.5, 0), pos=(0, 70), size=(1600, 90), pivot=(0.5, 0)),
                          {"type": "Text", "text": "", "fontSize": 30, "alignment": "MiddleCenter", "color": "#e8d9a0",
                           "raycastTarget": False, "wrap": False}]),
])

write("prefabs/OptionsMenu.prefab.json", obj(M, comps=[
    {"type": "OptionsMenu", "page": "Canvas/Page", "controls": "Canvas/Page/Controls",
     "statistics": "Canvas/Page/Statistics", "message": "Canvas/Page/Message",
     "statisticsText": "Canvas/Page/Statistics/Text", "firstSelected": "Canvas/Page/Options/captions",
     "captureSeconds": 5.0}], children=[obj("Canvas", comps=[canvas(44)], children=[page])]))
print("ok")
