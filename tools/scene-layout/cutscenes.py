#!/usr/bin/env python3
"""Lays out the opening ("OP"), the ending ("ED"), the first scene (the consent screen, the objects
that live across loads and the publisher's reward-box forms), the note menus every floor holds
(prefab NoteMenus) and deviant 33's false notice board (prefab deviants/Deviant33).

Every text exists in the four languages, as four objects "NAME(CNS)" ... "NAME(JPY)" tagged
"Language(CNS)" ... "Language(JPY)" where a LanguageController switches them, or as four panels
the notes menu chooses from. Sizes are canvas units of the 1920 x 1080 design size; sprites are
drawn at whole multiples of their pixel size. At the end every text is checked against the bitmap
font: a character it lacks would send the whole text to the smooth fallback.

Usage: tools/scene-layout/cutscenes.py [CONTENT_FOLDER]   (default: the repository's content/)
"""
import json, os, subprocess, sys
sys.path.insert(0, os.path.dirname(__file__))
from ui_kit import (CLICK, FULL, LANGUAGES, ROOT, SELECT, TEXT, TEXTS, call, camera, canvas, event_system, image,
                    lang_texts, obj, rect, text, write)



BUTTON_COLOURS = {"normalColor": "#646c68", "highlightedColor": "#aab3ae", "selectedColor": "#ffffff",
                  "pressedColor": "#464c49", "disabledColor": "#646c6880"}

def button(name, pos, bindings, children, navigation="Horizontal", size=(288, 72), anchor=(0.5, 0.5), extra=()):
    comps = [rect(anchor, pos=pos, size=size, pivot=(0.5, 0.5)), image(sprite="ui_button/normal"),
             {"type": "Button", "navigation": navigation, **BUTTON_COLOURS, "onClick": bindings}]
    comps.extend(extra)
    return obj(name, comps=comps, children=children)

def lang_button(name, pos, labels, bindings, text_size=32, **kw):
    return button(name, pos, bindings, lang_texts("Label", labels, size=text_size, wrap=False), **kw)

def fixed_button(name, pos, label, bindings, font=LANGUAGES[2][1], text_size=32, **kw):
    return button(name, pos, bindings, [obj("Label", comps=[FULL, text(label, font, text_size, wrap=False)])], **kw)

def sprite(name, layer="Default", order=0, **kw):
    c = {"type": "SpriteRenderer", "sprite": name, "sortingLayer": layer, "sortingOrder": order}
    c.update(kw)
    return c

def wobj(name, pos, comps=None, children=None, **kw):
    return obj(name, comps, children, position=pos, **kw)

# ---------------------------------------------------------------- the opening
# Stings are made to peak at about -1 dB; two of them at once would clip, so the sources that
# play them together leave 2 dB of headroom.
STING_VOLUME = 0.8
# Room tone: the office's three lamps hum until the switch-off; under them, and on alone in the
# dark, the building's heating pipes. Both sit well below the typing and the stings.
OFFICE_HUM = 0.1
OFFICE_PIPES = 0.2

