#include "game/overlay/BoxUiManager.h"

#include <array>
#include <ctime>

#include "engine/assets/FieldCodec.h"
#include "engine/core/Log.h"

void BoxUiManager::Awake() {
    if (!instance) instance = this;
    vk::dontDestroyOnLoad(&gameObject());
}

void BoxUiManager::Start() {
    if (OpenboxForm) OpenboxForm->setActive(false);
}

void BoxUiManager::ReceiveArea(const std::string& args) {
    vk::Log::debug("收到的参数" + args);
    if (args == "NoAd")
        canShowAddThings = false;
    else if (args == "HaveAd")
        canShowAddThings = true;
}

void BoxUiManager::ReceiveInfo(const std::string& args) {
    vk::Log::debug("回调参数：" + args);
    if (args == "1")
        canShowAddThings = false;
    else if (args == "2")
        canShowAddThings = true;
}

void BoxUiManager::ShowPowerInfo() { vk::Log::debug("展示体力信息"); }

bool BoxUiManager::IsExpired(int year, int mouth, int date, int hour, int minute, int second) {
    // Compared as local calendar fields, not as time_t: a 32-bit time_t (WebAssembly) cannot
    // hold dates past 2038.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::array<int, 6> today{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                   local.tm_hour,        local.tm_min,     local.tm_sec};
    return today > std::array<int, 6>{year, mouth, date, hour, minute, second};
}

// The publisher's native side is not in this build: an advert request has nowhere to go.
void BoxUiManager::ShowAddNative(const std::string& /*args*/) {}
void BoxUiManager::RunAdd(int /*id*/) {}

namespace {
const bool registered = vk::registerComponent<BoxUiManager>("BoxUiManager", [](vk::TypeBuilder<BoxUiManager>& t) {
    t.field("OpenboxForm", &BoxUiManager::OpenboxForm).field("powerVal", &BoxUiManager::powerVal);
    t.field("canShowAddThings", &BoxUiManager::canShowAddThings);
    t.operation("ShowPowerInfo", &BoxUiManager::ShowPowerInfo);
});
}  // namespace
