#pragma once
// Something an interface draws in its object's rectangle: the base of Image and Text.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace vk {

class Graphic : public Behaviour {
public:
    Color color = Color::white();  ///< straight alpha
    /// Takes pointer hits, so the pointer reaches this object (and what handles events above it).
    bool raycastTarget = true;

    /// A button's state colour, multiplied with `color` when drawn; it leaves `color` alone so
    /// the game can set colours on a button's image too.
    void setTint(Color tint) { tint_ = tint; }
    Color tint() const { return tint_; }
    /// color × tint, with the alpha of the object's canvas groups applied.
    Color drawColor() const;

protected:
    Graphic() = default;

private:
    Color tint_ = Color::white();
};

}  // namespace vk
