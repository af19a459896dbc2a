#pragma once
// Sphere and ray casts that fill a hit record; a miss leaves it empty (no collider).
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

class Halvo_RaycastUtils {
public:
    static void CastSphere(engine::Vector3 origin, float radius, engine::Vector3 dir, engine::RaycastHit& hit,
                           float maxDst);
    static void CastRay(engine::Vector3 origin, engine::Vector3 dir, engine::RaycastHit& hit, float maxDst);
};
