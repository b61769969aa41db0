/*
 * Every frame each sign compares the event system's selected object with its own buttons and
 * switches its sprite to match, keeping no state between frames.
 */
#include "game/menus/Title_NeonButton.h"

#include "engine/assets/FieldCodec.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"

namespace {
vk::GameObject* selectedObject() {
    vk::EventSystem* events = vk::EventSystem::current();
    return events ? events->currentSelectedGameObject() : nullptr;
}

// A sign without a sprite renderer is left alone.
void light(vk::GameObject& sign, bool on) {
    if (auto* sprite = sign.getComponent<vk::SpriteRenderer>()) sprite->setEnabled(on);
}
}  // namespace

// Dark from the start, until an update finds the button selected.
void Title_Neon1Button::Start() { light(gameObject(), false); }

void Title_Neon1Button::Update() {
    vk::GameObject* selected = selectedObject();
    // The null test matters when nothing is selected and `button1` is empty: two nulls would
    // compare equal and light the sign.
    light(gameObject(), selected && selected == button1.get());
}

void Title_Neon2Button::Start() { light(gameObject(), false); }

void Title_Neon2Button::Update() {
    vk::GameObject* selected = selectedObject();
    light(gameObject(), selected && (selected == button1.get() || selected == button2.get()));
}

namespace {
const bool registered1 = vk::registerComponent<Title_Neon1Button>(
    "Title_Neon1Button", [](vk::TypeBuilder<Title_Neon1Button>& t) { t.field("button1", &Title_Neon1Button::button1); });
const bool registered2 =
    vk::registerComponent<Title_Neon2Button>("Title_Neon2Button", [](vk::TypeBuilder<Title_Neon2Button>& t) {
        t.field("button1", &Title_Neon2Button::button1).field("button2", &Title_Neon2Button::button2);
    });
}  // namespace
