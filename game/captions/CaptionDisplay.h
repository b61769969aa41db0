#pragma once
// Captions for the sounds that warn or tell: while the option is on, each heard sound whose clip
// the caption table names shows a line in the player's language, with an arrow for the side it
// comes from (relative to the player), whole while it plays and for `hold` seconds more, then
// fading over `fade` seconds. Several stack, oldest at the top; the oldest gives way when the
// lines are full. Runs in real time, so captions also fade while the game is paused.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

class CaptionTable;

namespace vk {
class AudioSource;
class Image;
class Text;
class UiRect;
}  // namespace vk

class CaptionDisplay : public vk::Behaviour {
public:
    float hold = 1.0f;
    float fade = 1.0f;
    int fontSize = 36;          ///< canvas units; twice that with large text
    float centreRange = 1.5f;   ///< world units either side of the player that have no side
    float minVolume = 0.02f;    ///< quieter sources are not heard, so not captioned
    float bottom = 40;          ///< canvas units from the screen's bottom to the lowest line
    float gap = 8;              ///< canvas units between lines

    /// Which side a sound at `sourceX` comes from: "left", "right" or "none".
    static const char* sideOf(float sourceX, float playerX, float centreRange);
    /// The line as shown: the caption with its side's arrow.
    static std::string lineFor(const std::string& caption, const std::string& side);

    /// Kept across loads: one caption display a process, made by the first scene.
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    struct Shown {
        std::string key;
        const vk::AudioSource* source = nullptr;  ///< compared only, never followed
        std::string side;
        double lastHeard = 0;
    };
    struct Line {
        vk::Image* band = nullptr;
        vk::Text* text = nullptr;
        vk::UiRect* rect = nullptr;
    };
    void hear(const CaptionTable* table, double now);
    void draw(const CaptionTable* table, double now);

    std::vector<Shown> shown_;
    std::vector<Line> lines_;
};
