#pragma once
// Selectors show or hide their object at scene start by the floor's deviant id: show-type
// groups hold a deviant's props and are active only on its id; hide-type groups hold a normal
// prop that vanishes on that id.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/run/GlobalVar.h"

enum class SelectorKind { Show, Hide };

template <int Id, SelectorKind Kind>
class DeviantSelector : public vk::Behaviour {
public:
    static constexpr int id = Id;
    static constexpr SelectorKind kind = Kind;
    /// Whether the object belongs in a floor with deviant id `r`.
    static bool shownFor(int r) { return Kind == SelectorKind::Show ? r == Id : r != Id; }
    void Start() override { gameObject().setActive(shownFor(GlobalVar::r)); }
};

// Show-type: the object is active exactly when r equals the id.
class a11 : public DeviantSelector<11, SelectorKind::Show> {};
class a12 : public DeviantSelector<12, SelectorKind::Show> {};
class a13 : public DeviantSelector<13, SelectorKind::Show> {};
class a14 : public DeviantSelector<14, SelectorKind::Show> {};
class a15 : public DeviantSelector<15, SelectorKind::Show> {};
class a16 : public DeviantSelector<16, SelectorKind::Show> {};
class a17 : public DeviantSelector<17, SelectorKind::Show> {};
class a18 : public DeviantSelector<18, SelectorKind::Show> {};
class a19 : public DeviantSelector<19, SelectorKind::Show> {};
class a20 : public DeviantSelector<20, SelectorKind::Show> {};
class a21 : public DeviantSelector<21, SelectorKind::Show> {};
class a22 : public DeviantSelector<22, SelectorKind::Show> {};
class a23 : public DeviantSelector<23, SelectorKind::Show> {};
class a24 : public DeviantSelector<24, SelectorKind::Show> {};
class a25 : public DeviantSelector<25, SelectorKind::Show> {};
class a27 : public DeviantSelector<27, SelectorKind::Show> {};
class a28 : public DeviantSelector<28, SelectorKind::Show> {};
class a29 : public DeviantSelector<29, SelectorKind::Show> {};
class a30 : public DeviantSelector<30, SelectorKind::Show> {};
class a33 : public DeviantSelector<33, SelectorKind::Show> {};
class a35 : public DeviantSelector<35, SelectorKind::Show> {};
class a36 : public DeviantSelector<36, SelectorKind::Show> {};
class a38 : public DeviantSelector<38, SelectorKind::Show> {};
class a39 : public DeviantSelector<39, SelectorKind::Show> {};
class a40 : public DeviantSelector<40, SelectorKind::Show> {};
class a41 : public DeviantSelector<41, SelectorKind::Show> {};
class a42 : public DeviantSelector<42, SelectorKind::Show> {};
// Hide-type: the object is active exactly when r differs from the id.
class a11_ : public DeviantSelector<11, SelectorKind::Hide> {};
class a20_1 : public DeviantSelector<20, SelectorKind::Hide> {};
class a31 : public DeviantSelector<31, SelectorKind::Hide> {};
class a37 : public DeviantSelector<37, SelectorKind::Hide> {};
class a43 : public DeviantSelector<43, SelectorKind::Hide> {};
class a44 : public DeviantSelector<44, SelectorKind::Hide> {};
