#!/usr/bin/env python3
"""Lays out the main menu: the title on the home board with its light and neon signs, the home
buttons, the achievement board (the gallery, its buttons and information panels), the settings
board (pips, marks and the settings buttons), the back board, and the anchors the boards slide
between.

The world is seen by a camera of orthographic size 5 at (0, 0), 32 pixels of art a unit drawn at a
whole zoom, so 11.25 units high at 16:9. The interface is laid out on the 1920 x 1080 design size,
where one world unit is then 96 canvas units, so buttons meant to lie over the boards are placed from the boards' settled world
positions (the gallery's buttons are placed again from their pictures when the page opens).

Usage: tools/scene-layout/main_menu.py [CONTENT_FOLDER]   (default: the repository's content/)
"""
import json, os, sys

sys.path.insert(0, os.path.dirname(__file__))
from ui_kit import (CLICK, FULL, LANGUAGES, ROOT, SELECT, TEXT, TEXTS, call, camera, canvas, event_system, image,
                    obj, rect, text, write)
import main_menu_texts as T
import ui_kit

BRASS, DIM = "#cdb870", "#9aa59d"
U = 96  # canvas units a world unit (the world is drawn at a whole zoom: 11.25 units high at 16:9)

# ------------------------------------------------------------------ helpers

def sprite(name, order, color=None):
    c = {"type": "SpriteRenderer", "sprite": name, "sortingOrder": order}
    if color: c["color"] = color
    return c

def lang_texts(base, texts, size=32, **kw):
    """The four per-language texts of one label; the menu's labels are 32 units by default."""
    return ui_kit.lang_texts(base, texts, size=size, **kw)

SELECTED = call("Canvas", "MainMenu", "Selected")
# On the gallery and settings pages, Escape or the pad's east button goes back as "Back" does.
ON_PAGE = {"type": "PointerBindings", "select": SELECTED, "cancel": call("Canvas", "MainMenu", "Back")}

def selectable(kind_colors, bindings, navigation="Automatic"):
    normal, highlighted, selected, pressed = kind_colors
    return {"type": "Button", "navigation": navigation, "normalColor": normal, "highlightedColor": highlighted,
            "selectedColor": selected, "pressedColor": pressed, "disabledColor": "#646c6880", "onClick": bindings}

MENU_TINT = ("#646c68", "#aab3ae", "#ffffff", "#464c49")
BAR_TINT = ("#ffffff00", "#ffffff22", "#ffffff44", "#ffffff66")   # a light bar behind a row's label
CURSOR_TINT = ("#ffffff00", "#ffffff99", "#ffffff", "#aab3ae")    # the gallery's brass cursor

def menu_button(name, pos, labels, bindings, size=(384, 84), navigation="Vertical", extra=(), anchor=(0.5, 0.5),
                pointer=None):
    comps = [rect(anchor, pos=pos, size=size, pivot=(0.5, 0.5)), image(sprite="ui_button/normal"),
             selectable(MENU_TINT, bindings, navigation), pointer or {"type": "PointerBindings", "select": SELECTED},
             *extra]
    return obj(name, comps=comps, children=lang_texts("Label", labels, size=32, wrap=False))

def at(x, y):
    """A world point as a canvas position from the centre of the 1920 x 1080 design size."""
    return (x * U, y * U)

# ------------------------------------------------------------------ the world
MOVE_SPEED = 42.0          # b2 and b3 arrive in under half a second, before the page's buttons
GALLERY_AT = (0.0, 0.3)    # where the achievement board settles
SETTINGS_AT = (0.0, 0.3)
BACK_AT = (0.0, -4.4)
OFF_X = 20.0               # off screen even on a phone's wide screen
ANCHORS = {"b1p1": (0, 0), "b1p2": (0, 10.5), "b1p3": (0, 10.5),
           "b2p1": (-OFF_X, GALLERY_AT[1]), "b2p2": GALLERY_AT, "b2p3": (-OFF_X, GALLERY_AT[1]),
           "b3p1": (OFF_X, SETTINGS_AT[1]), "b3p2": (OFF_X, SETTINGS_AT[1]), "b3p3": SETTINGS_AT,
           "bbp1": (0, -6.6), "bbp2": BACK_AT}