# A small office at night. The camera pans from x = -8 to -3, where the tenant types at the desk;
# the sequence goes on when the pan arrives (camP2 must stand at x = -3 exactly). The tenant
# leaves through the door on the left, passing the window in which the ghost then shows.
OP_INFO = [
    "仔细观察每一层楼。\n\n如果有什么不对劲，就走楼梯上楼。\n如果一切如常，就走楼梯下楼。\n选错了，会回到13楼。\n\n从1楼离开这栋楼。",
    "仔細觀察每一層樓。\n\n如果有什麼不對勁，就走樓梯上樓。\n如果一切如常，就走樓梯下樓。\n選錯了，會回到13樓。\n\n從1樓離開這棟樓。",
    "Look closely at every floor.\n\nIf anything is not as it should be, take the stairs up.\n"
    "If everything is as it should be, take the stairs down.\nA wrong choice sends you back to floor 13.\n\n"
    "The way out is on floor 1.",
    "どの階もよく見てください。\n\nどこかがおかしければ、階段を上ってください。\n何も変わっていなければ、階段を下りてください。\n"
    "間違えると13階に戻されます。\n\n出口は1階にあります。",
]
# The seven waits, in seconds: before the pan, typing on after it, line A, line B to standing,
# standing to walking, the walk off, the ghost to the switch-off.
OP_TIMES = {"time1": 1.0, "time2": 1.5, "time3": 2.5, "time4": 3.5, "time5": 1.0, "time6": 3.6, "time7": 1.6}
OFFICE_WALL = "#8c958d"
office = []
for i, x in enumerate(range(-20, 10, 2)):
    office += [wobj(f"Wall{i}", [x, 0], comps=[sprite("wall/plain", "Background", 0, color=OFFICE_WALL)]),
               wobj(f"Baseboard{i}", [x, 0], comps=[sprite("baseboard", "Background", 1)]),
               wobj(f"Floor{i}", [x, 0], comps=[sprite("floor", "Background", 2)]),
               wobj(f"Ceiling{i}", [x, 8], comps=[sprite("ceiling", "Background", 2)])]
LAMPS = [-9, -3, 3]
office += [wobj(f"LampBody{i}", [x, 8], comps=[sprite("ceiling_lamp/off", "Props", 4)]) for i, x in enumerate(LAMPS)]
office += [
    wobj("Door", [-12, 0], comps=[sprite("door/closed", "Default", 2)]),
    wobj("Window", [-8.5, 2.4], comps=[sprite("office_window/night", "Default", 1)]),
    wobj("Cabinet", [1.6, 0], comps=[sprite("office_cabinet", "Props", 1)]),
    wobj("Plant", [3.4, 0], comps=[sprite("plant", "Props", 1)]),
    wobj("Chair", [-3.55, 0], comps=[sprite("office_chair", "Props", 1)]),
    wobj("Desk", [-1.9, 0], comps=[sprite("office_desk", "Props", 4)]),
    wobj("Monitor", [-1.5, 34 / 32], comps=[sprite("office_computer/monitor", "Props", 5)]),
]
light_all = wobj("LightAll", [0, 0], comps=[
    {"type": "AudioSource", "clip": "LampHum", "loop": True, "playOnAwake": True, "volume": OFFICE_HUM}], children=[
    wobj(f"Lamp{i}", [x, 8], comps=[sprite("ceiling_lamp/on", "Props", 5)], children=[
        wobj("Pool", [0, -1.2], comps=[{"type": "Light2D", "kind": "Cone", "color": "#e8f2e2", "intensity": 0.95,
                                        "radius": 8.0, "softness": 0.6, "angle": 58, "direction": 270}]),
        wobj("Glow", [0, -1.1], comps=[{"type": "Light2D", "kind": "Point", "color": "#dfe9dc", "intensity": 0.5,
                                        "radius": 1.6, "softness": 0.8}])])
    for i, x in enumerate(LAMPS)])
computer = wobj("Computer", [-1.5, 34 / 32], comps=[sprite("office_computer/screen0", "Props", 6),
                                                   {"type": "Animator", "controller": "office_screen"}], children=[
    wobj("ScreenLight", [0, 0.55], comps=[{"type": "Light2D", "kind": "Point", "color": "#7fb4c4", "intensity": 0.9,
                                          "radius": 2.6, "softness": 0.8}])])
ghost = wobj("Ghost", [-8.5, 2.45], active=False, comps=[sprite("op_ghost", "Default", 2, color="#ffffffd8")], children=[
    wobj("Pale", [0, 1.0], comps=[{"type": "Light2D", "kind": "Point", "color": "#b8c8d0", "intensity": 0.8,
                                  "radius": 1.8, "softness": 0.9}])])
