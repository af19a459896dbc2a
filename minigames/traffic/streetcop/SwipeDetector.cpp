/*
 * Turns mouse or touch input into dodge moves while the detector is active. Update notes where and
 * when a press starts, and ends the gesture on release or once it has been held for waitTime.
 * OnInputUp then works out the speed and, if it is high enough, passes a direction to the officer.
 * OnInit must supply the officer first and leaves the detector inactive, so isActive has to be set
 * afterwards.
 */
#include "minigames/traffic/streetcop/SwipeDetector.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "minigames/traffic/streetcop/CharController.h"

namespace CopPatrol {

void SwipeDetector::OnInit(CharController* controller) {
    isActive = false;
    isDown = false;
    swiperDir = SwiperDir::down;
    myCharController = controller;
}

void SwipeDetector::Update() {
    if (!isActive) return;
    if (engine::Input::GetMouseButtonDown(0)) OnInputDown();
    // A press held too long is judged without waiting for the release. OnInputUp clears isDown, so
    // the later release is ignored and one press gives at most one dodge.
    if (isDown && engine::Input::GetMouseButton(0) && engine::Time::time() - touchTimeStart >= waitTime) OnInputUp();
    if (isDown && engine::Input::GetMouseButtonUp(0)) OnInputUp();
}

void SwipeDetector::OnInputDown() {
    touchTimeStart = engine::Time::time();
    const engine::Vector3 p = engine::Input::mousePosition();
    startPos = {p.x, p.y};
    isDown = true;
}

void SwipeDetector::OnInputUp() {
    isDown = false;
    touchTimeFinish = engine::Time::time();
    const engine::Vector3 p = engine::Input::mousePosition();
    endPos = {p.x, p.y};
    direction = {endPos.x - startPos.x, endPos.y - startPos.y};
    timeInterval = touchTimeFinish - touchTimeStart;
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    // A press and release within one instant has no speed to judge.
    if (timeInterval <= 0.0f || length / timeInterval <= throwForce) return;
    swiperDir = DirectionOf(direction);
    if (auto* officer = myCharController.Get()) officer->PlayDodgeAnim(swiperDir);
}

SwiperDir SwipeDetector::DirectionOf(engine::Vector2 movement) {
    // A perfect diagonal is not horizontal, since the comparison is strict; (50, 50) gives up.
    if (std::fabs(movement.x) > std::fabs(movement.y)) return movement.x > 0 ? SwiperDir::right : SwiperDir::left;
    return movement.y > 0 ? SwiperDir::up : SwiperDir::down;
}

}  // namespace CopPatrol
