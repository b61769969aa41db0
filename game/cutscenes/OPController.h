#pragma once
// The opening: the camera pans to the tenant at the office computer; the work stops, two lines
// are said, the tenant walks off, a ghost flickers in the window, the lights go out, the rules
// fade in and the play button shows. A chain of timed routines, each starting the next.
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace vk {
class Animator;
class Image;
class Text;
}  // namespace vk

class OPController : public vk::Behaviour {
public:
    vk::Ref<vk::GameObject> mainCamera;
    vk::Ref<vk::GameObject> camP1, camP2;  ///< start and end of the pan; the sequence goes on at x = -3
    vk::Ref<vk::GameObject> computer;      ///< the glowing screen, gone when the work stops
    vk::Ref<vk::GameObject> lightAll;      ///< the room's lights
    vk::Ref<vk::GameObject> player;
    vk::Ref<vk::GameObject> gui;           ///< the ghost in the window
    vk::Ref<vk::GameObject> textBack;      ///< backdrop of the speech line
    vk::Ref<vk::Text> text;                ///< the speech line
    vk::Ref<vk::GameObject> playButton;
    vk::AssetRef<vk::AudioClip> gui1, gui2, switchOff;
    float time1 = 1, time2 = 1, time3 = 2, time4 = 1, time5 = 1, time6 = 1, time7 = 1;
    vk::Ref<vk::Image> img;                ///< the darkening overlay
    vk::Color darkness{0, 0, 0, 0};
    vk::Color infoColor{1, 1, 1, 0};

    vk::Ref<vk::Text> textInfo;            ///< the current language's information text
    vk::Ref<vk::Animator> playerAnim;
    bool camMove = false, playerMove = false, dark = false, info = false;

    /// The x at which the pan hands over to the rest of the sequence.
    static constexpr float kPanEndX = -3.0f;

    void Start() override;
    void Update() override;

    /// Line A ("finished") and line B ("time to go home") of a language code; empty outside 0..3.
    static std::string_view lineA(int code);
    static std::string_view lineB(int code);

private:
    vk::Routine CameraMove();
    vk::Routine printStop();
    vk::Routine sitback();
    vk::Routine stand();
    vk::Routine standmove();
    vk::Routine guiExist();
    vk::Routine SceneExit();
    void say(std::string_view line);
    void playOneShot(const vk::AssetRef<vk::AudioClip>& clip);
};
