#pragma once
// A camera's settings and its projection. The picture is never drawn; the maths that map between the
// screen, the viewport and the world are real. Screen points are pixels from the bottom-left corner
// of the device's screen; viewport points run from (0, 0) to (1, 1); z is the distance in front of
// the camera along its forward axis.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/physics/Ray.h"

namespace engine {

class Camera final : public Behaviour {
public:
    float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool value) { orthographic_ = value; }
    float orthographicSize() const { return orthographicSize_; }  // half the view's height in world units
    void SetOrthographicSize(float value) { orthographicSize_ = value; }
    float nearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float value) { nearClipPlane_ = value; }
    float farClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float value) { farClipPlane_ = value; }
    float depth() const { return depth_; }
    void SetDepth(float value) { depth_ = value; }
    int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color value) { backgroundColor_ = value; }

    // The device's screen size in pixels.
    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height of the screen, unless set.
    float aspect() const;
    void SetAspect(float value) { aspect_ = value; }
    void ResetAspect() { aspect_ = 0.0f; }

    // The first enabled camera tagged "MainCamera" on an active object, in the order they were
    // enabled; null without one.
    static Camera* main();
    static std::vector<Camera*> allCameras();

    Ray ScreenPointToRay(Vector3 screenPoint) const;
    Ray ViewportPointToRay(Vector3 viewportPoint) const;
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
    Vector3 WorldToViewportPoint(Vector3 worldPoint) const;
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;
    Vector3 ViewportToWorldPoint(Vector3 viewportPoint) const;
    Vector3 ScreenToViewportPoint(Vector3 screenPoint) const;
    Vector3 ViewportToScreenPoint(Vector3 viewportPoint) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    float fieldOfView_ = 60.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    float depth_ = 0.0f;
    int cullingMask_ = ~0;
    Color backgroundColor_{0.19f, 0.3f, 0.47f, 0.0f};
    float aspect_ = 0.0f;
};

}  // namespace engine
