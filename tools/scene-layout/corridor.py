#!/usr/bin/env python3
"""Lays out the corridor: writes the scenes Scene0 (every floor), Scene5 (the dark corridor of
id 17) and Scene3 (behind the false exit), and the prefabs they share (Player, FloorUI, Door,
Lamp, Prompt). The corridor runs from x = -22 to 22; positions follow docs/corridor.md.

Usage: tools/scene-layout/corridor.py [CONTENT_FOLDER]   (default: the repository's content/)
"""
import json, sys, os
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "content")

def sprite(name, layer="Default", order=0, **kw):
    c = {"type": "SpriteRenderer", "sprite": name, "sortingLayer": layer, "sortingOrder": order}
    c.update(kw); return c

def obj(name, pos=None, comps=None, children=None, **kw):
    o = {"name": name}
    if pos is not None: o["position"] = pos
    o.update(kw)
    if comps: o["components"] = comps
    if children: o["children"] = children
    return o

def trigger(w, h, ox=0.0, oy=None):
    return {"type": "BoxCollider2D", "isTrigger": True, "size": [w, h], "offset": [ox, h / 2 if oy is None else oy]}

def prompt(y):
    return {"prefab": "Prompt", "name": "E", "position": [0, y]}

def optional_prefabs(*names):
    """Instances of the named prefabs that exist: parts of the floor made in their own files."""
    found = []
    for n in names:
        for folder, _, files in os.walk(os.path.join(ROOT, "prefabs")):
            if f"{n}.prefab.json" in files:
                found.append({"prefab": n})
                break
    return found

def write(path, data):
    with open(os.path.join(ROOT, path), "w") as f:
        json.dump(data, f, indent=1, ensure_ascii=False); f.write("\n")

# ---------------------------------------------------------------- prefabs
# Prompts draw in the unlit layer, readable in the darkest stretch, and name the control of the
# device in use.
write("prefabs/Prompt.prefab.json", obj("E", comps=[
    sprite("prompt/bob0", "Glow", 20), {"type": "EController", "E": "prompt/bob0"},
    {"type": "ControlPrompt", "action": "Interact"}]))

# Every lamp hums; its hum fades out within 8 units of the player and pans to its side.
HUM = 0.11  # the lamps' hum, low enough that footsteps read over it
PIPES = 0.25  # the distant pipes, well under the hum
write("prefabs/Lamp.prefab.json", obj("Lamp", comps=[
    sprite("ceiling_lamp/on", "Props", 5),
    {"type": "AudioSource", "clip": "LampHum", "loop": True, "playOnAwake": True, "volume": 0},
    {"type": "CloseSound", "player": "/player", "maxVolume": HUM, "maxRange": 0.8}], children=[
    obj("Pool", [0, -1.2], comps=[{"type": "Light2D", "kind": "Cone", "color": "#e8f2e2", "intensity": 1.05,
                                  "radius": 8.0, "softness": 0.6, "angle": 58, "direction": 270}]),
    obj("Glow", [0, -1.1], comps=[{"type": "Light2D", "kind": "Point", "color": "#dfe9dc", "intensity": 0.55,
                                  "radius": 1.6, "softness": 0.8}])]))

write("prefabs/Door.prefab.json", obj("Door", comps=[sprite("door/closed", "Default", 2)], children=[
    obj("Plate", [0, 2.45], comps=[sprite("door_number/n1", "Default", 3)])]))