op_player = wobj("player", [-3.3, 0], comps=[
    sprite("op_player/type0", "Characters", 3),
    {"type": "Animator", "controller": "op_player"},
    {"type": "Rigidbody2D", "bodyType": "Kinematic"},
    {"type": "AudioSource", "clip": "Typing", "loop": True, "playOnAwake": True, "volume": 0.35},
    {"type": "OPPlayerController"},
    {"type": "OPPlayerSound", "footstep1": "Footstep1", "footstep2": "Footstep2"}])

write("scenes/OP.scene.json", {"objects": [
    camera((-8, 4)),
    obj("Lighting", comps=[{"type": "SceneLighting", "ambient": "#0b0e11", "vignette": 0.55, "grain": 0.05}]),
    obj("CamP1", position=[-8, 4, -10]),
    obj("CamP2", position=[-3, 4, -10]),
    obj("Office", comps=[{"type": "AudioSource", "clip": "DistantPipes", "loop": True, "playOnAwake": True,
                          "volume": OFFICE_PIPES}], children=office),
    light_all, computer, ghost, op_player,
    obj("OPController", comps=[
        {"type": "AudioSource", "playOnAwake": False, "volume": STING_VOLUME},
        {"type": "OPController", "mainCamera": "Main Camera", "camP1": "CamP1", "camP2": "CamP2",
         "computer": "Computer", "lightAll": "LightAll", "player": "player", "gui": "Ghost",
         "textBack": "Canvas/Speech", "text": "Canvas/Speech/Line", "playButton": "Canvas/PlayButton",
         "gui1": "horror_piano1", "gui2": "horrific_blow1", "switchOff": "LightTurn", **OP_TIMES,
         "img": "Canvas/Darkness", "darkness": "#00000000", "infoColor": "#c9d6cd00"}]),
    obj("Canvas", comps=[canvas(0)], children=[
        obj("LanguageController", comps=[{"type": "LanguageController"}]),
        obj("Darkness", comps=[FULL, image("#00000000", raycast=False)]),
        # The speech line, under the tenant; its font follows the language (LanguageCustom_Font).
        obj("Speech", active=False, comps=[rect((0.5, 0), pos=(0, 150), size=(760, 96), pivot=(0.5, 0)),
                                           image("#0d0f10c8", raycast=False)], children=[
            obj("Line", comps=[FULL, text("", LANGUAGES[2][1], 40, wrap=False, color="#e8f0ea"),
                               {"type": "LanguageCustom_Font"}])]),
        obj("Info", comps=[rect(pos=(0, 90), size=(1320, 620))],
            children=lang_texts("Info", OP_INFO, size=40, color="#c9d6cd00", spacing=1.25)),
        lang_button("PlayButton", (0, -390), ["开始", "開始", "Play", "プレイ"],
                    call("Canvas/PlayButton", "Menu_OPStart", "GameStart"), text_size=40, size=(384, 96),
                    navigation="Vertical",
                    extra=[{"type": "Menu_OPStart", "start1": CLICK}]),
    ]),
    event_system("Canvas/PlayButton"),
]})

# ---------------------------------------------------------------- the ending
# Dark grey cards on a pale dawn, each a picture and a line, the first three with a caption.
ED_CARDS = [
    ("door", ["门开了，外面是夜晚。", "門開了，外面是夜晚。", "The door opens onto the night.", "扉が開く。外は夜だった。"]),
    ("street", ["冷风，路灯，一辆没有停下的公交车。", "冷風，路燈，一輛沒有停下的公車。",
                "Cold air. A street lamp. A bus that does not stop.", "冷たい風、街灯、止まらないバス。"]),
    ("building", ["身后，十三层楼的窗户一扇接一扇地暗了下去。", "身後，十三層樓的窗戶一扇接一扇地暗了下去。",
                  "Behind you, thirteen floors of windows go dark, one by one.",
                  "背後で、十三階分の窓がひとつずつ暗くなっていく。"]),
    ("road", ["你出来了。这一次。", "你出來了。這一次。", "You got out. This time.", "外に出られた。今度は。"]),
]
ED_CAPTIONS = [["室外，凌晨一点十三分", "室外，凌晨一點十三分", "Outside, 1:13 a.m.", "屋外、午前1時13分"],
               ["那栋楼", "那棟樓", "The building", "あの建物"]]
