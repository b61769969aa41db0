#pragma once
// The gallery's information panels: the selected achievement button shows its own panel, and a
// frame behind the panels shows while an achievement (not the back button) was selected last.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

/// On each gallery button that has a panel.
class Title_Achievement : public vk::Behaviour {
public:
    vk::Ref<vk::GameObject> AchievementInfo;  ///< this achievement's panel
    void Update() override;
    /// A pointer over the cell selects it, so hovering with the mouse shows the panel as
    /// selecting does.
    void Hover();
    /// A button taken off the page takes its panel with it.
    void OnDisable() override;
};

/// On the panels' frame: its image shows while `info` is set.
class Title_AchievementInfo : public vk::Behaviour {
public:
    static inline bool info = false;  ///< an achievement button was selected last
    /// The panels under it start hidden. They are active in the scene file so that the language
    /// controller, made before them, finds their texts.
    void Awake() override;
    void Update() override;
};

/// On the page's back button: selecting it clears `info`.
class Title_AchievementBack : public vk::Behaviour {
public:
    void Update() override;
};
