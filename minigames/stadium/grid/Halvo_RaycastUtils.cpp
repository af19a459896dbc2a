/*
 * Runs a physics cast into a local record and copies it to the caller's `hit` only on success, so
 * a result left from an earlier cast cannot survive a miss.
 */
#include "minigames/stadium/grid/Halvo_RaycastUtils.h"

#include "engine/physics/Physics.h"

void Halvo_RaycastUtils::CastSphere(engine::Vector3 origin, float radius, engine::Vector3 dir, engine::RaycastHit& hit,
                                    float maxDst) {
    hit = engine::RaycastHit{};
    engine::RaycastHit found;
    if (engine::Physics::SphereCast(origin, radius, dir, found, maxDst)) hit = found;
}

void Halvo_RaycastUtils::CastRay(engine::Vector3 origin, engine::Vector3 dir, engine::RaycastHit& hit, float maxDst) {
    hit = engine::RaycastHit{};
    engine::RaycastHit found;
    if (engine::Physics::Raycast(origin, dir, found, maxDst)) hit = found;
}
