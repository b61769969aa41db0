#pragma once
// An interface text whose words come from a text table by key, in the player's language and its
// font, and which doubles its size when the large-text option is on (for labels whose rectangle
// holds twice their size).
#include <string>

#include "engine/core/Behaviour.h"

namespace vk {
class Text;
}

class LocalText : public vk::Behaviour {
public:
    std::string table = "Options";
    std::string key;
    int fontSize = 32;     ///< canvas units at normal size
    bool scales = true;    ///< large text doubles it

    /// Writes `words` (already chosen for the language) with the language's font and size.
    static void write(vk::Text& text, const std::string& words, int fontSize, bool scales);

    void Start() override;
    void LateUpdate() override;

private:
    vk::Text* text_ = nullptr;
};
