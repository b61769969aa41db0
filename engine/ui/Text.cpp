/*
 * Makes Text loadable from JSON under the name "Text" by registering its fields during static
 * initialisation, with a codec that reads the alignment by name.
 */
#include "engine/ui/Text.h"

#include "engine/assets/FieldCodec.h"

namespace vk {

template <>
struct FieldCodec<TextAnchor> {
    static void read(const nlohmann::json& j, TextAnchor& out, FieldReader& r) {
        // The order must match TextAnchor's enumerators, because the index is cast straight to the
        // enum: "MiddleRight" is index 5, which TextPainter::draw splits into row 1, column 2.
        static constexpr const char* names[] = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                "LowerLeft",  "LowerCenter",  "LowerRight"};
        for (int i = 0; i < 9; ++i)
            if (j == names[i]) {
                out = static_cast<TextAnchor>(i);
                return;
            }
        // Reached for an unknown name or a value that is not a string; `out` has not been written.
        r.fail("an alignment such as \"UpperLeft\", \"MiddleCenter\" or \"LowerRight\"", j);
    }
};

namespace {
const bool registered = registerComponent<Text>("Text", [](TypeBuilder<Text>& t) {
    t.field("text", &Text::text)
        .field("color", &Text::color)
        .field("raycastTarget", &Text::raycastTarget)
        .field("font", &Text::font)
        .field("fontSize", &Text::fontSize)
        .field("alignment", &Text::alignment)
        .field("wrap", &Text::wrap)
        .field("lineSpacing", &Text::lineSpacing)
        .field("pixelScale", &Text::pixelScale);
});
}  // namespace

}  // namespace vk