GREY = "#33333300"
# Room tone: the night outside, wind and a far-off city, through the cards and the black-out.
NIGHT_WIND = 0.4

def card(k, picture, lines):
    return obj(f"Card{k}", comps=[rect(pos=(0, 40), size=(1400, 640))], children=[
        obj("Picture", comps=[rect((0.5, 1), pos=(0, 0), size=(480, 280), pivot=(0.5, 1)),
                              image("#ffffff00", sprite=f"ending_cards/{picture}", raycast=False)]),
        obj("Line", comps=[rect((0.5, 0), pos=(0, 120), size=(1400, 160), pivot=(0.5, 0))],
            children=lang_texts("Line", lines, size=48, color=GREY, spacing=1.3))])

def caption(k, lines):
    return obj(f"Caption{k}", comps=[rect((0, 1), pos=(120, -90), size=(900, 64), pivot=(0, 1))],
               children=lang_texts("Caption", lines, size=32, align="UpperLeft", color=GREY, wrap=False))

write("scenes/ED.scene.json", {"objects": [
    camera(),
    obj("EDController", comps=[{"type": "EDController", "screenDark": "Canvas/ScreenDark",
                                "text1": "Canvas/Card1", "text2": "Canvas/Card2", "text3": "Canvas/Card3",
                                "text4": "Canvas/Card4", "caption1": "Canvas/Caption1", "caption2": "Canvas/Caption2"}]),
    obj("Night", comps=[{"type": "AudioSource", "clip": "NightWind", "loop": True, "playOnAwake": True,
                         "volume": NIGHT_WIND}]),
    obj("Canvas", comps=[canvas(0), {"type": "ED_Canvas", "BSkip": "Canvas/Skip", "start1": CLICK}], children=[
        obj("LanguageController", comps=[{"type": "LanguageController"}]),
        obj("Backdrop", comps=[FULL, image("#a7b0aa", raycast=False)]),
        *[card(k + 1, p, lines) for k, (p, lines) in enumerate(ED_CARDS)],
        caption(1, ED_CAPTIONS[0]), caption(2, ED_CAPTIONS[1]),
        obj("ScreenDark", comps=[FULL, image("#00000000", raycast=False)]),
        lang_button("Skip", (-224, 96), ["跳过", "跳過", "Skip", "スキップ"], call("Canvas", "ED_Canvas", "Skip"),
                    navigation="None", anchor=(1, 0)),
    ]),
    event_system("Canvas/Skip"),
]})

# ---------------------------------------------------------------- the first scene
# The objects that live across loads, made once a process (the sound controller with the master
# level, the records, the brightness, the reward-box manager with its hidden forms), then the
# consent form; agreeing shows the splash and, 3 s later, the game's own start (build index 1).
# Before the game's languages are known, the form speaks Chinese and English.
BILINGUAL = "WENQUANYI BITMAP SONG 16PX SDF 2"
CONSENT_PIPES = 0.15
CHOOSE, OPEN = "BoxUiManager/BoxUiCanvas/ChooseBoxForm", "BoxUiManager/BoxUiCanvas/OpenBoxForm"

def box(k):
    return button(f"Box{k}", (-300 + (k - 1) * 300, 40), call(CHOOSE, "ChooseBoxFormSrc", f"OnClickBox{k}"), [
        obj("Chest", comps=[FULL, image(sprite="reward_box/chest", raycast=False)]),
        obj("Glow", comps=[FULL, image(sprite="reward_box/glow", raycast=False)]),
        obj("Lid", comps=[FULL, image(sprite="reward_box/lid", raycast=False)])], size=(192, 168))

