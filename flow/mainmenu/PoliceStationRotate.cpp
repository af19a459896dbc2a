/*
 * A press that passes EventCheck stores the model's angle and the pointer's x, and while the
 * button is held each frame eases the model toward the angle the whole drag asks for.
 */
#include "flow/mainmenu/PoliceStationRotate.h"

#include "core/runtime/ZeltaLogger.h"
#include "core/utils/HelperGeneral.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/Transform.h"

namespace {
constexpr float kDegreesPerSwipe = 40.0f;
// Applied once per frame, not scaled by time: a gap of 40 degrees shrinks to 24, then 14.4.
constexpr float kFollow = 0.4f;
}  // namespace

void PoliceStationRotate::Update() {
    if (engine::Input::GetMouseButtonDown(0) && ZeltaSDK::Helper::EventCheck()) {
        _startEuler = transform().eulerAngles();
        _startX = engine::Input::mousePosition().x;
        _dragging = true;
    }
    if (_dragging && engine::Input::GetMouseButton(0)) {
        // Checked before the division below; the drag ends, so the warning comes once per press.
        if (swipeWidth == 0.0f) {
            Zelta::Utils::ZeltaLogger::LogWarning("PoliceStationRotate: swipeWidth is 0; the swipe is ignored.", this);
            _dragging = false;
            return;
        }
        // Dragging right lowers the angle: from 10 degrees, a move from x 300 to 550 at width 500
        // gives 10 - 250 * 40 / 500 = -10.
        const float yaw = _startEuler.y + (_startX - engine::Input::mousePosition().x) * kDegreesPerSwipe / swipeWidth;
        const engine::Quaternion target = engine::Quaternion::Euler(0.0f, yaw, 0.0f);
        transform().SetRotation(engine::Quaternion::Lerp(transform().rotation(), target, kFollow));
    }
    // Releasing stops the easing where it is, even short of the target.
    if (engine::Input::GetMouseButtonUp(0)) _dragging = false;
}