# The home buttons, canvas y from the centre, and the world y beside each.
HOME_Y = [-80, -170, -260, -350, -440]
def home_world_y(k): return HOME_Y[k] / U

def neon(name, shape, x, y, behaviour):
    return obj(name, position=[x, y, 0], comps=[sprite(f"neon_signs/{shape}_off", 3)], children=[
        obj("Lit", tag="B2Light", comps=[sprite(f"neon_signs/{shape}_on", 4), behaviour])])

# Room tone: the title's hum, and under everything the building's heating pipes, on through the
# fade to the first scene.
TITLE_HUM = 0.06
MENU_PIPES = 0.15

b1 = obj("b1", position=[0, 0, 0], children=[
    obj("Title", position=[0, 2.6, 0], scale=[2, 2, 1], comps=[sprite("title_logo/off", 1)], children=[
        # The lit title buzzes like the corridor's lamps, until a game starts and it goes out.
        obj("BLight", comps=[sprite("title_logo/on", 2), {"type": "Title_Light", "breathTime": 2.4, "recoverTime": 0.18},
                             {"type": "AudioSource", "clip": "LampHum", "loop": True, "playOnAwake": True,
                              "volume": TITLE_HUM}])]),
    neon("NeonStart", "down", -3.15, home_world_y(0), {"type": "Title_Neon1Button", "button1": "Canvas/Home/Start"}),
    neon("NeonPages", "eye", 3.15, (home_world_y(1) + home_world_y(2)) / 2,
         {"type": "Title_Neon2Button", "button1": "Canvas/Home/Achievements", "button2": "Canvas/Home/Settings"}),
    neon("NeonQuit", "door", -3.15, home_world_y(4), {"type": "Title_Neon1Button", "button1": "Canvas/Home/Quit"}),
])

# The gallery: a 7 x 5 grid of deviants, a row of six secrets (board-local units).
DEV_CELLS = [(-5.5 + c, 2.6 - r) for r in range(5) for c in range(7)]
SEC_CELLS = [(-5.0 + k, -3.0) for k in range(6)]
b2 = obj("b2", position=[ANCHORS["b2p1"][0], ANCHORS["b2p1"][1], 0], comps=[
    sprite("board_gallery/plain", 10),
    {"type": "AchievementController", "d": [f"b2/d{k}" for k in range(1, 36)], "s": [f"b2/s{k}" for k in range(1, 7)]}],
    children=[obj(f"d{k}", active=False, position=[*DEV_CELLS[k - 1], 0], comps=[sprite(f"gallery_cells/d{10 + k}", 11)])
              for k in range(1, 36)] +
             [obj(f"s{k}", active=False, position=[*SEC_CELLS[k - 1], 0], comps=[sprite(f"gallery_cells/s{k}", 11)])
              for k in range(1, 7)])

# The settings board: five rows; pips and marks drawn on it, the buttons laid over it.
ROWS = [2.4, 1.2, 0.0, -1.2, -2.4]
PIP_X = [-0.2 + 0.4 * k for k in range(7)]
MARK_X = 1.0
b3 = obj("b3", position=[ANCHORS["b3p1"][0], ANCHORS["b3p1"][1], 0], comps=[
    sprite("board_settings/plain", 10),
    {"type": "Title_SettingsManager", "v": [f"b3/v{k}" for k in range(1, 8)], "b": [f"b3/b{k}" for k in range(1, 8)],
     "OPYes": "b3/OPYes", "lightOn": "b3/lightOn", "language": "b3/language"}],
    children=[obj(f"v{k}", position=[PIP_X[k - 1], ROWS[0], 0], comps=[sprite("ui_pip/on", 11)]) for k in range(1, 8)] +
             [obj(f"b{k}", position=[PIP_X[k - 1], ROWS[1], 0], comps=[sprite("ui_pip/on", 11)]) for k in range(1, 8)] +
             [obj("OPYes", position=[MARK_X, ROWS[2], 0], comps=[sprite("settings_marks/check", 11)]),
              obj("lightOn", position=[MARK_X, ROWS[3], 0], comps=[sprite("settings_marks/bulb", 11)]),
              obj("language", position=[MARK_X, ROWS[4], 0], comps=[sprite("settings_marks/globe", 11)])] +
             [obj(f"bB{k}", position=[0, ROWS[k - 1], 0]) for k in range(1, 6)])

