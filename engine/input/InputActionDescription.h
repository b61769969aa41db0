#pragma once
// An action-map description as a content resource ("input/NAME.inputactions.json"): the text
// that InputActionAsset::fromJson reads, kept once so that every owner builds its own asset.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Resources.h"

namespace vk {

struct InputActionDescription {
    std::string text;
    std::string file;  ///< where it was read, for error messages
};

template <>
struct AssetTraits<InputActionDescription> {
    static constexpr const char* folder = "input";
    static constexpr std::string_view extensions[] = {".inputactions.json"};
    static std::shared_ptr<InputActionDescription> load(const std::filesystem::path& file, std::string_view,
                                                        std::string& error) {
        bool ok = false;
        std::string text = Resources::readText(file, &ok);
        if (!ok) {
            error = file.string() + ": cannot be read";
            return nullptr;
        }
        return std::make_shared<InputActionDescription>(InputActionDescription{std::move(text), file.string()});
    }
};

}  // namespace vk
