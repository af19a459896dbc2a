/*
 * Keeps one list, shared by the whole process, of the cameras now enabled, and converts points
 * between screen, viewport and world. OnEnable and OnDisable maintain the list, while main and
 * allCameras search it. Viewport space is the hub of the conversions: the screen methods only
 * scale by the device's size and hand over to the viewport methods, which use the lens settings
 * and the transform.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/device/Device.h"
#include "engine/math/Mathf.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"

namespace engine {

namespace {
// Enabled cameras in the order they were enabled. Refs, so cameras of a finished runtime read absent.
std::vector<Ref<Camera>>& Enabled() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}
void Prune() {
    auto& list = Enabled();
    list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<Camera>& c) { return !c; }), list.end());
}
}  // namespace

int Camera::pixelWidth() const { return Device::Facts().screenWidth; }
int Camera::pixelHeight() const { return Device::Facts().screenHeight; }

float Camera::aspect() const {
    // Zero or less means no aspect was set, so the screen decides: 1920 by 1080 gives about 1.78.
    // A screen without height gives 1 rather than a division by zero.
    if (aspect_ > 0.0f) return aspect_;
    int h = pixelHeight();
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

Camera* Camera::main() {
    Prune();
    for (const auto& ref : Enabled())
        if (Camera* c = ref.Get(); c && c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    Prune();
    std::vector<Camera*> out;
    for (const auto& ref : Enabled())
        if (Camera* c = ref.Get(); c && c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

void Camera::OnEnable() {
    Prune();
    // Appending puts a camera that is disabled and enabled again behind the others, which can
    // change what main returns.
    Enabled().emplace_back(*this);
}

void Camera::OnDisable() {
    auto& list = Enabled();
    list.erase(std::remove_if(list.begin(), list.end(), [this](const Ref<Camera>& c) { return !c || c.Get() == this; }),
               list.end());
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    // A perspective view grows with distance, an orthographic one does not. With a field of view
    // of 60 and z = 10, half the height is tan(30°) * 10, about 5.77; at aspect 2 half the width
    // is about 11.55, so v.x = 1 lands 11.55 to the right of the axis and v.x = 0.5 on it.
    float halfHeight = orthographic_ ? orthographicSize_ : std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad) * v.z;
    float halfWidth = halfHeight * aspect();
    Vector3 local((2.0f * v.x - 1.0f) * halfWidth, (2.0f * v.y - 1.0f) * halfHeight, v.z);
    const Transform& t = transform();
    return t.position() + t.rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(Vector3 worldPoint) const {
    const Transform& t = transform();
    // Undoes the translation, then the rotation, the reverse of ViewportToWorldPoint. Scale takes
    // no part in either direction.
    Vector3 local = Quaternion::Inverse(t.rotation()) * (worldPoint - t.position());
    float halfHeight = orthographic_ ? orthographicSize_ : std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad) * local.z;
    float halfWidth = halfHeight * aspect();
    // In perspective a point level with the camera has no view size to divide by, so it reads as
    // the centre.
    if (halfHeight == 0.0f || halfWidth == 0.0f) return Vector3(0.5f, 0.5f, local.z);
    return Vector3((local.x / halfWidth + 1.0f) * 0.5f, (local.y / halfHeight + 1.0f) * 0.5f, local.z);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 p) const {
    return Vector3(p.x / static_cast<float>(pixelWidth()), p.y / static_cast<float>(pixelHeight()), p.z);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    return Vector3(v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z);
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const { return ViewportToScreenPoint(WorldToViewportPoint(worldPoint)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const { return ViewportToWorldPoint(ScreenToViewportPoint(screenPoint)); }

Ray Camera::ViewportPointToRay(Vector3 v) const {
    // Rays start on the near plane, not at the camera. Orthographic rays all run parallel to the
    // forward axis; perspective rays fan out from the camera's position.
    Vector3 onNear = ViewportToWorldPoint(Vector3(v.x, v.y, nearClipPlane_));
    if (orthographic_) return Ray(onNear, transform().forward());
    return Ray(onNear, onNear - transform().position());
}

Ray Camera::ScreenPointToRay(Vector3 screenPoint) const { return ViewportPointToRay(ScreenToViewportPoint(screenPoint)); }

}  // namespace engine
