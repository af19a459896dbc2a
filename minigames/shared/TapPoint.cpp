/*
 * Finds a screen pixel where a press meets a given collider first. The collider's world box is
 * projected to a screen rectangle, a grid of points in it is tested through Reaches, and the
 * average of the hits is tried before the hits themselves. The pixel returned has passed Reaches
 * after rounding. One search can cast over 576 rays, and nothing is kept between calls.
 */
#include "minigames/shared/TapPoint.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/objects/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace {

// Samples across the collider's outline on the screen, per side.
constexpr int kSamples = 24;

}  // namespace

bool TapPoint::Reaches(const engine::Camera& camera, const engine::Collider& target, engine::Vector2 pixel) {
    engine::RaycastHit hit;
    const engine::Ray ray = camera.ScreenPointToRay({pixel.x, pixel.y, 0.0f});
    // Layers the camera does not draw are masked out, so an object it cannot show never blocks the
    // press.
    return engine::Physics::Raycast(ray, hit, engine::Mathf::Infinity,
                                    engine::Physics::DefaultRaycastLayers & camera.cullingMask()) &&
           hit.collider == &target;
}

std::optional<engine::Vector2> TapPoint::On(const engine::Collider& target) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    return On(*camera, target);
}

std::optional<engine::Vector2> TapPoint::On(const engine::Camera& camera, const engine::Collider& target) {
    if (!target.enabled() || !target.gameObject().activeInHierarchy()) return std::nullopt;
    // The screen rectangle of the collider's world box.
    const engine::Bounds box = target.bounds();
    const engine::Vector3 lo = box.min(), hi = box.max();
    float left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
    for (int corner = 0; corner < 8; ++corner) {
        const engine::Vector3 p{corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z};
        const engine::Vector3 s = camera.WorldToScreenPoint(p);
        // A corner at or behind the camera has no usable screen position. If all eight are
        // skipped, the rectangle stays inverted and the size test below returns none.
        if (s.z <= 0.0f) continue;
        left = std::min(left, s.x);
        right = std::max(right, s.x);
        bottom = std::min(bottom, s.y);
        top = std::max(top, s.y);
    }
    left = std::max(left, 0.0f);
    bottom = std::max(bottom, 0.0f);
    right = std::min(right, static_cast<float>(camera.pixelWidth()));
    top = std::min(top, static_cast<float>(camera.pixelHeight()));
    if (!(left < right && bottom < top)) return std::nullopt;

    std::vector<engine::Vector2> hits;
    for (int i = 0; i < kSamples; ++i)
        for (int j = 0; j < kSamples; ++j) {
            // Samples sit mid-cell, never on the rectangle's edge: from left 0 to right 240 the
            // cells are 10 wide and x runs 5, 15, up to 235.
            const engine::Vector2 p{left + (right - left) * (static_cast<float>(i) + 0.5f) / kSamples,
                                    bottom + (top - bottom) * (static_cast<float>(j) + 0.5f) / kSamples};
            if (Reaches(camera, target, p)) hits.push_back(p);
        }
    if (hits.empty()) return std::nullopt;

    engine::Vector2 centre{0.0f, 0.0f};
    for (const engine::Vector2& p : hits) centre = centre + p;
    centre = centre * (1.0f / static_cast<float>(hits.size()));
    const auto whole = [](engine::Vector2 p) { return engine::Vector2{std::round(p.x), std::round(p.y)}; };
    // The average can fall in a gap between hits, and rounding shifts it by up to half a pixel, so
    // the ray is cast again.
    if (Reaches(camera, target, whole(centre))) return whole(centre);
    // The hits nearest the centre first; the console presses whole pixels.
    std::sort(hits.begin(), hits.end(), [&](engine::Vector2 a, engine::Vector2 b) {
        return (a - centre).sqrMagnitude() < (b - centre).sqrMagnitude();
    });
    for (const engine::Vector2& p : hits)
        if (Reaches(camera, target, whole(p))) return whole(p);
    return std::nullopt;
}
