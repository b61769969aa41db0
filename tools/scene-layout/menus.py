#!/usr/bin/env python3
"""Lays out the screens around a run: the first scene (the objects that live across loads and
the splash), the opening's play screen, the ending, and the prefabs every floor
scene holds for them (RestartMenu, Overlays).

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

# ---------------------------------------------------------------- the first scene
# The objects that live across loads, made once a process, then a short splash that hands over
# to the game's own start (build index 1).
write("scenes/Consent.scene.json", {"objects": [
    camera(),
    obj("SoundsController", comps=[{"type": "AudioSource", "playOnAwake": False}, {"type": "SoundsController"}]),
    obj("AchievementRecorder", comps=[{"type": "AchievementRecorder"}]),
    obj("LightnessController", comps=[{"type": "LightnessController"}]),
    obj("Splash", comps=[canvas(0), {"type": "CanvasGroup", "alpha": 0},
                         {"type": "SplashScreen", "seconds": 1.5, "fadeSeconds": 0.3, "buildIndex": 1, "group": "Splash"}],
        children=[obj("Backdrop", comps=[FULL, image("#050607")]),
                  obj("Logo", comps=[rect(size=(960, 240)), image(sprite="title_logo/on", raycast=False)])]),
]})

# ---------------------------------------------------------------- the main menu
# Laid out by main_menu.py.

# ---------------------------------------------------------------- the opening
# For now its last picture: the rules of the game and the play button.
INFO = [
    "仔细观察每一层楼。\n\n如果有什么不对劲，就走楼梯上楼。\n如果一切如常，就走楼梯下楼。\n选错了，会回到13楼。\n\n从1楼离开这栋楼。",
    "仔細觀察每一層樓。\n\n如果有什麼不對勁，就走樓梯上樓。\n如果一切如常，就走樓梯下樓。\n選錯了，會回到13樓。\n\n從1樓離開這棟樓。",
    "Look closely at every floor.\n\nIf anything is not as it should be, take the stairs up.\n"
    "If everything is as it should be, take the stairs down.\nA wrong choice sends you back to floor 13.\n\n"
    "The way out is on floor 1.",
    "どの階もよく見てください。\n\nどこかがおかしければ、階段を上ってください。\n何も変わっていなければ、階段を下りてください。\n"
    "間違えると13階に戻されます。\n\n出口は1階にあります。",
]
write("scenes/OP.scene.json", {"objects": [
    camera(),
    obj("Canvas", comps=[canvas(0)], children=[
        obj("LanguageController", comps=[{"type": "LanguageController"}]),
        obj("Backdrop", comps=[FULL, image("#000000")]),
        obj("Info", comps=[rect(pos=(0, 90), size=(1320, 620))],
            children=lang_texts("Info", INFO, size=40, align="MiddleCenter", color=DIM_TEXT, spacing=1.25)),
        button("PlayButton", (0, -390), ["开始", "開始", "Play", "プレイ"], call("Canvas/PlayButton", "Menu_OPStart", "GameStart"),
               extra=[{"type": "AudioSource", "playOnAwake": False}, {"type": "Menu_OPStart", "start1": CLICK}]),
    ]),
    event_system("Canvas/PlayButton"),
]})

# ---------------------------------------------------------------- the ending
# For now one card, then the main menu by itself after 12 s, or at once by the skip button.
CARD = [
    "门外是夜晚。\n冷风，路灯，一辆没有停下的公交车。\n身后，十三层楼的窗户一扇接一扇地暗了下去。\n\n你出来了。",
    "門外是夜晚。\n冷風，路燈，一輛沒有停下的公車。\n身後，十三層樓的窗戶一扇接一扇地暗了下去。\n\n你出來了。",
    "The door opens onto the night.\nCold air, a street lamp, a bus that does not stop.\n"
    "Behind you, thirteen floors of windows go dark one by one.\n\nYou got out.",
    "扉の向こうは夜だった。\n冷たい風、街灯、止まらないバス。\n背後で、十三階分の窓がひとつずつ暗くなっていく。\n\n外に出られた。",
]
write("scenes/ED.scene.json", {"objects": [
    camera(),
    obj("Canvas", comps=[
        canvas(0), {"type": "AudioSource", "playOnAwake": False},
        {"type": "ED_Canvas", "BSkip": "Canvas/Skip", "start1": CLICK}], children=[
        obj("LanguageController", comps=[{"type": "LanguageController"}]),
        obj("Backdrop", comps=[FULL, image("#000000")]),
        obj("Card", comps=[rect(pos=(0, 60), size=(1400, 560)), {"type": "CanvasGroup", "alpha": 0},
                           {"type": "SplashScreen", "seconds": 12, "fadeSeconds": 1.0, "buildIndex": 1, "group": "Canvas/Card"}],
            children=lang_texts("Card", CARD, size=40, color="#b9c2bd", spacing=1.3)),
        button("Skip", (-224, 96), ["跳过", "跳過", "Skip", "スキップ"], call("Canvas", "ED_Canvas", "Skip"),
               navigation="None", size=(288, 72), anchor=(1, 0)),
    ]),
    event_system("Canvas/Skip"),
]})
print("ok")