def key(k):
    return obj(f"Key{k}", comps=[rect(pos=(-72 + (k - 1) * 72, 0), size=(64, 64)), image(sprite="reward_key", raycast=False)])

choose_form = obj("ChooseBoxForm", active=False, comps=[
    FULL, image("#000000b0"),
    {"type": "ChooseBoxFormSrc", "Boxes": [f"{CHOOSE}/Panel/Boxes/Box{k}" for k in (1, 2, 3)],
     "KeyRoot": f"{CHOOSE}/Panel/Keys", **{f"key{k}": f"{CHOOSE}/Panel/Keys/Key{k}" for k in (1, 2, 3)},
     "btnClose": f"{CHOOSE}/Panel/Close", "btnGetKey": f"{CHOOSE}/Panel/GetKey", "powerText": f"{CHOOSE}/Panel/Power/Value"},
    {"type": "ShowAdSrc"}], children=[
    obj("Panel", comps=[rect(size=(1152, 768)), image(sprite="ui_panel/plain")], children=[
        obj("Title", comps=[rect((0.5, 1), pos=(0, -60), size=(900, 64), pivot=(0.5, 1)),
                            text("开一个箱子  Open a box", BILINGUAL, 48, color="#e0d6b8", wrap=False)]),
        obj("Power", comps=[rect((0, 1), pos=(60, -150), size=(400, 48), pivot=(0, 1))], children=[
            obj("Label", comps=[FULL, text("体力 Power", BILINGUAL, 32, align="MiddleLeft", wrap=False)]),
            obj("Value", comps=[rect((0, 0.5), pos=(260, 0), size=(120, 48), pivot=(0, 0.5)),
                                text("10", BILINGUAL, 32, align="MiddleLeft", wrap=False, color="#e0d6b8")])]),
        obj("Boxes", comps=[rect(size=(960, 320))], children=[box(k) for k in (1, 2, 3)]),
        obj("Keys", comps=[rect((0.5, 0), pos=(0, 200), size=(240, 64), pivot=(0.5, 0.5))],
            children=[key(k) for k in (1, 2, 3)]),
        fixed_button("GetKey", (0, 110), "获取钥匙 Get keys", call(CHOOSE, "ChooseBoxFormSrc", "OnClickGetKey"),
                     font=BILINGUAL, size=(384, 72), anchor=(0.5, 0)),
        fixed_button("Close", (-70, -70), "X", call(CHOOSE, "ChooseBoxFormSrc", "Close"), size=(72, 72), anchor=(1, 1)),
    ])])

open_form = obj("OpenBoxForm", comps=[
    FULL, image("#000000b0"),
    {"type": "OpenBoxFormSrc", "btnOpen": f"{OPEN}/Panel/Open", "bar2": f"{OPEN}/Panel/Bar/Fill",
     "boxImg": f"{OPEN}/Panel/Box"}], children=[
    obj("Panel", comps=[rect(size=(960, 720)), image(sprite="ui_panel/plain")], children=[
        obj("Box", comps=[rect(pos=(0, 90), size=(320, 280))], children=[
            obj("Chest", comps=[FULL, image(sprite="reward_box/chest", raycast=False)]),
            obj("Lid", comps=[FULL, image(sprite="reward_box/lid", raycast=False)])]),
        obj("Bar", comps=[rect(pos=(0, -110), size=(640, 40)), image("#171b1d", raycast=False)], children=[
            obj("Fill", comps=[rect((0, 0), anchor_max=(1, 1), pivot=(0, 0.5), size=(-8, -8)),
                               image("#a08844", raycast=False, imageType="Filled", fillAmount=0)])]),
        obj("Open", comps=[
            rect((0.5, 0), pos=(0, 110), size=(384, 96)), image(sprite="ui_button/normal"),
            {"type": "CommonButton_1", "m_OnClick": call(OPEN, "OpenBoxFormSrc", "OnClickOpenBox"),
             "m_OnTouchUp": call(OPEN, "OpenBoxFormSrc", "OnUpOpenBox")}], children=[
            obj("Label", comps=[FULL, text("连点开箱 Tap to open", BILINGUAL, 32, wrap=False)])]),
    ])])

