/*
 * Ties a light to the renderer while it is enabled, and derives its drawn intensity and direction
 * from the object it sits on. Both are worked out on each call, so changes to the sprite or the
 * transform need no notice.
 */
#include "engine/render/Light2D.h"

#include <cmath>
#include <numbers>

#include "engine/assets/FieldCodec.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace vk {

template <>
struct FieldCodec<LightKind> {
    static void read(const nlohmann::json& j, LightKind& out, FieldReader& r) {
        if (j == "Point") out = LightKind::Point;
        else if (j == "Cone") out = LightKind::Cone;
        else r.fail("\"Point\" or \"Cone\"", j);
    }
};

namespace {

const bool registered = registerComponent<Light2D>("Light2D", [](TypeBuilder<Light2D>& t) {
    t.field("kind", &Light2D::kind)
        .field("color", &Light2D::color)
        .field("intensity", &Light2D::intensity)
        .field("radius", &Light2D::radius)
        .field("softness", &Light2D::softness)
        .field("angle", &Light2D::angle)
        .field("direction", &Light2D::direction)
        .field("followSprite", &Light2D::followSprite);
});

}  // namespace

float Light2D::currentIntensity() const {
    float i = intensity;
    // Without a SpriteRenderer the intensity stays as set. Intensity 2 with a sprite alpha of 0.25
    // gives 0.5.
    if (followSprite)
        if (auto* sprite = gameObject().getComponent<SpriteRenderer>())
            i *= sprite->enabled() ? clamp01(sprite->color.a) : 0.0f;
    return i > 0 ? i : 0;
}

float Light2D::worldDirection() const {
    // The local direction carried through the object's axes: rotation, mirroring and scale.
    constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
    const Transform& t = transform();
    // Subtracting the moved origin cancels the translation and leaves the two axes.
    Vec3 origin = t.transformPoint({0, 0, 0});
    Vec3 ax = t.transformPoint({1, 0, 0}) - origin;
    Vec3 ay = t.transformPoint({0, 1, 0}) - origin;
    float c = std::cos(direction / kDegrees), s = std::sin(direction / kDegrees);
    // With the object mirrored in x, direction 0 gives (-1, 0) and so 180 degrees.
    Vec3 world = ax * c + ay * s;
    // A scale of zero leaves no direction to measure, so the local one stands in.
    if (world.x == 0 && world.y == 0) return direction;
    return std::atan2(world.y, world.x) * kDegrees;
}

void Light2D::OnEnable() {
    if (RenderSystem* rs = RenderSystem::find()) rs->add(*this);
}

void Light2D::OnDisable() {
    if (RenderSystem* rs = RenderSystem::find()) rs->remove(*this);
}

}  // namespace vk
