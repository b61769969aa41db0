/*
 * Computes world-space values by walking the parent chain on every call; no matrix is cached, so
 * writing the public local fields needs no notification. World setters convert back to local
 * values through the parent's chain. Positions go through full matrices, while angles and scales
 * are combined component by component. Re-parenting updates both sides of the link and then tells
 * the World, which keeps its root lists and call order in step.
 */
#include "engine/core/Transform.h"

#include <cassert>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace vk {
namespace {

/// A 3x4 affine matrix: rotation-scale in m[0..2][0..2], translation in m[i][3].
struct Affine {
    float m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};

    Vec3 apply(Vec3 p) const {
        return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
                m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
                m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
    }
    // `a * b` applies b first, then a. The missing bottom row is taken as 0 0 0 1, which is why
    // only the translation column starts from this matrix's own translation.
    Affine operator*(const Affine& b) const {
        Affine r;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 4; ++j) {
                float v = (j == 3) ? m[i][3] : 0.0f;
                for (int k = 0; k < 3; ++k) v += m[i][k] * b.m[k][j];
                r.m[i][j] = v;
            }
        return r;
    }
    Affine inverse() const {
        // General 3x3 inverse of the linear part, then the translation.
        const auto& a = m;
        float det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                    a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                    a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
        Affine r;
        // A zero scale on any axis makes the matrix singular. Identity is returned then, so points
        // come back unchanged instead of as infinities.
        if (det == 0) return r;
        float inv = 1.0f / det;
        r.m[0][0] = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) * inv;
        r.m[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * inv;
        r.m[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * inv;
        r.m[1][0] = (a[1][2] * a[2][0] - a[1][0] * a[2][2]) * inv;
        r.m[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * inv;
        r.m[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * inv;
        r.m[2][0] = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) * inv;
        r.m[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * inv;
        r.m[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * inv;
        // Needs the finished linear part: undoing p' = Rp + t gives p = R⁻¹p' - R⁻¹t.
        for (int i = 0; i < 3; ++i)
            r.m[i][3] = -(r.m[i][0] * a[0][3] + r.m[i][1] * a[1][3] + r.m[i][2] * a[2][3]);
        return r;
    }
};

Affine rotation(Vec3 eulerDegrees) {
    constexpr float k = std::numbers::pi_v<float> / 180.0f;
    // Most objects are not turned, and 2D ones only about z: skip the sines that change nothing.
    if (eulerDegrees.x == 0 && eulerDegrees.y == 0) {
        Affine rz;
        if (eulerDegrees.z == 0) return rz;
        // At z = 90 this maps (1, 0, 0) to (0, 1, 0), so positive angles turn x towards y.
        float cz = std::cos(eulerDegrees.z * k), sz = std::sin(eulerDegrees.z * k);
        rz.m[0][0] = cz, rz.m[0][1] = -sz, rz.m[1][0] = sz, rz.m[1][1] = cz;
        return rz;
    }
    float cx = std::cos(eulerDegrees.x * k), sx = std::sin(eulerDegrees.x * k);
    float cy = std::cos(eulerDegrees.y * k), sy = std::sin(eulerDegrees.y * k);
    float cz = std::cos(eulerDegrees.z * k), sz = std::sin(eulerDegrees.z * k);
    Affine rx, ry, rz;
    rx.m[1][1] = cx, rx.m[1][2] = -sx, rx.m[2][1] = sx, rx.m[2][2] = cx;
    ry.m[0][0] = cy, ry.m[0][2] = sy, ry.m[2][0] = -sy, ry.m[2][2] = cy;
    rz.m[0][0] = cz, rz.m[0][1] = -sz, rz.m[1][0] = sz, rz.m[1][1] = cz;
    return ry * rx * rz;  // z first, then x, then y
}

// Scaling the columns rather than the rows applies scale before rotation. With scale (2, 1, 1) and
// z = 90, the point (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0), and the position is added last.
Affine localMatrix(const Transform& t) {
    Affine r = rotation(t.localEulerAngles);
    for (int i = 0; i < 3; ++i) {
        r.m[i][0] *= t.localScale.x;
        r.m[i][1] *= t.localScale.y;
        r.m[i][2] *= t.localScale.z;
    }
    r.m[0][3] = t.localPosition.x, r.m[1][3] = t.localPosition.y, r.m[2][3] = t.localPosition.z;
    return r;
}

// Each ancestor multiplies from the left, so the point passes through the innermost transform
// first. A null pointer gives identity.
Affine worldMatrix(const Transform* t) {
    Affine m;
    for (; t; t = t->parent()) m = localMatrix(*t) * m;
    return m;
}

}  // namespace

Transform& Component::transform() const { return owner_->transform(); }

Vec3 Transform::position() const { return worldMatrix(this).apply({}); }

// With a parent at (10, 0, 0) of scale 2, world (14, 0, 0) is stored as local (2, 0, 0).
void Transform::setPosition(Vec3 world) {
    localPosition = parent_ ? worldMatrix(parent_).inverse().apply(world) : world;
}

Vec3 Transform::eulerAngles() const {
    Vec3 sum = localEulerAngles;
    for (const Transform* p = parent_; p; p = p->parent_) sum = sum + p->localEulerAngles;
    return sum;
}

// Undoes the sum in eulerAngles(): under a parent at z = 30, a world z of 90 is stored as 60.
void Transform::setEulerAngles(Vec3 world) {
    localEulerAngles = parent_ ? world - parent_->eulerAngles() : world;
}

// The product of the chain's scales per axis, with rotations left out.
Vec3 Transform::lossyScale() const {
    Vec3 s = localScale;
    for (const Transform* p = parent_; p; p = p->parent_)
        s = {s.x * p->localScale.x, s.y * p->localScale.y, s.z * p->localScale.z};
    return s;
}

Vec3 Transform::transformPoint(Vec3 local) const { return worldMatrix(this).apply(local); }

// Reads the matrix columns directly. The axes carry the scale and are not normalised: under
// unscaled parents, a local x scale of 2 gives an x axis of length 2.
Transform::Axes Transform::worldAxes() const {
    Affine m = worldMatrix(this);
    return {{m.m[0][3], m.m[1][3], m.m[2][3]}, {m.m[0][0], m.m[1][0], m.m[2][0]}, {m.m[0][1], m.m[1][1], m.m[2][1]}};
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    return worldMatrix(this).inverse().apply(world);
}

void Transform::setParent(Transform* parent, bool keepWorld) {
    if (parent == parent_) return;
    // A cycle would make every walk up the parents endless. isChildOf() also counts the transform
    // itself, so this refuses self-parenting too.
    assert((!parent || !parent->isChildOf(*this)) && "a transform cannot become its own descendant");
    // Both are read before the link changes, because they depend on the old chain. Scale is not
    // preserved: localScale stays as it is, so lossyScale() may change.
    Vec3 world = position();
    Vec3 angles = eulerAngles();
    bool wasRoot = parent_ == nullptr;
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorld) {
        setPosition(world);
        setEulerAngles(angles);
    }
    // Comes last because parentChanged() reads the new parent to tell whether the object is a root
    // now.
    if (World::exists()) World::current().parentChanged(gameObject(), wasRoot);
}

Transform* Transform::child(int index) const {
    assert(index >= 0 && index < childCount() && "child index out of range");
    return children_[static_cast<std::size_t>(index)];
}

// Follows the first child that matches at each level and does not back up to try a namesake. For
// "arm/hand" it steps to "arm", then looks for "hand" among that one's children. An empty path
// returns this transform, and inactive objects are matched too.
Transform* Transform::find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty() && at) {
        std::size_t slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : at->children_)
            if (c->gameObject().name == head) {
                next = c;
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* p = this; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

}  // namespace vk
