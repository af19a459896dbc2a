/*
 * Answers questions about the screen, the pointer and the main camera immediately, without
 * routines. The main camera is looked up through Camera(), which keeps a reference between calls,
 * and the plane projection relies on it. The pointer test refills two static members at each call,
 * and the shape tests share one height to width ratio.
 */
#include <cmath>

#include "core/timers/MHelper.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/physics/Ray.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace {

float ScreenRatio() {
    const auto& facts = engine::Device::Facts();
    // The casts keep the fraction: a height of 1334 over a width of 750 gives about 1.78.
    return static_cast<float>(facts.screenHeight) / static_cast<float>(facts.screenWidth);
}

}  // namespace

engine::Camera* MHelper::Camera() {
    if (engine::Camera* cached = _camera.Get()) return cached;
    engine::Camera* main = engine::Camera::main();
    _camera = engine::Ref<engine::Camera>(main);
    return main;
}

engine::Vector2 MHelper::GetWorldPositionOfCanvasElement(engine::RectTransform& element) {
    engine::Camera* camera = Camera();
    if (!camera) throw engine::MissingReference("There is no main camera to look at the canvas element.");
    const engine::Vector3 world = element.position();
    const engine::Ray ray = camera->ScreenPointToRay(engine::Vector3(world.x, world.y, 0.0f));
    const engine::Vector3 normal = element.forward();
    const float denominator = engine::Vector3::Dot(ray.direction, normal);
    // A ray parallel to the plane never meets it, and dividing by a value this near 0 would give a
    // huge or infinite distance.
    if (std::fabs(denominator) < 1e-6f) return engine::Vector2::zero;
    // Points p of the plane satisfy Dot(p - world, normal) = 0; putting origin + distance *
    // direction for p gives this quotient. A negative one means the plane lies behind the ray's
    // origin.
    const float distance = engine::Vector3::Dot(world - ray.origin, normal) / denominator;
    if (distance < 0.0f) return engine::Vector2::zero;
    const engine::Vector3 hit = ray.GetPoint(distance);
    return {hit.x, hit.y};
}

engine::Vector3 MHelper::GetCanvasPositionOfWorldObject(engine::Camera& cam, engine::Vector3 position) {
    return cam.WorldToScreenPoint(position);
}

bool MHelper::IsOverUI() {
    engine::EventSystem* events = engine::EventSystem::current();
    _eventDataCurrentPosition = std::make_unique<engine::PointerEventData>(events);
    const engine::Vector3 pointer = engine::Input::mousePosition();
    _eventDataCurrentPosition->position = engine::Vector2(pointer.x, pointer.y);
    // Emptied ahead of the check, so a call that throws leaves no earlier hits behind.
    _raycastResults = {};
    if (!events) throw engine::MissingReference("There is no current event system to ray-cast the pointer.");
    events->RaycastAll(*_eventDataCurrentPosition, _raycastResults);
    return !_raycastResults.empty();
}

bool MHelper::IsIpad() { return ScreenRatio() <= 1.34f; }

bool MHelper::IsIphone8_iphone5() {
    const float ratio = ScreenRatio();
    return ratio >= 1.36f && ratio < 2.0f;
}

bool MHelper::IsIphoneX() { return ScreenRatio() >= 2.0f; }

// Equal bounds have no range to map from: the start of the new range, not a division by zero.
float MHelper::TrimValue(float value, float oldMin, float oldMax, float newMin, float newMax) {
    if (oldMax == oldMin) return newMin;
    // 5 in 0..10 mapped to 100..200 gives 150, and 15 gives 250.
    return newMin + (value - oldMin) / (oldMax - oldMin) * (newMax - newMin);
}

float MHelper::GetPercentage(float value, float minVal, float maxVal) {
    if (maxVal == minVal) return 0.0f;
    return (value - minVal) / (maxVal - minVal) * 100.0f;
}
