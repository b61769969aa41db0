/*
 * Defines the policy text, Chinese first and English after a blank line, as one constant.
 */
#include "game/overlay/ConstantData.h"

// Adjacent literals join with nothing between them, so each English piece that continues a
// sentence needs its own trailing space.
const std::string_view ConstantData::AgreeString =
    "生效日期：2026年12月1日  发布日期：2026年11月20日  更新日期：2026年11月20日\n"
    "本游戏由 Vornik 开发组制作。本游戏不收集、不上传你的任何个人信息；设置和记录只保存在本机。"
    "本游戏不含广告，也不接入任何第三方服务。\n"
    "如对本政策有疑问，请通过本游戏的发布页面联系 Vornik 开发组。点击“同意”即表示你已阅读并同意本政策。\n\n"
    "Effective 1 December 2026. Published 20 November 2026. Updated 20 November 2026.\n"
    "This game is made by the Vornik team. It collects and sends none of your personal "
    "information; settings and records stay on this device. It shows no adverts and uses no "
    "third-party service.\n"
    "Questions about this policy: contact the Vornik team through the game's store page. "
    "By choosing \"Agree\" you confirm that you have read and accept this policy.";