bBack = obj("bBack", position=[ANCHORS["bbp1"][0], ANCHORS["bbp1"][1], 0], comps=[sprite("board_back/plain", 12)])
anchors = [obj(name, position=[x, y, 0]) for name, (x, y) in ANCHORS.items()]

# ------------------------------------------------------------------ the interface
def start_button():
    """The start button; once every way to die has been met (s3) it shows bloodied."""
    b = menu_button("Start", (0, HOME_Y[0]), T.HOME["Start"], call("Canvas", "MainMenu", "PlayGame"),
                    extra=[{"type": "s3", "button1": "Canvas/Home/Start/Clean", "button2": "Canvas/Home/Start/Bloodied"}])
    labels = b.pop("children")
    b["children"] = [
        obj("Clean", children=labels),
        obj("Bloodied", comps=[image(sprite="ui_button_blood/overlay", raycast=False)],
            children=lang_texts("Label", T.HOME["Start"], size=32, wrap=False, color="#d49a8c")),
    ]
    return b

def home():
    names = ["Achievements", "Settings", "Options", "Quit"]
    calls = [call("Canvas", "MainMenu", "Achievement"), call("Canvas", "MainMenu", "Setting"),
             call("OptionsMenu", "OptionsMenu", "Open"), call("Canvas", "MainMenu", "QuitGame")]
    return obj("Home", children=[start_button()] + [menu_button(n, (0, y), T.HOME[n], c)
                                                    for n, y, c in zip(names, HOME_Y[1:], calls)])

def back_button():
    return menu_button("Back", at(*BACK_AT), T.HOME["Back"], call("Canvas", "MainMenu", "Back"), size=(320, 80),
                       navigation="Automatic", extra=[{"type": "Title_AchievementBack"}], pointer=ON_PAGE)

# Settings rows, x in world units on the settled board. The buttons' y follows the board.
LABEL_LEFT = -5.0
def row_y(k): return (SETTINGS_AT[1] + ROWS[k]) * U

# The rows are navigated explicitly: by nearness alone, down from a minus button would skip the
# wide opening row for the light row below it.
S = "Canvas/Settings/"
NEIGHBOURS = {
    "Vup": {"selectOnLeft": S + "Vdown", "selectOnDown": S + "Bup"},
    "Vdown": {"selectOnRight": S + "Vup", "selectOnDown": S + "Bdown"},
    "Bup": {"selectOnUp": S + "Vup", "selectOnLeft": S + "Bdown", "selectOnDown": S + "OP"},
    "Bdown": {"selectOnUp": S + "Vdown", "selectOnRight": S + "Bup", "selectOnDown": S + "OP"},
    "OP": {"selectOnUp": S + "Bdown", "selectOnDown": S + "LightOn"},
    "LightOn": {"selectOnUp": S + "OP", "selectOnDown": S + "Language"},
    "Language": {"selectOnUp": S + "LightOn", "selectOnDown": "Canvas/Back"},
}

def explicit(name, button):
    button.update(navigation="Explicit", **NEIGHBOURS[name])
    return button

def step_button(name, x, row, glyph, op, label=None):
    children = []
    if label:  # the row's name, to the left of its minus button
        left = (LABEL_LEFT - x) * U
        children = lang_texts("Row", label, align="MiddleLeft", wrap=False,
                              layout=rect(pos=(left, 0), size=(440, 64), pivot=(0, 0.5)))
    return obj(name, comps=[rect(pos=(x * U, row_y(row)), size=(64, 64)), image(sprite=f"settings_buttons/{glyph}"),
                            explicit(name, selectable(MENU_TINT, call("Canvas", "MainMenu", op))), ON_PAGE],
               children=children)

