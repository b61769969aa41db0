/*
 * Turns the audio system's current voices into fading caption lines once a frame. LateUpdate first
 * lets hear refresh, add and drop entries in shown_, then lets draw lay them onto the lines that
 * Start collected. The order matters, because draw subtracts the number of entries from the number
 * of lines and relies on hear having trimmed the excess. Entries stay in the order they were first
 * heard, so the front one is the oldest.
 */
#include "game/captions/CaptionDisplay.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/FieldCodec.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/captions/CaptionTable.h"
#include "game/localisation/Language.h"
#include "game/options/GameOptions.h"
#include "game/player/PlayerController.h"
#include "game/run/GlobalVar.h"

// The limits themselves count as centre: with the player at 10 and a range of 1.5, a source at 8
// is "left" and one at 11.5 is "none".
const char* CaptionDisplay::sideOf(float sourceX, float playerX, float range) {
    if (sourceX < playerX - range) return "left";
    if (sourceX > playerX + range) return "right";
    return "none";
}

std::string CaptionDisplay::lineFor(const std::string& caption, const std::string& side) {
    if (side == "left") return "← " + caption;
    if (side == "right") return caption + " →";
    return caption;
}

void CaptionDisplay::Awake() { vk::dontDestroyOnLoad(&gameObject()); }

void CaptionDisplay::Start() {
    // The children must be numbered from Line0 without a gap, as the first missing number ends the
    // search.
    for (int i = 0;; ++i) {
        vk::Transform* child = transform().find("Line" + std::to_string(i));
        if (!child) break;
        Line line{child->gameObject().getComponent<vk::Image>(), nullptr, child->gameObject().getComponent<vk::UiRect>()};
        if (vk::Transform* words = child->find("Text")) line.text = words->gameObject().getComponent<vk::Text>();
        // A line without a text is left out, so draw can use the text unchecked; the band and the
        // rect may still be null.
        if (line.text) lines_.push_back(line);
    }
}

namespace {
/// Where a sound is: sounds of the objects kept across loads (the shared stings, the doors'
/// sounds) and of the interface have no place in the corridor.
std::optional<float> placeOf(const vk::AudioSource& source) {
    const vk::GameObject& object = source.gameObject();
    if (object.persistent()) return std::nullopt;
    return object.transform().position().x;
}
}  // namespace

void CaptionDisplay::hear(const CaptionTable* table, double now) {
    vk::AudioSystem* audio = vk::AudioSystem::find();
    if (!table || !audio) return;
    PlayerController* player = PlayerController::instance.get();
    for (const vk::AudioSystem::Voice& voice : audio->voices()) {
        if (!voice.clip || !voice.heardAt(minVolume)) continue;
        const vk::AudioSource& source = *voice.source;
        std::optional<std::string> key = table->keyFor(voice.clip.name());
        if (!key) continue;
        std::optional<float> x = placeOf(source);
        std::string side = x && player ? sideOf(*x, player->transform().position().x, centreRange) : "none";
        // Matches on key and source together: two sources with the same caption get a line each,
        // while a source that repeats its sound renews the line it has.
        auto same = [&](const Shown& s) { return s.key == *key && s.source == &source; };
        auto it = std::find_if(shown_.begin(), shown_.end(), same);
        if (it != shown_.end()) {
            it->lastHeard = now;
            it->side = side;
            continue;
        }
        shown_.push_back({*key, &source, side, now});
        // Emitted only when a line first appears, not on the frames that renew it.
        vk::Trace::emit({{"event", "caption"},
                         {"key", *key},
                         {"text", table->text(*key, GlobalVar::languageMode)},
                         {"side", side}});
    }
    // With hold and fade both 1, an entry last heard at 10 s goes once the time passes 12 s, when
    // draw has already faded it out.
    std::erase_if(shown_, [&](const Shown& s) { return now - s.lastHeard > hold + fade; });
    // The oldest give way when there are more than the lines hold.
    if (shown_.size() > lines_.size())
        shown_.erase(shown_.begin(), shown_.begin() + static_cast<long>(shown_.size() - lines_.size()));
}

void CaptionDisplay::draw(const CaptionTable* table, double now) {
    std::optional<language::Entry> lang = language::current();
    vk::AssetRef<vk::Font> font;
    if (lang) font = vk::Resources::load<vk::Font>(lang->font);
    // Filled from the bottom: the newest caption on the lowest line, the oldest above it.
    std::size_t first = lines_.size() - shown_.size();
    const bool large = GameOptions::largeText();
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        Line& line = lines_[i];
        // With three lines and one entry, first is 2, so only the last line, the lowest on screen,
        // is filled.
        const Shown* s = i >= first ? &shown_[i - first] : nullptr;
        float alpha = 0;
        if (s) {
            double quiet = now - s->lastHeard - hold;
            // With a fade of 1, a quarter second past the hold gives alpha 0.75. The 0.01 floor
            // keeps a fade of 0 from dividing by zero.
            alpha = quiet <= 0 ? 1.0f : vk::clamp01(1.0f - static_cast<float>(quiet) / std::max(fade, 0.01f));
            line.text->text = lineFor(table ? table->text(s->key, GlobalVar::languageMode) : s->key, s->side);
            if (font) line.text->font = font;
        } else {
            line.text->text.clear();
        }
        line.text->fontSize = fontSize;
        line.text->pixelScale = large ? 2 : 1;
        line.text->color.a = alpha;
        if (line.band) line.band->color.a = 0.6f * alpha;
        // The lines stack up from the lowest, each as tall as its text and a margin.
        if (line.rect) {
            // At size 36 a line is 54 high; with bottom 40 and gap 8, three lines sit at 40, 102
            // and 164. Large text doubles the height to 108, giving 40, 156 and 272.
            float height = static_cast<float>(line.text->fontSize * line.text->pixelScale) * 1.5f;
            line.rect->sizeDelta.y = height;
            line.rect->anchoredPosition.y = bottom + static_cast<float>(lines_.size() - 1 - i) * (height + gap);
        }
    }
}

void CaptionDisplay::LateUpdate() {
    double now = vk::Time::unscaledTime();
    const CaptionTable* table = CaptionTable::shipped();
    if (!GameOptions::captions()) {
        // Turning the option off drops the captions at once; draw still runs, to blank the lines.
        shown_.clear();
    } else {
        hear(table, now);
    }
    draw(table, now);
}

namespace {
const bool registered = vk::registerComponent<CaptionDisplay>("CaptionDisplay", [](vk::TypeBuilder<CaptionDisplay>& t) {
    t.field("hold", &CaptionDisplay::hold)
        .field("fade", &CaptionDisplay::fade)
        .field("fontSize", &CaptionDisplay::fontSize)
        .field("centreRange", &CaptionDisplay::centreRange)
        .field("minVolume", &CaptionDisplay::minVolume)
        .field("bottom", &CaptionDisplay::bottom)
        .field("gap", &CaptionDisplay::gap);
});
}  // namespace
