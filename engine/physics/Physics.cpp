/*
 * Answers ray, sphere-sweep and overlap queries by testing the current world's listed colliders
 * one after another. Ray and sphere casts all end in Cast, which filters with Wanted, drops far
 * shapes with RayNearShape, runs the exact shape test and keeps the nearest hit, handing every hit
 * to a callback on the way. Queries look the world up with Find and report nothing when there is
 * none, while the settings go through Obtain and so create a world on first use.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

bool Wanted(const Collider& c, int layerMask, QueryTriggerInteraction triggers, const PhysicsWorld& world) {
    if (!c.participating()) return false;
    const int layer = c.gameObject().layer;
    // The range check comes first because shifting by a negative count or by more than 31 is
    // undefined. With DefaultRaycastLayers, layer 2 tests bit 4, which that mask has clear, so the
    // collider is left out.
    if (layer < 0 || layer > 31 || (layerMask & (1 << layer)) == 0) return false;
    if (c.isTrigger()) {
        if (triggers == QueryTriggerInteraction::Ignore) return false;
        // UseGlobal defers to the world's setting; Collide passes both tests, so it accepts
        // triggers whatever the setting says.
        if (triggers == QueryTriggerInteraction::UseGlobal && !world.queriesHitTriggers) return false;
    }
    return true;
}

// Whether the ray, within maxDistance, comes within `grow` of the sphere round the shape.
bool RayNearShape(const Ray& ray, const ColliderShape& shape, float grow, float maxDistance) {
    Vector3 centre;
    float radius;
    shape.BoundingSphere(centre, radius);
    radius += grow;
    const Vector3 toCentre = centre - ray.origin;
    const float along = Vector3::Dot(toCentre, ray.direction);
    // `along` is how far down the ray the sphere's centre lies. The sphere is out when it ends
    // behind the origin or starts past maxDistance: with radius 1, an `along` of -2 is rejected
    // and -0.5 is kept.
    if (along + radius < 0.0f || along - radius > maxDistance) return false;
    // By Pythagoras, the squared distance from the centre to the ray's line, which holds only for
    // a direction of unit length. With toCentre (3, 4, 0) and a ray along x it is 25 - 9 = 16, so
    // a radius of 4 or more passes.
    return toCentre.sqrMagnitude() - along * along <= radius * radius;
}

RaycastHit ToHit(const ShapeHit& s, Collider* c) {
    RaycastHit h;
    h.point = s.point;
    h.normal = s.normal;
    h.distance = s.distance;
    h.textureCoord = s.textureCoord;
    h.collider = c;
    return h;
}

// Casts against every wanted collider; `each` gets every hit, the nearest is returned in `best`.
template <class Each>
bool Cast(const Ray& ray, float radius, float maxDistance, int layerMask, QueryTriggerInteraction triggers,
          RaycastHit* best, Each&& each) {
    PhysicsWorld* world = PhysicsWorld::Find();
    // Written as a negated >= so that a NaN maxDistance is refused along with negative ones.
    if (!world || ray.direction == Vector3::zero || !(maxDistance >= 0.0f)) return false;
    bool found = false;
    float bestDistance = maxDistance;
    uint64_t bestId = 0;
    for (Collider* c : world->colliders()) {
        if (!Wanted(*c, layerMask, triggers, *world)) continue;
        ColliderShape shape = c->WorldShape();
        // Grown by the swept radius, or a sphere whose centre line misses the shape but whose side
        // touches it would be dropped here.
        if (!RayNearShape(ray, shape, radius, maxDistance)) continue;
        ShapeHit hit;
        // A radius of zero takes the ray test, the only one of the two that is given the backface
        // setting.
        bool ok = radius > 0.0f ? shape.SphereCast(ray, radius, maxDistance, hit)
                                : shape.Raycast(ray, maxDistance, world->queriesHitBackfaces, hit);
        if (!ok) continue;
        // Runs before the nearest hit is chosen and in list order, so a callback that wants hits
        // by distance has to sort them itself.
        each(ToHit(hit, c));
        const uint64_t id = c->activationId();
        // Ties go to the lower activation id because removals reorder the collider list. If id 7
        // hits at 5.0 and id 3 is then met at 5.0 too, id 3 replaces it, whichever comes first in
        // the list.
        if (!found || hit.distance < bestDistance || (hit.distance == bestDistance && id < bestId)) {
            found = true;
            bestDistance = hit.distance;
            bestId = id;
            if (best) *best = ToHit(hit, c);
        }
    }
    return found;
}

}  // namespace

Vector3 Physics::gravity() { return PhysicsWorld::Obtain().gravity; }
void Physics::SetGravity(Vector3 value) { PhysicsWorld::Obtain().gravity = value; }
bool Physics::queriesHitTriggers() { return PhysicsWorld::Obtain().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool value) { PhysicsWorld::Obtain().queriesHitTriggers = value; }
bool Physics::queriesHitBackfaces() { return PhysicsWorld::Obtain().queriesHitBackfaces; }
void Physics::SetQueriesHitBackfaces(bool value) { PhysicsWorld::Obtain().queriesHitBackfaces = value; }

bool Physics::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Cast(ray, 0.0f, maxDistance, layerMask, triggers, &hitInfo, [](const RaycastHit&) {});
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(Ray(origin, direction), hitInfo, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit ignored;
    return Raycast(Ray(origin, direction), ignored, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    Cast(ray, 0.0f, maxDistance, layerMask, triggers, nullptr, [&](const RaycastHit& h) { hits.push_back(h); });
    // The same order as Cast's choice of the nearest, distance and then activation id, so the
    // first element is the hit Raycast would report for the same arguments.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance != b.distance ? a.distance < b.distance
                                        : a.collider->activationId() < b.collider->activationId();
    });
    return hits;
}

bool Physics::Linecast(Vector3 start, Vector3 end, RaycastHit& hitInfo, int layerMask,
                       QueryTriggerInteraction triggers) {
    // The segment's length is the limit, which keeps colliders beyond `end` out of the result.
    return Raycast(Ray(start, end - start), hitInfo, Vector3::Distance(start, end), layerMask, triggers);
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hitInfo, float maxDistance, int layerMask,
                         QueryTriggerInteraction triggers) {
    return Cast(ray, radius, maxDistance, layerMask, triggers, &hitInfo, [](const RaycastHit&) {});
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hitInfo, float maxDistance,
                         int layerMask, QueryTriggerInteraction triggers) {
    return SphereCast(Ray(origin, direction), radius, hitInfo, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Collider*> out;
    PhysicsWorld* world = PhysicsWorld::Find();
    if (!world) return out;
    for (Collider* c : world->colliders())
        if (Wanted(*c, layerMask, triggers, *world) && c->WorldShape().Distance(position) <= radius) out.push_back(c);
    // The list's own order can't be used, since PhysicsWorld fills a removed collider's place with
    // the last one.
    std::sort(out.begin(), out.end(), [](Collider* a, Collider* b) { return a->activationId() < b->activationId(); });
    return out;
}

}  // namespace engine
