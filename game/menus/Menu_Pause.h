#pragma once
// The pause menu: freezes game time and offers resume, main menu and quit. The pause input
// toggles it unless a note or the restart menu owns the screen; the window losing the focus
// during play pauses it; losing a gamepad opens it.
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class Menu_Pause : public vk::Behaviour {
public:
    static inline bool ifPaused = false;  ///< the pause menu is open

    vk::Ref<vk::GameObject> pauseMenuUI;  ///< the panel
    vk::Ref<vk::GameObject> buttonInit;   ///< selected when the panel opens
    vk::AssetRef<vk::AudioClip> buttonClick;

    /// Interactions come back this long after resuming, so the press that resumed acts on nothing.
    static constexpr double kUnfreezeDelay = 0.1;

    void Start() override;
    void Update() override;

    void Pause();
    void Resume();
    void Back();  ///< the menu's cancel: resumes
    void MainMenu();
    void Quit();

private:
    void showPaused();
    vk::Routine EUnFreeze();
    bool hadFocus_ = true;  ///< the window's focus at the previous frame
};
