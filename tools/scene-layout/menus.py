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
sys.path.insert(0, os.path.dirname(__file__))
from ui_kit import (CLICK, FULL, LANGUAGES, ROOT, SELECT, TEXT, TEXTS, call, camera, canvas, event_system, image,
                    lang_texts, obj, rect, text, write)

DIM_TEXT = "#c9d6cd"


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
                restart_button("MainMenu", 0, ["主菜单", "主選單", "Main menu", "タイトルへ"]),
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
