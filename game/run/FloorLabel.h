/*
 * Binds a floor number to each class at compile time, and at Start compares it with
 * GlobalVar::level to switch the label. The test runs once per object, so a later change of level
 * leaves the label as it was.
 */
#pragma once
// Floor labels: `fN` shows its label object only on floor N.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/run/GlobalVar.h"

template <int Floor>
class FloorLabel : public vk::Behaviour {
public:
    static constexpr int floor = Floor;
    vk::Ref<vk::GameObject> label;
    void Start() override {
        // Switches the referenced object, not this one; an unset label is skipped.
        if (label) label->setActive(GlobalVar::level == Floor);
    }
};

class f1 : public FloorLabel<1> {};
class f2 : public FloorLabel<2> {};
class f3 : public FloorLabel<3> {};
class f4 : public FloorLabel<4> {};
class f5 : public FloorLabel<5> {};
class f6 : public FloorLabel<6> {};
class f7 : public FloorLabel<7> {};
class f8 : public FloorLabel<8> {};
class f9 : public FloorLabel<9> {};
class f10 : public FloorLabel<10> {};
class f11 : public FloorLabel<11> {};
class f12 : public FloorLabel<12> {};
class f13 : public FloorLabel<13> {};