write("scenes/Consent.scene.json", {"objects": [
    camera(),
    obj("SoundsController", comps=[{"type": "AudioSource", "playOnAwake": False, "volume": STING_VOLUME},
                                   {"type": "SoundsController"},
                                   {"type": "VolumeController", "mixer": "Main"}]),
    obj("AchievementRecorder", comps=[{"type": "AchievementRecorder"}]),
    obj("LightnessController", comps=[{"type": "LightnessController"}]),
    # Over every scene's own canvases while one of its forms shows.
    obj("BoxUiManager", comps=[{"type": "BoxUiManager", "OpenboxForm": OPEN}], children=[
        obj("BoxUiCanvas", comps=[canvas(50)], children=[choose_form, open_form])]),
    # The captions of sounds, over every scene's own canvases (the option is off by default).
    obj("Captions", comps=[canvas(45), {"type": "CaptionDisplay", "fontSize": 36, "bottom": 40, "gap": 8}], children=[
        obj(f"Line{i}", comps=[rect((0.5, 0), size=(1000, 54), pivot=(0.5, 0)), image("#000000", raycast=False)],
            children=[obj("Text", comps=[FULL, text("", BILINGUAL, 36, color="#eef2ee00", wrap=False)])])
        for i in range(4)]),
    obj("GameScene", comps=[{"type": "GameScene"}]),
    # Room tone while the form is read: the building's pipes, far off.
    obj("RoomTone", comps=[{"type": "AudioSource", "clip": "DistantPipes", "loop": True, "playOnAwake": True,
                            "volume": CONSENT_PIPES}]),
    obj("Consent", comps=[canvas(0), {"type": "StartUiManage", "AgreeForm": "Consent/AgreeForm",
                                      "SplashForm": "Consent/SplashForm",
                                      "AgreeContent": "Consent/AgreeForm/Panel/Content"}], children=[
        obj("AgreeForm", comps=[FULL, image("#050607")], children=[
            obj("Panel", comps=[rect(size=(1536, 936)), image(sprite="ui_panel/plain")], children=[
                obj("Title", comps=[rect((0.5, 1), pos=(0, -56), size=(1200, 64), pivot=(0.5, 1)),
                                    text("隐私政策  Privacy policy", BILINGUAL, 48, color="#e0cfc8", wrap=False)]),
                obj("Content", comps=[rect((0.5, 1), pos=(0, -150), size=(1340, 600), pivot=(0.5, 1)),
                                      text("", BILINGUAL, 32, align="UpperLeft", color="#c9d6cd", spacing=1.3)]),
                fixed_button("Refuse", (-220, 90), "拒绝 Refuse", call("Consent", "StartUiManage", "OnClickRefuse"),
                             font=BILINGUAL, size=(384, 88), anchor=(0.5, 0)),
                fixed_button("Agree", (220, 90), "同意 Agree", call("Consent", "StartUiManage", "OnClickAgree"),
                             font=BILINGUAL, size=(384, 88), anchor=(0.5, 0)),
            ])]),
        obj("SplashForm", comps=[FULL, image("#050607")], children=[
            obj("Logo", comps=[rect(size=(960, 240)), image(sprite="title_logo/on", raycast=False)])]),
    ]),
    event_system("Consent/AgreeForm/Panel/Agree"),
]})

