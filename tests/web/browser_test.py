#!/usr/bin/env python3
"""Plays the web build in headless Chromium through WebDriver (Debian's chromium, chromium-driver
and python3-selenium), against the site served on 127.0.0.1.

  browser_test.py SITE_DIR [--native PATH] [--out DIR] [-k NAME]

On a desktop viewport: consent -> Agree -> main menu -> a setting changed -> start -> floor 13,
walked with the keys and with a touch on the on-screen right button; hidden behind another tab
the game pauses; a reload keeps the setting.
On a phone's viewports (2340x1080 and 1080x2340 pixels) the same is done by touch alone, and the
phone is turned round in the corridor. The
consent screen, the menu and the corridor are compared with the native game's renders of the
same scenes. Screenshots and the measurements (measurements.json) go to --out.
"""
import argparse
import io
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest

from PIL import Image, ImageChops, ImageStat
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import serve  # noqa: E402

ARGS = None
SERVER = None
MEASURED = {}

# Viewports: CSS size and device pixel ratio. A phone of 2340x1080 pixels at a ratio of 3.
DESKTOP = {"width": 1280, "height": 720, "ratio": 1, "mobile": False}
PHONE_LANDSCAPE = {"width": 780, "height": 360, "ratio": 3, "mobile": True}
PHONE_PORTRAIT = {"width": 360, "height": 780, "ratio": 3, "mobile": True}

# A menu just opened ignores Enter this long (seconds), so a key mashed through a load starts nothing.
MENU_SUBMIT_GRACE = 0.5

CORRIDORS = {"Scene0", "Scene1", "Scene2", "Scene3", "Scene4", "Scene5"}

# Mean difference per channel (0..255) allowed between the browser's and the native render:
# both draw the same art, but WebGL through SwiftShader and SDL's software renderer round and
# filter a little differently, and the corridor's lamps flicker.
TOLERANCE = {"consent": 6.0, "menu": 8.0, "corridor": 12.0}


def find_chromium():
    for path in (os.environ.get("CHROMIUM"), shutil.which("chromium"), shutil.which("chromium-browser")):
        if path:
            return path
    raise RuntimeError("no chromium on PATH (set CHROMIUM)")


