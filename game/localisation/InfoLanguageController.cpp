#include "game/localisation/InfoLanguageController.h"

#include <array>

#include "engine/assets/FieldCodec.h"
#include "engine/ui/Text.h"
#include "game/localisation/Language.h"
#include "game/run/GlobalVar.h"

namespace {
// Three lines each: moving and running; interacting and spraying; the secret decorations.
constexpr std::array<std::string_view, language::kCount> kHelp{
    "按←/→或摇杆移动，移动时按住Shift/RT奔跑。\r\n"
    "按E/A互动。拿到杀虫剂后，按F/X喷洒。\r\n"
    "注意：解锁秘密成就后，走廊里会出现新的装饰，走近时会闪光。它们不是异常！",

    "按←/→或搖桿移動，移動時按住Shift/RT奔跑。\r\n"
    "按E/A互動。拿到殺蟲劑後，按F/X噴灑。\r\n"
    "注意：解鎖祕密成就後，走廊裡會出現新的裝飾，走近時會閃光。它們不是異常！",

    "Move with ←/→ or the stick; hold Shift/RT while moving to run.\r\n"
    "Press E/A to interact. Once you have the insecticide, press F/X to spray it.\r\n"
    "Note: unlocking a secret achievement adds new decorations to the corridor, and they glint as "
    "you come near. They are not Deviants!",

    "←/→またはスティックで移動。移動中にShift/RTを押し続けると走ります。\r\n"
    "E/Aで調べる。殺虫剤を手に入れたら、F/Xで噴射します。\r\n"
    "注意：シークレット実績を解除すると現れる、近づくと光る飾りは異常ではありません！",
};
}  // namespace

std::string_view InfoLanguageController::helpText(int code) {
    return language::entry(code) ? kHelp[static_cast<std::size_t>(code)] : std::string_view{};
}

void InfoLanguageController::OnEnable() {
    auto* text = gameObject().getComponent<vk::Text>();
    if (!text || !language::entry(GlobalVar::languageMode)) return;
    text->text = helpText(GlobalVar::languageMode);
}

namespace {
const bool registered = vk::registerComponent<InfoLanguageController>("InfoLanguageController");
}
