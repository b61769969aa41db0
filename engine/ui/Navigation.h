#pragma once
// Choosing the neighbour that keyboard or gamepad navigation moves to.
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

namespace vk {

/// A navigation step, from the arrows, the d-pad or the left stick.
enum class MoveDirection { None, Left, Up, Right, Down };

/// The unit vector of a direction, y up.
Vec2 directionVector(MoveDirection direction);
/// The direction a stick or arrow vector points to: its larger axis, when that is beyond
/// `deadZone`; None otherwise.
MoveDirection moveDirectionOf(Vec2 move, float deadZone = 0.5f);

/// The index of the candidate that navigation in `direction` reaches from `from`, or -1.
/// Measured from the middle of `from`'s edge on that side to each candidate's centre: only
/// candidates ahead count, and the best one has the largest distance-ahead over squared
/// distance, so near and well-aligned beats far or off to the side. Ties go to the first.
int nearestInDirection(const Rect& from, MoveDirection direction, const std::vector<Rect>& candidates);

}  // namespace vk
