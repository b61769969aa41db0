/*
 * Reduces a movement vector to one of four directions and picks the best candidate rectangle that
 * way, with y pointing up.
 */
#include "engine/ui/Navigation.h"

#include <cmath>

namespace vk {

Vec2 directionVector(MoveDirection direction) {
    switch (direction) {
        case MoveDirection::Left: return {-1, 0};
        case MoveDirection::Right: return {1, 0};
        case MoveDirection::Up: return {0, 1};
        case MoveDirection::Down: return {0, -1};
        case MoveDirection::None: break;
    }
    return {};
}

MoveDirection moveDirectionOf(Vec2 move, float deadZone) {
    float ax = std::fabs(move.x), ay = std::fabs(move.y);
    // The dead zone applies to each axis on its own. On a tie the vertical axis wins, so (0.5,
    // 0.5) is Up.
    if (ax < deadZone && ay < deadZone) return MoveDirection::None;
    if (ax > ay) return move.x > 0 ? MoveDirection::Right : MoveDirection::Left;
    return move.y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

int nearestInDirection(const Rect& from, MoveDirection direction, const std::vector<Rect>& candidates) {
    Vec2 dir = directionVector(direction);
    if (dir == Vec2{}) return -1;
    Vec2 half = from.size * 0.5f;
    Vec2 edge = from.center() + Vec2{dir.x * half.x, dir.y * half.y};
    int best = -1;
    float bestScore = 0;
    for (int i = 0; i < static_cast<int>(candidates.size()); ++i) {
        Vec2 toCentre = candidates[i].center() - edge;
        float ahead = toCentre.x * dir.x + toCentre.y * dir.y;
        // Skips centres beside or behind the edge, which also keeps the divisor below from being
        // 0.
        if (ahead <= 0) continue;
        // Favours near and straight: 10 ahead scores 0.1, while 10 ahead and 10 aside scores 0.05,
        // the same as 20 straight ahead. Equal scores keep the earlier candidate.
        float score = ahead / (toCentre.x * toCentre.x + toCentre.y * toCentre.y);
        if (score > bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best;
}

}  // namespace vk