def wait_for(what, test, timeout=30.0, step=0.1):
    end = time.monotonic() + timeout
    while True:
        value = test()
        if value:
            return value
        if time.monotonic() > end:
            raise AssertionError(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(step)


class Page:
    """One browser on the site, at one viewport, with the game's state at hand."""

    def __init__(self, viewport, name):
        self.viewport = viewport
        self.name = name
        options = webdriver.ChromeOptions()
        options.binary_location = find_chromium()
        self.profile = tempfile.mkdtemp(prefix="vornik-chromium-")
        for flag in ("--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--no-first-run", "--disable-quic", "--autoplay-policy=no-user-gesture-required",
                     f"--user-data-dir={self.profile}"):
            options.add_argument(flag)
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            options.add_argument("--no-sandbox")  # Chromium refuses to start as root without it
        driver = shutil.which("chromedriver") or "/usr/bin/chromedriver"
        self.driver = webdriver.Chrome(service=Service(driver), options=options)
        self.set_viewport(viewport)
        if viewport["mobile"]:
            self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})

    def set_viewport(self, viewport):
        self.viewport = viewport
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": viewport["width"], "height": viewport["height"],
            "deviceScaleFactor": viewport["ratio"], "mobile": viewport["mobile"]})

    def canvas_size(self):
        return self.driver.execute_script("const c = document.getElementById('canvas'); return [c.width, c.height]")

    def close(self):
        self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)

    def open(self, query=""):
        self.driver.get(f"http://127.0.0.1:{SERVER.server_address[1]}/{query}")
        wait_for("the page to load the game", lambda: self.page()["state"] != "loading", 60)
        self.assert_healthy()

    def page(self):
        return self.driver.execute_script("return window.vornikPage || {state: 'none'}")

    def assert_healthy(self):
        page = self.page()
        if page["state"] == "failed" or page.get("errors"):
            raise AssertionError(f"the page reports: {page.get('errors')}")

    def state(self):
        return json.loads(self.driver.execute_script("return Module.ccall('vornikStateJson', 'string', [], [])"))

    def wait_scene(self, names, timeout=30.0):
        names = {names} if isinstance(names, str) else names
        return wait_for(f"scene {sorted(names)}", lambda: self.state()["scene"] in names, timeout)

    def selected(self):
        return self.state().get("selected")

    # Keys reach the game as real key events on the focused canvas.
    def press(self, key):
        ActionChains(self.driver).send_keys(key).perform()
        time.sleep(0.25)

    def hold(self, key, seconds):
        ActionChains(self.driver).key_down(key).pause(seconds).key_up(key).perform()

    def save_record(self):
        return self.driver.execute_script(
            "try { return new TextDecoder().decode(Module.FS.readFile('/saves/save.txt')); }"
            " catch (e) { return null; }")

    # Touches are real touch events at CSS pixels of the page.
    def touch_at(self, x, y, seconds=0.1):
        point = [{"x": x, "y": y, "id": 1}]
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": point})
        time.sleep(seconds)
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
        time.sleep(0.25)

    def interface_point(self, target):
        point = json.loads(self.driver.execute_script(
            "return Module.ccall('vornikInterfacePoint', 'string', ['string'], [arguments[0]])", target))
        if not point:
            return None
        return point["x"] * self.viewport["width"], point["y"] * self.viewport["height"]

    def touch(self, target, seconds=0.1):
        at = wait_for(f"interface object {target}", lambda: self.interface_point(target), 10)
        self.touch_at(*at, seconds)

    def touch_if_shown(self, target):
        at = self.interface_point(target)
        if at:
            self.touch_at(*at)

    def tap_start(self):
        button = self.driver.find_element("id", "start")
        wait_for("the start button", button.is_displayed)
        if self.viewport["mobile"]:
            rect = button.rect
            self.touch_at(rect["x"] + rect["width"] / 2, rect["y"] + rect["height"] / 2)
        else:
            button.click()
        wait_for("the first frame", lambda: self.page()["firstFrameAt"] > 0)

    def screenshot(self, name):
        png = self.driver.get_screenshot_as_png()
        path = os.path.join(ARGS.out, f"{self.name}-{name}.png")
        with open(path, "wb") as f:
            f.write(png)
        return Image.open(io.BytesIO(png)).convert("RGB")

    def pixel_size(self):
        return (self.viewport["width"] * self.viewport["ratio"], self.viewport["height"] * self.viewport["ratio"])


def native_render(scene, size, seconds, extra=()):
    """The native game's last frame of `scene` after `seconds`, headless, at `size` pixels."""
    out = os.path.join(ARGS.out, f"native-{scene}-{size[0]}x{size[1]}.png")
    saves = tempfile.mkdtemp(prefix="vornik-saves-")
    try:
        subprocess.run([ARGS.native, "--headless", "--scene", scene, "--seconds", str(seconds), "--seed", "1",
                        "--size", f"{size[0]}x{size[1]}", "--save-dir", saves, "--screenshot", out, *extra],
                       check=True, stdout=subprocess.DEVNULL, timeout=60)
    finally:
        shutil.rmtree(saves, ignore_errors=True)
    return Image.open(out).convert("RGB")


def mean_difference(a, b):
    if a.size != b.size:
        b = b.resize(a.size)
    return sum(ImageStat.Stat(ImageChops.difference(a, b)).mean) / 3


class BrowserCase(unittest.TestCase):
    viewport = DESKTOP
    label = "desktop"

    def setUp(self):
        self.page = Page(self.viewport, self.label)

    def tearDown(self):
        self.page.close()

    def compare(self, shot, scene, seconds, kind, extra=()):
        if not ARGS.native:
            return
        difference = mean_difference(shot, native_render(scene, self.page.pixel_size(), seconds, extra))
        MEASURED[f"{self.label} {kind} difference from native"] = round(difference, 2)
        self.assertLess(difference, TOLERANCE[kind], f"{kind} differs from the native render")

    def player_x(self):
        player = self.page.state()["player"]
        self.assertIsNotNone(player, "no player in the corridor")
        return player["x"]

    def walk_by_touch(self):
        """A touch held on the on-screen right button walks the player to the right. After keys,
        the buttons show at the first touch, which is only that."""
        self.page.touch("Canvas/Buttons/Right")
        before = self.player_x()
        self.page.touch("Canvas/Buttons/Right", seconds=1.0)
        self.assertGreater(self.player_x(), before + 0.5, "the right button did not walk the player")

    def through_the_opening(self, advance):
        """From the main menu's start to floor 13: the opening plays, then its Play button."""
        deadline = time.monotonic() + 60
        while self.page.state()["scene"] not in CORRIDORS:
            self.assertLess(time.monotonic(), deadline, "the opening never led to the corridor")
            if self.page.state()["scene"] == "OP":
                advance()
            time.sleep(0.5)
        state = self.page.state()
        self.assertEqual(state["level"], 13)
        time.sleep(1.5)  # the floor's fade-in


