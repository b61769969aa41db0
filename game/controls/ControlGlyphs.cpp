/*
 * Finds which control triggers an action and gives its picture or its name. boundControl returns a
 * control path, from the installed binding source or else the shipped bindings; split breaks such
 * a path into layout and control. From these, label makes a word and sprite makes a key cap or pad
 * button with letters stamped on, or picks a touch icon. Finished sprites are kept by path, so
 * each is composed once.
 */
#include "game/controls/ControlGlyphs.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"
#include "game/player/PlayerInputAction.h"

namespace {

constexpr std::string_view kTouchPrefix = "touch/";
constexpr std::uint32_t kDarkInk = 0x0d0f10ffu;   ///< letters on a light key cap (palette 'k')
constexpr std::uint32_t kLightInk = 0xeef4e4ffu;  ///< letters on a dark pad button (palette 'Y')
constexpr int kLetterRow = 4;                     ///< the letters' top row on a cap
constexpr int kLetterStep = 5;                    ///< a 4-pixel letter and a gap

/// The control-scheme group of the shipped Gameplay map's bindings for a device.
std::string_view groupOf(vk::DeviceKind device) {
    // Anything but a gamepad counts as keyboard; boundControl answers for touch before it gets
    // here.
    return device == vk::DeviceKind::Gamepad ? "XBoxGameplay" : "Keyboard";
}

/// The first plain binding of the action in the device's group, in the map as shipped.
std::string shippedBinding(std::string_view action, vk::DeviceKind device) {
    // Runs once, on the first call, so a failed load is logged once and not tried again; every
    // later lookup then gives an empty path.
    static const std::unique_ptr<vk::InputActionAsset> shipped = [] {
        auto loaded = PlayerInputAction::loadDefaults();
        if (!loaded) vk::Log::debug("controls: " + loaded.error);
        return std::move(loaded.asset);
    }();
    if (!shipped) return "";
    // Composites are skipped because they group other bindings and name no single control.
    for (const vk::InputBinding* b : shipped->bindings())
        if (!b->isComposite && b->action == action && b->inGroup(groupOf(device))) return b->path;
    return "";
}

ControlGlyphs::BindingSource& bindingSource() {
    static ControlGlyphs::BindingSource source;
    return source;
}

std::string lower(std::string_view s) {
    std::string out(s);
    // Taking unsigned char matters, as tolower is undefined for negative char values.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

std::string upper(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return out;
}

/// A control path split into its layout ("keyboard", "gamepad", "touch") and control, lower case.
struct Control {
    std::string layout, name;
};

Control split(std::string_view path) {
    if (path.starts_with(kTouchPrefix)) return {"touch", lower(path.substr(kTouchPrefix.size()))};
    std::size_t close = path.find('>');
    // A path must have something after the '>', or the substr below could start beyond its end.
    // "<Gamepad>/dpad/up" gives "gamepad" and "dpad/up": only the first slash is dropped.
    if (!path.starts_with('<') || close == std::string_view::npos || close + 2 > path.size()) return {};
    return {lower(path.substr(1, close - 1)), lower(path.substr(close + 2))};
}

/// Gamepad controls by the names printed on the common pads.
const std::map<std::string, std::string, std::less<>>& padNames() {
    // Keys are lower case because split lowers the names. Stick directions share the d-pad's arrow
    // words and so its pictures.
    static const std::map<std::string, std::string, std::less<>> names{
        {"buttonsouth", "A"}, {"buttoneast", "B"}, {"buttonwest", "X"}, {"buttonnorth", "Y"},
        {"leftshoulder", "LB"}, {"rightshoulder", "RB"}, {"lefttrigger", "LT"}, {"righttrigger", "RT"},
        {"start", "START"}, {"select", "BACK"}, {"leftstickpress", "LS"}, {"rightstickpress", "RS"},
        {"dpad/up", "up"}, {"dpad/down", "down"}, {"dpad/left", "left"}, {"dpad/right", "right"},
        {"leftstick/up", "up"}, {"leftstick/down", "down"}, {"leftstick/left", "left"}, {"leftstick/right", "right"},
    };
    return names;
}

/// Keys whose caps carry an abbreviation rather than their name.
const std::map<std::string, std::string, std::less<>>& keyAbbreviations() {
    static const std::map<std::string, std::string, std::less<>> names{
        {"shift", "SH"}, {"leftshift", "SH"}, {"rightshift", "SH"}, {"ctrl", "CTL"}, {"leftctrl", "CTL"},
        {"rightctrl", "CTL"}, {"alt", "ALT"}, {"leftalt", "ALT"}, {"rightalt", "ALT"}, {"space", "SPC"},
        {"enter", "ENT"}, {"escape", "ESC"}, {"tab", "TAB"}, {"backspace", "BS"}, {"uparrow", "up"},
        {"downarrow", "down"}, {"leftarrow", "left"}, {"rightarrow", "right"}, {"minus", "minus"},
        {"equals", "plus"},
    };
    return names;
}

// These lower-case words each name one picture and must not be spelled out letter by letter.
bool isArrow(std::string_view s) { return s == "up" || s == "down" || s == "left" || s == "right" || s == "minus" || s == "plus"; }

/// The letters a cap shows: one frame of prompt_letters each.
std::vector<std::string> capLetters(const Control& c) {
    std::string text;
    if (c.layout == "gamepad") {
        auto it = padNames().find(c.name);
        text = it != padNames().end() ? it->second : upper(c.name.substr(0, 2));
        // label shows these names in full, but a cap gets a two-letter form.
        if (text == "START") text = "ST";
        if (text == "BACK") text = "BK";
    } else {
        auto it = keyAbbreviations().find(c.name);
        // A key without an entry shows its first three letters: "delete" becomes D, E, L, and "e"
        // just E.
        text = it != keyAbbreviations().end() ? it->second : upper(c.name.substr(0, 3));
    }
    if (isArrow(text)) return {text};
    std::vector<std::string> letters;
    for (char ch : text) letters.emplace_back(1, ch);
    return letters;
}

/// A cap with its letters stamped on: the ink replaces each letter's own colour.
std::shared_ptr<vk::Sprite> composeCap(const vk::Sprite& cap, const std::vector<std::string>& letters, std::uint32_t ink) {
    // Works on a copy, since the loaded cap is the blank for every other control.
    auto image = std::make_shared<vk::PixelImage>(*cap.pixels);
    // Each letter takes 5 pixels but the last needs no gap: one letter is 4 wide, three are 14.
    int width = kLetterStep * int(letters.size()) - 1;
    // Centres the letters inside a one-pixel border. A cap 21 wide with three letters starts at 1
    // + (21 - 2 - 14) / 2 = 3; an odd pixel left over goes to the right.
    int x = image->width == 11 ? 3 : 1 + (image->width - 2 - width) / 2;
    for (const std::string& l : letters) {
        std::string error;
        vk::AssetRef<vk::Sprite> glyph = vk::Resources::load<vk::Sprite>("prompt_letters/" + l, &error);
        if (glyph && glyph->pixels) {
            const vk::PixelImage& g = *glyph->pixels;
            // Only pixels with some alpha, the low byte, are inked, so the cap shows through
            // around the letter; whatever would fall past the right or bottom edge is cut off.
            for (int gy = 0; gy < g.height; ++gy)
                for (int gx = 0; gx < g.width; ++gx)
                    if ((g.at(gx, gy) & 0xffu) != 0 && x + gx < image->width && kLetterRow + gy < image->height)
                        image->rgba[std::size_t((kLetterRow + gy) * image->width + x + gx)] = ink;
        }
        // Advances even when the glyph failed to load, leaving a blank in its place.
        x += kLetterStep;
    }
    // Copying the cap's sprite keeps its other settings; only the pixels are exchanged.
    auto sprite = std::make_shared<vk::Sprite>(cap);
    sprite->pixels = std::move(image);
    return sprite;
}

vk::AssetRef<vk::Sprite> makeSprite(std::string_view controlPath) {
    const Control c = split(controlPath);
    std::string error;
    if (c.layout == "touch") {
        auto icon = vk::Resources::load<vk::Sprite>("prompt/touch_" + c.name, &error);
        // An action without an icon of its own falls back to the interact icon.
        return icon ? icon : vk::Resources::load<vk::Sprite>("prompt/touch_interact", &error);
    }
    // Other layouts, and paths split could not read, get no sprite.
    if (c.layout != "keyboard" && c.layout != "gamepad") return {};
    const std::vector<std::string> letters = capLetters(c);
    const bool pad = c.layout == "gamepad";
    // An arrow is one picture, so it fits the narrow cap like a single letter; "space", as S, P,
    // C, takes the wide one.
    const std::string capName = letters.size() > 1 ? (pad ? "prompt_wide/pad_wide" : "prompt_wide/key_wide")
                                                   : (pad ? "prompt/pad" : "prompt/key");
    vk::AssetRef<vk::Sprite> cap = vk::Resources::load<vk::Sprite>(capName, &error);
    if (!cap || !cap->pixels) {
        vk::Log::debug("controls: " + error);
        return {};
    }
    std::shared_ptr<vk::Sprite> made = composeCap(*cap, letters, pad ? kLightInk : kDarkInk);
    made->name = "control " + std::string(controlPath);
    return {made, made->name};
}

}  // namespace

vk::DeviceKind ControlGlyphs::device() {
    const vk::InputSystem* input = vk::InputSystem::current();
    return input ? input->deviceInUse() : vk::DeviceKind::Keyboard;
}

std::string ControlGlyphs::boundControl(std::string_view action, vk::DeviceKind device) {
    // Touch looks up no binding: the action's own name becomes the control, and so selects the
    // icon.
    if (device == vk::DeviceKind::Touchscreen) return std::string(kTouchPrefix) + std::string(action);
    if (const BindingSource& source = bindingSource()) return source(action, device);
    return shippedBinding(action, device);
}

// An empty source brings the shipped bindings back. The sprite cache needs no clearing, since it
// is keyed by control path and not by action.
void ControlGlyphs::setBindingSource(BindingSource source) { bindingSource() = std::move(source); }

std::string ControlGlyphs::label(std::string_view controlPath) {
    const Control c = split(controlPath);
    if (c.layout == "gamepad") {
        auto it = padNames().find(c.name);
        return it != padNames().end() ? it->second : c.name;
    }
    if (c.layout != "keyboard") return "";
    if (c.name.ends_with("shift")) return "shift";
    // Drops the five letters of "arrow", so "uparrow" reads "up".
    if (c.name.ends_with("arrow")) return c.name.substr(0, c.name.size() - 5);
    return c.name.size() == 1 ? upper(c.name) : c.name;
}

vk::AssetRef<vk::Sprite> ControlGlyphs::sprite(std::string_view controlPath) {
    static std::map<std::string, vk::AssetRef<vk::Sprite>, std::less<>> made;
    if (auto it = made.find(controlPath); it != made.end()) return it->second;
    vk::AssetRef<vk::Sprite> s = makeSprite(controlPath);
    // An empty result is kept too, so a cap that failed to load is not tried again for this path.
    made.emplace(std::string(controlPath), s);
    return s;
}