def toggle_button(name, row, label, op, extra_children=()):
    left, right = LABEL_LEFT - 0.25, MARK_X - 0.45
    centre = (left + right) / 2
    # The bar stops short of the row's mark (a world sprite it would wash out when lit); an
    # invisible child over the mark takes the touches there, so the box itself is clickable too.
    mark_hit = obj("MarkHit", comps=[rect(pos=((MARK_X - centre) * U, 0), size=(0.9 * U, 80)), image("#ffffff00")])
    return obj(name, comps=[rect(pos=(centre * U, row_y(row)), size=((right - left) * U, 80)), image("#e8f0dc"),
                            explicit(name, selectable(BAR_TINT, call("Canvas", "MainMenu", op))), ON_PAGE],
               children=lang_texts("Label", label, align="MiddleLeft", wrap=False,
                                   layout=rect((0, 0), anchor_max=(1, 1), pivot=(0.5, 0.5), pos=(14, 0), size=(-28, 0)))
               + [mark_hit] + list(extra_children))

def settings():
    language_name = [obj(f"Current({code})", tag=f"Language({code})", comps=[
        rect((0, 0), anchor_max=(1, 1), pivot=(0.5, 0.5), pos=(-14, 0), size=(-28, 0)),
        {"type": "Text", "text": name, "font": font, "fontSize": 32, "alignment": "MiddleRight", "color": BRASS,
         "raycastTarget": False, "wrap": False}]) for (code, font), name in zip(LANGUAGES, T.LANGUAGE_NAMES)]
    buttons = [
        step_button("Vup", 2.8, 0, "plus", "Vup"),
        step_button("Vdown", -0.8, 0, "minus", "Vdown", T.SETTINGS["Volume"]),
        step_button("Bup", 2.8, 1, "plus", "Bup"),
        step_button("Bdown", -0.8, 1, "minus", "Bdown", T.SETTINGS["Brightness"]),
        toggle_button("OP", 2, T.SETTINGS["Opening"], "OP"),
        toggle_button("LightOn", 3, T.SETTINGS["LightOn"], "LightOn"),
        toggle_button("Language", 4, T.SETTINGS["Language"], "LanguageSwitch", language_name),
    ]
    paths = [f"Canvas/Settings/{b['name']}" for b in buttons]
    return obj("Settings", comps=[{"type": "Title_SettingSelect", "buttons": paths, "bB": [f"b3/bB{k}" for k in range(1, 6)]}],
               children=buttons)

# The gallery's buttons sit over the settled pictures; their panels fill the board's well.
WELL = (3.84, 0.0)          # board-local centre of the well
WELL_SIZE = (4.2 * U, 6.7 * U)
def gallery_point(local):
    return at(GALLERY_AT[0] + local[0], GALLERY_AT[1] + local[1])

def panel(name, title, body, title_color=BRASS):
    return obj(name, comps=[FULL], children=[
        obj("Title", comps=[rect((0.5, 1), pos=(0, -24), size=(WELL_SIZE[0] - 48, 80), pivot=(0.5, 1))],
            children=lang_texts("Title", title, color=title_color)),
        obj("Body", comps=[rect((0.5, 1), pos=(0, -128), size=(WELL_SIZE[0] - 56, 480), pivot=(0.5, 1))],
            children=lang_texts("Body", body, align="UpperCenter", color=TEXT, spacing=1.3)),
    ])

def cell_button(name, local, panel_path):
    # Hovering a cell selects it, so the mouse shows the information as the keys do.
    on_page = {**ON_PAGE, "pointerEnter": call(f"Canvas/AchievementInfo/{name}", "Title_Achievement", "Hover")}
    return obj(name, comps=[rect(pos=gallery_point(local), size=(96, 96)), image(sprite="gallery_cursor/frame"),
                            selectable(CURSOR_TINT, []), on_page,
                            {"type": "Title_Achievement", "AchievementInfo": panel_path}])

