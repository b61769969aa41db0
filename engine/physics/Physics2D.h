#pragma once
// Queries of the 2D physics world, and the layer collision matrix of the project.
#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

namespace vk {

class Physics2D {
public:
    static constexpr unsigned kAllLayers = LayerMask::kEverything;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    /// Longer rays are cut to this length (metres): Box2D needs a finite end point.
    static constexpr float kMaxRayLength = 10000;

    /// The first collider on the ray whose layer is in `layerMask`, triggers included. A collider
    /// that contains the origin is hit at distance 0 (the first registered, if several do).
    static RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                unsigned layerMask = kAllLayers);
    /// Every collider on the ray, nearest first, each once; those containing the origin lead.
    static std::vector<RaycastHit2D> raycastAll(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                                unsigned layerMask = kAllLayers);
    /// The first registered collider that contains the point, or nullptr.
    static Collider2D* overlapPoint(Vec2 point, unsigned layerMask = kAllLayers);
    /// Every collider that contains the point, in registration order.
    static std::vector<Collider2D*> overlapPointAll(Vec2 point, unsigned layerMask = kAllLayers);

    /// Solid colliders on these two layers pass through each other (or collide again). Trigger
    /// zones report whatever the matrix says, so a zone works on every layer.
    static void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool getIgnoreLayerCollision(int layerA, int layerB);
    /// Every layer collides with every layer again.
    static void resetCollisionMatrix();

    /// Whether solid colliders on the two layers collide (out-of-range layers always do).
    static bool layersCollide(int layerA, int layerB);
    /// Rises with every change of the matrix, so the world knows to filter its contacts again.
    static unsigned collisionMatrixVersion();
};

}  // namespace vk
