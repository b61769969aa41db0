/*
 * Plain value types and helpers for positions, directions, colours and blending. They hold no
 * shared state, and the arithmetic returns new values instead of changing its operands.
 */
#pragma once
// Small value types shared by every layer: vectors and colours.
#include <cmath>

namespace vk {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // Compares exactly, with no tolerance for rounding.
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
    Vec2 normalized() const {
        float l = length();
        // A zero vector stays zero instead of dividing by zero.
        return l > 0 ? Vec2{x / l, y / l} : Vec2{};
    }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }

    /// Moves from `from` towards `to` by at most `maxStep`, never overshooting.
    static Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
        Vec3 d = to - from;
        float dist = d.length();
        // The zero test matters for a negative maxStep, which would otherwise reach the division
        // with dist 0.
        if (dist <= maxStep || dist == 0.0f) return to;
        // From (0, 0, 0) to (3, 4, 0) with maxStep 1, dist is 5 and the factor 0.2, giving (0.6,
        // 0.8, 0).
        return from + d * (maxStep / dist);
    }
    static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
};

/// A colour with straight (not premultiplied) alpha, components 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

inline float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
// t is not clamped: lerp(2, 6, 1.5) gives 8.
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace vk
