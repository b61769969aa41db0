/*
 * Runs a form of boxes that are opened with keys. keyCount is the central state: a click on a box
 * spends one key, adds one power to the shared BoxUiManager and opens the lid, and Update redraws
 * the key icons and the power number from the current values each frame. Enabling the form resets
 * it to three keys and hides the close button until a delayed call shows it.
 */
#include "game/overlay/ChooseBoxFormSrc.h"

#include <string>

#include "engine/assets/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/overlay/BoxUiManager.h"

namespace {
// Without a manager nothing is added, though the click still spends its key.
void addPower() {
    if (BoxUiManager::instance) ++BoxUiManager::instance->powerVal;
}
}  // namespace

void ChooseBoxFormSrc::reset() {
    vk::show(KeyRoot, true);
    vk::show(key1, true);
    vk::show(key2, true);
    vk::show(key3, true);
    vk::show(btnClose, false);
    vk::show(btnGetKey, false);
    keyCount = 3;
}

void ChooseBoxFormSrc::Awake() { reset(); }

void ChooseBoxFormSrc::OnEnable() {
    reset();
    // Scheduled after reset(), which has just hidden the close button.
    invoke("ShowClose", kCloseDelay);
}

void ChooseBoxFormSrc::Update() {
    if (powerText && BoxUiManager::instance) powerText->text = std::to_string(BoxUiManager::instance->powerVal);
    struct Icons {
        bool k1, k2, k3, root, getKey;
    };
    // The row is the number of keys left: with 2, key1 is hidden while key2 and key3 stay; with 0,
    // the whole key group goes and the get-key button appears.
    static constexpr Icons kByCount[] = {
        {false, false, false, false, true}, {false, false, true, true, false},
        {false, true, true, true, false},   {true, true, true, true, false}};
    // Keeps the table index in range; for other counts the icons stay as they were.
    if (keyCount < 0 || keyCount > 3) return;
    const Icons& i = kByCount[keyCount];
    vk::show(key1, i.k1);
    vk::show(key2, i.k2);
    vk::show(key3, i.k3);
    vk::show(KeyRoot, i.root);
    vk::show(btnGetKey, i.getKey);
}

void ChooseBoxFormSrc::openLid(int id) {
    // Ids start at 1, so box 1 is Boxes[0]. An id outside the list, or an empty entry, opens
    // nothing.
    const int at = id - 1;
    if (at < 0 || at >= static_cast<int>(Boxes.size()) || !Boxes[static_cast<std::size_t>(at)]) return;
    vk::Transform& box = Boxes[static_cast<std::size_t>(at)]->transform();
    // The lid is the box's third child, so at least three children must exist before it is hidden.
    if (box.childCount() > 2) box.child(2)->gameObject().setActive(false);
}

void ChooseBoxFormSrc::OnClickBox(int id) {
    vk::Log::debug("箱子点击：" + std::to_string(id));
    if (keyCount <= 0) {
        vk::Log::debug("钥匙不足");
        return;
    }
    // Remembered so that VideoGetPower can open the same box later; a click without a key returns
    // before this and leaves it unchanged.
    index = id;
    vk::Log::debug(id <= 0 || id > 3 ? "看激励并直接加体力" : "直接加体力");
    addPower();
    openLid(id);
    --keyCount;
}

void ChooseBoxFormSrc::OnClickGetKey() { vk::Log::debug("获取钥匙"); }

// Adds power without spending a key.
void ChooseBoxFormSrc::VideoGetPower() {
    vk::Log::debug("激励获得体力");
    addPower();
    openLid(index);
}

void ChooseBoxFormSrc::VideoGetKey() {
    vk::Log::debug("激励获取钥匙");
    // Sets the count to three rather than adding three; the next Update brings the icons back and
    // hides the get-key button.
    keyCount = 3;
}

void ChooseBoxFormSrc::ShowClose() { vk::show(btnClose, true); }

void ChooseBoxFormSrc::Close() { gameObject().setActive(false); }

namespace {
const bool registered = vk::registerComponent<ChooseBoxFormSrc>("ChooseBoxFormSrc", [](vk::TypeBuilder<ChooseBoxFormSrc>& t) {
    t.field("Boxes", &ChooseBoxFormSrc::Boxes).field("KeyRoot", &ChooseBoxFormSrc::KeyRoot);
    t.field("key1", &ChooseBoxFormSrc::key1).field("key2", &ChooseBoxFormSrc::key2).field("key3", &ChooseBoxFormSrc::key3);
    t.field("btnClose", &ChooseBoxFormSrc::btnClose).field("btnGetKey", &ChooseBoxFormSrc::btnGetKey);
    t.field("keyCount", &ChooseBoxFormSrc::keyCount).field("powerText", &ChooseBoxFormSrc::powerText);
    t.operation("OnClickBox1", &ChooseBoxFormSrc::OnClickBox1).operation("OnClickBox2", &ChooseBoxFormSrc::OnClickBox2);
    t.operation("OnClickBox3", &ChooseBoxFormSrc::OnClickBox3).operation("OnClickGetKey", &ChooseBoxFormSrc::OnClickGetKey);
    t.operation("VideoGetPower", &ChooseBoxFormSrc::VideoGetPower).operation("VideoGetKey", &ChooseBoxFormSrc::VideoGetKey);
    t.operation("ShowClose", &ChooseBoxFormSrc::ShowClose).operation("Close", &ChooseBoxFormSrc::Close);
});
}  // namespace
