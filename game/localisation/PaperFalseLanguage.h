#pragma once
// The false notice's text: one threatening sentence on nine lines, in the language, every frame.
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"

class PaperFalseLanguage : public vk::Behaviour {
public:
    static constexpr int kLines = 9;
    /// The sentence of a language code; empty for a code outside 0 to 3.
    static std::string_view sentence(int code);
    /// The sentence repeated on kLines lines; empty for a code outside 0 to 3.
    static const std::string& noticeText(int code);

    void Update() override;
};