# ---------------------------------------------------------------- the note menus (every floor)
# Over the touch buttons (put back to -1 while a note shows) and under the pause menu. The real
# note's four panels are not language-tagged: the notes menu picks one at creation and hides
# all four. The false note's text is written every frame by PaperFalseLanguage.
NOTE_PAGES = {
    "CNS": ["住户须知\n\n本层的灯每晚都会检查。\n天黑以后，请不要在走廊里逗留。\n\n"
            "如果你这一层有什么和原来不一样，\n不要继续往前走，走楼梯上楼。\n如果一切和原来一样，就走楼梯下楼。\n\n物业管理处",
            "失物招领：一个小女孩的布娃娃，落在花盆旁边。\n如果在长椅附近听见哭声，不要回应。\n\n"
            "那只猫不属于任何人，可以摸摸它。\n\n出口在一楼。\n有些写着EXIT的门，并不是门。\n\n夜班保安：每层的值班亭。"],
    "CNT": ["住戶須知\n\n本層的燈每晚都會檢查。\n天黑以後，請不要在走廊裡逗留。\n\n"
            "如果你這一層有什麼和原來不一樣，\n不要繼續往前走，走樓梯上樓。\n如果一切和原來一樣，就走樓梯下樓。\n\n物業管理處",
            "失物招領：一個小女孩的布娃娃，落在花盆旁邊。\n如果在長椅附近聽見哭聲，不要回應。\n\n"
            "那隻貓不屬於任何人，可以摸摸牠。\n\n出口在一樓。\n有些寫著EXIT的門，並不是門。\n\n夜班保全：每層的值班亭。"],
    "ENG": ["NOTICE TO RESIDENTS\n\nThe lights on this floor are checked every night.\n"
            "Please do not linger in the corridor after dark.\n\nIf anything on your floor is not as it was,\n"
            "do not go on. Take the stairs up.\nIf everything is as it was, take the stairs down.\n\nThe Management",
            "Lost and found: a little girl's doll, left by the plant.\nIf you hear crying near the bench, do not answer.\n\n"
            "The cat belongs to no one. You may pet it.\n\nThe way out is on the ground floor.\n"
            "Not every door that says EXIT is a door.\n\nNight guard: the booth on every floor."],
    "JPY": ["住民の皆様へ\n\nこの階の照明は毎晩点検しています。\n暗くなってから廊下に長居しないでください。\n\n"
            "もし階の様子が前と違っていたら、\n先へ進まず、階段を上ってください。\n何も変わっていなければ、階段を下りてください。\n\n管理事務所",
            "落とし物：女の子の人形が植木鉢のそばにありました。\nベンチの近くで泣き声が聞こえても、返事をしないでください。\n\n"
            "あの猫は誰の猫でもありません。なでても大丈夫です。\n\n出口は1階です。\nEXITと書かれた扉が、扉とは限りません。\n\n"
            "夜間警備：各階の警備室。"],
}
INK = "#2a2620"
NOTE_BUTTONS = {"CNS": ("关闭", "第{}页，共2页"), "CNT": ("關閉", "第{}頁，共2頁"), "ENG": ("Close", "Page {} of 2"),
                "JPY": ("閉じる", "{} / 2ページ")}

LARGE_SHEET, LARGE_PAGE = [1640, 880], [1500, 740]

