// Every JSON reader refuses text nested too deep or too long with a message, and messages quote
// a short excerpt of a value however large it is.
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/anim/AnimatorController.h"
#include "engine/input/InputActionAsset.h"
#include "engine/persist/BoundedJson.h"
#include "engine/persist/JsonRecord.h"
#include "support/EngineFixture.h"

namespace {

/// `inner` wrapped in `depth` arrays.
std::string nested(std::size_t depth, const std::string& inner = "1") {
    return std::string(depth, '[') + inner + std::string(depth, ']');
}

struct Record {
    int volumeIndex = 4;
    void describe(vk::FieldVisitor& v) { v.field("volumeIndex", volumeIndex); }
};

struct Reader {
    const char* name;
    vk::JsonLimits limits;
    /// Puts a JSON value where the reader reads a field; gives the reader's error for that text.
    std::function<std::string(const std::string& value)> errorFor;
};

class JsonLimits : public vktest::EngineFixture {
protected:
    const std::vector<Reader> readers = {
        {"scene", vk::kContentJsonLimits,
         [](const std::string& value) {
             std::string error;
             vk::SceneFile::build(R"({"objects": [{"name": "A", "position": )" + value + "}]}", "deep.scene.json", error);
             return error;
         }},
        {"animator", vk::kContentJsonLimits,
         [](const std::string& value) {
             std::string error;
             vk::AnimatorController::parse(R"({"defaultState": )" + value + "}", "deep.anim.json", error);
             return error;
         }},
        {"input actions", vk::kContentJsonLimits,
         [](const std::string& value) {
             return vk::InputActionAsset::fromJson(R"({"name": )" + value + "}", "deep.inputactions.json").error;
         }},
        {"record", vk::kRecordJsonLimits,
         [](const std::string& value) {
             Record record;
             const vk::JsonReadResult read = vk::fromJson(R"({"volumeIndex": )" + value + "}", record);
             return read.errors.empty() ? std::string() : read.errors.front();
         }},
    };
};

TEST_F(JsonLimits, EveryReaderRefusesTextTooDeepOrTooLongAndSaysWhich) {
    for (const Reader& r : readers) {
        SCOPED_TRACE(r.name);
        const std::string deep = r.errorFor(nested(70'000));
        EXPECT_NE(deep.find("nested deeper than " + std::to_string(r.limits.maxDepth) + " levels"), std::string::npos)
            << deep;
        const std::string longText = "\"" + std::string(r.limits.maxBytes, 'x') + "\"";
        const std::string tooLong = r.errorFor(longText);
        EXPECT_NE(tooLong.find("larger than " + std::to_string(r.limits.maxBytes) + " bytes"), std::string::npos)
            << tooLong.substr(0, 200);
        // Within the limits the reader goes on to judge the value itself.
        const std::string shallow = r.errorFor(nested(r.limits.maxDepth - 4));
        EXPECT_EQ(shallow.find("nested deeper"), std::string::npos) << shallow;
    }
}

TEST(JsonExcerpt, QuotesAShortCutOfAValueWithoutWalkingAllOfIt) {
    // Built from the inside out: no parser is involved, so nothing bounds its depth.
    nlohmann::json deep = 1;
    for (int i = 0; i < 200'000; ++i) deep = nlohmann::json::array({std::move(deep), i});
    const std::string shown = vk::jsonExcerpt(deep, 40);
    EXPECT_EQ(shown, std::string(37, '[') + "...");

    EXPECT_EQ(vk::jsonExcerpt(nlohmann::json::parse(R"({"a":[1,2],"b":"x"})")), R"({"a":[1,2],"b":"x"})");
    const std::string cut = vk::jsonExcerpt(nlohmann::json(std::string(1000, 'y')), 12);
    EXPECT_EQ(cut, "\"yyyyyyyy...");
}

}  // namespace
