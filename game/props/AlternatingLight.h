#pragma once
// A light that alternates for ever between two strengths of its sprite: after `breathTime` it
// takes the breath alpha, after `recoverTime` more the recover alpha, and so on, for as long as
// its object is active. The title's pulse and the blinking lamp differ only in the two alphas.
#include "engine/assets/Registry.h"
#include "engine/core/Behaviour.h"

class AlternatingLight : public vk::Behaviour {
public:
    float breathTime = 1;   ///< how long before the breath alpha
    float recoverTime = 1;  ///< how long the breath alpha lasts before the recover alpha

    void Start() override;

protected:
    AlternatingLight(float breathAlpha, float recoverAlpha) : breathAlpha_(breathAlpha), recoverAlpha_(recoverAlpha) {}

private:
    vk::Routine Breath();
    vk::Routine Recover();
    void setAlpha(float alpha);

    float breathAlpha_, recoverAlpha_;
};

/// Registers an alternating light's editable fields for a light type.
template <class T>
void describeAlternatingLight(vk::TypeBuilder<T>& t) {
    t.field("breathTime", &T::breathTime).field("recoverTime", &T::recoverTime);
}
