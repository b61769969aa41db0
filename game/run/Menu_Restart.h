#pragma once
// The restart menu opened after a death: restart the run, go to the main menu, or quit.
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class Menu_Restart : public vk::Behaviour {
public:
    static inline bool gameover = false;  ///< the restart menu is requested

    vk::Ref<vk::GameObject> restartMenuUI;  ///< the panel
    vk::Ref<vk::GameObject> buttonInit;     ///< selected first when the menu opens
    vk::Ref<vk::GameObject> buttonInit2;    ///< selected first when buttonInit is inactive
    vk::AssetRef<vk::AudioClip> buttonClick;
    bool first = true;  ///< the first selection is still to make

    void Start() override;
    void Update() override;

    /// A new run from floor 13, with a fresh run timer.
    void Restart();
    /// Back to the main menu; the floor and id stay until the menu starts the next run.
    void MainMenu();
    void Quit();

private:
    void show();
    void endRun();
};
