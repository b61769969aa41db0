/*
 * Builds the help for a language and an input device and writes it into the Text component each
 * time the object is enabled. The language code picks a template, whose placeholders are then
 * filled with labels looked up from the bindings at that moment, so a changed binding shows at the
 * next enabling. A touchscreen with code 0 bypasses the template and gets a fixed text.
 */
#include "game/localisation/InfoLanguageController.h"

#include <array>
#include <string_view>

#include "engine/assets/FieldCodec.h"
#include "engine/ui/Text.h"
#include "game/controls/ControlGlyphs.h"
#include "game/localisation/Language.h"
#include "game/run/GlobalVar.h"

namespace {

// Three lines each: moving and running; interacting and spraying; the secret decorations.
// {run}, {interact} and {attack} stand for the bound key and pad button of those actions.
constexpr std::array<std::string_view, language::kCount> kHelp{
    "按左右键行动，行动时按住{run}奔跑。\r\n"
    "按{interact}与场景交互。取得杀虫剂后，按{attack}喷射。\r\n"
    "注：秘密成就解锁后，走廊会出现新的装饰，靠近会发出反光，它们不是异常！",

    "按左右鍵行動，行動時按住{run}奔跑。\r\n"
    "按{interact}與場景交互。取得殺蟲劑後，按{attack}噴射。\r\n"
    "注：祕密成就解鎖後，走廊會出現新的裝飾，靠近會發出反光，它們不是異常！",

    "Press the left and right keys to move, while moving hold {run} to run.\r\n"
    "Press {interact} to interact with the scene. After obtaining insecticide, press {attack} to spray.\r\n"
    "Note: After unlocking the secret achievement, new decorations will appear in the corridor, and they "
    "will reflect light when approached, they are not Deviants!",

    "左右のキーを押して行働し、行働するときは{run}を押しながら走ります。\r\n"
    "{interact}でシーンとやりとりします。殺虫剤を取ったら、{attack}を押して噴射します。\r\n"
    "注:秘密の成就が解錠されると、廊下に新しい装飾が現れたり、近づくと光が反射したりしますが、異常ではありません!",
};

/// The simplified-Chinese help for a touch player: it names the on-screen buttons.
constexpr std::string_view kTouchHelpCns =
    "按左右键行动，行动时按住加速按钮奔跑。\r\n"
    "按交互按钮与场景交互。取得杀虫剂后，按攻击按钮喷射。\r\n"
    "注：秘密成就解锁后，走廊会出现新的装饰，靠近会发出反光，它们不是异常！";

/// "shift/RT": the action's key, then its pad button.
std::string keyAndButton(std::string_view action) {
    // Both devices are looked up whichever is in use, so switching between keyboard and gamepad
    // does not change the text.
    return ControlGlyphs::label(ControlGlyphs::boundControl(action, vk::DeviceKind::Keyboard)) + "/" +
           ControlGlyphs::label(ControlGlyphs::boundControl(action, vk::DeviceKind::Gamepad));
}

void replace(std::string& text, std::string_view placeholder, const std::string& by) {
    // The search resumes after the inserted text, so a label that held the placeholder itself
    // could not loop forever. In "hold {run} to" the match is at 5; its five characters give way
    // to "shift/RT", and the next search starts at 5 + 8 = 13.
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + by.size()))
        text.replace(at, placeholder.size(), by);
}

}  // namespace

std::string InfoLanguageController::helpText(int code, vk::DeviceKind device) {
    // Has to precede the table lookup below, since indexing a std::array is not range-checked.
    if (!language::entry(code)) return "";
    // Only code 0 has a touch version; other languages name keys and pad buttons even on a
    // touchscreen.
    if (code == 0 && device == vk::DeviceKind::Touchscreen) return std::string(kTouchHelpCns);
    std::string text(kHelp[static_cast<std::size_t>(code)]);
    replace(text, "{run}", keyAndButton("Run"));
    replace(text, "{interact}", keyAndButton("Interact"));
    replace(text, "{attack}", keyAndButton("Attack"));
    return text;
}

std::string InfoLanguageController::helpText(int code) { return helpText(code, ControlGlyphs::device()); }

void InfoLanguageController::OnEnable() {
    auto* text = gameObject().getComponent<vk::Text>();
    // Leaves the component's existing text alone when the language has no entry, where helpText
    // would return an empty string and blank it.
    if (!text || !language::entry(GlobalVar::languageMode)) return;
    text->text = helpText(GlobalVar::languageMode);
}

namespace {
const bool registered = vk::registerComponent<InfoLanguageController>("InfoLanguageController");
}
