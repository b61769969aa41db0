#pragma once
// A content folder of its own for animator tests: a sheet "animtest" of eight one-pixel frames
// f0 … f7 under sprites/, and controller files written on demand under animators/. The real
// content folder stays searchable behind it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/AnimatorController.h"
#include "support/EngineFixture.h"

namespace vktest {

class AnimFixture : public EngineFixture {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "vornik-anim-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        contentRoots_ = vk::Resources::roots();
        std::string sheet = "size 1 1\npivot 0 0\npalette\n  a #ff0000\nend\n";
        for (int i = 0; i < 8; ++i) sheet += "frame f" + std::to_string(i) + "\na\n";
        writeContent("sprites/animtest.px", sheet);
        engine.add<vk::AnimationSystem>();
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    /// Writes a file under the test's content folder and makes the resource store see it.
    void writeContent(const std::string& relative, const std::string& text) {
        std::filesystem::path file = folder_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        std::vector<std::filesystem::path> roots = {folder_};
        roots.insert(roots.end(), contentRoots_.begin(), contentRoots_.end());
        vk::Resources::setRoots(roots);  // also forgets the folder index, so the new file is found
    }

    /// Parses controller text; a refused one fails the test with its message.
    std::shared_ptr<vk::AnimatorController> parse(const std::string& json) {
        std::string error;
        auto controller = vk::AnimatorController::parse(json, "test.anim.json", error);
        EXPECT_TRUE(controller) << error;
        return controller;
    }
    /// The message a refused controller text gives; fails the test if it is accepted.
    std::string refusal(const std::string& json) {
        std::string error;
        auto controller = vk::AnimatorController::parse(json, "bad.anim.json", error);
        EXPECT_FALSE(controller) << "accepted: " << json;
        return error;
    }

    std::filesystem::path folder_;
    std::vector<std::filesystem::path> contentRoots_;  ///< the real content folders, searched after ours
};

}  // namespace vktest
