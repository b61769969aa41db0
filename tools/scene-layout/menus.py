#!/usr/bin/env python3
"""Lays out the prefabs every floor scene holds for the end of a run (RestartMenu, Overlays).
The first scene, the opening and the ending are cutscenes.py's; the main menu is main_menu.py's.

Every text exists in the four languages as four objects named "NAME(CNS)" ... "NAME(JPY)" and
tagged "Language(CNS)" ... "Language(JPY)"; a LanguageController in each scene shows the
current language's (docs/localisation.md). Sizes are canvas units of the 1920 x 1080 design size; sprites are drawn at
whole multiples of their pixel size.

Usage: tools/scene-layout/menus.py [CONTENT_FOLDER]   (default: the repository's content/)
"""
import json, os, sys
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "content")

LANGUAGES = [("CNS", "WENQUANYI BITMAP SONG 16PX SDF 2"), ("CNT", "WENQUANYI BITMAP SONG 16PX SDF 3"),
             ("ENG", "WENQUANYI BITMAP SONG 16PX SDF 4"), ("JPY", "WENQUANYI BITMAP SONG 16PX SDF 5")]
TEXT = "#d8e6dc"
DIM_TEXT = "#c9d6cd"
CLICK, SELECT = "UiClick", "UiSelect"

def obj(name, comps=None, children=None, **kw):
    o = {"name": name}
    o.update(kw)
    if comps: o["components"] = comps
    if children: o["children"] = children
    return o

def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(0, 0), pivot=None, anchor_max=None):
    return {"type": "UiRect", "anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor),
            "pivot": list(pivot or anchor), "anchoredPosition": list(pos), "sizeDelta": list(size)}

FULL = rect((0, 0), anchor_max=(1, 1), pivot=(0.5, 0.5))

def image(color="#ffffff", sprite=None, raycast=True):
    c = {"type": "Image", "color": color}
    if sprite: c["sprite"] = sprite
    if not raycast: c["raycastTarget"] = False
    return c

def canvas(order):
    return {"type": "Canvas", "sortingOrder": order, "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5}

def lang_texts(base, texts, size=40, align="MiddleCenter", color=TEXT, spacing=None, layout=None, wrap=True):
    """The four per-language texts of one label, each filling its parent (or `layout`)."""
    out = []
    for (code, font), text in zip(LANGUAGES, texts):
        t = {"type": "Text", "text": text, "font": font, "fontSize": size, "alignment": align,
             "color": color, "raycastTarget": False}
        if spacing: t["lineSpacing"] = spacing
        if not wrap: t["wrap"] = False
        out.append(obj(f"{base}({code})", tag=f"Language({code})", comps=[layout or FULL, t]))
    return out

def button(name, pos, labels, bindings, navigation="Vertical", size=(384, 96), select=None, extra=(), anchor=(0.5, 0.5),
           text_size=40):
    """A menu button of the ui_button sheet (96 x 24, drawn 4x unless `size` says), tinted by its state."""
    comps = [rect(anchor, pos=pos, size=size, pivot=(0.5, 0.5)), image(sprite="ui_button/normal"),
             {"type": "Button", "navigation": navigation, "normalColor": "#646c68", "highlightedColor": "#aab3ae",
              "selectedColor": "#ffffff", "pressedColor": "#464c49", "disabledColor": "#646c6880",
              "onClick": bindings}]
    if select: comps.append({"type": "PointerBindings", "select": select})
    comps.extend(extra)
    return obj(name, comps=comps, children=lang_texts("Label", labels, size=text_size, wrap=False))

def call(target, component, operation):
    return [{"target": target, "component": component, "operation": operation}]

def camera():
    return obj("Main Camera", tag="MainCamera", position=[0, 0, -10],
               comps=[{"type": "Camera", "orthographicSize": 5, "backgroundColor": "#000000"}])

def event_system(first):
    return obj("EventSystem", comps=[{"type": "EventSystem", "firstSelected": first}, {"type": "InitButton"}])

def write(path, data):
    with open(os.path.join(ROOT, path), "w") as f:
        json.dump(data, f, indent=1, ensure_ascii=False); f.write("\n")

# ---------------------------------------------------------------- the restart menu (every floor)
# Its labels follow the language by the LanguageController that every floor scene has with the
# pause menu.
def restart_button(name, y, labels):
    return button(name, (0, y), labels, call(".", "Menu_Restart", name), size=(288, 72), text_size=32)

# Over the touch buttons (10), under the overlays (30): a death's badge still shows over it.
write("prefabs/RestartMenu.prefab.json", obj("RestartMenu", comps=[
    canvas(20),
    {"type": "Menu_Restart", "restartMenuUI": "Menu", "buttonInit": "Menu/Panel/Buttons/Restart",
     "buttonInit2": "Menu/Panel/Buttons/MainMenu", "buttonClick": CLICK}], children=[
    obj("Menu", comps=[FULL, image("#000000b4")], children=[
        obj("Panel", comps=[rect(size=(768, 512)), image(sprite="ui_panel/plain")], children=[
            obj("Title", comps=[rect((0.5, 1), pos=(0, -84), size=(620, 64), pivot=(0.5, 1))], children=lang_texts(
                "Title", ["你没能走出去。", "你沒能走出去。", "You did not make it out.", "外には出られなかった。"],
                size=48, color="#e0cfc8")),
            obj("Buttons", comps=[rect(pos=(0, -52), size=(288, 248))], children=[
                restart_button("Restart", 88, ["重新开始", "重新開始", "Restart", "やり直す"]),
                restart_button("MainMenu", 0, ["主菜单", "主選單", "Main menu", "メインメニュー"]),
                restart_button("Quit", -88, ["退出游戏", "退出遊戲", "Quit", "ゲーム終了"]),
            ]),
        ]),
    ]),
]))

# ---------------------------------------------------------------- the overlays (every floor, the main menu)
# The exit door's flash, the unlock flash and the six badges, over every other canvas. Nothing
# here takes a pointer. The badges are centred at the top; they are active here and hidden by
# Secrets_Unlock at start.
def badge(k):
    return obj(f"Secret{k}", comps=[rect((0.5, 1), pos=(0, -56), size=(192, 192), pivot=(0.5, 1)),
                                     image(sprite=f"secret_badges/secret{k}", raycast=False)])

write("prefabs/Overlays.prefab.json", obj("Overlays", comps=[canvas(30)], children=[
    obj("ExitFlash", comps=[FULL, image("#ffffff00", raycast=False)]),
    obj("SecretFlash", comps=[FULL, image("#ffffff00", raycast=False), {"type": "Secrets_Unlock"}]),
    *[badge(k) for k in range(1, 7)],
]))

# The first scene, the opening and the ending are laid out by cutscenes.py.

# ---------------------------------------------------------------- the main menu
# Laid out by main_menu.py.

print("ok")
