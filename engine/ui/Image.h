#pragma once
// An interface image: a sprite stretched over the object's rectangle, or a plain colour.
#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace vk {

enum class ImageType { Simple, Filled };
/// Where a horizontally filled image grows from.
enum class FillOrigin { Left, Right };

/// Without a sprite the image is a rectangle of its colour (panels, fades, hit areas). A filled
/// image shows the part fillAmount (0..1) of its width, growing from fillOrigin: a progress bar.
class Image final : public Graphic {
public:
    AssetRef<Sprite> sprite;                   ///< none: a plain rectangle of the colour
    ImageType type = ImageType::Simple;        ///< written "imageType" in scene files
    FillOrigin fillOrigin = FillOrigin::Left;  ///< where a filled image grows from

    /// The shown fraction of a filled image, always within 0..1.
    float fillAmount() const { return clamp01(fillAmount_); }
    /// Sets the fill, held within 0..1 so a bar that drains below empty starts again from 0.
    void setFillAmount(float amount) { fillAmount_ = clamp01(amount); }

    /// The fraction of the width that shows: fillAmount when filled, else all of it.
    float visibleFraction() const { return type == ImageType::Filled ? fillAmount() : 1.0f; }

private:
    friend struct ImageFields;
    float fillAmount_ = 1.0f;
};

}  // namespace vk
