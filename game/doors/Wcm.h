#pragma once
// The men's toilet door. It leads into the men's toilet, except on the floors where it opens
// onto nothing (ids 11 and 18) or into the women's toilet (id 45). On id 26 it stands where the
// women's door usually is. The monster guard shuts it until the corridor loads again.
#include <vector>

#include "game/run/InteractionZone.h"

class Wcm : public InteractionZone {
public:
    static inline bool disable = false;  ///< the door only sounds and leads nowhere

    /// Pictures shown when the door opens onto nothing: each deviant group that makes the door
    /// lead nowhere holds its own (bricks on 11, darkness on 18), so only the floor's one shows.
    std::vector<vk::Ref<vk::GameObject>> nowhere;

    void Start() override;

protected:
    void Interact() override;
};
