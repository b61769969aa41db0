/*
 * Registers the selector classes with the engine, pairing a list of types with a list of names by
 * position.
 */
#include "game/run/DeviantSelector.h"

#include "engine/assets/FieldCodec.h"

namespace {
template <class... T>
bool registerAll(std::initializer_list<const char*> names) {
    // The comma fold runs left to right, so the nth type takes the nth name; both lists must keep
    // the same order and length.
    auto name = names.begin();
    (vk::registerComponent<T>(*name++), ...);
    return true;
}

const bool registered =
    registerAll<a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a27, a28, a29, a30, a33,
                a35, a36, a38, a39, a40, a41, a42, a11_, a20_1, a31, a37, a43, a44>(
        {"a11", "a12", "a13", "a14", "a15", "a16", "a17", "a18", "a19", "a20", "a21", "a22", "a23", "a24", "a25",
         "a27", "a28", "a29", "a30", "a33", "a35", "a36", "a38", "a39", "a40", "a41", "a42", "a11_", "a20_1", "a31",
         "a37", "a43", "a44"});
}  // namespace