write("prefabs/Player.prefab.json", obj("player", tag="Player", layer="Player", comps=[
    sprite("player/idle0", "Characters", 10),
    {"type": "Animator", "controller": "player"},
    {"type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 3, "fixedRotation": True},
    {"type": "BoxCollider2D", "size": [0.55, 1.7], "offset": [0, 0.85], "friction": 0},
    {"type": "AudioSource", "volume": 0.3},
    {"type": "PlayerController", "moveSpeed": 2.6, "runSpeed": 5.0, "attackCD": 0,
     "InteractBtn": "/Canvas/Buttons/Interact", "AttackBtn": "/Canvas/Buttons/Attack", "canvas": "/Canvas"},
    {"type": "PlayerSound", "footstep1": "Footstep1", "footstep2": "Footstep2"},
    {"type": "HandleDetect"}], children=optional_prefabs("PlayerAttack", "InsecticideButton") or None))

# The on-screen buttons sit in the band below the floor line (the floor is 156 canvas units up
# in every room), so they never cover the player or a prompt at any point of the corridor; the
# pause button sits under the ceiling. They show once the screen is touched (TouchButtons).
TOUCH_SIZE, TOUCH_Y = 136, 76

def touch_button(name, sprite_name, anchor, pos, down, up=None, also_down=()):
    comps = [{"type": "UiRect", "anchorMin": anchor, "anchorMax": anchor, "pivot": [0.5, 0.5],
              "anchoredPosition": pos, "sizeDelta": [TOUCH_SIZE, TOUCH_SIZE]},
             {"type": "Image", "sprite": sprite_name + "/normal", "color": "#ffffffb0"}]
    bind = {"type": "PointerBindings",
            "pointerDown": [{"target": "/player", "component": "PlayerController", "operation": down},
                            *also_down]}
    if up: bind["pointerUp"] = [{"target": "/player", "component": "PlayerController", "operation": up}]
    comps.append(bind)
    return obj(name, comps=comps)

write("prefabs/FloorUI.prefab.json", obj("Canvas", comps=[
    {"type": "Canvas", "sortingOrder": 10, "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5}],
    children=[obj("Buttons", comps=[{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                                    {"type": "CanvasGroup"}, {"type": "TouchButtons"}], children=[
        touch_button("Left", "button_left", [0, 0], [100, TOUCH_Y], "OnClickLeftDown", "OnGetLeftUp"),
        touch_button("Right", "button_right", [0, 0], [250, TOUCH_Y], "OnClickRightDown", "OnGetRightUp"),
        touch_button("Run", "button_run", [0, 0], [420, TOUCH_Y], "OnClickShiftDown", "OnGetShiftUp"),
        touch_button("Interact", "button_interact", [1, 0], [-100, TOUCH_Y], "OnClickInteractDown"),
        touch_button("Attack", "button_attack", [1, 0], [-270, TOUCH_Y], "OnClickAttackDown",
                     also_down=[{"target": "/player/PlayerAttack", "component": "PlayerAttack", "operation": "Spray"}]
                     if optional_prefabs("PlayerAttack") else []),
        touch_button("Pause", "button_pause", [1, 1], [-100, -100], "OnClickPauseDown")]),
        # The run timer, under the pause button (the help poster's text takes the top centre).
        obj("RunTimer", comps=[
            {"type": "UiRect", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
             "anchoredPosition": [-60, -225], "sizeDelta": [300, 100]},
            {"type": "Text", "text": "", "font": "Default", "fontSize": 40, "alignment": "UpperRight",
             "color": "#d9e6dc", "raycastTarget": False, "wrap": False},
            {"type": "RunTimerDisplay", "fontSize": 40}]),
        # The carried doll, beside the spray can, shown while the player holds it.
        obj("DollIcon", comps=[
            {"type": "UiRect", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
             "anchoredPosition": [100, -52], "sizeDelta": [60, 84]},
            {"type": "Image", "sprite": "doll/plain", "color": "#ffffff00"},
            {"type": "Canvas_Doll"}]),
        # The carried spray can, top left, shown while the player holds it.
        obj("InsecticideIcon", comps=[
            {"type": "UiRect", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
             "anchoredPosition": [40, -40], "sizeDelta": [48, 96]},
            {"type": "Image", "sprite": "insecticide/plain", "color": "#ffffff00"},
            {"type": "Canvas_Insecticide"}])]))

# ---------------------------------------------------------------- the corridor
L, R = -22, 22
shell = []
for i, x in enumerate(range(L - 12, R + 12, 2)):
    frame = "stained" if i in (6, 17) else "cracked" if i == 12 else "plain"
    shell += [obj(f"Wall{i}", [x, 0], comps=[sprite(f"wall/{frame}", "Background", 0)]),
              obj(f"Baseboard{i}", [x, 0], comps=[sprite("baseboard", "Background", 1)]),
              obj(f"Floor{i}", [x, 0], comps=[sprite("floor", "Background", 2)]),
              obj(f"Ceiling{i}", [x, 8], comps=[sprite("ceiling", "Background", 2)])]
shell += [
    obj("Ground", [0, -0.5], layer="Ground", comps=[{"type": "BoxCollider2D", "size": [48, 1], "friction": 0}]),
    # The player stops at the back of the stairwells, inside their zones.
    obj("LeftWall", [L + 0.2, 4], layer="Ground", comps=[{"type": "BoxCollider2D", "size": [1, 10], "friction": 0}]),
    obj("RightWall", [R - 0.2, 4], layer="Ground", comps=[{"type": "BoxCollider2D", "size": [1, 10], "friction": 0}])]

lamps = [{"prefab": "Lamp", "name": f"Lamp{i}", "position": [x, 8]} for i, x in enumerate(range(-20, 21, 5))]

# No two interaction zones of a floor lie closer than the player is wide (0.55) plus a margin, so
# one press never uses two of them, and no spawn marker stands in one. At the right end: door 4
# (15.9), the moved up stairs and the exit doors (17.8), the down stairs (20). The stairs' zones
# still reach the player stopped at the back of the stairwell.
STAIRS_ZONE = 1.6
EXIT_ZONE = 1.2

def stairs(kind, cls, x, frame, sign, sign_frame, sign_selector=None):
    sign_comps = [sprite(f"{sign}/{sign_frame}", "Props", 4)]
    if sign_selector: sign_comps.append({"type": sign_selector})
    return obj(kind, [x, 0], comps=[sprite(f"stairs_{'up' if cls == 'upstair' else 'down'}/{frame}", "Background", 3),
                                   trigger(STAIRS_ZONE, 3.0), {"type": cls, "E": f"{kind}/E"}],
               children=[prompt(3.4), obj("UpSign" if cls == "upstair" else "DownSign", [0, 4.2], comps=sign_comps)])

DOOR_ZONE = 1.0  # a door's zone is the middle of its leaf, in front of it

def door(name, x, number, plate_selector=None):
    d = {"prefab": "Door", "name": name, "position": [x, 0],
         "components": [trigger(DOOR_ZONE, 2.4), {"type": name, "E": f"Props/{name}/E"}],
         "children": [prompt(3.0)],
         "set": {"Plate": {"components": [sprite(f"door_number/n{number}", "Default", 3)]}}}
    if plate_selector:
        d["set"]["Plate"]["components"].append({"type": plate_selector})
    return d

# The player comes back beside a toilet door or door 4, not in its zone, so a press carried over
# from the way back uses nothing. On id 27 the down stairs take the up stairs' place.
markers = [obj(n, [x, 0]) for n, x in [("BirthPoint", -17), ("falseDownstair", -20), ("BirthPoint2", 7.1),
                                         ("falseWcM", 8), ("falseWcW", 5), ("BirthPoint3", 16.7), ("falseUpstair", 17.8)]]
markers.append(obj("BirthPoint1", [5.9, 0], comps=[{"type": "BirthPoint1", "Birthpoint2": "Markers/BirthPoint2"}]))

labels_children, label_comps = [], []
for n in range(1, 14):
    kids = [obj(f"{n}F", [0, 1.6], comps=[sprite(f"floorplate/f{n}", "Props", 3)])]
    if n == 1:
        kids.append(obj("Exitdoor", [31.8, 0], comps=[sprite("exit_door/closed", "Default", 2), trigger(EXIT_ZONE, 2.6),
                                                   {"type": "Exitdoor", "E": "FloorLabels/Floor1/Exitdoor/E",
                                                    "flashColor": "#ffffffe0",
                                                    **({"img": "Overlays/ExitFlash"} if optional_prefabs("Overlays") else {})}],
                        children=[prompt(2.9), obj("ExitSign", [0, 2.6], comps=[sprite("exit_sign/on", "Props", 4)])]))
    if n == 13:
        kids += [dict(p, position=[3.6, 1.4]) for p in optional_prefabs("HelpPoster")]
    labels_children.append(obj(f"Floor{n}", children=kids))
    label_comps.append({"type": f"f{n}", "label": f"FloorLabels/Floor{n}"})
floor_labels = obj("FloorLabels", [-14, 0], comps=label_comps, children=labels_children)

props = [
    obj("Painting", [-12.7, 1.3], comps=[sprite("painting", "Default", 1), {"type": "a31"}]),
    door("Door1", -11, 1),
    obj("Board", [-8.5, 1.2], comps=[sprite("notice_board/normal", "Default", 1), trigger(1.6, 3.0, oy=0.3),
                                     {"type": "Board", "E": "Props/Board/E"}], children=[prompt(1.55)]),
    obj("Plant", [-7.2, 0], comps=[sprite("plant", "Props", 2), {"type": "Plant"}]),
    door("Door2", -5, 2, "a43"),
    obj("Booth", [-1, 0], comps=[sprite("guard_booth/back", "Props", 0)], children=[
        obj("c-guard", [0.1, 0.05], tag="guard", comps=[
            sprite("guard/read0", "Characters", 1), {"type": "Animator", "controller": "guard"},
            trigger(3.0, 2.4, -1.3), {"type": "AudioSource", "playOnAwake": False, "volume": 0.6},
            {"type": "GuardSound", "paper": "PaperRustle"}, {"type": "GuardCBehavior"}]),
        # The counter hides the seated guard's legs (order 1) and stands behind the player (10).
        obj("BoothFront", [0, 0], comps=[sprite("guard_booth/front", "Characters", 5)])]),
    obj("Elevator", [2, 0], comps=[
        sprite("elevator/closed", "Default", 2), trigger(DOOR_ZONE, 2.6), {"type": "Elevator", "E": "Props/Elevator/E"},
        {"type": "AudioSource", "clip": "ElevatorHum", "loop": True, "playOnAwake": True, "volume": 0},
        {"type": "CloseSound", "player": "player", "maxVolume": 0.45, "maxRange": 0.6}], children=[
        obj("Indicator", [0, 2.9], comps=[sprite("elevator_indicator/idle", "Default", 3)]), prompt(3.35)]),
    # On 11 and 18 the men's door opens onto the picture its deviant's group holds.
    obj("Wcm", [5, 0], comps=[sprite("door_wc/closed", "Default", 2), trigger(DOOR_ZONE, 2.4),
                              {"type": "Wcm", "E": "Props/Wcm/E",
                               "nowhere": ["Deviants/a11/WcmBricks", "Deviants/a18/Deviant18/WcmDark"]}], children=[
        obj("SignMen", [0, 2.55], comps=[sprite("sign_wc_men", "Default", 3)]), prompt(3.25)]),
    obj("Wcw", [8, 0], comps=[sprite("door_wc/closed", "Default", 2), trigger(DOOR_ZONE, 2.4),
                              {"type": "Wcw", "E": "Props/Wcw/E"}], children=[
        obj("SignWomen", [0, 2.55], comps=[sprite("sign_wc_women", "Default", 3), {"type": "a44"}]), prompt(3.25)]),
    obj("Kitty", [11, 0], comps=[sprite("cat/sit0", "Characters", 2), {"type": "Animator", "controller": "cat"}, trigger(1.0, 1.4),
                                 {"type": "Kitty", "E": "Props/Kitty/E", "love": "Props/Kitty/Love"}],
        # The heart shown by petting after the cat's secret rises over the player, fades and hides
        # itself (`s1`).
        children=[prompt(1.6), obj("Love", [-0.15, 0.9], active=False, comps=[
            sprite("heart", "Foreground", 6), {"type": "Animator", "controller": "heart"}, {"type": "s1"}])]),
    obj("Extinguisher", [12.0, 0.35], comps=[sprite("fire_extinguisher", "Props", 2), {"type": "a37"}]),
    door("Door3", 13, 3),
    obj("Bench", [14.6, 0], comps=[sprite("bench", "Props", 1), {"type": "a20_1"}]),
    door("Door4", 15.9, 4),
]

# The secret decorations, each kept only once its secret is earned (`s2` … `s6`). Each stands
# where no deviant changes anything, and its zone, from the floor to head height, touches no
# interaction zone: walking into it shows the glint, whose animation hides it again.
GLINT_ZONE = 1.0

def decoration(name, gate, x, y, art, layer, order, glint_at):
    return obj(name, [x, y], comps=[
        sprite(art, layer, order), trigger(GLINT_ZONE, 2.4, oy=1.2 - y), {"type": gate},
        {"type": "Secrets_ShiningControl", "shining": f"Decorations/{name}/Glint"}], children=[
        obj("Glint", glint_at, active=False, comps=[
            sprite("glint/glint0", "Foreground", 30), {"type": "Animator", "controller": "glint"},
            {"type": "Secrets_Shining"},
            {"type": "Light2D", "kind": "Point", "color": "#eef4e4", "intensity": 0.5, "radius": 0.5, "softness": 0.9}])])

decorations = [
    # On the booth's counter, right of the guard and of whatever sits in his place.
    decoration("Doll", "s2", 0.1, 1.125, "booth_doll", "Characters", 6, [0.16, 0.34]),
    # High between the toilet doors, level with their signs.
    decoration("Clock", "s4", 6.5, 2.45, "wall_clock", "Default", 1, [0.2, 0.4]),
    # On the floor by the up stairs, left of where the player comes in.
    decoration("Shoes", "s5", -18.3, 0, "running_shoes", "Props", 1, [0.25, 0.22]),
    # On the wall between door 2 and the booth.
    decoration("Plaque", "s6", -3.0, 1.25, "golden_plaque", "Default", 1, [0.2, 0.3]),
]

show_ids = [11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 27, 28, 29, 30, 33, 35, 36, 38, 39, 40, 41, 42]
deviant_contents = {
    # Id 11: a bare, scratched wall where the "UP" sign hung.
    11: [obj("WallScratches", [-20, 4.2], comps=[sprite("wall_scratches", "Props", 4)]),
         # The men's door opened onto brickwork: shown by the door when it is tried.
         obj("WcmBricks", [5, 0], active=False, comps=[sprite("brick_wall", "Default", 3)])],
    42: [obj("FalseExit", [17.8, 0], comps=[sprite("exit_door_false/closed", "Default", 2), trigger(EXIT_ZONE, 2.6),
                                         {"type": "Exitdoorfalse", "E": "Deviants/a42/FalseExit/E"}],
             children=[prompt(2.9), obj("ExitSign", [0, 2.6], comps=[sprite("exit_sign_false/on", "Props", 4)])])],
}
def deviant_children(i):
    """The group's own objects, plus the deviant's prefab content/prefabs/deviants/DeviantNN when
    it exists: a deviant's creatures and props live in their own file."""
    kids = list(deviant_contents.get(i, []))
    # The dark corridor (17) is a scene of its own: its prefab goes into Scene5 only, below.
    if i != 17 and os.path.exists(os.path.join(ROOT, "prefabs", "deviants", f"Deviant{i}.prefab.json")):
        kids.append({"prefab": f"Deviant{i}"})
    return kids or None

deviants = obj("Deviants", children=[obj(f"a{i}", comps=[{"type": f"a{i}"}], children=deviant_children(i))
                                     for i in show_ids])

def corridor(ambient, lamp_frame, lamp_intensity):
  lamps_here = [{"prefab": "Lamp", "name": f"Lamp{i}", "position": [x, 8],
                 "components": [sprite(f"ceiling_lamp/{lamp_frame}", "Props", 5),
                                {"type": "CloseSound", "maxVolume": HUM * lamp_intensity / 1.05},
                                # Lamp3 is the one missing on id 32.
                                *([{"type": "Light3"}] if i == 3 else [])],
                 "set": {"Pool": {"components": [{"type": "Light2D", "intensity": lamp_intensity}]}}}
                for i, x in enumerate(range(-20, 21, 5))]
  return {"objects": [
    obj("Main Camera", [-13.1, 4, -10], tag="MainCamera", comps=[
        {"type": "Camera", "orthographicSize": 5, "backgroundColor": "#000000"}, {"type": "Camrea16_9", "m_width": 16, "m_height": 9},
        {"type": "CameraFollow", "target": "player", "smoothing": 0.12, "minPosition": [-13.1, 4],
         "maxPosition": [13.1, 4]}]),
    obj("Lighting", comps=[{"type": "SceneLighting", "ambient": ambient, "vignette": 0.5, "grain": 0.05}]),
    obj("GlobalVar", comps=[{"type": "GlobalVar"}, {"type": "DeathCount"}]),
    obj("TimeCounter", comps=[{"type": "TimeCounter"}]),
    obj("MinCounter", comps=[{"type": "MinCounter"}]),
    obj("Corridor", children=shell),
    obj("Lamps", children=lamps_here),
    # The building's pipes, far off, now and then. They give way to what the player listens for:
    # every deviant's sound, and the stings and doors of the shared sound player.
    obj("Pipes", comps=[{"type": "AudioSource", "clip": "DistantPipes", "playOnAwake": False, "volume": PIPES},
                        {"type": "OccasionalSound", "minWait": 15, "maxWait": 40, "fadeOut": 1.0, "seed": 7,
                         "cues": ["Deviants", "SoundsController"]}]),
    stairs("upstair", "upstair", -20, "left", "sign_up", "left", "a11_"),
    stairs("Downstair", "Downstair", 20, "right", "sign_down", "right"),
    floor_labels,
    obj("Props", children=props),
    obj("Decorations", children=decorations),
    deviants,
    obj("Markers", children=markers),
    {"prefab": "Player", "position": [-17, 0]},
    {"prefab": "FloorUI"},
    *optional_prefabs("RestartMenu", "PauseMenu", "OptionsMenu", "NoteMenus", "Overlays"),
    obj("EventSystem", comps=[{"type": "EventSystem"}, {"type": "InitButton"}]),
]}
write("scenes/Scene0.scene.json", corridor("#0e1114", "on", 1.05))
# The dark corridor of id 17: the same corridor with its own lamps dead and the dark deeper. Its
# flickering lamps, sign, shades and apparition are the a17 group's prefab, held by this scene only.
def dark_corridor():
    scene = corridor("#090b0d", "off", 0.0)
    for group in next(o for o in scene["objects"] if o["name"] == "Deviants")["children"]:
        if group["name"] == "a17":
            group["children"] = (group.get("children") or []) + [{"prefab": "Deviant17"}]
    return scene
write("scenes/Scene5.scene.json", dark_corridor())

# Behind the false exit: a black stairwell, lit by one weak bulb.
write("scenes/Scene3.scene.json", {"objects": [
    obj("Main Camera", [0, 4, -10], tag="MainCamera", comps=[
        {"type": "Camera", "orthographicSize": 5, "backgroundColor": "#000000"}, {"type": "Camrea16_9", "m_width": 16, "m_height": 9},
        {"type": "CameraFollow", "target": "player", "smoothing": 0.12, "minPosition": [-3, 4], "maxPosition": [3, 4]}]),
    obj("Lighting", comps=[{"type": "SceneLighting", "ambient": "#0b0b0d", "vignette": 0.65, "grain": 0.08}]),
    obj("GlobalVar", comps=[{"type": "GlobalVar"}, {"type": "DeathCount"}]),
    obj("TimeCounter", comps=[{"type": "TimeCounter"}]),
    obj("Stairwell", children=[obj(f"Wall{i}", [x, 0], comps=[sprite("wall/cracked" if i % 3 == 1 else "wall/plain", "Background", 0,
                                                                     color="#5a5f62")]) for i, x in enumerate(range(-16, 16, 2))] +
        [obj(f"Floor{i}", [x, 0], comps=[sprite("floor", "Background", 2, color="#5a5f62")]) for i, x in enumerate(range(-16, 16, 2))] + [
        obj("Ground", [0, -0.5], layer="Ground", comps=[{"type": "BoxCollider2D", "size": [32, 1], "friction": 0}]),
        obj("LeftWall", [-8.5, 4], layer="Ground", comps=[{"type": "BoxCollider2D", "size": [1, 10], "friction": 0}]),
        obj("RightWall", [8.5, 4], layer="Ground", comps=[{"type": "BoxCollider2D", "size": [1, 10], "friction": 0}])]),
    obj("Bulb", [3, 6.0], comps=[{"type": "Light2D", "kind": "Point", "color": "#c9b98f", "intensity": 1.3,
                                   "radius": 6.0, "softness": 0.8}]),
    stairs("upstair", "upstair", -6, "left", "sign_up", "left"),
    # The ghost that pushed the player, shown behind them half a second in, facing them.
    obj("FalseExitGhost", [3.9, 0.1], layer="Creature", active=False, rotation=[0, 180, 0], comps=[
        sprite("gui/lunge1", "Characters", 6), {"type": "Animator", "controller": "gui_push"},
        {"type": "AudioSource", "clip": "GhostBreath", "loop": True, "playOnAwake": True, "volume": 0.5}], children=[
        obj("Glow", [0, 1.3], comps=[{"type": "Light2D", "kind": "Point", "color": "#b8c8e8", "intensity": 0.9,
                                      "radius": 2.6, "softness": 0.8}])]),
    obj("GuiFalseExit", comps=[{"type": "GuiFalseExit", "gui": "FalseExitGhost"}]),
    obj("Markers", children=[obj(n, [x, 0]) for n, x in [("BirthPoint", 5), ("BirthPoint1", 5), ("BirthPoint2", 5),
                                                            ("BirthPoint3", 5), ("falseUpstair", -6)]]),
    {"prefab": "Player", "position": [5, 0]},
    {"prefab": "FloorUI"},
    *optional_prefabs("RestartMenu", "PauseMenu", "OptionsMenu", "NoteMenus", "Overlays"),
    obj("EventSystem", comps=[{"type": "EventSystem"}, {"type": "InitButton"}]),
]})
print("ok")
