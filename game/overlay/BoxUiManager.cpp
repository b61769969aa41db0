#include "game/overlay/BoxUiManager.h"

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
    std::tm then{};
    then.tm_year = year - 1900;
    then.tm_mon = mouth - 1;
    then.tm_mday = date;
    then.tm_hour = hour;
    then.tm_min = minute;
    then.tm_sec = second;
    then.tm_isdst = -1;  // the local rule of that date
    return std::time(nullptr) > std::mktime(&then);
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
