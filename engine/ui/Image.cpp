/*
 * Describes an image's fields to the component registry and reads its two enumerations from their
 * names. The codecs stand ahead of the field list because a template specialisation must be
 * declared before anything instantiates it.
 */
#include "engine/ui/Image.h"

#include "engine/assets/FieldCodec.h"

namespace vk {

template <>
struct FieldCodec<ImageType> {
    // The match is exact, including case; any other value is reported and not assigned.
    static void read(const nlohmann::json& j, ImageType& out, FieldReader& r) {
        if (j == "Simple") out = ImageType::Simple;
        else if (j == "Filled") out = ImageType::Filled;
        else r.fail("\"Simple\" or \"Filled\"", j);
    }
};

template <>
struct FieldCodec<FillOrigin> {
    static void read(const nlohmann::json& j, FillOrigin& out, FieldReader& r) {
        if (j == "Left") out = FillOrigin::Left;
        else if (j == "Right") out = FillOrigin::Right;
        else r.fail("\"Left\" or \"Right\"", j);
    }
};

/// Reaches the private fill for the registry.
struct ImageFields {
    static void describe(TypeBuilder<Image>& t) {
        // fillAmount is bound to the private member, past the clamp in setFillAmount; a stored 1.5
        // still reads as 1 through fillAmount().
        t.field("color", &Image::color)
            .field("raycastTarget", &Image::raycastTarget)
            .field("sprite", &Image::sprite)
            .field("imageType", &Image::type)
            .field("fillOrigin", &Image::fillOrigin)
            .field("fillAmount", &Image::fillAmount_);
    }
};

namespace {
const bool registered = registerComponent<Image>("Image", &ImageFields::describe);
}

}  // namespace vk