def paper_panel(code, font):
    close, page = NOTE_BUTTONS[code]
    cancel = {"type": "PointerBindings", "cancel": call("Notes", "Menu_Paper", "Resume")}
    base = f"Canvas/Paper{code}"
    # With large text the sheet grows to hold its words at twice their size (LARGE_*).
    pages = [obj(f"Text{k}({code})", comps=[rect((0.5, 1), pos=(0, -60), size=(760, 520), pivot=(0.5, 1)),
                                            {"type": "LargeText", "largeSize": LARGE_PAGE}], children=[
        obj("Body", comps=[FULL, text(NOTE_PAGES[code][k - 1], font, 28, align="UpperLeft", color=INK, spacing=1.3),
                           {"type": "LargeText"}]),
        obj("Page", comps=[rect((0.5, 0), pos=(0, -40), size=(400, 36), pivot=(0.5, 0)),
                           text(page.format(k), font, 24, color="#5e5848", wrap=False), {"type": "LargeText"}])])
             for k in (1, 2)]
    return obj(f"Paper{code}", comps=[FULL, image("#000000e0"),
                                      {"type": "Menu_PaperButtonInit", "menu_PaperButton": f"{base}/Buttons/Right"}], children=[
        obj("Sheet", comps=[rect(pos=(0, 50), size=(900, 660)), image(sprite="note_paper/plain", raycast=False),
                            {"type": "LargeText", "largeSize": LARGE_SHEET}],
            children=pages),
        # Cancel (Escape, the east button) closes the note from any of its buttons.
        obj("Buttons", comps=[rect((0.5, 0), pos=(0, 70), size=(900, 72), pivot=(0.5, 0))], children=[
            fixed_button("Left", (-360, 0), "<", call("Notes", "Menu_Paper", "Left"), size=(144, 72), extra=[cancel]),
            fixed_button("Resume", (0, 0), close, call("Notes", "Menu_Paper", "Resume"), font=font, extra=[cancel]),
            fixed_button("Right", (360, 0), ">", call("Notes", "Menu_Paper", "Right"), size=(144, 72), extra=[cancel])])])

write("prefabs/NoteMenus.prefab.json", obj("NoteMenus", children=[
    obj("Canvas", comps=[canvas(35)], children=[
        *[paper_panel(code, font) for code, font in LANGUAGES],
        obj("PaperFalse", active=False, comps=[FULL, image("#000000d8")], children=[
            obj("Sheet", comps=[rect(pos=(0, 0), size=(900, 660)), image(sprite="note_paper/red", raycast=False),
                                {"type": "LargeText", "largeSize": LARGE_SHEET}], children=[
                obj("Text", comps=[rect(size=(760, 560)), text("", LANGUAGES[2][1], 40, color="#1a0806", spacing=1.2),
                                   {"type": "PaperFalseLanguage"}, {"type": "LanguageCustom_Font"},
                                   {"type": "LargeText", "largeSize": LARGE_PAGE}])])]),
    ]),
    # After the panels, so that the pages it finds by name exist when it is created.
    obj("Notes", comps=[
        {"type": "AudioSource", "playOnAwake": False},
        {"type": "Menu_Paper", "paperMenuCNS": "Canvas/PaperCNS", "paperMenuCNT": "Canvas/PaperCNT",
         "paperMenuENG": "Canvas/PaperENG", "paperMenuJPY": "Canvas/PaperJPY", "soundController": "Notes",
         "click": "PaperRustle"},
        {"type": "Menu_PaperFalse", "paperMenuUI": "Canvas/PaperFalse"}]),
]))

# ---------------------------------------------------------------- deviant 33
# The false board hangs where the notice board does (x = -8.5), which takes itself down on 33.
os.makedirs(os.path.join(ROOT, "prefabs", "deviants"), exist_ok=True)
write("prefabs/deviants/Deviant33.prefab.json", obj("Deviant33", position=[-8.5, 1.2], children=[
    obj("BoardFalse", comps=[
        {"type": "SpriteRenderer", "sprite": "notice_board/red", "sortingLayer": "Default", "sortingOrder": 1},
        {"type": "BoxCollider2D", "isTrigger": True, "size": [1.6, 3.0], "offset": [0, 0.3]},
        {"type": "BoardFalse", "E": "BoardFalse/E"}],
        children=[{"prefab": "Prompt", "name": "E", "position": [0, 1.55]}])]))

# ---------------------------------------------------------------- the bitmap font holds every character
def missing_characters():
    chars = sorted({c for t in TEXTS + [s for p in NOTE_PAGES.values() for s in p] for c in t if ord(c) > 0x7e})
    try:
        return [c for c in chars if not subprocess.run(
            ["fc-list", f"WenQuanYi Bitmap Song:pixelsize=16:charset={ord(c):x}"], capture_output=True, text=True).stdout]
    except FileNotFoundError:
        return []
missing = missing_characters()
if missing: print("not in the bitmap song:", "".join(missing))
print("ok")
