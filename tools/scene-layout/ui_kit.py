"""What the interface scene scripts share: objects, rect layout, images, canvases, four-language
texts, bindings, the camera, the event system, and writing a file into the content folder.
Sizes are canvas units of the 1920 x 1080 design size."""
import json, os, sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "content")

LANGUAGES = [("CNS", "WENQUANYI BITMAP SONG 16PX SDF 2"), ("CNT", "WENQUANYI BITMAP SONG 16PX SDF 3"),
             ("ENG", "WENQUANYI BITMAP SONG 16PX SDF 4"), ("JPY", "WENQUANYI BITMAP SONG 16PX SDF 5")]
TEXT = "#d8e6dc"
CLICK, SELECT = "UiClick", "UiSelect"
TEXTS = []  # every text laid out, so that a script can check them all against the bitmap font

def obj(name, comps=None, children=None, **kw):
    o = {"name": name}
    o.update(kw)
    if comps: o["components"] = comps
    if children: o["children"] = children
    return o

def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(0, 0), pivot=None, anchor_max=None):
    return {"type": "UiRect", "anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor),
            "pivot": list(pivot or anchor), "anchoredPosition": [round(pos[0], 1), round(pos[1], 1)],
            "sizeDelta": list(size)}

FULL = rect((0, 0), anchor_max=(1, 1), pivot=(0.5, 0.5))

def image(color="#ffffff", sprite=None, raycast=True, **kw):
    c = {"type": "Image", "color": color}
    if sprite: c["sprite"] = sprite
    if not raycast: c["raycastTarget"] = False
    c.update(kw)
    return c

def canvas(order):
    return {"type": "Canvas", "sortingOrder": order, "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5}

def text(content, font, size=40, align="MiddleCenter", color=TEXT, spacing=None, wrap=True):
    TEXTS.append(content)
    t = {"type": "Text", "text": content, "font": font, "fontSize": size, "alignment": align, "color": color,
         "raycastTarget": False}
    if spacing: t["lineSpacing"] = spacing
    if not wrap: t["wrap"] = False
    return t

def lang_texts(base, texts, size=40, align="MiddleCenter", color=TEXT, spacing=None, layout=None, wrap=True):
    """The four per-language texts of one label, each filling its parent (or `layout`)."""
    return [obj(f"{base}({code})", tag=f"Language({code})",
                comps=[layout or FULL, text(t, font, size, align, color, spacing, wrap)])
            for (code, font), t in zip(LANGUAGES, texts)]

def call(target, component, operation):
    return [{"target": target, "component": component, "operation": operation}]

def camera(pos=(0, 0)):
    return obj("Main Camera", tag="MainCamera", position=[pos[0], pos[1], -10],
               comps=[{"type": "Camera", "orthographicSize": 5, "backgroundColor": "#000000"}, {"type": "Camrea16_9", "m_width": 16, "m_height": 9}])

def event_system(first):
    return obj("EventSystem", comps=[{"type": "EventSystem", "firstSelected": first}, {"type": "InitButton"}])

def write(path, data):
    with open(os.path.join(ROOT, path), "w") as f:
        json.dump(data, f, indent=1, ensure_ascii=False); f.write("\n")