class Desktop(BrowserCase):
    def test_keys_touch_and_a_setting_kept_over_a_reload(self):
        page = self.page
        page.open()
        page.screenshot("cover")
        page.tap_start()
        page.wait_scene("Consent")
        time.sleep(1.0)
        self.compare(page.screenshot("consent"), "Consent", 1.0, "consent")

        page.press(Keys.RETURN)  # Agree is selected
        page.wait_scene("MainMenu")
        wait_for("the menu", lambda: page.selected() == "Canvas/Home/Start", 15)
        time.sleep(2.0)
        self.compare(page.screenshot("menu"), "MainMenu", 6.0, "menu")

        # Settings: one step up in volume, saved and synced to IndexedDB.
        record = json.loads(page.save_record())
        page.press(Keys.ARROW_DOWN)
        page.press(Keys.ARROW_DOWN)
        self.assertEqual(page.selected(), "Canvas/Home/Settings")
        page.press(Keys.RETURN)
        wait_for("the settings page", lambda: (page.selected() or "").startswith("Canvas/Settings/"), 5)
        time.sleep(MENU_SUBMIT_GRACE)  # a page just shown takes no Enter for a moment
        page.press(Keys.ARROW_RIGHT)
        self.assertEqual(page.selected(), "Canvas/Settings/Vup")
        page.press(Keys.RETURN)
        page.screenshot("settings")
        page.press(Keys.ESCAPE)
        wait_for("the saved volume", lambda: json.loads(page.save_record())["volumeIndex"] == record["volumeIndex"] + 1, 5)
        wait_for("the save synced", lambda: page.page()["syncsDone"] > 0 and not page.page()["syncing"], 5)

        page.press(Keys.ARROW_UP)
        page.press(Keys.ARROW_UP)
        self.assertEqual(page.selected(), "Canvas/Home/Start")
        page.press(Keys.RETURN)
        self.through_the_opening(lambda: page.press(Keys.RETURN))
        self.compare(page.screenshot("corridor"), page.state()["scene"], 3.0, "corridor", ("--floor", "13"))

        before = self.player_x()
        page.hold(Keys.ARROW_RIGHT, 1.0)
        self.assertGreater(self.player_x(), before + 0.5, "the right arrow did not walk the player")
        self.walk_by_touch()
        page.screenshot("corridor-walked")
        self.measure_corridor()

        # Another tab in front hides the page: back on it, the game waits in its pause menu.
        self.assertFalse(page.state()["ifPaused"])
        game = page.driver.current_window_handle
        page.driver.switch_to.new_window("tab")
        time.sleep(1.0)
        page.driver.close()
        page.driver.switch_to.window(game)
        wait_for("the pause menu", lambda: page.state()["ifPaused"], 5)
        page.screenshot("paused-after-hidden")

        # A reload: the record comes back from IndexedDB, and the main menu, which saves what it
        # read, keeps the chosen volume (a game that lost it would save the default).
        page.driver.refresh()
        wait_for("the page to load again", lambda: page.page()["state"] == "ready", 30)
        self.assertEqual(json.loads(page.save_record())["volumeIndex"], record["volumeIndex"] + 1)
        page.tap_start()
        page.wait_scene("Consent")
        time.sleep(0.5)
        page.press(Keys.RETURN)
        page.wait_scene("MainMenu")
        wait_for("the menu", lambda: page.selected() == "Canvas/Home/Start", 15)
        self.assertEqual(json.loads(page.save_record())["volumeIndex"], record["volumeIndex"] + 1)
        page.assert_healthy()

    def measure_corridor(self):
        samples = self.page.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            const work = [], frames = [];
            let last = 0, begin = 0;
            Module.preMainLoop = () => { begin = performance.now(); };
            Module.postMainLoop = () => { work.push(performance.now() - begin); };
            function tick(now) {
              if (last) frames.push(now - last);
              last = now;
              if (frames.length < 180) requestAnimationFrame(tick);
              else { Module.preMainLoop = Module.postMainLoop = undefined; done([work, frames]); }
            }
            requestAnimationFrame(tick);""")
        work, frames = (sorted(s) for s in samples)
        median = lambda s: s[len(s) // 2]
        page = self.page.page()
        MEASURED.update({
            "corridor frame work ms (median)": round(median(work), 2),
            "corridor frame work ms (90th percentile)": round(work[int(len(work) * 0.9)], 2),
            "corridor frame interval ms (median)": round(median(frames), 2),
            "wasm heap MB": round(self.page.driver.execute_script("return Module.HEAP8.length") / 2**20, 1),
            "page ready ms after navigation": round(page["readyAt"]),
        })


class PhoneLandscape(BrowserCase):
    viewport = PHONE_LANDSCAPE
    label = "phone-landscape"

    def test_plays_by_touch(self):
        page = self.page
        page.open()
        page.tap_start()
        page.wait_scene("Consent")
        time.sleep(1.0)
        self.compare(page.screenshot("consent"), "Consent", 1.0, "consent")
        page.touch("Consent/AgreeForm/Panel/Agree")
        page.wait_scene("MainMenu")
        wait_for("the menu", lambda: page.selected() == "Canvas/Home/Start", 15)
        time.sleep(2.0)
        page.screenshot("menu")
        page.touch("Canvas/Home/Start")
        self.through_the_opening(lambda: page.touch_if_shown("Canvas/PlayButton"))
        page.screenshot("corridor")
        self.walk_by_touch()
        page.screenshot("corridor-walked")

        # Turned the other way: the canvas takes the new size at the device's pixel ratio, the
        # frame fits it again and the buttons still walk.
        page.set_viewport({**self.viewport, "width": self.viewport["height"], "height": self.viewport["width"]})
        wanted = list(page.pixel_size())
        wait_for("the canvas to follow", lambda: page.canvas_size() == wanted, 5)
        time.sleep(0.5)
        page.screenshot("turned")
        self.walk_by_touch()
        page.assert_healthy()


class PhonePortrait(PhoneLandscape):
    viewport = PHONE_PORTRAIT
    label = "phone-portrait"


class TimeToFirstScene(unittest.TestCase):
    def test_first_scene_after_navigation(self):
        page = Page(DESKTOP, "first-scene")
        try:
            page.open("?autostart&windowed")
            wait_for("the first frame", lambda: page.page()["firstFrameAt"] > 0)
            MEASURED["first scene ms after navigation (autostart)"] = round(page.page()["firstFrameAt"])
            self.assertEqual(page.state()["scene"], "Consent")
        finally:
            page.close()


def main():
    global ARGS, SERVER
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site")
    parser.add_argument("--native", help="the native vornik, for renders to compare with")
    parser.add_argument("--out", default=None, help="screenshots and measurements (default: SITE/../test-shots)")
    parser.add_argument("-k", dest="only", help="run only the tests whose name holds this")
    ARGS = parser.parse_args()
    ARGS.out = ARGS.out or os.path.join(os.path.dirname(os.path.abspath(ARGS.site)), "test-shots")
    os.makedirs(ARGS.out, exist_ok=True)

    SERVER = serve.make_server(ARGS.site, 0)
    threading.Thread(target=SERVER.serve_forever, daemon=True).start()

    suite = unittest.TestSuite()
    for case in (TimeToFirstScene, Desktop, PhoneLandscape, PhonePortrait):
        for test in unittest.defaultTestLoader.loadTestsFromTestCase(case):
            if not ARGS.only or ARGS.only in test.id():
                suite.addTest(test)
    result = unittest.TextTestRunner(verbosity=2).run(suite)
    SERVER.shutdown()

    with open(os.path.join(ARGS.out, "measurements.json"), "w") as f:
        json.dump(MEASURED, f, indent=2)
    for key, value in MEASURED.items():
        print(f"  {key}: {value}")
    failed = len(result.failures) + len(result.errors)
    print(f"{result.testsRun - failed} passed, {failed} failed")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
