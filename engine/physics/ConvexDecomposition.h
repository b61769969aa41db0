#pragma once
// Splits a simple polygon outline into convex pieces small enough for the physics world.
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace vk {

/// Splits `outline` (either winding) into convex, counter-clockwise pieces of at most
/// `maxVertices` corners: ear clipping, then merging neighbours while they stay convex.
/// Returns false with `error` for fewer than three distinct corners, no area or crossing edges.
bool decomposeConvex(std::span<const Vec2> outline, int maxVertices, std::vector<std::vector<Vec2>>& pieces,
                     std::string& error);

/// Twice the signed area of a polygon: positive when counter-clockwise.
double doubleSignedArea(std::span<const Vec2> polygon);

}  // namespace vk
