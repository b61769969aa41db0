#pragma once
// The real note of the notice board: two pages in the player's language, turned with the left
// and right buttons and closed with resume. While it is open game time stands still, the pause
// input waits and interactions are blocked.
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class Menu_Paper : public vk::Behaviour {
public:
    static inline bool ifChecking = false;  ///< the real note is open (the pause input waits)

    vk::Ref<vk::GameObject> paperMenuCNS, paperMenuCNT, paperMenuENG, paperMenuJPY;  ///< a panel a language
    vk::Ref<vk::GameObject> soundController;  ///< carries the audio source that plays `click`
    vk::AssetRef<vk::AudioClip> click;        ///< page and close sound

    vk::Ref<vk::GameObject> paperMenuUI;  ///< the current language's panel, chosen at creation
    vk::Ref<vk::GameObject> text1, text2;  ///< its two pages
    int textIndex = 1;                     ///< the page shown, 1 or 2

    /// Interactions come back this long after closing, so the press that closed acts on nothing.
    static constexpr double kResetDelay = 0.1;

    void Awake() override;
    void Update() override;

    void Check();
    void Resume();
    void Left();
    void Right();

private:
    vk::Routine EReset();
    void playClick();
};

/// Selects its button each time its object (a note's panel) is shown.
class Menu_PaperButtonInit : public vk::Behaviour {
public:
    vk::Ref<vk::GameObject> menu_PaperButton;

    void OnEnable() override;
};