def gallery():
    panels, buttons = [], []
    base = "Canvas/AchievementInfo/Panels"
    for k in range(1, 36):
        title, body = T.DEVIANTS[10 + k]
        number = [f"异变 {10 + k}", f"異變 {10 + k}", f"Deviant {10 + k}", f"異変 {10 + k}"]
        panels.append(panel(f"d{k}", title, [f"{n}\n\n{b}" for n, b in zip(number, body)]))
        buttons.append(cell_button(f"Bd{k}", DEV_CELLS[k - 1], f"{base}/d{k}"))
    for k in range(1, 7):
        title, earned, hint = T.SECRETS[k - 1]
        panels.append(panel(f"s{k}", title, earned))
        panels.append(panel(f"hs{k}", T.UNKNOWN_SECRET, hint, title_color=DIM))
        buttons.append(cell_button(f"Bs{k}", SEC_CELLS[k - 1], f"{base}/s{k}"))
    for k in range(1, 7):
        buttons.append(cell_button(f"BHs{k}", SEC_CELLS[k - 1], f"{base}/hs{k}"))
    well = gallery_point(WELL)
    frame = obj("Panels", comps=[rect(pos=well, size=WELL_SIZE), image("#00000070", raycast=False),
                                 {"type": "Title_AchievementInfo"}], children=panels)
    return obj("AchievementInfo", comps=[{"type": "Title_AchievementSelect",
                                          "d": [f"b2/d{k}" for k in range(1, 36)], "s": [f"b2/s{k}" for k in range(1, 7)],
                                          "Bd": [f"Canvas/AchievementInfo/Bd{k}" for k in range(1, 36)],
                                          "Bs": [f"Canvas/AchievementInfo/Bs{k}" for k in range(1, 7)],
                                          "BHs": [f"Canvas/AchievementInfo/BHs{k}" for k in range(1, 7)]}],
               children=[frame] + buttons)

menu = {"type": "MainMenu", "mainCamera": "Main Camera", "eventSystem": "EventSystem",
        "button1": "Canvas/Home/Start", "button2": "Canvas/Home/Achievements", "button3": "Canvas/Home/Settings",
        "button4": "Canvas/Home/Quit", "button5": "Canvas/Back", "buttonOptions": "Canvas/Home/Options",
        "buttonVup": "Canvas/Settings/Vup", "buttonVdown": "Canvas/Settings/Vdown", "buttonBup": "Canvas/Settings/Bup",
        "buttonBdown": "Canvas/Settings/Bdown", "buttonOP": "Canvas/Settings/OP", "buttonLightOn": "Canvas/Settings/LightOn",
        "buttonLanguage": "Canvas/Settings/Language",
        "bBack": "bBack", "b1": "b1", "b2": "b2", "b3": "b3", **{k: k for k in ANCHORS},
        "BLight": "b1/Title/BLight", "AchievementInfo": "Canvas/AchievementInfo",
        "screenDark": "Canvas/ScreenDark", "img": "Canvas/ScreenDark", "darkness": "#00000000",
        "startGameSpeed": 0.75, "moveSpeed": MOVE_SPEED,
        "selected": SELECT, "start1": CLICK, "start2": "horror_piano2"}

write("scenes/MainMenu.scene.json", {"objects": [
    obj("Main Camera", tag="MainCamera", position=[0, 0, -10],
        comps=[{"type": "Camera", "orthographicSize": 5, "backgroundColor": "#0a0d0e"}, {"type": "Camrea16_9", "m_width": 16, "m_height": 9}]),
    obj("RoomTone", comps=[{"type": "AudioSource", "clip": "DistantPipes", "loop": True, "playOnAwake": True,
                            "volume": MENU_PIPES}]),
    b1, b2, b3, bBack, *anchors,
    obj("Canvas", comps=[{"type": "Canvas", "sortingOrder": 0, "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5},
                         {"type": "AudioSource", "playOnAwake": False}, menu], children=[
        obj("LanguageController", comps=[{"type": "LanguageController"}]),
        home(), settings(), gallery(), back_button(),
        obj("ScreenDark", active=False, comps=[FULL, image("#00000000")]),
    ]),
    obj("VolumeController", comps=[{"type": "VolumeController", "mixer": "Main"}]),
    {"prefab": "Overlays"},
    {"prefab": "OptionsMenu"},
    obj("EventSystem", comps=[{"type": "EventSystem", "firstSelected": "Canvas/Home/Start"}, {"type": "InitButton"}]),
]})
print("ok")
